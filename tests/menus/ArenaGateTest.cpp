// The arena gate against a configuration served on loopback: a good one opens it; a missing, late, unreadable
// or ill-typed one leaves it closed with a log line.
#include "tests/menus/MenuWorld.hpp"

#include "menus/ArenaGate.hpp"
#include "menus/Notice.hpp"
#include "platform/ui/UiText.hpp"

#include <httplib.h>

#include <chrono>
#include <thread>

namespace bg::test {
namespace {

using G = GameManager;
using namespace MenuTuning;

/// A configuration server on loopback, serving a few answers by path.
class ConfigServer {
public:
    ConfigServer() {
        auto text = [](const char* body) {
            return [body](const httplib::Request&, httplib::Response& response) {
                response.set_content(body, "text/plain");
            };
        };
        server_.Get("/open", text("1.0|1"));
        server_.Get("/closed", text("1.0|0"));
        server_.Get("/json", text(R"({"version": "1.0", "open": true})"));
        server_.Get("/oneField", text("1.0"));
        server_.Get("/binary", text("1.0|1\x01\x02"));
        server_.Get("/late", [](const httplib::Request&, httplib::Response& response) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1500));
            response.set_content("1.0|1", "text/plain");
        });
        port_ = server_.bind_to_any_port("127.0.0.1");
        thread_ = std::thread([this] { server_.listen_after_bind(); });
        while (!server_.is_running())
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ~ConfigServer() {
        server_.stop();
        thread_.join();
    }
    std::string Address(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(port_) + path; }

private:
    httplib::Server server_;
    int port_ = 0;
    std::thread thread_;
};

class ArenaGateTest : public MenuTest {
protected:
    void SetUp() override {
        MenuTest::SetUp();
        SelectMapController::arenaConfigTimeoutSeconds = 0.5;
    }
    void TearDown() override {
        MenuTest::TearDown();
        SelectMapController::arenaConfigTimeoutSeconds = ArenaConfigTimeoutSeconds;
    }
    /// Opens the hub over the configuration at `path` and waits for the fetch to end.
    void OpenWith(const std::string& path) {
        SelectMapController::arenaConfigAddressOverride = server.Address(path);
        OpenHub();
        ASSERT_TRUE(WaitForFetch());
    }
    /// Steps frames until the fetch has ended, in real time: the request's time-out is the wall clock's. The
    /// status under the arena button shows "..." until then.
    bool WaitForFetch() {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (std::chrono::steady_clock::now() < deadline) {
            if (SelectMapController::Current()->txtArena->text != "...") return true;
            harness.Step();
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        return false;
    }
    ConfigServer server;
};

TEST_F(ArenaGateTest, AGoodConfigurationOpensTheArenaForAPlayerAboveItsLevel) {
    G::levelPlayer = ArenaUnlockLevel + 1;
    OpenWith("/open");
    EXPECT_TRUE(SelectMapController::isOpenArena);
    EXPECT_EQ(SelectMapController::versionName, "1.0");
    harness.Press("arena");
    EXPECT_TRUE(harness.Find("arena dialog"));
    EXPECT_EQ(Find<Notice>(), nullptr);
}

TEST_F(ArenaGateTest, ABadOrMissingConfigurationLeavesTheGateClosedWithALogLine) {
    G::levelPlayer = ArenaUnlockLevel + 1;
    for (const char* path : {"/missing", "/late", "/json", "/oneField", "/binary"}) {
        SCOPED_TRACE(path);
        SelectMapController::isOpenArena = false;
        OpenWith(path);
        EXPECT_FALSE(SelectMapController::isOpenArena);
        EXPECT_EQ(SelectMapController::versionName, VersionPlaceholder);
        EXPECT_TRUE(harness.Logged("the arena stays closed", LogLevel::Warning));
        EXPECT_EQ(harness.Get("arena/status").GetComponent<UiText>()->text, "Offline");
        harness.Press("arena");
        EXPECT_FALSE(harness.Find("arena dialog"));
        EXPECT_NE(Find<Notice>(), nullptr) << "the player is told why";
    }
    // With nothing listening at all.
    SelectMapController::arenaConfigAddressOverride = "http://127.0.0.1:1/arena.txt";
    OpenHub();
    ASSERT_TRUE(WaitForFetch());
    EXPECT_FALSE(SelectMapController::isOpenArena);
}

TEST_F(ArenaGateTest, AClosedConfigurationStillNamesTheVersionAndTheGateReadsLevelAndVersion) {
    G::levelPlayer = ArenaUnlockLevel + 1;
    OpenWith("/closed");
    EXPECT_FALSE(SelectMapController::isOpenArena);
    EXPECT_EQ(SelectMapController::versionName, "1.0");
    harness.Press("arena");
    EXPECT_FALSE(harness.Find("arena dialog"));

    struct Case {
        bool open;
        std::string_view version;
        std::string_view app;
        int level;
        ArenaRefusal result;
    };
    const Case cases[] = {
        {true, "1.0", "1.0", ArenaUnlockLevel + 1, ArenaRefusal::Open},
        {true, "1.0", ArenaVersionTextAlt, ArenaUnlockLevel + 1, ArenaRefusal::Open},
        {true, "1.0", "1.0", ArenaUnlockLevel, ArenaRefusal::Level},
        {false, "1.0", "1.0", ArenaUnlockLevel + 1, ArenaRefusal::Closed},
        {true, VersionPlaceholder, "1.0", ArenaUnlockLevel + 1, ArenaRefusal::NoConfig},
        {true, "2.0", "2.0", ArenaUnlockLevel + 1, ArenaRefusal::Version},
        {true, "1.0", "0.9", ArenaUnlockLevel + 1, ArenaRefusal::Version},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CheckArenaGate(c.open, c.version, c.app, c.level), c.result) << c.version << " " << c.level;
    // The online defence tab: the configured version must be the game's own, and its level is reached, not passed.
    EXPECT_EQ(CheckOnlineDefenceGate(true, "1.0", "1.0", OnlineMinLevel), ArenaRefusal::Open);
    EXPECT_EQ(CheckOnlineDefenceGate(true, "1.0", "1.0", OnlineMinLevel - 1), ArenaRefusal::Level);
    EXPECT_EQ(CheckOnlineDefenceGate(true, "1.0", ArenaVersionTextAlt, OnlineMinLevel), ArenaRefusal::Version);
}

} // namespace
} // namespace bg::test
