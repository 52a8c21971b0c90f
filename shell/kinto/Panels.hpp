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
} // namespace PanelPaths

/// A short tip: its panel grows to full height, stays a moment (real time) and closes; a new tip replaces a running
/// one. The text is shown as given (server messages included), never read as markup.
class UICommonTips final : public UIBase {
public:
    static constexpr float GrowSeconds = 0.2f;
    static constexpr float StaySeconds = 1.5f;

    UILayer Layer() const override { return UILayer::Top; }
    std::string UIPath() const override { return PanelPaths::Tips; }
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

protected:
    void OnInit() override;
};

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
