#pragma once

#include "shell/account/AccountProtocol.hpp"
#include "shell/kinto/AppFace.hpp"
#include "shell/kinto/UIMgr.hpp"

#include "platform/object/Component.hpp"
#include "platform/object/Math.hpp"

#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace bg {

class Button;
class Image;
class InputField;
class Toggle;
class UiText;

namespace PanelPaths {
inline constexpr const char* Tips = "kinto/UICommonTips";
inline constexpr const char* Exit = "kinto/UIExit";
inline constexpr const char* DelAccount = "kinto/UIDelAccount";
inline constexpr const char* RateUs = "kinto/UIRateUs";
inline constexpr const char* Loading = "kinto/UILoading";
inline constexpr const char* Main = "kinto/UIMain";
inline constexpr const char* Account = "kinto/UIAccount";
inline constexpr const char* UserHeadInfo = "kinto/UIUserHeadInfo";
} // namespace PanelPaths

/// The package's own loading scene, in front of the game's first scene.
inline constexpr const char* KintoLoadingScene = "kinto loading";

/// The package's loading scene: hands its settings to the package and asks the bridge for the first panel.
class Kinto_Loading final : public Component {
public:
    /// The game's first scene, entered from the main panel.
    std::string nextSceneName = "splash";
    /// Where a later log-in from the account panel reloads to; empty for the game's first scene.
    std::string reloadSceneName;
    /// A guest may play without logging in.
    bool isTourist = true;

    static inline std::string GameSceneName = "splash";
    static inline std::string ReloadSceneName;
    static inline bool IsTourist = true;

    void Start() override;
};

/// The loading panel: starts the account services and the automatic log-in, and fills its bar until both have
/// answered; then the main panel (or the given callback) follows.
class UILoading final : public UIBase {
public:
    /// The bar fills in this long at normal speed, and stops short of full at the cap until the automatic log-in
    /// has answered; once the configuration and the log-in have both answered it runs to full at the fast speed.
    static constexpr float DefaultLoadTime = 2.0f;
    static constexpr float FastLoadSpeed = 2.5f;
    static constexpr float StartValue = 0.05f;
    static constexpr float Cap = 0.9f;
    /// The pause between a full bar and the main panel.
    static constexpr float HandOverSeconds = 0.2f;

    UILayer Layer() const override { return UILayer::Ground; }
    std::string UIPath() const override { return PanelPaths::Loading; }
    using UIBase::Open;
    void Open(std::function<void()> loadingCompleted);
    void OnUpdate() override;
    void FastLoad();

    float Progress() const { return progress; }
    bool IsFastMode() const { return isFastMode; }
    bool IsLoadEnd() const { return isLoadEnd; }
    bool IsLogin() const { return isLogin; }
    bool IsGetconfig() const { return isGetconfig; }
    bool IsPass() const { return isPass; }

protected:
    void OnInit() override;
    void OnShow() override;

private:
    void LoadingCompleted();
    void ShowProgress();
    Ref<Image> fillImg;
    Ref<UiText> fillText;
    Ref<SceneObject> loadPanel;
    std::function<void()> loadingCompleted;
    float progress = 0;
    bool isLoadEnd = false;
    bool isFastMode = false;
    bool isLogin = false;
    bool isPass = false;
    bool isGetconfig = false;
    /// Answers that come after the panel has gone find this empty.
    std::shared_ptr<bool> alive = std::make_shared<bool>(true);
};

/// The main panel: the user line with its head button, and Play into the game's first scene.
class UIMain final : public UIBase {
public:
    UILayer Layer() const override { return UILayer::Ground; }
    std::string UIPath() const override { return PanelPaths::Main; }
    using UIBase::Open;
    void Open(std::string gameSceneName, std::string loginSceneName);
    void RefreshUserData();
    void HeadOnClick();
    void PlayClick();
    void EnterNextScene();
    const std::string& NextSceneName() const { return nextSceneName; }

protected:
    void OnInit() override;
    void OnShow() override;

private:
    Ref<UiText> textId;
    std::string nextSceneName;
};

/// The account panel: log-in and sign-up with the e-mail and password, after the agreement. Nothing is sent until
/// the agreement is on and the e-mail and password pass their checks (each failure a tip); the buttons hide while
/// a request runs. A success tells the game to reload its state, then runs the log-in callback once, or loads the
/// reload scene (the game's first scene when none is set).
class UIAccount final : public UIBase_Size {
public:
    static constexpr std::size_t MinPasswordLength = account::MinPasswordBytes;

    UILayer Layer() const override { return UILayer::Middle; }
    std::string UIPath() const override { return PanelPaths::Account; }
    using UIBase::Open;
    void Open(std::function<void()> isLoginAction, std::function<void()> isRegisterAction);

    /// The text key of what is wrong with the e-mail and password, or empty when they may be sent.
    static std::string_view Check(std::string_view email, std::string_view passwd);
    static bool CheckUserData(std::string_view email);

    void BtnLoginOnclick();
    void BtnSignUpOnclick();
    void LoginByServiceOnclick();
    void SignUpByServiceOnclick();
    void SetLoggingInState(bool loggingIn, const std::string& text);
    /// Tells the game to reload its state (unless told already), then goes on.
    void LogAccountSuccess(bool tellGame);
    bool IsLoggingIn() const { return isLoggingIn; }
    bool IsLogAccountSuccess() const { return isLogAccountSuccess; }

protected:
    void OnInit() override;
    void OnShow() override;

private:
    /// The entry to send, or empty (after a tip) when it may not be sent.
    bool Ready(std::string& email, std::string& passwd);
    Ref<InputField> InputEmail;
    Ref<InputField> InputPasswd;
    Ref<SceneObject> SignGroup;
    Ref<SceneObject> LoginGroup;
    Ref<Toggle> ToggleAgree;
    Ref<UiText> contactUsText;
    Ref<UiText> addressText;
    Ref<UiText> loggingInText;
    std::function<void()> isLoginAction;
    std::function<void()> isRegisterAction;
    bool isLogAccountSuccess = false;
    bool isLoggingIn = false;
    std::shared_ptr<bool> alive = std::make_shared<bool>(true);
};

/// A small panel with the user line and the head button; its line is refreshed each time it shows.
class UIUserHeadInfo final : public UIBase {
public:
    UILayer Layer() const override { return UILayer::Top; }
    std::string UIPath() const override { return PanelPaths::UserHeadInfo; }
    void RefreshUserData();

protected:
    void OnInit() override;
    void OnShow() override { RefreshUserData(); }

private:
    Ref<UiText> textId;
};

/// The user line and head button of the game's own screens: the same line as the main panel's, and the same head
/// button (the exit panel for a logged-in player, else the account entry).
class AccountInfo final : public Component {
public:
    Ref<UiText> textId;
    Ref<Button> btnHead;
    void Start() override;
    void HeadOnClick();
};

/// The user line alone.
class UIUserHead final : public Component {
public:
    Ref<UiText> textId;
    void Start() override;
};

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
/// The user line: a logged-in player's id after a short label in one colour, else the guest text in another.
inline constexpr Color UserColor = Color::Hex(0x58d68d);
inline constexpr Color GuestColor = Color::Hex(0xaab7b8);
void ShowUserLine(UiText& text);
/// The head button: the exit panel for a logged-in player, else the account entry, whose log-in runs `refresh`.
void HeadOnClick(std::function<void()> refresh);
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
