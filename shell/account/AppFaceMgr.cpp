#include "shell/account/AppFaceMgr.hpp"

#include "core/SaveGameController.hpp"
#include "platform/object/Log.hpp"
#include "platform/store/SettingsStore.hpp"
#include "platform/web/WebRequest.hpp"
#include "shell/account/HttpDataManager.hpp"
#include "shell/account/PlayerDataModel.hpp"
#include "shell/kinto/AppFace.hpp"

namespace bg {

AppFaceMgr& AppFaceMgr::Instance() {
    if (!instance) instance = std::make_unique<AppFaceMgr>();
    return *instance;
}

void AppFaceMgr::ResetToDefaults() {
    instance.reset();
    lastTip.clear();
}

bool AppFaceMgr::ConnectAccount(const std::string& url, std::function<void()> configured) {
    std::string host = url;
    while (!host.empty() && host.back() == '/')
        host.pop_back();
    if (!WebRequest::IsPrivateAddress(host + "/")) {
        Log::Error("account: the server address must be https://, or http:// on this machine's loopback; ",
                   "not connecting");
        return false;
    }
    if (!store) Init();
    HttpDataManager::UrlHost = host;
    HttpDataManager::CustomDevice = "";
    HttpDataManager* http = HttpDataManager::instance();
    if (!http) return false;
    http->SetDataMgr(*store);
    PlayerDataModel::GetInstance().GetConfigInfo(std::move(configured));
    return true;
}

void AppFaceMgr::OpenUITip(std::string_view msg) {
    lastTip = msg;
    Log::Info("tip: ", msg);
    // With the game's bridge registered, the tip shows on the screen too.
    if (AppFace::Self().Assembled()) AppFace::Instance().OpenUITip(msg);
}

void AppFaceMgr::Init() {
    if (store) {
        Log::Info("account bridge: the store is made already; keeping it");
        return;
    }
    SettingsStore& settings = SettingsStore::Current();
    store = std::make_unique<PlayerPerfsDataMgr>((settings.File().parent_path() / StoreFileName).string());
    store->SetModleSerializeAction([] { SaveGameController::WriteRecord(); });
    store->SetSaveLocalAction([](const std::string& json) {
        SettingsStore& current = SettingsStore::Current();
        current.SetString(LocalCopyKey, json);
        // One transaction for the arrays the save wrote into the settings store and the text of the rest.
        current.Save();
    });
    LoadLocalCopy(settings);
}

void AppFaceMgr::LoadLocalCopy(SettingsStore& settings) {
    const SettingValue* saved = settings.Find(LocalCopyKey);
    if (!saved) {
        store->LoadFromJson({});
        return;
    }
    // The game never writes an empty text, nor one that does not read whole.
    const std::string* text = std::get_if<std::string>(saved);
    if (text && !text->empty() && store->LoadFromJson(*text)) return;
    // Damaged: what still reads is loaded, and the text is kept beside under a key of its own, so the next save,
    // which writes the text anew, writes nothing over it.
    const int kept = text ? store->LoadWhatReads(*text) : 0;
    const std::string aside = settings.MoveAside(LocalCopyKey);
    const std::string file = settings.File().empty() ? std::string("memory") : settings.File().string();
    Log::Error("saved game: the saved record in ", file, " is damaged; its ", kept,
               " entries that still read are loaded, and the damaged record is kept as '", aside, "'");
}

} // namespace bg
