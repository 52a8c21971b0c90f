#include "shell/account/AppFaceMgr.hpp"

#include "core/SaveGameController.hpp"
#include "platform/object/Log.hpp"
#include "platform/store/SettingsStore.hpp"

namespace bg {

AppFaceMgr& AppFaceMgr::Instance() {
    if (!instance) instance = std::make_unique<AppFaceMgr>();
    return *instance;
}

void AppFaceMgr::ResetToDefaults() {
    instance.reset();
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
        if (!IsAccountLogin()) current.SetString(LocalCopyKey, json);
        // One transaction for the arrays the save wrote into the settings store and the text of the rest.
        current.Save();
    });
    store->LoadFromJson(settings.GetString(LocalCopyKey));
}

} // namespace bg
