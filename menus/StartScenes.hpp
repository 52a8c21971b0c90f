#pragma once

#include "platform/object/Component.hpp"
#include "platform/object/Event.hpp"
#include "platform/schedule/Routine.hpp"

#include <array>
#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

namespace bg {

class ClippedSprite;
class InputField;
class Transform;

namespace StartTuning {
/// The scenes in front of the hub, in the order a player meets them.
inline constexpr std::string_view SplashScene = "splash";
inline constexpr std::string_view LoadingScene = "loading";
inline constexpr std::string_view StartMenuScene = "start";
/// A loading scene on the way back to the hub, to a story stage or to a defence stage.
inline constexpr std::string_view LoadingHubScene = "loading hub";

/// The bar fills in ten equal steps over 1.5 s.
inline constexpr int LoadingStepCount = 10;
inline constexpr float LoadingStepSeconds = 0.15f;
inline constexpr float LoadingBarUnit = 1.0f;
inline constexpr float LoadingTimeScale = 1.0f;
inline constexpr int StartMenuFrameRate = 60;
/// The destinations of a loading scene: 0 is the hub (saved first), these two the story and the defence.
inline constexpr int LoadingTypeSecond = 1;
inline constexpr int LoadingTypeThird = 2;

/// The bar: its clip starts one width to the left (nothing shown) and moves right one share per step.
inline constexpr float BarStartX = -1.0f;
inline constexpr float BarDivisor = static_cast<float>(LoadingStepCount);
/// The bar and its runner in world units: the bar is BarWidth wide, centred on x = 0.
inline constexpr float BarWidth = 8.0f;
inline constexpr float BarY = -2.0f;
inline constexpr float MarkerFactor = BarWidth / static_cast<float>(LoadingStepCount);
inline constexpr float MarkerStartX = -BarWidth / 2 + MarkerFactor;
inline constexpr float MarkerDepth = -1.0f;

/// The names a player may choose: 2 to 16 UTF-16 units, none of the characters below (markup, separators,
/// quotes, and the control characters a paste can carry).
inline constexpr std::size_t NameMinLength = 2;
inline constexpr std::size_t NameMaxLength = 16;
} // namespace StartTuning

/// The splash: hands over to the first loading scene as soon as it starts.
class Splash final : public Component {
public:
    void Start() override;
};

/// What both loading scenes share: the stepped bar and its runner, then the scene after them.
class LoadingBar : public Component {
public:
    Ref<ClippedSprite> clipBar;
    float a = 0;
    /// The runner: a small hero figure whose transform moves along the bar.
    Ref<SceneObject> Player;

    void Start() override;
    Routine EndLoading();
    /// One bar and runner step, the k-th (from 0).
    void StepBar(int k);

    /// Says each step, with a window's frames in mind: the game's --verbose line per load uses it.
    static inline std::function<void(std::string_view scene, int step)> onStep;

protected:
    virtual void Finish() = 0;
};

/// The first loading scene: its bar, then the start menu.
class LoadingFirst final : public LoadingBar {
protected:
    void Finish() override;
};

/// A loading scene on the way to the hub (0, saving first), a story stage or a defence stage.
class LoadingController final : public LoadingBar {
public:
    int typeOfLoading = 0;

protected:
    void Finish() override;
};

/// The start menu: Play as a guest (the name entry first on a first play), or the account's log-in.
class MenuController final : public Component {
public:
    Event<> OnLogin;
    Ref<SceneObject> taptostart;
    Ref<SceneObject> _dialogLogin;
    Ref<SceneObject> btnLogin;
    /// The name dialog, opened by Play while the player has no name.
    Ref<SceneObject> _dialogName;
    /// The frame rate the start menu asked for (the window paces itself; this is what it would use).
    static inline int targetFrameRate = 0;

    void Start() override;
    void ClickLoginOpen();
    void OnclickPlay();
    /// Saves and enters the hub: the name dialog's close on a good name leads here.
    void EnterHub();
};

/// The player name dialog: refuses a name too short, too long or with a forbidden character, each with its
/// pop-up; keeps a good one exactly as typed.
class EnterName final : public Component {
public:
    Ref<InputField> _txtEnterName;
    const std::array<char, 12> delimiters{'<', '>', '&', '"', '\'', '\\', '/', '|', ',', ';', '\t', '\n'};
    /// Runs after a name is taken (the start menu goes on to the hub).
    std::function<void()> onAccepted;
    /// Shows a pop-up with one button; the default shows a notice over the dialog.
    static inline std::function<void(const std::string& title, const std::string& message, const std::string& button)>
        ShowPopUp;

    void EnteredName();
    /// Which rule the name breaks, or nothing: "length", "characters" or empty.
    static std::string_view Refusal(std::string_view name, const std::array<char, 12>& forbidden);

private:
    void PopUp(std::string_view messageKey);
};

} // namespace bg
