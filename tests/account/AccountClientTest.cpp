/*
 * Tests the account client from end to end: signing up, logging in, uploading, restoring and
 * deleting against a real server process, then its handling of bad, late or refused replies with
 * scripted servers. Requests answer through callbacks while frames run, so a test starts one,
 * steps the world until a flag or optional is filled, and then checks game values, settings, log
 * lines and the server's database. Much of the state is static (game values, host, timeout, social
 * identity), so the fixture resets part of it and tests set the rest themselves. Game values reach
 * the server by way of the store, which is why they are saved before an upload.
 */
#include "core/GameManager.hpp"
#include "core/SaveGameController.hpp"
#include "shell/account/AccountProtocol.hpp"
#include "shell/account/AppFaceMgr.hpp"
#include "shell/account/HttpDataManager.hpp"
#include "shell/account/LoginSocial.hpp"
#include "shell/account/PlayerDataModel.hpp"
#include "tests/account/AccountTestSupport.hpp"
#include "tests/core/SavedGame.hpp"
#include "tests/support/WorldHarness.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <thread>
#include <vector>

namespace bg {
namespace {

using namespace account;
using test::RecordSnapshot;
using G = GameManager;

// Signing up and logging in share these credentials, so a log-in after SignUp finds the same
// account.
constexpr const char* Email = "player@example.org";
constexpr const char* Password = "correct horse 7";

/// The game as a player runs it, with the account client pointed at a real account server on loopback.
class AccountClientTest : public test::WorldTest {
protected:
    void SetUp() override {
        PlayerDataModel::ResetToDefaults();
        StartOn("first");
        // The save manager, as the game's first scene has it: it reads the record again after a log-in.
        CreateObject("SaveGameController").AddComponent<SaveGameController>();
        harness.Step();
    }
    void TearDown() override {
        // The timeout is static and one test shortens it; without this the short value would carry
        // over into the tests that follow.
        HttpDataManager::RequestTimeout = std::chrono::milliseconds(10000);
        PlayerDataModel::ResetToDefaults();
        test::WorldTest::TearDown();
    }
    /// A start of the game on a data folder of its own, its record loaded, the client pointed at `url`.
    void StartOn(const std::string& name, const std::string& url = {}) {
        // The folder's name stands for a machine: a second call with another name starts the game
        // with nothing from the first. An ASSERT failing in here ends this helper, not the test
        // that called it.
        std::filesystem::create_directories(folder / name);
        test::StartRun(folder / name / "settings.sqlite3");
        SaveGameController::LoadGame();
        PlayerDataModel::ResetToDefaults();
        ASSERT_TRUE(AppFaceMgr::Instance().ConnectAccount(url.empty() ? server.Url() : url));
    }
    /// Frames until `done`, as the game runs them; false when it has not come within the patience.
    template <class Done>
    bool RunUntil(Done done, std::chrono::seconds patience = std::chrono::seconds(30)) {
        // The limit is real time, not game time, since the server answers in real time. The
        // condition is tested before the first frame, so one that already holds costs no step, and
        // the short sleep leaves the network time to work between frames.
        const auto started = std::chrono::steady_clock::now();
        while (!done()) {
            if (std::chrono::steady_clock::now() - started > patience) return false;
            harness.Step();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return true;
    }
    void SignUp() {
        bool done = false;
        // Both callbacks end the wait, so a refused sign-up fails at the check below at once and
        // does not use up the whole patience.
        PlayerDataModel::GetInstance().UserRegister(
            Email, Password, [&] { done = true; }, [&](std::string) { done = true; });
        ASSERT_TRUE(RunUntil([&] { return done; }));
        ASSERT_TRUE(PlayerDataModel::GetInstance().IsLoggedIn());
    }
    void LogIn() {
        bool done = false;
        // Success and failure both end the wait and neither is reported; callers check the model
        // for the result.
        PlayerDataModel::GetInstance().UserLogin(
            Email, Password, [&] { done = true; }, [&](int) { done = true; });
        ASSERT_TRUE(RunUntil([&] { return done; }));
    }
    UploadOutcome Upload() {
        std::optional<UploadOutcome> outcome;
        // The upload sends what the store holds, so the current game values are written there
        // first.
        SaveGameController::SaveAllGame();
        PlayerDataModel::GetInstance().SaveData([&](UploadOutcome result) { outcome = result; });
        EXPECT_TRUE(RunUntil([&] { return outcome.has_value(); }));
        // Without an answer the expectation above has already failed; Failed merely gives the
        // caller a value to compare.
        return outcome.value_or(UploadOutcome::Failed);
    }

    test::TempFolder folder;
    // googletest builds a new fixture for each test, so each one gets its own server process. The
    // tests rely on the first account there having id 1.
    test::AccountServerProcess server;
};

TEST_F(AccountClientTest, ProgressUploadedOnOneMachineComesBackOnAFreshDataFolder) {
    SignUp();
    test::FillRecord(6);
    // Holds a two-byte UTF-8 letter, quotes, a space and the signs +, / and =, which have meanings
    // of their own in JSON, Base64 or form data. A missing escape on the way would change the
    // name.
    G::userName = "Ng\xc3\xa1 +/= \"x\"";
    const auto progress = RecordSnapshot();
    EXPECT_EQ(Upload(), UploadOutcome::Uploaded);
    const std::string uploaded = server.Database().GetSave(1);
    EXPECT_EQ(uploaded, AppFaceMgr::Instance().Store()->SaveData2Json()) << "the server holds the store byte for byte";

    // Another machine: its own data folder, with a new game in it.
    std::filesystem::remove_all(folder / "first");
    StartOn("second");
    // The new game must differ from the uploaded one, or the comparison after the log-in would
    // pass without anything having been loaded.
    ASSERT_NE(RecordSnapshot(), progress);
    LogIn();
    EXPECT_TRUE(PlayerDataModel::GetInstance().IsLoggedIn());
    // The log-in's copy replaced the store, and the game read its record from it at once.
    std::size_t i = 0;
    // The snapshot follows the order of SaveRecord, so `i` pairs each entry with its old value and
    // the key names the one that differs.
    for (const SaveRecordEntry& entry : SaveRecord()) {
        EXPECT_EQ(RecordSnapshot()[i], progress[i]) << entry.key;
        ++i;
    }

    // The sign-in's restore by tag brings the restored fields back over local changes, and leaves the others.
    G::totalCoin = 1;
    G::levelWeapon.assign(3, 0);
    G::key_sound = G::SoundOff;
    auto& panel = CreateObject("LoginPanel").AddComponent<LoginSocial>();
    harness.Step();
    panel.LoginWithGG();
    EXPECT_TRUE(panel.Restoring());
    // The panel hides itself when the restore is over, which serves as the end signal in these
    // tests.
    ASSERT_TRUE(RunUntil([&] { return !panel.GetObject().ActiveSelf(); }));
    EXPECT_EQ(LoginSocial::_myFile, PlayerDataModel::GetInstance().UserID());
    // The numbers are positions in the record: 7 is the coin count and 26 the weapon levels.
    // Adding an entry before them shifts them, and std::get throws if the value there has another
    // type.
    EXPECT_EQ(G::totalCoin, std::get<int>(progress[7]));
    EXPECT_EQ(G::levelWeapon, std::get<std::vector<int>>(progress[26]));
    EXPECT_EQ(G::key_sound, G::SoundOff) << "sound is never restored";
    EXPECT_EQ(G::_typeLogin, G::SocialLoginType);
}

TEST_F(AccountClientTest, ARestoredValueOutOfRangeIsBroughtInsideAndAMissingSaveRestoresNothing) {
    SignUp();
    auto& panel = CreateObject("LoginPanel").AddComponent<LoginSocial>();
    harness.Step();
    // A saved game without the values: the existence check finds nothing, and nothing changes.
    ASSERT_TRUE(RunUntil([] { return HttpDataManager::instance()->RequestsInFlight() == 0; }));
    server.Database().PutSave(1, "{}", {});
    const auto before = RecordSnapshot();
    panel.LoginWithGG();
    ASSERT_TRUE(RunUntil([&] { return !panel.GetObject().ActiveSelf(); }));
    EXPECT_EQ(AppFaceMgr::LastTip(), LoginSocial::NoSaveMessage);
    // The sign-in itself sets the login kind, the login state and the user id. Putting those three
    // back from the snapshot lets the comparison cover the rest of the record.
    G::_typeLogin = std::get<int>(before[23]);
    G::isLogin = std::get<int>(before[24]);
    G::userID = std::get<std::string>(before[22]);
    EXPECT_EQ(RecordSnapshot(), before);

    // A saved game from elsewhere with values no table has.
    const std::string id = PlayerDataModel::GetInstance().UserID();
    // Covers several ways to be wrong. Unknown gun and skin ids fall back to the starting ones,
    // the huge stage number is held to the last stage, and the lists keep their fixed sizes. A
    // list or number that does not parse, such as "1,x" or "many", leaves the local value alone,
    // and the absent levelPet is only logged.
    const std::string hostile = R"({"rate":"1","gun":"999","skin":"-4","stage":"2147483647","levelWeapon":"",)"
                                R"("levelGun":"1,x","stageBonus":"125","coin":"many"})";
    // Posted straight to the server with the account's own id and token, because the game's own
    // save would not hold such values.
    auto reply = test::Post(
        server.Url() + std::string(UploadPath),
        {{"userid", id}, {"token", PlayerDataModel::GetInstance().UserToken()}, {"data", Base64::Encode(hostile)}});
    ASSERT_EQ(reply.body["code"], Success);
    // The earlier restore hid the panel, so it has to be active again for its hiding to mark the
    // end of this one.
    panel.GetObject().SetActive(true);
    const int coins = G::totalCoin;
    const auto guns = G::levelGun;
    panel.LoginWithGG();
    ASSERT_TRUE(RunUntil([&] { return !panel.GetObject().ActiveSelf(); }));
    EXPECT_EQ(G::idGun, G::StartingItemId);
    EXPECT_EQ(G::idSkin, G::StartingSkinId);
    EXPECT_EQ(G::key_stage, StoryStageCount - 1);
    EXPECT_EQ(G::levelWeapon.size(), static_cast<std::size_t>(WeaponLevelSlots));
    EXPECT_EQ(G::levelGun, guns) << "a list that does not read keeps its local value";
    EXPECT_EQ(G::totalCoin, coins);
    EXPECT_EQ(G::bonusStage.size(), static_cast<std::size_t>(StageBonusSlots));
    EXPECT_TRUE(harness.Logged("does not read levelGun", LogLevel::Warning));
    EXPECT_TRUE(harness.Logged("did not come (6) levelPet"));
}

TEST_F(AccountClientTest, NoPasswordTokenOrSavedGameReachesALogLineOrATip) {
    SignUp();
    test::FillRecord(2);
    G::userName = "secret-name-of-the-player";
    EXPECT_EQ(Upload(), UploadOutcome::Uploaded);
    // Logging in after the upload makes the server send the saved game back, so the reply's
    // contents are covered too.
    LogIn();
    // Failures too: a wrong password, and a server that is gone.
    bool failed = false;
    PlayerDataModel::GetInstance().UserLogin(
        Email, "wrong password 1", [] {}, [&](int) { failed = true; });
    ASSERT_TRUE(RunUntil([&] { return failed; }));
    const std::string token = PlayerDataModel::GetInstance().UserToken();
    const std::string store = AppFaceMgr::Instance().Store()->SaveData2Json();
    // An empty token would be found at position 0 of every log line and fail the search below for
    // no reason.
    ASSERT_FALSE(token.empty());
    // The store is looked for both as plain text and in the Base64 form it travels in.
    const std::vector<std::string> secrets = {Password, "wrong password 1",    token,
                                              store,    Base64::Encode(store), "secret-name-of-the-player"};
    HttpDataManager::UrlHost = "http://127.0.0.1:1";
    failed = false;
    // The flag is set for NetworkFailure alone; any other code leaves the wait to run out.
    PlayerDataModel::GetInstance().UserLogin(
        Email, Password, [] {}, [&](int code) { failed = code == NetworkFailure; });
    ASSERT_TRUE(RunUntil([&] { return failed; }));
    // Makes sure a tip was logged at all, since the search below would also pass on an empty log.
    ASSERT_TRUE(harness.Logged("tip: "));
    for (const auto& line : harness.Lines())
        for (const std::string& secret : secrets)
            EXPECT_EQ(line.text.find(secret), std::string::npos) << line.text;
}

TEST_F(AccountClientTest, TheConfigurationArrivesAtTheConnectionAndIsKept) {
    bool configured = false;
    // SetUp has connected once already; this second connection is made to get a callback for when
    // the configuration is in.
    ASSERT_TRUE(AppFaceMgr::Instance().ConnectAccount(server.Url(), [&] { configured = true; }));
    ASSERT_TRUE(RunUntil([&] { return configured; }));
    EXPECT_TRUE(PlayerDataModel::GetInstance().IsRating()) << "the server's default turns the prompt on";
    EXPECT_EQ(SettingsStore::Current().GetInt(PlayerDataModel::RatingKey), 1);
    EXPECT_EQ(PlayerDataModel::GetInstance().EnterpriseCompany(), "");
}

TEST_F(AccountClientTest, ADeletionRemovesTheAccountAndItsSavedGame) {
    SignUp();
    EXPECT_EQ(Upload(), UploadOutcome::Uploaded);
    // Shows that a save existed, so that the zero counts after the deletion mean something.
    ASSERT_EQ(server.Database().Count("saves"), 1);
    bool deleted = false;
    PlayerDataModel::GetInstance().DeleteAccount(Password, [&] { deleted = true; });
    ASSERT_TRUE(RunUntil([&] { return deleted; }));
    EXPECT_EQ(server.Database().Count("accounts"), 0);
    EXPECT_EQ(server.Database().Count("saves"), 0);
    EXPECT_EQ(server.Database().Count("save_values"), 0);
    // Deleting the account clears the server's side; the credentials kept on this machine are
    // dropped by this separate call.
    PlayerDataModel::GetInstance().LogOutUserData();
    EXPECT_FALSE(PlayerDataModel::GetInstance().IsLogin());
    // A guest's save sends nothing and says so.
    EXPECT_EQ(Upload(), UploadOutcome::NotSignedIn);
}

TEST_F(AccountClientTest, UploadsGoOneAfterAnotherAndTheLatestWins) {
    SignUp();
    // An upload still running from the sign-up would make the first of the three wait as well and
    // change the outcomes.
    ASSERT_TRUE(RunUntil([] { return HttpDataManager::instance()->RequestsInFlight() == 0; }));
    std::vector<UploadOutcome> outcomes;
    // No frame runs between the three calls, so they meet in the queue.
    for (int coins : {100, 200, 300}) {
        G::totalCoin = coins;
        SaveGameController::SaveAllGame();
        PlayerDataModel::GetInstance().SaveData([&](UploadOutcome outcome) { outcomes.push_back(outcome); });
    }
    ASSERT_TRUE(RunUntil([&] { return outcomes.size() == 3; }));
    // The outcomes stand in the order they were answered, not the order of the calls. 100 goes
    // out, 200 is waiting when 300 takes its place and is answered first as superseded, and then
    // 100 and 300 complete.
    EXPECT_EQ(outcomes, (std::vector{UploadOutcome::Superseded, UploadOutcome::Uploaded, UploadOutcome::Uploaded}));
    EXPECT_EQ(server.Database().GetValue(1, "coin"), "300");
}

TEST_F(AccountClientTest, TheSignInPanelKeepsTheSocialIdentityAndRestoresOnceAtATime) {
    auto& panel = CreateObject("LoginPanel").AddComponent<LoginSocial>();
    auto& loading = CreateObject("Loading");
    loading.SetActive(false);
    panel._loadingLogin = &loading;
    harness.Step();
    // Not logged in to the account: the social sign-in fails, and says so.
    LoginSocial::_myFile = LoginSocial::DefaultFile;
    panel.LoginWithGG();
    EXPECT_EQ(G::isLogin, G::LoggedOut);
    EXPECT_EQ(AppFaceMgr::LastTip(), LoginSocial::SignInFailedMessage);
    EXPECT_TRUE(panel.GetObject().ActiveSelf());
    EXPECT_EQ(LoginSocial::_myFile, LoginSocial::DefaultFile);

    SignUp();
    // Lets the sign-up's own requests finish, so that the restore starts with nothing else in
    // flight.
    ASSERT_TRUE(RunUntil([] { return HttpDataManager::instance()->RequestsInFlight() == 0; }));
    panel.LoginWithGG();
    EXPECT_TRUE(loading.ActiveSelf());
    panel.LoginWithGG(); // a second press while the restore runs starts no second one
    ASSERT_TRUE(RunUntil([&] { return !panel.GetObject().ActiveSelf(); }));
    EXPECT_FALSE(loading.ActiveSelf());
    const std::string id = PlayerDataModel::GetInstance().UserID();
    EXPECT_EQ(G::userID, id);
    EXPECT_EQ(G::_typeLogin, G::SocialLoginType);
    // Counted before the next restore begins, as that one would add a line of its own.
    const int restores = static_cast<int>(std::count_if(harness.Lines().begin(), harness.Lines().end(), [](auto& l) {
        return l.text.find("sign-in: restoring the saved game") != std::string::npos;
    }));
    EXPECT_EQ(restores, 1);

    // A guest sign-in during a restore ends it; the login kind changes, the social identity stays.
    panel.GetObject().SetActive(true);
    G::totalCoin = 3;
    panel.LoginWithGG();
    // A few frames put the restore under way, so the guest sign-in interrupts it in the middle.
    harness.Step(3);
    panel.LoginWithGuest();
    EXPECT_FALSE(panel.Restoring());
    EXPECT_EQ(G::_typeLogin, G::GuestLoginType);
    EXPECT_EQ(G::isLogin, G::LoggedIn);
    EXPECT_EQ(G::userID, id);
    EXPECT_EQ(LoginSocial::_myFile, id);
    // Gives late replies time to arrive; if the ended restore still went on, the coin count of 3
    // would be overwritten.
    harness.Step(30);
    EXPECT_EQ(G::totalCoin, 3) << "the values after the row in flight are not restored";
}

TEST_F(AccountClientTest, KeptCredentialsWithoutALogInThisRunUploadNothing) {
    ASSERT_TRUE(RunUntil([] { return HttpDataManager::instance()->RequestsInFlight() == 0; }));
    PlayerDataModel& model = PlayerDataModel::GetInstance();
    // An optional tells "not answered yet" from "answered false", so the check below also proves
    // that the callback ran within the call.
    std::optional<bool> autoLogin;
    model.AutoLogin([&](bool ok) { autoLogin = ok; });
    EXPECT_EQ(autoLogin, false) << "no kept password: answered at once";
    EXPECT_EQ(HttpDataManager::instance()->RequestsInFlight(), 0);
    model.SetUserData("1", "kept-token", Email, Password);
    // IsLogin is satisfied by kept credentials, while IsLoggedIn needs a log-in made in this run.
    // Uploading depends on the second.
    EXPECT_TRUE(model.IsLogin());
    EXPECT_FALSE(model.IsLoggedIn());
    std::optional<UploadOutcome> outcome;
    model.SaveData([&](UploadOutcome result) { outcome = result; });
    EXPECT_EQ(outcome, UploadOutcome::NotSignedIn);
    EXPECT_EQ(HttpDataManager::instance()->RequestsInFlight(), 0);
    model.LogOutUserData();
    EXPECT_FALSE(model.IsLogin());
    EXPECT_FALSE(SettingsStore::Current().HasKey(PlayerDataModel::UserIdKey));
    // Cleared so that the earlier answer cannot pass for the new one.
    autoLogin.reset();
    model.AutoLogin([&](bool ok) { autoLogin = ok; });
    EXPECT_EQ(autoLogin, false);
}

/// The client against scripted servers: what a reply must be to count, and what it does when none comes.
class AccountClientRepliesTest : public AccountClientTest {
protected:
    // Sets the host directly, without ConnectAccount, and turns either callback into one code:
    // Success or the failure's own. A wait that runs out fails the expectation and returns 0.
    int LogInAt(const std::string& url) {
        HttpDataManager::UrlHost = url;
        std::optional<int> code;
        PlayerDataModel::GetInstance().UserLogin(
            Email, Password, [&] { code = Success; }, [&](int failure) { code = failure; });
        EXPECT_TRUE(RunUntil([&] { return code.has_value(); }));
        return code.value_or(0);
    }
};

TEST_F(AccountClientRepliesTest, OnlyAWholeSuccessLogsInAndABadReplyKeepsNothing) {
    const std::string store = Base64::Encode(R"({"coin":"77"})");
    struct Case {
        const char* name;
        std::string reply;
        int code;
    };
    // Most of these replies resemble the complete one at the end of the test with one part missing
    // or wrong. The oversized reply must stay last, because the tip checked after the loop is the
    // one it leaves.
    const std::vector<Case> cases = {
        {"no code", test::ScriptedServer::Ok(R"({"msg":"ok","userid":3,"token":"t","config":""})"), BadReply},
        {"code as text", test::ScriptedServer::Ok(R"({"code":"1","userid":3,"token":"t","config":""})"), BadReply},
        {"user id 0", test::ScriptedServer::Ok(R"({"code":1,"userid":0,"token":"t","config":""})"), BadReply},
        {"no token", test::ScriptedServer::Ok(R"({"code":1,"userid":3,"token":"","config":""})"), BadReply},
        {"config not Base64", test::ScriptedServer::Ok(R"({"code":1,"userid":3,"token":"t","config":"e30"})"),
         BadReply},
        {"config no store", test::ScriptedServer::Ok(R"({"code":1,"userid":3,"token":"t","config":"WzFd"})"), BadReply},
        {"an HTML page", "HTTP/1.1 502 Bad Gateway\r\nContent-Length: 11\r\n\r\n<html></html>", BadReply},
        {"a refusal", test::ScriptedServer::Ok(R"({"code":3,"msg":"<b>wrong</b> password"})"), WrongCredentials},
        {"too large",
         test::ScriptedServer::Ok(R"({"code":1,"userid":3,"token":"t","config":")" + std::string(MaxReplyBytes, 'A') +
                                  "\"}"),
         ReplyTooLarge},
    };
    // Saved to the store as well, so a bad reply that replaced the store or the game's values
    // would show as something other than 5.
    G::totalCoin = 5;
    SaveGameController::SaveAllGame();
    for (const Case& c : cases) {
        // A new server for each case, with that one reply to give.
        test::ScriptedServer scripted({c.reply});
        EXPECT_EQ(LogInAt(scripted.Url()), c.code) << c.name;
        EXPECT_FALSE(PlayerDataModel::GetInstance().IsLogin()) << c.name;
        EXPECT_EQ(SettingsStore::Current().GetString(PlayerDataModel::UserIdKey), "") << c.name;
        EXPECT_EQ(G::totalCoin, 5) << c.name;
    }
    EXPECT_EQ(AppFaceMgr::LastTip(),
              std::string(HttpDataManager::FailureTip) + "the account server's answer is too large");
    EXPECT_TRUE(harness.Logged("tip: wrong password")) << "markup is dropped from a server's text";

