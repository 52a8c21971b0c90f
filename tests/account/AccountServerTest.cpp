/*
 * Exercises the account server over real HTTP, from sign-up and log-in to uploads, single values,
 * deletion, attempt limits and start-up checks. The fixture starts a server with its own database
 * for the test at hand; requests go through Post or Call, and the stored rows are then read
 * straight from the server's database, so a reply and its effect are checked apart. Sign-up
 * returns the user id and token that later uploads must present together. The start-up tests skip
 * the fixture and call AccountServer::Start themselves, because there a refusal or a certificate
 * is the subject.
 */
#include "shell/account/AccountProtocol.hpp"
#include "tests/account/AccountTestSupport.hpp"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

namespace bg {
namespace {

using namespace account;
using test::AccountServerProcess;
using test::Post;

// Gives a complete form for sign-up or log-in. Tests that need a missing or repeated field write
// their form out by hand instead.
std::vector<FormField> Credentials(const std::string& email, const std::string& password) {
    return {{"email", email}, {"password", password}, {"device", "Other"}};
}

// googletest builds a new fixture object for each test, so accounts, tokens and failure counts
// from one test do not reach the next, and expected row counts can start from zero.
class AccountServerTest : public ::testing::Test {
protected:
    // The default argument lets plain tests construct the fixture without options, while a derived
    // fixture can pass its own before the server starts.
    explicit AccountServerTest(AccountServerOptions options = {}) : server(options) {}
    // Keeps just the parsed JSON, which is null when the reply is not JSON. Tests that compare the
    // HTTP status or the exact text call Post directly.
    nlohmann::json Call(std::string_view path, const std::vector<FormField>& form) {
        return Post(server.Url() + std::string(path), form).body;
    }
    /// Signs up and returns the reply.
    nlohmann::json SignUp(const std::string& email, const std::string& password = "secret-1") {
        return Call(RegisterPath, Credentials(email, password));
    }
    AccountServerProcess server;
};

TEST_F(AccountServerTest, AWrongPasswordAndAnUnknownUserGetTheSameReply) {
    // An assertion that stops the test: without this account the wrong password below would be one
    // more unknown user, and the comparison would prove nothing.
    ASSERT_EQ(SignUp("ana@example.org")["code"], Success);
    const auto wrong = Post(server.Url() + std::string(LoginPath), Credentials("ana@example.org", "secret-2"));
    const auto unknown = Post(server.Url() + std::string(LoginPath), Credentials("bo@example.org", "secret-1"));
    EXPECT_EQ(wrong.body["code"], WrongCredentials);
    EXPECT_EQ(wrong.status, unknown.status);
    // Compares the raw text, not just the code, since a different message or an extra field would
    // tell a caller which e-mails have accounts.
    EXPECT_EQ(wrong.text, unknown.text);

    // The same for a token: another account's, a made-up one, and an unknown user id.
    const auto ana = Call(LoginPath, Credentials("ana@example.org", "secret-1"));
    const auto bo = SignUp("bo@example.org");
    // The reply carries the id as a JSON number, but form fields are strings, hence the
    // conversion. get throws if the log-in brought no number.
    const std::string anaId = std::to_string(ana["userid"].get<long long>());
    // The rows run from near to far: a real id with a real token that belongs to someone else, a
    // real id with an invented token, an id nobody has with a real token, and a negative id with
    // an empty token.
    const std::vector<std::vector<FormField>> uploads = {
        {{"userid", anaId}, {"token", bo["token"]}, {"data", "e30="}},
        {{"userid", anaId}, {"token", std::string(64, 'a')}, {"data", "e30="}},
        {{"userid", "999"}, {"token", bo["token"]}, {"data", "e30="}},
        {{"userid", "-1"}, {"token", ""}, {"data", "e30="}},
    };
    std::string first;
    for (const auto& form : uploads) {
        const auto reply = Post(server.Url() + std::string(UploadPath), form);
        EXPECT_EQ(reply.body["code"], WrongCredentials);
        // The first reply becomes the reference for the rows after it, so one differing row is
        // enough to fail.
        if (first.empty()) first = reply.text;
        EXPECT_EQ(reply.text, first);
    }
    // Refusal alone is not enough: an upload that was stored before its token was checked would
    // show up here.
    EXPECT_EQ(server.Database().Count("saves"), 0);
}

TEST_F(AccountServerTest, TheSavedGameArrivesByteForByteAndComesBackAtTheNextLogin) {
    const auto account = SignUp("cy@example.org");
    // Base64 of these bytes holds '+', '/' and '=': as form values sent unencoded they would arrive changed.
    const std::string store = R"({"a":">>>???~~~~","name":"Ng\u00e1 \"x\" \\ +/="})";
    const std::string data = Base64::Encode(store);
    // These three checks guard the test data. If the store text is edited so that one of the
    // characters no longer occurs in its Base64, the test stops here instead of passing without
    // covering form encoding.
    ASSERT_NE(data.find('+'), std::string::npos);
    ASSERT_NE(data.find('/'), std::string::npos);
    ASSERT_NE(data.find('='), std::string::npos);
    const std::string id = std::to_string(account["userid"].get<long long>());
    EXPECT_EQ(Call(UploadPath, {{"userid", id}, {"token", account["token"]}, {"data", data}})["code"], Success);
    EXPECT_EQ(server.Database().GetSave(account["userid"]), store);
    EXPECT_EQ(server.Database().GetValue(account["userid"], "name"), "Ng\u00e1 \"x\" \\ +/=");

