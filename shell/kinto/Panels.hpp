#pragma once

#include "shell/kinto/AppFace.hpp"
#include "shell/kinto/UIMgr.hpp"

#include <functional>
#include <string>
#include <string_view>

namespace bg {

class UiText;

namespace PanelPaths {
inline constexpr const char* Tips = "kinto/UICommonTips";
inline constexpr const char* Exit = "kinto/UIExit";
inline constexpr const char* DelAccount = "kinto/UIDelAccount";
inline constexpr const char* RateUs = "kinto/UIRateUs";
} // namespace PanelPaths

/// A short tip: its panel grows to full height, stays a moment (real time) and closes; a new tip replaces a running
/// one. The text is shown as given (server messages included), never read as markup.
class UICommonTips final : public UIBase {
public:
    static constexpr float GrowSeconds = 0.2f;
    static constexpr float StaySeconds = 1.5f;

    UILayer Layer() const override { return UILayer::Top; }
    std::string UIPath() const override { return PanelPaths::Tips; }
    using UIBase::Open;
    void Open(std::string_view message);
    void CloseCor();
    const std::string& Message() const { return msg; }

protected:
    void OnInit() override;
    void OnShow() override;

private:
    Routine YScaleAnimationCoroutine();
    Ref<SceneObject> panel;
    Ref<UiText> tipsText;
    RoutineHandle cor;
    std::string msg;
};

/// The exit panel of a logged-in player: confirm (or log out) uploads the saved game and, whatever the upload's
/// outcome, logs out, saves the settings and leaves; close only closes.
class UIExit final : public UIBase_Size {
public:
    /// How the game leaves: by default its window closes (the game saves on its way out).
    static inline std::function<void()> LeaveApp;

    UILayer Layer() const override { return UILayer::Middle; }
    std::string UIPath() const override { return PanelPaths::Exit; }
    void BtnConfirmOnClick() { QuitAndAccount(); }
    void BtnCloseOnClick() { Close(); }
    void QuitAndAccount();

    void BtnDeleteOnClick();

protected:
    void OnInit() override;
};

/// The account deletion: asks for the password; a deleted account is logged out, its kept settings cleared, and the
/// game leaves.
class UIDelAccount final : public UIBase_Size {
public:
    UILayer Layer() const override { return UILayer::Middle; }
    std::string UIPath() const override { return PanelPaths::DelAccount; }
    void DeleteOnClick();
    void QuitClearAccount();

protected:
    void OnInit() override;
    void OnShow() override;

private:
    Ref<SceneObject> inputPasswd;
    Ref<UiText> emailText;
};

/// The rate-us prompt: rating opens the store page, remembers it and hides every rate-us entrance.
class UIRateUs final : public UIBase_Size {
public:
    /// The store page's address, before the game's identifier.
    static constexpr const char* StorePrefix = "https://play.google.com/store/apps/details?id=";
    /// Opens an address in the system browser; by default the address is logged (no browser here).
    static inline std::function<void(const std::string&)> OpenUrl;

    UILayer Layer() const override { return UILayer::Middle; }
    std::string UIPath() const override { return PanelPaths::RateUs; }
    void Click();

protected:
    void OnInit() override;
};

/// The package's helpers for the game.
namespace KintoHelper {
inline constexpr const char* Identifier = "org.bladeguard.game";
/// Opens the rate-us prompt unless the player has rated.
void OpenRateUs();
/// A logged-in player who has not rated.
bool IsShowRateUs();
/// Opens the account panel for a player not logged in.
void OpenAccountCheck();
inline std::string GetIdentifier() {
    return Identifier;
}
} // namespace KintoHelper

/// The game's bridge for the account package: its tips and exit panel through the package's panels, its
/// start through the account bridge.
class GameAppFace final : public IAppFace {
public:
    static GameAppFace& Get();
    /// Registers this bridge with the package's holder.
    static void Register();

    void Init(std::function<void()> cb) override;
    void OpenUILoading() override;
    void OpenUIMain() override;
    void OpenUIAccount(std::function<void()> isLoginAction) override;
    void OpenUIExit() override;
    void OpenUITip(std::string_view msg) override;
    void UserProtocolOnclick() override;
    void PrivacyPolicyOnclick() override;
    void RefundPolicyOnclick() override;
};

} // namespace bg
