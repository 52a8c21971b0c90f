#pragma once

#include "shell/account/PlayerPerfsDataMgr.hpp"

#include <functional>
#include <memory>
#include <string>
#include <string_view>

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
    /// local-copy hook (the text goes to the settings store, committed in the same transaction as the rest of the
    /// save), and fills it from the local copy. The local copy is kept for a logged-in player too: the progress of
    /// a run that could not upload, or that starts offline, stays on this machine. A damaged copy gives the entries
    /// that still read, and is kept beside under a key of its own. A second call keeps the store made first, with all
    /// its unsaved values.
    void Init();
    /// The store Init made; null before.
    PlayerPerfsDataMgr* Store() const { return store.get(); }

    /// Points the account client at the server at `url`, hands it the store (Init first) and asks for the
    /// configuration texts; `configured` runs when they have arrived (never, when they do not). An address that is
    /// neither HTTPS nor plain HTTP on loopback is refused with a log line: the client would send passwords over it.
    bool ConnectAccount(const std::string& url, std::function<void()> configured = {});
    /// Shows a short tip to the player: here, a log line; the text is kept for the game's views and tests.
    static void OpenUITip(std::string_view msg);
    static const std::string& LastTip() { return lastTip; }

    /// Drops the bridge and its store, as at process start: for tests.
    static void ResetToDefaults();

private:
    /// Fills the store from the local copy in `settings`.
    void LoadLocalCopy(SettingsStore& settings);
    static inline std::unique_ptr<AppFaceMgr> instance;
    static inline std::string lastTip;
    std::unique_ptr<PlayerPerfsDataMgr> store;
};

} // namespace bg