    const auto login = Call(LoginPath, Credentials("CY@example.org", "secret-1"));
    EXPECT_EQ(login["code"], Success);
    EXPECT_EQ(login["config"], data);
    // Uses the token from the log-in, not the one from sign-up. A tag the save lacks gives
    // NotFound, so a missing value can be told from an empty one.
    EXPECT_EQ(Call(SaveValuePath, {{"userid", id}, {"token", login["token"]}, {"tag", "a"}})["value"], ">>>???~~~~");
    EXPECT_EQ(Call(SaveValuePath, {{"userid", id}, {"token", login["token"]}, {"tag", "none"}})["code"], NotFound);
}

TEST_F(AccountServerTest, BadRequestsAreRefusedAndStoreNothing) {
    // The one valid account. Its id and token are good, so the upload rows below can be refused
    // for their data alone.
    const auto account = SignUp("di@example.org");
    const std::string id = std::to_string(account["userid"].get<long long>());
    const std::string token = account["token"];
    struct Case {
        const char* name;
        std::string_view path;
        std::vector<FormField> form;
        int code;
    };
    const std::vector<Case> cases = {
        {"no password", RegisterPath, {{"email", "ed@example.org"}, {"device", "Other"}}, BadRequest},
        {"a password too short", RegisterPath, Credentials("ed@example.org", "12345"), BadRequest},
        {"no e-mail", RegisterPath, Credentials("nobody", "secret-1"), BadRequest},
        {"a field twice",
         LoginPath,
         {{"email", "di@example.org"}, {"email", "ed@example.org"}, {"password", "secret-1"}, {"device", "Other"}},
         BadRequest},
        {"a taken e-mail", RegisterPath, Credentials("DI@example.org", "secret-9"), EmailTaken},
        {"SQL in the e-mail", LoginPath, Credentials("x'@example.org' OR '1'='1", "secret-1"), BadRequest},
        {"SQL in the e-mail, one word", LoginPath, Credentials("x'OR'1'='1'--@example.org", "secret-1"),
         WrongCredentials},
        {"data no Base64", UploadPath, {{"userid", id}, {"token", token}, {"data", "e30"}}, BadRequest},
        {"data no store", UploadPath, {{"userid", id}, {"token", token}, {"data", Base64::Encode("[1]")}}, BadRequest},
        {"a store of numbers",
         UploadPath,
         {{"userid", id}, {"token", token}, {"data", Base64::Encode("{\"a\":1}")}},
         BadRequest},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Call(c.path, c.form)["code"], c.code) << c.name;
    EXPECT_EQ(server.Database().Count("accounts"), 1);
    EXPECT_EQ(server.Database().Count("saves"), 0);

    // A body past the cap is refused before it is read.
    const auto large = Post(server.Url() + std::string(UploadPath),
                            {{"userid", id}, {"token", token}, {"data", std::string(MaxRequestBytes, 'A')}});
    // The data field alone is MaxRequestBytes long, so the field names and the other values push
    // the body over the cap. The HTTP status is checked because the refusal comes before the form
    // is looked at.
    EXPECT_EQ(large.status, 413);
    EXPECT_EQ(server.Database().Count("saves"), 0);
}

