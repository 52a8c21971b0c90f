#pragma once

#include "shell/account/HttpDataManager.hpp"

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

namespace bg {

class DataMgrBase;

/// Where the kept token and password of the automatic log-in live: the platform's protected credential storage.
/// This platform has none the game may rely on, so the default keeps them in memory, for the run only: they are
/// never written to disk in clear, and the next start logs in again by hand.
class CredentialVault {
public:
    virtual ~CredentialVault() = default;
    virtual void Set(const std::string& name, const std::string& secret) { secrets[name] = secret; }
    virtual std::optional<std::string> Get(const std::string& name) const {
        auto found = secrets.find(name);
        return found == secrets.end() ? std::nullopt : std::optional(found->second);
    }
    virtual void Delete(const std::string& name) { secrets.erase(name); }

private:
    std::map<std::string, std::string> secrets;
};

/// The account package's account state: who is logged in, the kept credentials, the server's configuration texts,
/// and the flows of log-in, sign-up, upload, configuration and deletion.
class PlayerDataModel {
public:
    // Settings-store keys of what is kept between runs in clear, and the vault's names of the secrets.
    static constexpr const char* UserIdKey = "account.userId";
    static constexpr const char* EmailKey = "account.email";
    static constexpr const char* RatingKey = "account.rating";
    static constexpr const char* TokenSecret = "account.token";
    static constexpr const char* PasswordSecret = "account.password";
    /// The configuration's rating text that turns the rate-us prompt on.
    static constexpr const char* RatingOn = "on";
    static constexpr const char* PlatformIdentifier = "bladeguard";

    static PlayerDataModel& GetInstance();
    /// A fresh model with an in-memory vault, as at process start: for tests.
    static void ResetToDefaults();
    /// The vault of the kept secrets; replaced by a platform's own where it has one.
    static void SetVault(std::unique_ptr<CredentialVault> vault);

    void Init(DataMgrBase* store);
    void InitUserData();
    void SetUserData(std::string userID, std::string userToken, std::string email, std::string passwd);
    void LogOutUserData();
    bool IsLogin() const { return !userID.empty() && !userToken.empty(); }
    bool IsLoggedIn() const { return IsLogin() && isLoggedIn; }

    void SetData(const std::string& json, std::function<void(UploadOutcome)> cb);
    void SetData(const std::string& userid, const std::string& token, const std::string& json,
                 std::function<void(UploadOutcome)> cb);
    /// Logs in; the server's copy of the saved game replaces the store (an empty one keeps it) and the game reloads
    /// its record from it. A copy that does not read is a failure, and nothing is kept.
    void UserLogin(const std::string& email, const std::string& passwd, std::function<void()> cb,
                   std::function<void(int)> errorCb);
    void UserRegister(const std::string& email, const std::string& passwd, std::function<void()> cb,
                      std::function<void(std::string)> errorCb);
    /// Uploads the store for a logged-in player; `cb` hears the outcome on every path (NotSignedIn for a guest,
    /// whose store is kept locally by the serialisation itself).
    void SaveData(std::function<void(UploadOutcome)> cb);
    void AutoLogin(std::function<void(bool)> cb);
    void GetConfigInfo(std::function<void()> cb);
    /// Deletes the account; `errorCb`, when given, hears a failure's code.
    void DeleteAccount(const std::string& passwd, std::function<void()> cb, std::function<void(int)> errorCb = {});

    DataMgrBase* DataMgr() const { return dataMgr; }
    const std::string& UserID() const { return userID; }
    const std::string& UserToken() const { return userToken; }
    const std::string& Email() const { return email; }
    const std::string& Passwd() const { return passwd; }
    const std::string& EnterpriseAddress() const { return enterpriseAddress; }
    const std::string& EnterpriseEmail() const { return enterpriseEmail; }
    const std::string& EnterpriseCompany() const { return enterpriseCompany; }
    const std::string& Privacypolicy() const { return privacypolicy; }
    const std::string& Termsofuse() const { return termsofuse; }
    const std::string& Refundpolicy() const { return refundpolicy; }
    bool IsRating() const { return isRating; }

    std::function<void(LoginType)> getNewDataAction;

private:
    static inline std::unique_ptr<PlayerDataModel> instance;
    static inline std::unique_ptr<CredentialVault> vault;
    static CredentialVault& Vault();

    DataMgrBase* dataMgr = nullptr;
    bool isLoggedIn = false;
    std::string userID, userToken, email, passwd;
    std::string enterpriseAddress, enterpriseEmail, enterpriseCompany, privacypolicy, termsofuse, refundpolicy;
    bool isRating = false;
};

} // namespace bg