    test::ScriptedServer whole(
        {test::ScriptedServer::Ok(R"({"code":1,"msg":"ok","userid":3,"token":"t","config":")" + store + "\"}")});
    // After the failed attempts a complete reply must still log in, and the coin count goes from 5
    // to the 77 in its store.
    EXPECT_EQ(LogInAt(whole.Url()), Success);
    EXPECT_EQ(G::totalCoin, 77) << "the account's copy is loaded";
    EXPECT_TRUE(PlayerDataModel::GetInstance().IsLoggedIn());
}

TEST_F(AccountClientRepliesTest, AServerThatNeverAnswersTimesOutAndOneLogInAtATime) {
    // Short enough that the test need not wait out the normal ten seconds for each request;
    // TearDown puts the normal value back.
    HttpDataManager::RequestTimeout = std::chrono::milliseconds(300);
    test::ScriptedServer silent({});
    HttpDataManager::UrlHost = silent.Url();
    std::optional<int> first, second;
    PlayerDataModel::GetInstance().UserLogin(
        Email, Password, [] {}, [&](int code) { first = code; });
    PlayerDataModel::GetInstance().UserLogin(
        Email, Password, [] {}, [&](int code) { second = code; });
    // Filled without a single frame in between: the second log-in is turned down inside the call
    // while the first is pending. The request count below confirms that it never reached the
    // server.
    EXPECT_EQ(second, Busy) << "refused at once";
    ASSERT_TRUE(RunUntil([&] { return first.has_value(); }));
    EXPECT_EQ(first, TimedOut);
    EXPECT_EQ(silent.Requests(), 1);
    EXPECT_EQ(AppFaceMgr::LastTip(),
              std::string(HttpDataManager::FailureTip) + "the account server did not answer in time");

    // An upload and the restore's requests end the same way.
    PlayerDataModel::GetInstance().SetUserData("3", "t", Email, Password);
    std::optional<UploadOutcome> upload;
    // SetData is called directly because SaveData answers NotSignedIn when there has been no
    // log-in in this run, and nothing would be sent.
    PlayerDataModel::GetInstance().SetData("{}", [&](UploadOutcome outcome) { upload = outcome; });
    std::optional<int> value;
    HttpDataManager::instance()->GetSaveValue("coin", [&](std::optional<std::string>, int code) { value = code; });
    ASSERT_TRUE(RunUntil([&] { return upload && value; }));
    EXPECT_EQ(upload, UploadOutcome::Failed);
    EXPECT_EQ(value, TimedOut);
}

TEST_F(AccountClientRepliesTest, ACleartextAddressOffLoopbackIsRefusedAndSendsNothing) {
    // Besides plain remote hosts, the list has a loopback address placed before an @, where it is
    // user information and the real host follows, a name that merely begins with localhost,
    // another scheme, and an address without a scheme.
    const char* refused[] = {"http://example.org", "http://10.0.0.2:8080", "http://127.0.0.1@example.org",
                             "ftp://127.0.0.1",    "127.0.0.1:8080",       "http://localhost.example.org"};
    for (const char* url : refused) {
        EXPECT_FALSE(AppFaceMgr::Instance().ConnectAccount(url)) << url;
        // LogInAt sets the host past ConnectAccount, so this shows that the request itself checks
        // the address too.
        EXPECT_EQ(LogInAt(url), InsecureAddress) << url;
    }
    // HTTPS is accepted for a remote host, while plain HTTP passes for loopback by IPv4, by IPv6
    // and by name.
    for (const char* url : {"https://accounts.example.org", "http://127.0.0.1:9", "http://[::1]:9", "http://localhost"})
        EXPECT_TRUE(WebRequest::IsPrivateAddress(url)) << url;
    // Tells the harness to expect one logged error for each refused address.
    ExpectErrors(static_cast<int>(std::size(refused)));
}

} // namespace
} // namespace bg