TEST_F(AccountServerTest, ADeletionRemovesTheAccountAndAllItsData) {
    const auto account = SignUp("fa@example.org");
    const auto other = SignUp("go@example.org");
    // Loops over pointers so that the two replies are not copied. Both accounts get a save, so a
    // deletion that reached too far would be noticed.
    for (const auto* who : {&account, &other}) {
        const std::string id = std::to_string((*who)["userid"].get<long long>());
        Call(UploadPath, {{"userid", id}, {"token", (*who)["token"]}, {"data", Base64::Encode("{\"coin\":\"5\"}")}});
    }
    // One value per save, two in total. This must hold first, or the count of 1 after the deletion
    // would say nothing.
    ASSERT_EQ(server.Database().Count("save_values"), 2);
    // A wrong password or another account's token deletes nothing.
    EXPECT_EQ(
        Call(DeletePath, {{"email", "fa@example.org"}, {"password", "nope-nope"}, {"token", account["token"]}})["code"],
        WrongCredentials);
    EXPECT_EQ(
        Call(DeletePath, {{"email", "fa@example.org"}, {"password", "secret-1"}, {"token", other["token"]}})["code"],
        WrongCredentials);
    // Password and token are both required: each request above had one right and one wrong, and
    // both accounts are still there.
    EXPECT_EQ(server.Database().Count("accounts"), 2);

    EXPECT_EQ(
        Call(DeletePath, {{"email", "fa@example.org"}, {"password", "secret-1"}, {"token", account["token"]}})["code"],
        Success);
    // One row is left in each table, the other account's. The token count is 1 because each
    // account received a single token at sign-up and nobody has logged in since.
    EXPECT_EQ(server.Database().Count("accounts"), 1);
    EXPECT_EQ(server.Database().Count("saves"), 1);
    EXPECT_EQ(server.Database().Count("save_values"), 1);
    EXPECT_EQ(server.Database().Count("tokens"), 1);
    EXPECT_EQ(Call(LoginPath, Credentials("fa@example.org", "secret-1"))["code"], WrongCredentials);
    // The token was valid before the deletion, so this shows that it went with the account.
    EXPECT_EQ(Call(UploadPath, {{"userid", std::to_string(account["userid"].get<long long>())},
                                {"token", account["token"]},
                                {"data", "e30="}})["code"],
              WrongCredentials);
    // The e-mail may sign up anew.
    EXPECT_EQ(SignUp("fa@example.org")["code"], Success);
}

// Runs the same fixture with limits low enough to reach in a few requests.
class AccountRateLimitTest : public AccountServerTest {
protected:
    // Static because it runs while the base class is still waiting to be constructed, when no
    // member may be used yet.
    static AccountServerOptions Limits() {
        AccountServerOptions options;
        // The address limit must be above the account limit: with 3 and 5, one account can be held
        // while the address still has two failures left, which lets the test see the two limits
        // separately.
        options.accountFailures = 3;
        options.addressFailures = 5;
        return options;
    }
    AccountRateLimitTest() : AccountServerTest(Limits()) {}
};

TEST_F(AccountRateLimitTest, FailedLogInsAreLimitedPerAccountAndPerAddress) {
    SignUp("ha@example.org");
    SignUp("io@example.org");
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(Call(LoginPath, Credentials("ha@example.org", "guess-" + std::to_string(i)))["code"],
                  WrongCredentials);
    // The account is held now, even for its right password; the same reply for an unknown e-mail held as long.
    EXPECT_EQ(Call(LoginPath, Credentials("ha@example.org", "secret-1"))["code"], TooManyAttempts);
    // The address has 3 failures of 5 so far, so another account still gets in. This success must
    // not clear the address's count, or the two failures below would not reach 5.
    EXPECT_EQ(Call(LoginPath, Credentials("io@example.org", "secret-1"))["code"], Success);
    // Two more failures from this address, on other accounts, hold the address for every account.
    Call(LoginPath, Credentials("io@example.org", "guess"));
    Call(LoginPath, Credentials("nobody@example.org", "guess"));
    // 3 failures on the first account plus 1 and 1 here make 5. This account has a single failure
    // of its own, so the refusal can come from the address limit alone.
    EXPECT_EQ(Call(LoginPath, Credentials("io@example.org", "secret-1"))["code"], TooManyAttempts);
    // Deletion takes a password too, so it must obey the same hold; otherwise passwords could
    // still be tried there.
    EXPECT_EQ(Call(DeletePath, {{"email", "io@example.org"}, {"password", "secret-1"}, {"token", "x"}})["code"],
              TooManyAttempts);
    EXPECT_EQ(server.Database().Count("accounts"), 2);
}

