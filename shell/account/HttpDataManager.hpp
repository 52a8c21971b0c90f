#pragma once

#include "platform/schedule/Routine.hpp"
#include "platform/web/WebRequest.hpp"
#include "shell/account/AccountReplies.hpp"
#include "shell/account/Singleton.hpp"

#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace bg {

class PlayerPerfsDataMgr;

enum class DeviceType { Apple = 0, Android = 1, h5 = 2, Other = 3 };
enum class LoginType { Login = 0, Register = 1 };

/// How an upload ended; its callback hears it on every path.
enum class UploadOutcome {
    Uploaded,
    /// Sent and refused, or no reply.
    Failed,
    /// A later upload replaced it before it was sent.
    Superseded,
    /// No user id or token: nothing was sent.
    NotSignedIn,
};

/// The account package's client of the account server: log-in, sign-up, upload of the saved store, configuration,
/// deletion and the saved values by tag, each a routine on this object that polls its web request once a frame.
/// It speaks to UrlHost only when that is HTTPS or plain HTTP on loopback; no password, token or saved store
/// reaches a log line or a tip. One log-in or sign-up at a time; uploads go one after another, the latest waiting
/// one replacing an earlier waiting one.
class HttpDataManager final : public Singleton<HttpDataManager> {
public:
    /// The server's base address, without a trailing '/'; set by the bridge.
    static inline std::string UrlHost;
    /// The device kind to send instead of this platform's; empty: this platform's.
    static inline std::string CustomDevice;
    /// Whether a failed upload still runs its completion (with the Failed outcome).
    static inline bool IsSaveFailedCallback = true;
    /// Each request's time-out, and the longest the routine waits for it before giving up itself.
    static inline std::chrono::milliseconds RequestTimeout{10000};
    static constexpr std::chrono::milliseconds TimeLimitMargin{2000};
    /// The tip before a failure's own words.
    static constexpr const char* FailureTip = "The account server could not be reached: ";

    static HttpDataManager* instance() { return Instance(); }

    const std::string& Device() const { return device; }

    void UserLogin(std::string email, std::string passwd, std::function<void(login_Json)> cb,
                   std::function<void(int)> errcb);
    void UserRegister(std::string email, std::string passwd, std::function<void(register_Json)> cb,
                      std::function<void(std::string)> errcb);
    void SetData(std::string userID, std::string token, std::string json, std::function<void(UploadOutcome)> cb);
    void GetConfigInfo(std::function<void(getconfig_Json)> cb);
    /// `errcb`, when given, hears the code of a failure.
    void DeleteAccount(std::string email, std::string passwd, std::string token, std::function<void()> cb,
                       std::function<void(int)> errcb = {});
    /// One tagged value of the signed-in player's last upload: `cb` gets it, or nothing with the failure's code.
    void GetSaveValue(std::string tag, std::function<void(std::optional<std::string> value, int code)> cb);
    void SetDataMgr(PlayerPerfsDataMgr& dataMgr);

    std::string GetCloudText() const { return {}; }
    void DeleteSave() {}
    void CloudSaveGame(const std::string&, const std::function<void()>&) {}
    void CloudLoadGame() {}

    /// Whether a log-in or sign-up is on its way; whether any request is.
    bool SigningIn() const { return signingIn; }
    int RequestsInFlight() const { return inFlight; }

    /// The platform's name for a device kind.
    static const char* DeviceName(DeviceType type);
    /// What a request brought back, for the readers of its reply.
    struct Reply;

protected:
    void Init() override;

private:
    struct PendingUpload {
        std::string userID, token, json;
        std::function<void(UploadOutcome)> cb;
    };

    /// Sends one request and waits for its reply: `reply` holds the JSON object, or a client code.
    Routine Exchange(std::string path, std::vector<FormField> form, bool post, Reply& reply);
    Routine UserLoginByServer(std::string email, std::string passwd, std::function<void(login_Json)> cb,
                              std::function<void(int)> errcb);
    Routine UserRegisterByServer(std::string email, std::string passwd, std::function<void(register_Json)> cb,
                                 std::function<void(std::string)> errcb);
    Routine SetDataByServer();
    Routine GetConfigInfoByServer(std::function<void(getconfig_Json)> cb);
    Routine DeleteAccountByServer(std::string email, std::string passwd, std::string token, std::function<void()> cb,
                                  std::function<void(int)> errcb);
    Routine GetSaveValueByServer(std::string tag, std::function<void(std::optional<std::string>, int)> cb);

    std::string device;
    bool signingIn = false;
    int inFlight = 0;
    bool uploading = false;
    std::optional<PendingUpload> nextUpload;
};

} // namespace bg
