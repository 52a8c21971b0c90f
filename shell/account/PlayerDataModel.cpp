#include "shell/account/PlayerDataModel.hpp"

#include "platform/object/Log.hpp"
#include "platform/store/SettingsStore.hpp"
#include "shell/account/AccountProtocol.hpp"
#include "shell/account/DataMgrBase.hpp"
#include "shell/account/GameModel.hpp"

#include <utility>

namespace bg {

namespace {

struct ConfigText {
    const char* key;
    std::string PlayerDataModel::*field;
};

} // namespace

PlayerDataModel& PlayerDataModel::GetInstance() {
    if (!instance) instance = std::make_unique<PlayerDataModel>();
    return *instance;
}

void PlayerDataModel::ResetToDefaults() {
    instance.reset();
    vault.reset();
}

void PlayerDataModel::SetVault(std::unique_ptr<CredentialVault> given) {
    vault = std::move(given);
}

CredentialVault& PlayerDataModel::Vault() {
    if (!vault) vault = std::make_unique<CredentialVault>();
    return *vault;
}

void PlayerDataModel::Init(DataMgrBase* store) {
    dataMgr = store;
    InitUserData();
}

void PlayerDataModel::InitUserData() {
    SettingsStore& settings = SettingsStore::Current();
    userID = settings.GetString(UserIdKey);
    email = settings.GetString(EmailKey);
    userToken = Vault().Get(TokenSecret).value_or("");
    passwd = Vault().Get(PasswordSecret).value_or("");
    enterpriseAddress = settings.GetString("account.address");
    enterpriseEmail = settings.GetString("account.enterpriseEmail");
    enterpriseCompany = settings.GetString("account.company", PlatformIdentifier);
    privacypolicy = settings.GetString("account.privacypolicy");
    termsofuse = settings.GetString("account.termsofuse");
    refundpolicy = settings.GetString("account.refundpolicy");
    isRating = settings.GetInt(RatingKey, 0) == 1;
    Log::Info("account: user ", userID.empty() ? std::string("none") : userID);
}

void PlayerDataModel::SetUserData(std::string newUserID, std::string newToken, std::string newEmail,
                                  std::string newPasswd) {
    userID = std::move(newUserID);
    userToken = std::move(newToken);
    email = std::move(newEmail);
    passwd = std::move(newPasswd);
    SettingsStore& settings = SettingsStore::Current();
    settings.SetString(UserIdKey, userID);
    settings.SetString(EmailKey, email);
    Vault().Set(TokenSecret, userToken);
    Vault().Set(PasswordSecret, passwd);
    settings.Save();
}

void PlayerDataModel::LogOutUserData() {
    isLoggedIn = false;
    userID.clear();
    userToken.clear();
    email.clear();
    passwd.clear();
    SettingsStore& settings = SettingsStore::Current();
    settings.DeleteKey(UserIdKey);
    settings.DeleteKey(EmailKey);
    Vault().Delete(TokenSecret);
    Vault().Delete(PasswordSecret);
    settings.Save();
}

void PlayerDataModel::SetData(const std::string& json, std::function<void(UploadOutcome)> cb) {
    SetData(userID, userToken, json, std::move(cb));
}

void PlayerDataModel::SetData(const std::string& userid, const std::string& token, const std::string& json,
                              std::function<void(UploadOutcome)> cb) {
    HttpDataManager* http = HttpDataManager::instance();
    if (!http) {
        if (cb) cb(UploadOutcome::Failed);
        return;
    }
    http->SetData(userid, token, json, [cb = std::move(cb)](UploadOutcome outcome) {
        Log::Info("account: upload ended (", static_cast<int>(outcome), ")");
        if (cb) cb(outcome);
    });
}

void PlayerDataModel::UserLogin(const std::string& givenEmail, const std::string& givenPasswd, std::function<void()> cb,
                                std::function<void(int)> errorCb) {
    HttpDataManager* http = HttpDataManager::instance();
    if (!http) return;
    std::function<void(int)> failed = errorCb;
    http->UserLogin(
        givenEmail, givenPasswd,
        [this, givenEmail, givenPasswd, cb = std::move(cb), failed = std::move(failed)](login_Json record) {
            // The server's copy goes in first: one that does not read leaves the store, and the player logged out.
            if (dataMgr && !record.config.empty() && !dataMgr->LoadFromJson(record.config)) {
                Log::Warning("account: the saved game of the account does not read; not logged in");
                if (failed) failed(account::BadReply);
                return;
            }
            SetUserData(std::to_string(record.userid), std::move(record.token), givenEmail, givenPasswd);
            if (getNewDataAction) getNewDataAction(LoginType::Login);
            isLoggedIn = true;
            // The game's record is read again from the store, before anything can save the old one over it.
            GameModel::Instance().DataUpdate(GameModelEventType::LogSuccess);
            if (cb) cb();
        },
        std::move(errorCb));
}

void PlayerDataModel::UserRegister(const std::string& givenEmail, const std::string& givenPasswd,
                                   std::function<void()> cb, std::function<void(std::string)> errorCb) {
    HttpDataManager* http = HttpDataManager::instance();
    if (!http) return;
    http->UserRegister(
        givenEmail, givenPasswd,
        [this, givenEmail, givenPasswd, cb = std::move(cb)](register_Json record) {
            isLoggedIn = true;
            SetUserData(std::to_string(record.userid), std::move(record.token), givenEmail, givenPasswd);
            SaveData(nullptr);
            if (getNewDataAction) getNewDataAction(LoginType::Register);
            if (cb) cb();
        },
        std::move(errorCb));
}

void PlayerDataModel::SaveData(std::function<void(UploadOutcome)> cb) {
    if (IsLogin() && !isLoggedIn) {
        // Kept credentials, but this run has not logged in: the local store may be behind the server's copy.
        if (cb) cb(UploadOutcome::NotSignedIn);
        return;
    }
    const std::string json = dataMgr ? dataMgr->SaveData2Json() : std::string();
    if (json.empty()) {
        Log::Info("account: the saved game is empty; nothing to upload");
        if (cb) cb(UploadOutcome::NotSignedIn);
        return;
    }
    SetData(json, std::move(cb));
}

void PlayerDataModel::AutoLogin(std::function<void(bool)> cb) {
    if (email.empty() || passwd.empty()) {
        Log::Info("account: no kept log-in");
        if (cb) cb(false);
        return;
    }
    UserLogin(
        email, passwd,
        [cb] {
            Log::Info("account: logged in automatically");
            if (cb) cb(true);
        },
        [cb](int code) {
            Log::Info("account: the automatic log-in failed, code ", code);
            if (cb) cb(false);
        });
}

void PlayerDataModel::GetConfigInfo(std::function<void()> cb) {
    HttpDataManager* http = HttpDataManager::instance();
    if (!http) return;
    http->GetConfigInfo([this, cb = std::move(cb)](getconfig_Json record) {
        const ConfigText texts[] = {{"account.address", &PlayerDataModel::enterpriseAddress},
                                    {"account.enterpriseEmail", &PlayerDataModel::enterpriseEmail},
                                    {"account.company", &PlayerDataModel::enterpriseCompany},
                                    {"account.privacypolicy", &PlayerDataModel::privacypolicy},
                                    {"account.termsofuse", &PlayerDataModel::termsofuse},
                                    {"account.refundpolicy", &PlayerDataModel::refundpolicy}};
        const std::string* values[] = {&record.address,       &record.email,      &record.company,
                                       &record.privacypolicy, &record.termsofuse, &record.refundpolicy};
        SettingsStore& settings = SettingsStore::Current();
        for (std::size_t i = 0; i < std::size(texts); ++i) {
            this->*texts[i].field = *values[i];
            settings.SetString(texts[i].key, *values[i]);
        }
        isRating = record.rating == RatingOn;
        settings.SetInt(RatingKey, isRating ? 1 : 0);
        settings.Save();
        if (cb) cb();
    });
}

void PlayerDataModel::DeleteAccount(const std::string& givenPasswd, std::function<void()> cb,
                                    std::function<void(int)> errorCb) {
    HttpDataManager* http = HttpDataManager::instance();
    if (!http) return;
    http->DeleteAccount(
        email, givenPasswd, userToken,
        [cb = std::move(cb)] {
            if (cb) cb();
        },
        std::move(errorCb));
}

} // namespace bg
