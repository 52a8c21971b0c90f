/*
 * Runs the account client's requests as coroutines that wait frame by frame, so the game goes on
 * while the server answers. A public call starts a ByServer routine, which builds the form, awaits
 * Exchange for the raw reply and has a reader turn it into a record. Each routine then tells three
 * ends apart: a client failure (code below 0), a refusal by the server (a code other than Success)
 * and a success. Log-in and sign-up share the signingIn flag, so one of them runs at a time;
 * uploads go one after another through a single waiting slot.
 */
#include "shell/account/HttpDataManager.hpp"

#include "platform/object/Log.hpp"
#include "shell/account/AccountProtocol.hpp"
#include "shell/account/AppFaceMgr.hpp"
#include "shell/account/PlayerDataModel.hpp"

#include <limits>

namespace bg {

// Every routine and wait is made in a variable of its own before it is awaited: GCC 12 destroys a temporary
// that lives in a co_await expression twice.

using namespace account;

struct HttpDataManager::Reply {
    /// 0 when a reply came, in `text`; else the client code of the failure.
    int failure = 0;
    std::string text;
    // Used for the log line of an unreadable reply only; whether a request succeeded is decided by
    // the code in the JSON, not by the HTTP status.
    long status = 0;
};

namespace {

const char* ClientMessage(int code) {
    switch (code) {
    case NetworkFailure:
        return "no connection to the account server";
    case TimedOut:
        return "the account server did not answer in time";
    case BadReply:
        return "the account server's answer does not read";
    case InsecureAddress:
        return "the account server's address is not secure";
    case Busy:
        return "a log-in is already on its way";
    case ReplyTooLarge:
        return "the account server's answer is too large";
    default:
        return "the account server failed";
    }
}

/// The tip and log line of a failure with no usable reply.
void ReportFailure(const char* what, int code) {
    Log::Warning("account: ", what, " failed: ", ClientMessage(code), " (", code, ")");
    AppFaceMgr::OpenUITip(std::string(HttpDataManager::FailureTip) + ClientMessage(code));
}

/// The tip and log line of a refusal by the server.
void ReportRefusal(const char* what, int code, const std::string& msg, bool tip = true) {
    // The message is the server's text, so both the log and the tip get it through Shown. Upload
    // and configuration pass tip as false: their refusals go to the log alone.
    Log::Warning("account: ", what, " refused: code ", code, ", ", Shown(msg));
    if (tip) AppFaceMgr::OpenUITip(Shown(msg));
}

/// The log line of a reply that does not read: its size and status, never its text, which may hold the saved game.
void ReportUnread(const char* what, const HttpDataManager::Reply& reply) {
    Log::Warning("account: ", what, ": the reply (HTTP ", reply.status, ", ", reply.text.size(),
                 " bytes) does not read");
}

/// Reads a reply into its record with `reader`; the client code of a reply that does not read, or 0.
template <class Record>
int Read(const char* what, const HttpDataManager::Reply& reply, int (*reader)(std::string_view, Record&),
         Record& record) {
    // Record is deduced from both the reader and the record, so a reader cannot be paired with the
    // wrong record type. ReadValueReply takes a third argument and does not fit here;
    // GetSaveValueByServer calls it directly.
    const int failure = reader(reply.text, record);
    if (failure) ReportUnread(what, reply);
    return failure;
}

/// Every request from here is to a known user: the user id and token of the signed-in player.
bool HasCredentials(const std::string& userID, const std::string& token) {
    return !userID.empty() && !token.empty();
}

} // namespace

const char* HttpDataManager::DeviceName(DeviceType type) {
    switch (type) {
    case DeviceType::Apple:
        return "Apple";
    case DeviceType::Android:
        return "Android";
    case DeviceType::h5:
        return "h5";
    case DeviceType::Other:
        return "Other";
    }
    // Reached only by a value that is none of the enumerators.
    return "Other";
}

void HttpDataManager::Init() {
    // A custom name wins over the built-in kinds. Log-in and sign-up send the result as their
    // device field.
    if (!CustomDevice.empty()) {
        device = CustomDevice;
        return;
    }
    device = DeviceName(DeviceType::Other);
    Log::Info("account: device kind ", device);
}

void HttpDataManager::SetDataMgr(PlayerPerfsDataMgr& dataMgr) {
    PlayerDataModel::GetInstance().Init(&dataMgr);
}

Routine HttpDataManager::Exchange(std::string path, std::vector<FormField> form, bool post, Reply& reply) {
    const std::string url = UrlHost + path;
    // Checked before a request is made, so a password or token is not sent to an address that
    // fails the test.
    if (!WebRequest::IsPrivateAddress(url)) {
        reply.failure = InsecureAddress;
        co_return;
    }
    const WebRequest::Limits limits{RequestTimeout, MaxReplyBytes};
    std::unique_ptr<WebRequest> request = post ? WebRequest::PostForm(url, form, limits) : WebRequest::Get(url, limits);
    // The form holds the password or token: it is not kept past the send.
    for (FormField& field : form)
        std::fill(field.second.begin(), field.second.end(), '\0');
    if (!request) {
        reply.failure = NetworkFailure;
        co_return;
    }
    // Counted from here, after the returns for a refused address and a request that did not start,
    // so each increment meets the decrement below the loop.
    ++inFlight;
    const auto started = std::chrono::steady_clock::now();
    // The request has RequestTimeout as its own limit. The margin on top lets it report its own
    // time-out first; this limit ends the wait if it does not. The steady clock keeps changes of
    // the system time out of the measure.
    const auto limit = RequestTimeout + TimeLimitMargin;
    while (!request->Poll()) {
        if (std::chrono::steady_clock::now() - started > limit) break;
        co_await NextFrame();
    }
    --inFlight;
    switch (request->Result()) {
    // Still pending means that the loop gave up at its limit, which counts as a time-out.
    case WebRequest::Outcome::Pending:
    case WebRequest::Outcome::TimedOut:
        reply.failure = TimedOut;
        co_return;
    case WebRequest::Outcome::NetworkFailure:
        reply.failure = NetworkFailure;
        co_return;
    case WebRequest::Outcome::TooLarge:
        reply.failure = ReplyTooLarge;
        co_return;
    case WebRequest::Outcome::Replied:
        break;
    }
    reply.text = request->Body();
    reply.status = request->Status();
}

void HttpDataManager::UserLogin(std::string email, std::string passwd, std::function<void(login_Json)> cb,
                                std::function<void(int)> errcb) {
    // A second attempt is turned away with Busy, and errcb runs before this call returns. A
    // sign-up on its way blocks a log-in too, and the other way round.
    if (signingIn) {
        ReportFailure("log-in", Busy);
        if (errcb) errcb(Busy);
        return;
    }
    signingIn = true;
    StartRoutine(UserLoginByServer(std::move(email), std::move(passwd), std::move(cb), std::move(errcb)));
}

Routine HttpDataManager::UserLoginByServer(std::string email, std::string passwd, std::function<void(login_Json)> cb,
                                           std::function<void(int)> errcb) {
    // Lives in this coroutine's frame, so the reference Exchange holds stays valid across the
    // waits.
    Reply reply;
    std::vector<FormField> form = {{std::string(EmailField), std::move(email)},
                                   {std::string(PasswordField), std::move(passwd)},
                                   {std::string(DeviceField), device}};
    Routine exchange = Exchange(std::string(LoginPath), std::move(form), true, reply);
    co_await std::move(exchange);
    // Cleared before the reply is judged: every end below leaves the flag down, and a callback may
    // start another log-in at once.
    signingIn = false;
    login_Json record;
    if (!reply.failure) reply.failure = Read("log-in", reply, ReadLoginReply, record);
    if (reply.failure) {
        ReportFailure("log-in", reply.failure);
        if (errcb) errcb(reply.failure);
        co_return;
    }
    if (record.code != Success) {
        ReportRefusal("log-in", record.code, record.msg);
        // errcb gets client codes below 0 and server codes above 0 through the same int, so the
        // sign tells them apart: -2 is a time-out, 3 is wrong credentials.
        if (errcb) errcb(record.code);
        co_return;
    }
    // Logs the size of the saved game, not its text. The record is moved into the callback
    // afterwards, so the log line must come first.
    Log::Info("account: logged in, code ", record.code, ", ", Shown(record.msg), ", saved game of ",
              record.config.size(), " bytes");
    if (cb) cb(std::move(record));
}

void HttpDataManager::UserRegister(std::string email, std::string passwd, std::function<void(register_Json)> cb,
                                   std::function<void(std::string)> errcb) {
    if (signingIn) {
        ReportFailure("sign-up", Busy);
        // Sign-up reports failures as text where log-in reports a code: a fixed sentence for a
        // client failure, the server's cleaned message for a refusal.
        if (errcb) errcb(ClientMessage(Busy));
        return;
    }
    signingIn = true;
    StartRoutine(UserRegisterByServer(std::move(email), std::move(passwd), std::move(cb), std::move(errcb)));
}

Routine HttpDataManager::UserRegisterByServer(std::string email, std::string passwd,
                                              std::function<void(register_Json)> cb,
                                              std::function<void(std::string)> errcb) {
    Reply reply;
    std::vector<FormField> form = {{std::string(EmailField), std::move(email)},
                                   {std::string(PasswordField), std::move(passwd)},
                                   {std::string(DeviceField), device}};
    Routine exchange = Exchange(std::string(RegisterPath), std::move(form), true, reply);
    co_await std::move(exchange);
    // Lowered before any callback, as in log-in, so that a callback can sign up or log in again.
    signingIn = false;
    register_Json record;
    if (!reply.failure) reply.failure = Read("sign-up", reply, ReadRegisterReply, record);
    if (reply.failure) {
        ReportFailure("sign-up", reply.failure);
        if (errcb) errcb(ClientMessage(reply.failure));
        co_return;
    }
    if (record.code != Success) {
        ReportRefusal("sign-up", record.code, record.msg);
        if (errcb) errcb(Shown(record.msg));
        co_return;
    }
    Log::Info("account: signed up, user ", record.userid);
    if (cb) cb(std::move(record));
}

// Queues a saved game for upload. One upload runs and at most one waits, and a newer one takes the
// waiting place: with A on its way, B and then C arrive, B's callback hears Superseded, and C is
// sent after A.
void HttpDataManager::SetData(std::string userID, std::string token, std::string json,
                              std::function<void(UploadOutcome)> cb) {
    if (!HasCredentials(userID, token)) {
        Log::Info("account: not signed in; the saved game is not uploaded");
        if (cb) cb(UploadOutcome::NotSignedIn);
        return;
    }
    if (nextUpload && nextUpload->cb) nextUpload->cb(UploadOutcome::Superseded);
    nextUpload = PendingUpload{std::move(userID), std::move(token), std::move(json), std::move(cb)};
    // The running routine looks at the slot again after each upload, so it picks this one up; a
    // second routine would put two uploads on the way at once.
    if (uploading) return;
    uploading = true;
    StartRoutine(SetDataByServer());
}

Routine HttpDataManager::SetDataByServer() {
    while (nextUpload) {
        // Taken out of the slot before the wait, so a SetData call during the request fills an
        // empty slot and does not supersede the upload already on its way.
        PendingUpload upload = std::move(*nextUpload);
        nextUpload.reset();
        Reply reply;
        // The size of the JSON text itself, for the log; the form carries it as Base64, which is
        // longer.
        const std::size_t bytes = upload.json.size();
        std::vector<FormField> form = {{std::string(UserIdField), std::move(upload.userID)},
                                       {std::string(TokenField), std::move(upload.token)},
                                       {std::string(DataField), Base64::Encode(upload.json)}};
        Routine exchange = Exchange(std::string(UploadPath), std::move(form), true, reply);
        co_await std::move(exchange);
        UtilConfig_Json record;
        if (!reply.failure) reply.failure = Read("upload", reply, ReadCodeReply, record);
        UploadOutcome outcome = UploadOutcome::Uploaded;
        if (reply.failure) {
            ReportFailure("upload", reply.failure);
            outcome = UploadOutcome::Failed;
        } else if (record.code != Success) {
            ReportRefusal("upload", record.code, record.msg, false);
            outcome = UploadOutcome::Failed;
        } else {
            Log::Info("account: uploaded the saved game, ", bytes, " bytes");
        }
        // IsSaveFailedCallback holds back only the Failed outcome. NotSignedIn and Superseded are
        // told by SetData whatever the flag says.
        if (upload.cb && (outcome == UploadOutcome::Uploaded || IsSaveFailedCallback)) upload.cb(outcome);
    }
    // Nothing is awaited between the loop's last look at the slot and this line, so no upload can
    // slip in between and be left waiting.
    uploading = false;
}

void HttpDataManager::GetConfigInfo(std::function<void(getconfig_Json)> cb) {
    StartRoutine(GetConfigInfoByServer(std::move(cb)));
}

// There is no error callback: on a failure or refusal a log line is written and cb does not run.
Routine HttpDataManager::GetConfigInfoByServer(std::function<void(getconfig_Json)> cb) {
    Reply reply;
    Routine exchange = Exchange(std::string(ConfigPath), std::vector<FormField>{}, false, reply);
    co_await std::move(exchange);
    getconfig_Json record;
    if (!reply.failure) reply.failure = Read("configuration", reply, ReadConfigReply, record);
    if (reply.failure) {
        Log::Warning("account: configuration failed: ", ClientMessage(reply.failure));
        co_return;
    }
    if (record.code != Success) {
        ReportRefusal("configuration", record.code, record.msg, false);
        co_return;
    }
    if (cb) cb(std::move(record));
}

void HttpDataManager::DeleteAccount(std::string email, std::string passwd, std::string token, std::function<void()> cb,
                                    std::function<void(int)> errcb) {
    // The user id only shows that a player is signed in; it is not sent, as the request names the
    // account by e-mail, password and token. The caller gets the code the server itself would use
    // for bad credentials.
    if (PlayerDataModel::GetInstance().UserID().empty() || token.empty()) {
        Log::Info("account: not signed in; no account to delete");
        if (errcb) errcb(WrongCredentials);
        return;
    }
    StartRoutine(
        DeleteAccountByServer(std::move(email), std::move(passwd), std::move(token), std::move(cb), std::move(errcb)));
}

Routine HttpDataManager::DeleteAccountByServer(std::string email, std::string passwd, std::string token,
                                               std::function<void()> cb, std::function<void(int)> errcb) {
    Reply reply;
    std::vector<FormField> form = {{std::string(EmailField), std::move(email)},
                                   {std::string(PasswordField), std::move(passwd)},
                                   {std::string(TokenField), std::move(token)}};
    Routine exchange = Exchange(std::string(DeletePath), std::move(form), true, reply);
    co_await std::move(exchange);
    UtilConfig_Json record;
    if (!reply.failure) reply.failure = Read("deletion", reply, ReadCodeReply, record);
    if (reply.failure) {
        ReportFailure("deletion", reply.failure);
        if (errcb) errcb(reply.failure);
        co_return;
    }
    if (record.code != Success) {
        ReportRefusal("deletion", record.code, record.msg);
        if (errcb) errcb(record.code);
        co_return;
    }
    Log::Info("account: the account is deleted");
    if (cb) cb();
}

void HttpDataManager::GetSaveValue(std::string tag, std::function<void(std::optional<std::string>, int)> cb) {
    StartRoutine(GetSaveValueByServer(std::move(tag), std::move(cb)));
}

// Asks for one tagged value of the uploaded save. Every end reaches cb with a code, and the value
// is there only for Success: a tag without a value gives nothing and 6, a lost connection nothing
// and -1. No tip is shown for any of them.
Routine HttpDataManager::GetSaveValueByServer(std::string tag,
                                              std::function<void(std::optional<std::string>, int)> cb) {
    PlayerDataModel& model = PlayerDataModel::GetInstance();
    if (!HasCredentials(model.UserID(), model.UserToken())) {
        if (cb) cb(std::nullopt, WrongCredentials);
        co_return;
    }
    Reply reply;
    // The id and token are copied into the form before the first wait, so a change of player
    // during the request does not alter what is sent.
    std::vector<FormField> form = {{std::string(UserIdField), model.UserID()},
                                   {std::string(TokenField), model.UserToken()},
                                   {std::string(TagField), tag}};
    Routine exchange = Exchange(std::string(SaveValuePath), std::move(form), true, reply);
    co_await std::move(exchange);
    UtilConfig_Json record;
    std::string value;
    if (!reply.failure) {
        reply.failure = ReadValueReply(reply.text, record, value);
        if (reply.failure) ReportUnread("saved value", reply);
    }
    // One code for both sides: the client's failure if there is one, else the server's code. The
    // record is not consulted after a failure, as it may be unread or only partly filled.
    const int code = reply.failure ? reply.failure : record.code;
    if (cb) cb(code == Success ? std::optional(std::move(value)) : std::nullopt, code);
}

} // namespace bg
