// The account as a player uses it from the game's command line, against bladeguard-account on loopback.
#include "server/account/AccountDatabase.hpp"
#include "server/account/AccountServer.hpp"
#include "tests/app/GameProcess.hpp"
#include "tests/support/TempFolder.hpp"

#include <gtest/gtest.h>

#include <cstdlib>
#include <regex>
#include <string>

namespace bg {
namespace {

using test::GameProcess;

/// The progress line the game prints after an upload, and at its end: "level L, C coins, G gems, furthest stage S".
std::string Progress(const std::string& out, const std::string& before) {
    // `before` becomes part of the pattern, so callers can pass an expression such as "saved game
    // [^:]*: " to skip a path. [^\n]* keeps the match on one line. The first match gives its part
    // from "level" on; no match gives an empty string.
    std::smatch match;
    const std::regex line(before + "[^\n]*(level [0-9]+, [0-9]+ coins, [0-9]+ gems, furthest stage [0-9]+)");
    return std::regex_search(out, match, line) ? match[1].str() : std::string();
}

// The server runs inside the test's own process while the game runs as a child, so a test can look
// into the database directly after the game has ended.
class AccountBinaryTest : public ::testing::Test {
protected:
    void SetUp() override {
        account::AccountServerOptions options;
        options.database = (folder / "accounts.sqlite3").string();
        std::string error;
        server = account::AccountServer::Start(options, error);
        // A fatal failure here makes the test framework skip the test's body, so no test uses a
        // null server.
        ASSERT_TRUE(server) << error;
        url = "http://127.0.0.1:" + std::to_string(server->Port());
        // The child process inherits the environment, which is how the password reaches the game
        // without standing on its command line.
        setenv("BLADEGUARD_ACCOUNT_PASSWORD", "a good password", 1);
    }
    void TearDown() override { unsetenv("BLADEGUARD_ACCOUNT_PASSWORD"); }
    std::string Dir(const char* name) const { return (folder / name).string(); }

    // Declared before the server and so destroyed after it: the database's folder outlasts the
    // server that uses it.
    test::TempFolder folder;
    std::unique_ptr<account::AccountServer> server;
    std::string url;
};

TEST_F(AccountBinaryTest, APlayedStageUploadedFromOneDataFolderIsBackInAFreshOneAfterALogIn) {
    // Sign up, and the bot plays the first stage; the game uploads at its end.
    const auto played = GameProcess::Run({"--headless", "--autoplay", "--stage", "1", "--seed", "1", "--data-dir",
                                          Dir("first"), "--account", url, "--sign-up", "player@example.org"});
    ASSERT_EQ(played.code, 0) << played.out << played.err;
    ASSERT_NE(played.out.find("autoplay stage 1: win"), std::string::npos) << played.out;
    const std::string progress = Progress(played.out, "account: saved game uploaded: ");
    // Two missing lines would compare as equal empty strings further down, so an empty result has
    // to stop the test here.
    ASSERT_NE(progress, "") << played.out;
    // The comma and space end the number, so level 10 or 11 is not taken for level 1.
    EXPECT_EQ(progress.find("level 1, "), std::string::npos) << "the stage's experience is in it: " << progress;

    // The local data folder is gone; a fresh one logs in and restores.
    std::filesystem::remove_all(Dir("first"));
    // This folder has never been used, so the values compared below can only have come from the
    // server.
    const auto back = GameProcess::Run({"--headless", "--frames", "1", "--data-dir", Dir("second"), "--account", url,
                                        "--log-in", "player@example.org", "--restore"});
    ASSERT_EQ(back.code, 0) << back.out << back.err;
    EXPECT_NE(back.out.find("account: restore ended: the saved values are back"), std::string::npos) << back.out;
    EXPECT_EQ(Progress(back.out, "saved game [^:]*: "), progress) << back.out;

    // A wrong password is refused, and deleting the account leaves nothing of it on the server.
    setenv("BLADEGUARD_ACCOUNT_PASSWORD", "not the password", 1);
    // Another unused folder, so no earlier log-in stored on disk can stand in for the refused one.
    const auto wrong = GameProcess::Run({"--headless", "--frames", "1", "--data-dir", Dir("third"), "--account", url,
                                         "--log-in", "player@example.org"});
    EXPECT_EQ(wrong.code, 1);
    EXPECT_NE(wrong.err.find("log-in failed: code 3"), std::string::npos) << wrong.err;
    EXPECT_EQ(wrong.err.find("not the password"), std::string::npos);
    // Deleting goes through a log-in too, so the good password has to be back first.
    setenv("BLADEGUARD_ACCOUNT_PASSWORD", "a good password", 1);
    const auto deleted = GameProcess::Run({"--headless", "--frames", "1", "--data-dir", Dir("second"), "--account", url,
                                           "--log-in", "player@example.org", "--delete-account"});
    EXPECT_EQ(deleted.code, 0) << deleted.out << deleted.err;
    EXPECT_EQ(server->Database().Count("accounts"), 0);
    EXPECT_EQ(server->Database().Count("saves"), 0);
    EXPECT_EQ(server->Database().Count("save_values"), 0);
}

TEST_F(AccountBinaryTest, AccountFlagsThatCannotServeAreUsageErrors) {
    // In order: plain http to a host that is not loopback, a log-in without a server, a server
    // with neither log-in nor sign-up, and both at once. The password is set throughout, so it
    // cannot be the cause.
    const std::vector<std::vector<std::string>> bad = {
        {"--account", "http://example.org", "--log-in", "a@b.c"},
        {"--log-in", "a@b.c"},
        {"--account", "https://example.org"},
        {"--account", "https://example.org", "--log-in", "a@b.c", "--sign-up", "a@b.c"},
    };
    for (const auto& arguments : bad) {
        const auto ended = GameProcess::Run(arguments);
        EXPECT_EQ(ended.code, 2) << arguments[0] << ": " << ended.err;
    }
    // Here the flags themselves are fine, so the missing password ends the run with 1, as a failed
    // log-in does, and not with the usage code 2.
    unsetenv("BLADEGUARD_ACCOUNT_PASSWORD");
    const auto noPassword =
        GameProcess::Run({"--headless", "--data-dir", Dir("x"), "--account", url, "--log-in", "a@b.c"});
    EXPECT_EQ(noPassword.code, 1);
    EXPECT_NE(noPassword.err.find("set BLADEGUARD_ACCOUNT_PASSWORD"), std::string::npos) << noPassword.err;
}

} // namespace
} // namespace bg
