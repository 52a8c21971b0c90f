#pragma once

// Counts every operator new of the benchmark program, so a benchmark can show that a game frame, once warmed up,
// allocates nothing. The replacement operators below are the program's: include this header from the one source
// file of a benchmark program.

#include <cstddef>
#include <cstdlib>
#include <new>

namespace bg::bench {
inline std::size_t allocations = 0;

/// Leaves the allocations made while it lives out of the count: the benchmark's own bookkeeping inside a measured
/// stretch.
class Uncounted {
public:
    Uncounted() : before_(allocations) {}
    ~Uncounted() { allocations = before_; }
    Uncounted(const Uncounted&) = delete;
    Uncounted& operator=(const Uncounted&) = delete;

private:
    std::size_t before_;
};
} // namespace bg::bench

// The replacement pair is malloc and free underneath; GCC cannot see that they match.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
#endif
void* operator new(std::size_t size) {
    ++bg::bench::allocations;
    if (void* memory = std::malloc(size ? size : 1)) return memory;
    throw std::bad_alloc();
}
void operator delete(void* memory) noexcept {
    std::free(memory);
}
void operator delete(void* memory, std::size_t) noexcept {
    std::free(memory);
}
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic pop
#endif
