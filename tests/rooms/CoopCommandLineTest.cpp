// The co-op defence match as players start it from the command line: two game processes, each with its own saved
// game, find one room on a loopback room server and play the match there with the bot, each printing its one line.
#include "tests/rooms/RoomTestSupport.hpp"
#include "tests/support/TempFolder.hpp"

#include <gtest/gtest.h>

#include <chrono>
#include <regex>
#include <thread>

namespace bg::test {
namespace {

/// 15 s of match: the first wave opens at once and its enemies come within seconds.
constexpr const char* MatchFrames = "900";

ChildProcess Player(const RoomServerProcess& server, const TempFolder& saves, const std::string& name) {
    return ChildProcess(BLADEGUARD_GAME, {"--headless", "--data-dir", (saves / name).string(), "--mode", "coop",
                                          "--server", "127.0.0.1:" + std::to_string(server.Port()), "--name", name,
                                          "--autoplay", "--frames", MatchFrames});
}

TEST(CoopCommandLineTest, TwoPlayersFromTheCommandLineShareOneMatchAndEachPrintsItsLine) {
    // The game's own room version, as a real room server would serve it.
    RoomServerProcess server({"--game-version", "1.0"});
    TempFolder saves;
    ChildProcess first = Player(server, saves, "ann");
    // The second comes once the first has its room, and joins it rather than making another.
    std::this_thread::sleep_for(std::chrono::seconds(2));
    ChildProcess second = Player(server, saves, "bob");
    EXPECT_EQ(second.Wait(), 0) << second.Output();
    EXPECT_EQ(first.Wait(), 0) << first.Output();
    const std::regex line(
        R"(autoplay coop: (win|lose|fallen|unfinished), wave (\d+), kills (\d+), players (\d), diamonds \d+)");
    std::smatch found;
    const std::string firstOut = first.Output();
    const std::string secondOut = second.Output();
    // The first ends first, with the second still beside it in the room.
    ASSERT_TRUE(std::regex_search(firstOut, found, line)) << firstOut;
    EXPECT_GE(std::stoi(found[2]), 1) << "a wave opened";
    EXPECT_EQ(found[4], "2") << "the second player met the first in one room";
    ASSERT_TRUE(std::regex_search(secondOut, found, line)) << secondOut;
    EXPECT_GE(std::stoi(found[2]), 1);
}

} // namespace
} // namespace bg::test