TEST(AccountServerStartTest, PlainHttpIsServedOnLoopbackOnlyAndHttpsNeedsBothFiles) {
    test::TempFolder folder;
    struct Case {
        const char* host;
        const char* cert;
        const char* key;
        const char* error;
    };
    // The first two rows offer no certificate on an address outside loopback, the third gives half
    // of the pair, and the fourth names files that do not exist.
    const Case cases[] = {
        {"0.0.0.0", "", "", "plain HTTP is served on loopback only"},
        {"192.168.1.2", "", "", "plain HTTP is served on loopback only"},
        {"127.0.0.1", "cert.pem", "", "--cert and --key go together"},
        {"127.0.0.1", "missing.pem", "missing.key", "cannot use the certificate"},
    };
    for (const Case& c : cases) {
        AccountServerOptions options;
        options.host = c.host;
        options.certFile = c.cert;
        options.keyFile = c.key;
        options.database = (folder / "accounts.sqlite3").string();
        // Start reports failure by returning null and filling in this text. The test looks for a
        // fragment of it, so the rest of the message may change.
        std::string error;
        EXPECT_EQ(AccountServer::Start(options, error), nullptr) << c.host;
        EXPECT_NE(error.find(c.error), std::string::npos) << error;
    }
    for (const char* host : {"127.0.0.1", "127.1.2.3", "localhost", "::1"})
        EXPECT_TRUE(IsLoopbackHost(host)) << host;
    // Near misses: the network next to 127, an address with three parts, a last part above 255, a
    // name that merely begins with localhost, and the IPv6 address after ::1.
    for (const char* host : {"128.0.0.1", "127.0.0", "127.0.0.256", "localhost.example.org", "::2"})
        EXPECT_FALSE(IsLoopbackHost(host)) << host;
}

TEST(AccountServerStartTest, WithACertificateItServesHttpsAndTheClientChecksTheCertificate) {
    // Declared before the server so that it is destroyed after it: the database and certificate
    // files outlast the server that uses them.
    test::TempFolder folder;
    const std::string cert = (folder / "cert.pem").string(), key = (folder / "key.pem").string();
    // Needs the openssl command on the path. -nodes leaves the key without a passphrase, so
    // nothing waits for input, and the single quotes keep a path with spaces in one piece for the
    // shell.
    const std::string make = "openssl req -x509 -newkey rsa:2048 -nodes -days 1 -subj /CN=127.0.0.1 -keyout '" + key +
                             "' -out '" + cert + "' >/dev/null 2>&1";
    ASSERT_EQ(std::system(make.c_str()), 0) << "openssl makes a self-signed certificate";
    AccountServerOptions options;
    options.certFile = cert;
    options.keyFile = key;
    options.database = (folder / "accounts.sqlite3").string();
    std::string error;
    auto server = AccountServer::Start(options, error);
    ASSERT_NE(server, nullptr) << error;
    EXPECT_TRUE(server->Secure());
    const std::string address = "127.0.0.1:" + std::to_string(server->Port()) + std::string(ConfigPath);
    // A certificate no authority signed is refused by the client; plain HTTP gets no reply from a TLS port.
    const auto secure = test::Get("https://" + address);
    // The failure must come from the client's certificate check, since the server did start and
    // reports itself secure above.
    EXPECT_EQ(secure.outcome, WebRequest::Outcome::NetworkFailure);
    const auto plain = test::Get("http://" + address);
    // Checks for a missing JSON body and not for a given outcome, because a TLS port may drop a
    // plain request or answer it with bytes that are not HTTP.
    EXPECT_TRUE(plain.body.is_null()) << plain.text;
}

} // namespace
} // namespace bg
