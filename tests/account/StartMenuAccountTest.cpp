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
#include "tests/account/AccountTestSupport.hpp"
#include "tests/core/SavedGame.hpp"
#include "tests/support/WorldHarness.hpp"

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>

namespace bg {
namespace {

constexpr const char* Email = "player@example.org";
constexpr const char* Password = "correct horse 7";

class StartMenuAccountTest : public test::WorldTest {
protected:
    void SetUp() override {
        PlayerDataModel::ResetToDefaults();
        test::StartRun(folder / "settings.sqlite3");
        SaveGameController::LoadGame();
        CreateObject("SaveGameController").AddComponent<SaveGameController>();
        harness.Step();
    }
    void TearDown() override {
        PlayerDataModel::ResetToDefaults();
        HttpDataManager::UrlHost.clear();
        test::WorldTest::TearDown();
    }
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
    SceneObject& Any(const std::string& name) {
        for (const auto& object : harness.GetWorld().Objects()) {
            if (object->Name() == name) return *object;
        }
        throw std::runtime_error("missing " + name);
    }
    void OpenLogIn(const std::string& password) {
        harness.Load("start");
        harness.Step();
        harness.Press("account");
        harness.Step();
        Any("login dialog/email").GetComponent<InputField>()->text = Email;
        Any("login dialog/password").GetComponent<InputField>()->text = password;
        harness.Press("login dialog/log in");
    }
    std::string Status() { return Any("login dialog/status").GetComponent<UiText>()->text; }

    test::TempFolder folder;
    test::AccountServerProcess server;
};

TEST_F(StartMenuAccountTest, TheAccountEntryLogsInOrSaysWhyNot) {
    OpenLogIn(Password);
    harness.Step();
    EXPECT_EQ(Status(), Locale::Text("login.noserver"));

    ASSERT_TRUE(AppFaceMgr::Instance().ConnectAccount(server.Url()));
    bool done = false;
    PlayerDataModel::GetInstance().UserRegister(
        Email, Password, [&] { done = true; }, [&](std::string) { done = true; });
    ASSERT_TRUE(RunUntil([&] { return done; }));
    PlayerDataModel::GetInstance().LogOutUserData();

    OpenLogIn("wrong password 1");
    ASSERT_TRUE(RunUntil([&] { return Status() == Locale::Text("login.failed"); }));
    EXPECT_TRUE(Any("login dialog").ActiveSelf());
    EXPECT_TRUE(Any("login dialog/password").GetComponent<InputField>()->text.empty()) << "not kept on the screen";
    EXPECT_FALSE(PlayerDataModel::GetInstance().IsLoggedIn());

    OpenLogIn(Password);
    ASSERT_TRUE(RunUntil([&] { return PlayerDataModel::GetInstance().IsLoggedIn(); }));
    harness.Step();
    EXPECT_FALSE(Any("login dialog").ActiveSelf());
    EXPECT_EQ(Status(), Locale::Text("login.done"));
}

} // namespace
} // namespace bg
