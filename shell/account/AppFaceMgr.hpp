#pragma once

#include "shell/account/PlayerPerfsDataMgr.hpp"

#include <memory>

namespace bg {

class SettingsStore;

/// The game's bridge to the account package: here, the start-up steps that make the package's store and tie it
/// to the game's save.
class AppFaceMgr {
public:
    /// The package's own name for its store file in the data folder.
    static constexpr const char* StoreFileName = "player-data.json";
    /// The settings-store entry that keeps a guest's store text between runs.
    static constexpr const char* LocalCopyKey = "account.localData";

    static AppFaceMgr& Instance();

    /// Makes the store, gives it the serialise hook (the whole saved record goes into the store first) and the
    /// local-copy hook (a guest's text goes to the settings store, committed in the same transaction as the rest
    /// of the save), and fills it from the local copy. A damaged copy gives the entries that still read, and is
    /// kept beside under a key of its own. A second call keeps the store made first, with all its unsaved values.
    void Init();
    /// The store Init made; null before.
    PlayerPerfsDataMgr* Store() const { return store.get(); }

    /// Drops the bridge and its store, as at process start: for tests.
    static void ResetToDefaults();

private:
    /// Fills the store from the local copy in `settings`.
    void LoadLocalCopy(SettingsStore& settings);
    /// Whether a player is signed in to an account, whose store lives on the account server instead of locally.
    /// No account sign-in exists yet: every player is a guest.
    static bool IsAccountLogin() { return false; }

    static inline std::unique_ptr<AppFaceMgr> instance;
    std::unique_ptr<PlayerPerfsDataMgr> store;
};

} // namespace bg
