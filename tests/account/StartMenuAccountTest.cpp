// The start menu's Account entry, through the account client, against a real account server on loopback: a good
// log-in closes the dialog, a bad one says so and keeps no password on the screen, and no server set is told.
#include "core/GameManager.hpp"
#include "core/SaveGameController.hpp"
#include "menus/StartScenes.hpp"
#include "platform/locale/Locale.hpp"
#include "platform/ui/InputField.hpp"
#include "platform/ui/UiText.hpp"
#include "shell/account/AppFaceMgr.hpp"
#include "shell/account/HttpDataManager.hpp"
#include "shell/account/PlayerDataModel.hpp"
#include "shell/kinto/Panels.hpp"
#include "tests/account/AccountTestSupport.hpp"
#include "tests/core/SavedGame.hpp"
#include "tests/support/WorldHarness.hpp"

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>

namespace bg {
namespace {

// Drives the start menu's log-in dialog by key and button presses and checks what it shows, what
// the account state becomes and how many requests go out. The fixture gives every test its own
// settings file and server process, and resets the process-wide player data and server address
// around it. OpenLogIn loads the scene and sends an entry; RunUntil then steps the world, because
// answers come over a real connection while frames go on.
constexpr const char* Email = "player@example.org";
constexpr const char* Password = "correct horse 7";

class StartMenuAccountTest : public test::WorldTest {
protected:
    void SetUp() override {
        PlayerDataModel::ResetToDefaults();
        // The store has to be in place before LoadGame, which fills the game's values from it.
        test::StartRun(folder / "settings.sqlite3");
        SaveGameController::LoadGame();
        CreateObject("SaveGameController").AddComponent<SaveGameController>();
        GameAppFace::Register();
        harness.Step();
    }
    void TearDown() override {
        AppFace::Self().AssembleAppFace(nullptr);
        PlayerDataModel::ResetToDefaults();
        // The host is static and outlives the fixture. Left set, it would give a later test a
        // server where it expects none, as the login.noserver check does.
        HttpDataManager::UrlHost.clear();
        test::WorldTest::TearDown();
    }
    // Steps the world until `done` holds. The condition is checked before the first step, so one
    // that already holds costs no frame. After 30 seconds of real time it gives up with false,
    // which callers turn into a failure with ASSERT_TRUE. The short sleep leaves the other process
    // time to answer.
    template <class Done>
    bool RunUntil(Done done) {
        const auto started = std::chrono::steady_clock::now();
        while (!done()) {
            if (std::chrono::steady_clock::now() - started > std::chrono::seconds(30)) return false;
            harness.Step();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return true;
    }
    // Finds the first object with this full name, inactive ones included, so a closed dialog can
    // still be read. A missing name throws and fails the test instead of handing back null.
    SceneObject& Any(const std::string& name) {
        for (const auto& object : harness.GetWorld().Objects()) {
            if (object->Name() == name) return *object;
        }
        throw std::runtime_error("missing " + name);
    }
    // Each call loads the scene again, so no text or status of an earlier attempt carries over.
    // The key press is the last thing done here; the caller steps the world to have it handled.
    void OpenLogIn(const std::string& password) {
        harness.Load("start");
        harness.Step();
        harness.Press("account");
        harness.Step();
        Any("login dialog/email").GetComponent<InputField>()->text = Email;
        Any("login dialog/password").GetComponent<InputField>()->text = password;
        harness.Key("Return"); // Enter sends the entry as its log-in button does
    }
    std::string Status() { return Any("login dialog/status").GetComponent<UiText>()->text; }

    test::TempFolder folder;
    test::AccountServerProcess server;
};

TEST_F(StartMenuAccountTest, TheAccountEntryLogsInOrSaysWhyNot) {
    // Nothing has called ConnectAccount yet, so the refusal is local and one step is enough to see
    // it.
    OpenLogIn(Password);
    harness.Step();
    EXPECT_EQ(Status(), Locale::Text("login.noserver"));

    ASSERT_TRUE(AppFaceMgr::Instance().ConnectAccount(server.Url()));
    bool done = false;
    // Makes the account that the last log-in uses. Both callbacks set `done`, so a failed sign-up
    // ends the wait too and shows up later, when the good log-in does not succeed.
    PlayerDataModel::GetInstance().UserRegister(
        Email, Password, [&] { done = true; }, [&](std::string) { done = true; });
    ASSERT_TRUE(RunUntil([&] { return done; }));
    // Without logging out, a session left by the sign-up could satisfy the IsLoggedIn checks
    // below.
    PlayerDataModel::GetInstance().LogOutUserData();

    OpenLogIn("wrong password 1");
    ASSERT_TRUE(RunUntil([&] { return Status() == Locale::Text("login.failed"); }));
    EXPECT_TRUE(Any("login dialog").ActiveSelf());
    EXPECT_TRUE(Any("login dialog/password").GetComponent<InputField>()->text.empty()) << "not kept on the screen";
    EXPECT_FALSE(PlayerDataModel::GetInstance().IsLoggedIn());

    OpenLogIn(Password);
    ASSERT_TRUE(RunUntil([&] { return PlayerDataModel::GetInstance().IsLoggedIn(); }));
    // One more step lets the dialog react to the finished log-in before its state is checked.
    harness.Step();
    EXPECT_FALSE(Any("login dialog").ActiveSelf());
    EXPECT_EQ(Status(), Locale::Text("login.done"));
}

TEST_F(StartMenuAccountTest, ABadEmailOrPasswordIsToldAndNothingIsSentAndAGoodOneIsSentOnce) {
    // A server that never answers: the request that is sent stays on its way.
    test::ScriptedServer scripted({});
    ASSERT_TRUE(AppFaceMgr::Instance().ConnectAccount(scripted.Url()));
    // Connecting sends a request by itself. It must be in the count before `before` is taken, or
    // it would later pass for a log-in.
    ASSERT_TRUE(RunUntil([&] { return scripted.Requests() >= 1; })) << "the configuration request";
    const int before = scripted.Requests();
    struct Case {
        std::string email;
        std::string password;
        const char* told;
    };
    // Every row with a bad email has a usable password, so only the email can be the cause. The
    // last field is a text key, not the text shown.
    const Case cases[] = {
        {"", "long enough", "login.empty"},
        {Email, "", "login.empty"},
        {"player.example.org", "long enough", "login.bademail"},
        {"@example.org", "long enough", "login.bademail"},
        {"a@b@example.org", "long enough", "login.bademail"},
        {"player@example", "long enough", "login.bademail"},
        {"play er@example.org", "long enough", "login.bademail"},
        {Email, "short", "login.shortpassword"},
    };
    harness.Load("start");
    harness.Step();
    harness.Press("account");
    harness.Step();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.email + " / " + c.password);
        Any("login dialog/email").GetComponent<InputField>()->text = c.email;
        Any("login dialog/password").GetComponent<InputField>()->text = c.password;
        for (const char* button : {"login dialog/log in", "login dialog/sign up"}) {
            harness.Press(button);
            harness.Step(3);
            EXPECT_EQ(Status(), Locale::Text(c.told));
            EXPECT_EQ(AppFaceMgr::LastTip(), Locale::Text(c.told)) << "told through the bridge too";
        }
    }
    harness.Step(10);
    EXPECT_EQ(scripted.Requests(), before) << "nothing was sent";

    Any("login dialog/email").GetComponent<InputField>()->text = Email;
    // Nine characters but 15 bytes in UTF-8: letters outside ASCII are accepted in a password.
    Any("login dialog/password").GetComponent<InputField>()->text = "Пароль123";
    harness.Press("login dialog/log in");
    harness.Step();
    EXPECT_FALSE(Any("login dialog/log in").ActiveSelf()) << "no second request while one runs";
    EXPECT_FALSE(Any("login dialog/sign up").ActiveSelf());
    // The count is compared for equality, so a press that sent two requests at once would run into
    // the time limit.
    ASSERT_TRUE(RunUntil([&] { return scripted.Requests() == before + 1; }));
}

} // namespace
} // namespace bg
