#pragma once

#include "platform/object/Component.hpp"
#include "platform/object/SceneObject.hpp"
#include "platform/schedule/Routine.hpp"

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace bg {

/// The sign-in panel: as a guest, or with the social sign-in, after which the saved values are restored by tag
/// from the player's last upload, one request at a time. Here the social sign-in stands on the game's account:
/// it succeeds for a player logged in to the account server in this run, whose user id names the saved game.
class LoginSocial final : public Component {
public:
    /// The saved game the restore reads before any social sign-in: none (nothing restores from it).
    static constexpr const char* DefaultFile = "";
    static inline std::string _myFile = DefaultFile;

    /// The platform's social sign-in: asks it to authenticate the local user, and reads the user's id. Empty: the
    /// account stand-in.
    static inline std::function<void(std::function<void(bool)>)> Authenticate;
    static inline std::function<std::string()> LocalUserId;
    /// The platform's native pop-up with a title and a message; empty: a tip.
    static inline std::function<void(const std::string& title, const std::string& message)> ShowPopUp;

    /// The pop-ups' texts and their one button's label.
    static constexpr const char* SignInFailedTitle = "Sign-in failed";
    static constexpr const char* SignInFailedMessage = "Could not sign in. Please try again.";
    static constexpr const char* NoSaveTitle = "No saved game";
    static constexpr const char* NoSaveMessage = "No saved data could be loaded for this account.";
    static constexpr const char* ConfirmLabel = "OK";
    /// The existence check's two codes.
    static constexpr int FoundCode = 1;
    static constexpr int MissingCode = 0;

    enum class Kind { Int, String, IntArray };
    struct Row {
        std::string_view tag;
        Kind kind;
    };
    /// The values restored, in their order: the save's own keys, which the upload keeps by tag.
    static const std::vector<Row>& Rows();

    /// The loading indicator, shown while the restore runs.
    Ref<SceneObject> _loadingLogin;

    void LoginWithGuest();
    void LoginWithGG() { CheckDataGG(); }
    void LoginWithFB() { CheckData(); }
    void CheckDataGG();
    void CheckData() {}
    /// Whether a restore runs on this panel.
    bool Restoring() const { return restoring; }

    void OnDisable() override { restoring = false; }

private:
    Routine GetDataSequence();
    Routine LoadSequence();
    Routine CheckIntData(std::function<void(int)> callback, std::string tag);
    /// One row's value as text; nothing, with a log line naming the tag, when it did not come.
    Routine Download(std::string tag, std::optional<std::string>& value);
    void PopUp(const char* title, const char* message);
    void Finish();

    bool restoring = false;
};

} // namespace bg
