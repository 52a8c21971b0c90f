// The cost of a text the painter has not drawn before, in the software picture a screenshot uses: a line of Latin
// letters (the main font alone, the baseline) against a line of the same length in characters of four scripts
// (cut into runs, each drawn by the font that has its characters, then set on one line). Each iteration draws a
// new text, so every one is laid out and rasterised. A text drawn again is taken from the cache: that is the
// per-frame cost, measured with its allocations (none expected).

#include "bench/support/AllocationCounter.hpp"
#include "bench/support/Figures.hpp"
#include "platform/render/Painter.hpp"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

namespace bg {
namespace {

constexpr float TextSize = 28;

std::unique_ptr<Painter>& SharedPainter() {
    static std::unique_ptr<Painter> painter = Painter::Offscreen();
    return painter;
}

/// Draws a new text each iteration: `line` after the iteration's number, so no two are the same.
void DrawNew(benchmark::State& state, const std::string& line) {
    Painter* painter = SharedPainter().get();
    if (!painter) {
        state.SkipWithError("no offscreen painter");
        return;
    }
    long long n = 0;
    std::string text;
    for (auto _ : state) {
        text = std::to_string(++n);
        text += line;
        painter->DrawText(text, TextSize, {640, 360}, TextAnchor::MiddleCenter, Color::White());
        benchmark::ClobberMemory();
        // The painter lets unused texts go at a frame's start; a frame every few texts keeps its cache small.
        if (n % 64 == 0) painter->BeginFrame(Color::Hex(0x000000));
    }
    benchmark::DoNotOptimize(painter->ShapesThisFrame());
}

void BM_NewLatinText(benchmark::State& state) {
    DrawNew(state, " Coins picked up and the stage cleared");
}
BENCHMARK(BM_NewLatinText);

void BM_NewMixedScriptText(benchmark::State& state) {
    DrawNew(state, " 金币 ジェム 코인 เหรียญ Coins 拾取 クリア 클리어 ผ่าน");
}
BENCHMARK(BM_NewMixedScriptText);

void BM_CachedMixedScriptText(benchmark::State& state) {
    Painter* painter = SharedPainter().get();
    if (!painter) {
        state.SkipWithError("no offscreen painter");
        return;
    }
    const std::string text = "等级 12 ジェム 340 코인 4820 เหรียญ";
    painter->DrawText(text, TextSize, {640, 360}, TextAnchor::MiddleCenter, Color::White());
    const std::size_t before = bench::allocations;
    for (auto _ : state) {
        painter->DrawText(text, TextSize, {640, 360}, TextAnchor::MiddleCenter, Color::White());
        benchmark::ClobberMemory();
    }
    state.counters["allocations"] = static_cast<double>(bench::allocations - before);
}
BENCHMARK(BM_CachedMixedScriptText);

const bench::Figures figures{{
    bench::Ratio("a new mixed-script text against a new Latin one", "BM_NewMixedScriptText", "BM_NewLatinText"),
    bench::Counter("allocations drawing a cached mixed-script text", "BM_CachedMixedScriptText", "allocations", "",
                   0.0),
}};

} // namespace
} // namespace bg
