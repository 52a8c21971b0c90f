#include "shell/account/LoginSocial.hpp"

#include "core/GameManager.hpp"
#include "core/SaveGameController.hpp"
#include "core/SaveRecord.hpp"
#include "platform/object/Log.hpp"
#include "platform/store/NumberText.hpp"
#include "shell/account/AppFaceMgr.hpp"
#include "shell/account/HttpDataManager.hpp"
#include "shell/account/PlayerDataModel.hpp"

#include <memory>

namespace bg {

// Every routine and wait is made in a variable of its own before it is awaited: GCC 12 destroys a temporary
// that lives in a co_await expression twice.

namespace {

/// The record's field under `tag`, of whichever kind.
const SaveRecordEntry* FindEntry(std::string_view tag) {
    for (const SaveRecordEntry& entry : SaveRecord())
        if (entry.key == tag) return &entry;
    return nullptr;
}

} // namespace

const std::vector<LoginSocial::Row>& LoginSocial::Rows() {
    // Never restored: sound and music, the best defence wave, medals, the login fields, the daily claims and the
    // language. The game keeps no advert gate, so that row has no tag.
    static const std::vector<Row> rows = {
        {"rate", Kind::Int},
        {"tutorial", Kind::Int},
        {"stage", Kind::Int},
        {"levelPlayer", Kind::Int},
        {"coin", Kind::Int},
        {"gem", Kind::Int},
        {"potion", Kind::Int},
        {"talentPoint", Kind::Int},
        {"gun", Kind::Int},
        {"weapon", Kind::Int},
        {"skin", Kind::Int},
        {"pet", Kind::Int},
        {"zodiac", Kind::Int},
        {"exp", Kind::Int},
        {"expSpecial", Kind::Int},
        {"saveDay", Kind::Int},
        {"saveYear", Kind::Int},
        {"enemyKills", Kind::Int},
        {"userName", Kind::String},
        {"levelWeapon", Kind::IntArray},
        {"levelGun", Kind::IntArray},
        {"levelSkin", Kind::IntArray},
        {"levelPet", Kind::IntArray},
        {"mission", Kind::IntArray},
        {"missionClaimed", Kind::IntArray},
        {"missionDaily", Kind::IntArray},
        {"talentWeapon", Kind::IntArray},
        {"talentGun", Kind::IntArray},
        {"talentDefense", Kind::IntArray},
        {"levelZodiac", Kind::IntArray},
        {"stageBonus", Kind::IntArray},
    };
    return rows;
}

void LoginSocial::LoginWithGuest() {
    GameManager::isLogin = GameManager::LoggedIn;
    GameManager::_typeLogin = GameManager::GuestLoginType;
    GetObject().SetActive(false);
}

void LoginSocial::CheckDataGG() {
    // A second press while a restore runs does not start a second one beside it.
    if (restoring) return;
    auto authenticate = Authenticate ? Authenticate : [](std::function<void(bool)> answer) {
        answer(PlayerDataModel::GetInstance().IsLoggedIn());
    };
    Ref<LoginSocial> self = this;
    authenticate([self](bool success) {
        LoginSocial* panel = self.Get();
        if (!panel) return;
        const std::string id =
            success ? (LocalUserId ? LocalUserId() : PlayerDataModel::GetInstance().UserID()) : std::string();
        // A sign-in without a user id names no saved game: it failed.
        if (id.empty()) {
            panel->PopUp(SignInFailedTitle, SignInFailedMessage);
            GameManager::isLogin = GameManager::LoggedOut;
            return;
        }
        _myFile = id;
        GameManager::userID = _myFile;
        GameManager::isLogin = GameManager::LoggedIn;
        GameManager::_typeLogin = GameManager::SocialLoginType;
        if (SceneObject* loading = panel->_loadingLogin.Get()) loading->SetActive(true);
        panel->restoring = true;
        panel->StartRoutine(panel->GetDataSequence());
    });
}

Routine LoginSocial::GetDataSequence() {
    co_await NextFrame();
    StartRoutine(LoadSequence());
}

void LoginSocial::PopUp(const char* title, const char* message) {
    Log::Info("sign-in: ", title);
    if (ShowPopUp) {
        ShowPopUp(title, message);
    } else {
        AppFaceMgr::OpenUITip(message);
    }
}

void LoginSocial::Finish() {
    restoring = false;
    if (SceneObject* loading = _loadingLogin.Get()) loading->SetActive(false);
    GetObject().SetActive(false);
}

namespace {
/// What one request of the restore brought. Shared with its callback: a restore ended early (the panel closed)
/// leaves the request to finish into it.
struct Answer {
    std::optional<std::string> value;
    int code = 0;
    bool done = false;
};

std::shared_ptr<Answer> Ask(const std::string& tag) {
    auto answer = std::make_shared<Answer>();
    HttpDataManager* http = HttpDataManager::instance();
    if (!http) {
        answer->done = true;
        return answer;
    }
    http->GetSaveValue(tag, [answer](std::optional<std::string> value, int code) {
        answer->value = std::move(value);
        answer->code = code;
        answer->done = true;
    });
    return answer;
}
} // namespace

Routine LoginSocial::CheckIntData(std::function<void(int)> callback, std::string tag) {
    std::shared_ptr<Answer> answer = Ask(tag);
    WaitUntil answered([answer] { return answer->done; });
    co_await answered;
    if (answer->value) {
        callback(FoundCode);
    } else {
        callback(MissingCode);
        Log::Info("sign-in: no saved game (", answer->code, ")");
    }
}

Routine LoginSocial::Download(std::string tag, std::optional<std::string>& value) {
    std::shared_ptr<Answer> answer = Ask(tag);
    WaitUntil answered([answer] { return answer->done; });
    co_await answered;
    value = std::move(answer->value);
    if (!value) Log::Info("sign-in: the saved value did not come (", answer->code, ") ", tag);
}

Routine LoginSocial::LoadSequence() {
    int found = MissingCode;
    Routine check = CheckIntData([&found](int code) { found = code; }, std::string(Rows().front().tag));
    co_await std::move(check);
    if (found != FoundCode) {
        PopUp(NoSaveTitle, NoSaveMessage);
        Finish();
        co_return;
    }
    Log::Info("sign-in: restoring the saved game");
    for (const Row& row : Rows()) {
        std::optional<std::string> text;
        Routine download = Download(std::string(row.tag), text);
        co_await std::move(download);
        const SaveRecordEntry* entry = FindEntry(row.tag);
        if (!text || !entry) continue;
        // A value of the wrong kind is a row that did not come; the rest go on.
        bool stored = false;
        if (auto* field = std::get_if<int*>(&entry->field); field && row.kind == Kind::Int) {
            if (std::optional<int> number = NumberText::ToInt(*text)) **field = *number, stored = true;
        } else if (auto* words = std::get_if<std::string*>(&entry->field); words && row.kind == Kind::String) {
            **words = *text;
            stored = true;
        } else if (auto* array = std::get_if<std::vector<int>*>(&entry->field); array && row.kind == Kind::IntArray) {
            if (auto numbers = NumberText::ToIntList(*text)) **array = std::move(*numbers), stored = true;
        }
        if (!stored) Log::Warning("sign-in: the saved value does not read ", row.tag);
    }
    // Older layouts climb to today's, short arrays are padded and every number comes inside its range: the game
    // indexes its tables with these.
    SaveGameController::SettleRecord();
    Log::Info("sign-in: the saved game is restored");
    Finish();
}

} // namespace bg
