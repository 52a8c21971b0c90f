// The scenes in front of the hub: the splash, the loading bar, the start menu with its log-in and name dialogs.
#include "content/Registration.hpp"
#include "content/UiParts.hpp"
#include "core/GameTexts.hpp"
#include "menus/StartScenes.hpp"
#include "platform/assets/Scenes.hpp"
#include "platform/locale/Locale.hpp"
#include "platform/object/World.hpp"
#include "platform/render/Camera.hpp"
#include "platform/render/ClippedSprite.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/InputField.hpp"
#include "platform/ui/Panel.hpp"
#include "platform/ui/UiText.hpp"
#include "shell/account/AppFaceMgr.hpp"
#include "shell/account/HttpDataManager.hpp"
#include "shell/account/LoginSocial.hpp"
#include "shell/account/PlayerDataModel.hpp"
#include "shell/kinto/Panels.hpp"

#include <string>

namespace bg {
namespace {

using namespace StartTuning;

constexpr Color Backdrop = Color::Hex(0x1b2631);
constexpr Color BoardColor = Color::Hex(0x212f3d);
// Partly transparent, so the menu stays visible but dimmed behind an open dialog.
constexpr Color ShadeColor{0, 0, 0, 0.55f};
constexpr Color ButtonColor = Color::Hex(0x2874a6);
constexpr Color PlayColor = Color::Hex(0x229954);
constexpr Color CloseColor = Color::Hex(0xa93226);
constexpr Color FieldColor = Color::Hex(0x0b0f14);
constexpr Color BarBack = Color::Hex(0x0b0f14);
constexpr Color BarFill = Color::Hex(0x58d68d);
constexpr Color HeroColor = Color::Hex(0xf5b041);
constexpr Color TextDim = Color::Hex(0xaab7b8);
constexpr Color TitleColor = Color::Hex(0xf7dc6f);
/// Dialogs draw over the menu.
constexpr int DialogOrder = 20;

Transform& Tr(SceneObject& object) {
    return object.GetTransform();
}

/// A text of the locale's tables, in the current language.
std::string T(std::string_view key) {
    return Locale::Text(key);
}

// Both arguments must deduce the same C. Since &Derived::F has the base's type when F is
// inherited, a handler declared in a base class needs a target typed as that base.
template <class C>
void BindCall(Button& button, C& target, void (C::*handler)()) {
    button.onClick.Add(target, handler);
}

// Builders call this before they make any text, because GameTexts::Ensure has to run before T
// looks up a key. It also creates the scene's camera. The returned transform is a 1280 by 720 root
// without a parent, and the layout numbers in this file are offsets within it.
Transform& Screen(World& world, const char* name) {
    GameTexts::Ensure();
    world.CreateObject("camera").AddComponent<Camera>().backgroundColor = Backdrop;
    return Tr(MakeScreenObject(world, name, nullptr, {Anchor::Center, {}, {1280, 720}}));
}

// The tagline hangs 70 under the title, so one y moves both: the loading scenes pass 160, which
// puts the tagline at 90.
void Title(World& world, Transform& screen, float y) {
    MakeText(world, "title", &screen, {Anchor::Center, {0, y}, {900, 90}}, T("game.title"), 72).SetColor(TitleColor);
    MakeText(world, "tagline", &screen, {Anchor::Center, {0, y - 70}, {900, 40}}, T("splash.tagline"), 28)
        .SetColor(TextDim);
}

void BuildSplash(World& world) {
    Transform& screen = Screen(world, "splash");
    Title(world, screen, 40);
    Tr(screen.GetObject()).GetObject().AddComponent<Splash>();
}

/// The bar, its runner and the loading text; `loader` gets the bar and the runner.
void BuildBar(World& world, Transform& screen, LoadingBar& loader) {
    Title(world, screen, 160);
    MakeText(world, "loading text", &screen, {Anchor::Center, {0, -40}, {600, 40}}, T("loading.text"), 28);
    // The back is 0.2 wider and 0.2 taller than the bar, which leaves a rim of 0.1 on each side of
    // the fill. These sprites have no parent, so they are placed in world units and not in the
    // screen's pixels.
    MakeSprite(world, "bar back", nullptr, {0, BarY, 0}, Shape::Rect, {BarWidth + 0.2f, 0.6f}, BarBack);
    SceneObject& bar = world.CreateObject("bar");
    bar.GetTransform().SetLocalPosition({0, BarY, -0.5f});
    auto& clip = bar.AddComponent<ClippedSprite>();
    clip.shape = Shape::Rect;
    clip.size = {BarWidth, 0.4f};
    clip.SetColor(BarFill);
    // The clip rectangle keeps its full size of 1 by 1 and is only shifted in x, so the bar's
    // starting state comes from the offset BarStartX and not from a changed width.
    clip.SetClipRect(BarStartX, 0, 1, 1);
    // The runner starts over the bar's left end: the bar is centred on x 0, so that end is at
    // -BarWidth / 2.
    SpriteRenderer& runner = MakeSprite(world, "runner", nullptr, {-BarWidth / 2, BarY + 0.55f, MarkerDepth},
                                        Shape::Circle, {0.5f, 0.7f}, HeroColor);
    loader.clipBar = clip;
    loader.Player = runner.GetObject();
    // A value set here is overwritten with the bar unit when the scene starts.
    loader.a = 0;
}

// LoadingFirst is handed to BuildBar as a LoadingBar, as LoadingController is in the next builder,
// so both loading scenes share one layout and differ in the component that drives it.
void BuildLoading(World& world) {
    Transform& screen = Screen(world, "loading");
    BuildBar(world, screen, screen.GetObject().AddComponent<LoadingFirst>());
}

void BuildLoadingHub(World& world) {
    Transform& screen = Screen(world, "loading hub");
    auto& loader = screen.GetObject().AddComponent<LoadingController>();
    loader.typeOfLoading = 0;
    BuildBar(world, screen, loader);
}

// Both references point at objects that belong to the world, so this may be copied or dropped
// freely. Switch `root` to open or close the dialog, and put its contents on `board`.
struct DialogParts {
    SceneObject& root;
    SceneObject& board;
};

/// A full-screen shade that takes the touches under a dialog, with its board and title; closed until opened.
DialogParts Dialog(World& world, Transform& parent, const std::string& name, Vector2 size, std::string title) {
    // The shade and the board both hang under this root, so switching the root off hides the whole
    // dialog. It is still active when Dialog returns; the callers switch it off after filling the
    // board.
    SceneObject& root = MakeScreenObject(world, name, &parent, {Anchor::Center, {}, {1280, 720}});
    root.AddComponent<Panel>();
    MakeImage(world, name + "/shade", &Tr(root), {Anchor::Center, {}, {1280, 720}}, ShadeColor);
    SceneObject& board =
        MakeImage(world, name + "/board", &Tr(root), {Anchor::Center, {}, size}, BoardColor).GetObject();
    // The title is 40 narrower than the board, a margin of 20 on either side: a board 720 wide
    // gets a title of 680.
    MakeText(world, name + "/title", &Tr(board), {Anchor::Top, {0, -14}, {size.x - 40, 48}}, std::move(title), 34);
    return {root, board};
}

/// A text field on `parent`: a button that takes the focus, with the typed text as its label.
InputField& Field(World& world, Transform& parent, const std::string& name, Vector2 at, bool masked = false) {
    // The label is a single space because MakeButton makes no label object for an empty string,
    // and the field needs that object to show the typed text.
    Button& box = MakeButton(world, name, &parent, {Anchor::Center, at, {460, 52}}, FieldColor, " ");
    auto& field = box.GetObject().AddComponent<InputField>();
    // The lookup relies on MakeButton naming its label `name` + "/label". The result is
    // dereferenced unchecked, so a change to that naming must be made here too. The placeholder
    // space is cleared right after.
    field.display = *world.Find(name + "/label")->GetComponent<UiText>();
    field.display->text.clear();
    field.masked = masked;
    // The click handler holds a Ref and looks the field up at each click, so a click that finds
    // the field gone does nothing.
    box.onClick.Add([f = Ref<InputField>(field)] {
        if (InputField* live = f.Get()) live->Focus();
    });
    return field;
}

/// The log-in dialog: a guest's play, or the account's e-mail and password through the account client. The
/// e-mail and password are checked before anything is sent; the buttons hide while a request runs.
class AccountEntry final : public Component {
public:
    // These handles are filled in by BuildLoginDialog. Send reads the two fields without a null
    // check, so both must be set before a button can call it.
    Ref<InputField> email;
    Ref<InputField> password;
    Ref<UiText> status;
    Ref<SceneObject> btnLogin;
    Ref<SceneObject> btnSignUp;

    /// The text key of what is wrong with the e-mail and password, or empty when they may be sent.
    static std::string_view Check(std::string_view mail, std::string_view secret) {
        return UIAccount::Check(mail, secret);
    }

    void Submit() { Send(false); }
    void SignUp() { Send(true); }

private:
    // Shows the message twice, in the dialog's status line and as a tip. The tip appears even when
    // the status text is gone.
    void Tell(std::string_view key) {
        const std::string text = T(key);
        if (UiText* shown = status.Get()) shown->text = text;
        AppFaceMgr::OpenUITip(text);
    }
    void Buttons(bool shown) {
        // Either handle may be empty, in which case that button is skipped.
        for (SceneObject* button : {btnLogin.Get(), btnSignUp.Get()}) {
            if (button) button->SetActive(shown);
        }
    }
    // The order matters: first the missing server, then the input check, and only then the waiting
    // text and the hidden buttons. An early return therefore leaves the buttons in place for
    // another try, and from the request on it is Done that brings them back.
    void Send(bool signUp) {
        if (HttpDataManager::UrlHost.empty()) return Tell("login.noserver");
        const std::string mail = email->text;
        const std::string secret = password->text;
        if (const std::string_view wrong = Check(mail, secret); !wrong.empty()) return Tell(wrong);
        if (UiText* shown = status.Get()) shown->text = T("login.waiting");
        Buttons(false);
        // The answer may come after this component is gone. The callbacks hold a Ref instead of
        // `this`, so a late answer finds null and is dropped.
        Ref<AccountEntry> self = this;
        auto done = [self](bool ok) {
            if (AccountEntry* live = self.Get()) live->Done(ok);
        };
        PlayerDataModel& model = PlayerDataModel::GetInstance();
        // Registering reports failure with a string and logging in with an int. Both are ignored
        // and reduced to `false`, so Done handles the two requests alike and the player sees the
        // same failure text for either.
        if (signUp) {
            model.UserRegister(
                mail, secret, [done] { done(true); }, [done](std::string) { done(false); });
        } else {
            model.UserLogin(
                mail, secret, [done] { done(true); }, [done](int) { done(false); });
        }
    }
    // Runs for success and failure alike. The buttons return first, so a failed try can be
    // repeated and a dialog opened again later has them. The e-mail stays in its field.
    void Done(bool loggedIn) {
        Buttons(true);
        if (UiText* shown = status.Get()) shown->text = T(loggedIn ? "login.done" : "login.failed");
        // The password is not kept on the screen once it has been used.
        if (InputField* field = password.Get()) {
            // The field's text and its label are separate strings, so both are cleared; otherwise
            // the label could go on showing the old entry.
            field->text.clear();
            if (UiText* display = field->display.Get()) display->text.clear();
        }
        // This component sits on the dialog's root, so switching off its own object closes the
        // whole dialog.
        if (loggedIn) GetObject().SetActive(false);
    }
};

void BuildLoginDialog(World& world, Transform& screen, MenuController& menu) {
    // DialogParts holds references, so `root` and `board` name the world's objects themselves and
    // not copies.
    auto [root, board] = Dialog(world, screen, "login dialog", {720, 500}, T("login.title"));
    auto& social = root.AddComponent<LoginSocial>();
    auto& entry = root.AddComponent<AccountEntry>();
    MakeText(world, "login dialog/email label", &Tr(board), {Anchor::Center, {0, 150}, {460, 30}}, T("login.email"), 22,
             TextAnchor::MiddleLeft)
        .SetColor(TextDim);
    entry.email = Field(world, Tr(board), "login dialog/email", {0, 110});
    MakeText(world, "login dialog/password label", &Tr(board), {Anchor::Center, {0, 60}, {460, 30}},
             T("login.password"), 22, TextAnchor::MiddleLeft)
        .SetColor(TextDim);
    entry.password = Field(world, Tr(board), "login dialog/password", {0, 20}, true);
    // The status line starts empty but exists from the start, because MakeText makes its object
    // even for empty text. Tell, Send and Done write to it later.
    entry.status = MakeText(world, "login dialog/status", &Tr(board), {Anchor::Center, {0, -35}, {660, 36}}, "", 22);
    Button& submit = MakeButton(world, "login dialog/log in", &Tr(board), {Anchor::Center, {-160, -95}, {300, 56}},
                                ButtonColor, T("login.submit"));
    // The name dialog's OK button is bound to the same "Confirm" control. Sign up gets no control,
    // so it is not bound to a key here.
    submit.SetControl("Confirm");
    BindCall(submit, entry, &AccountEntry::Submit);
    entry.btnLogin = submit.GetObject();
    Button& signUp = MakeButton(world, "login dialog/sign up", &Tr(board), {Anchor::Center, {160, -95}, {300, 56}},
                                ButtonColor, T("login.signup"));
    BindCall(signUp, entry, &AccountEntry::SignUp);
    entry.btnSignUp = signUp.GetObject();
    Button& guest = MakeButton(world, "login dialog/guest", &Tr(board), {Anchor::Center, {0, -170}, {300, 56}},
                               PlayColor, T("login.guest"));
    // The guest button goes straight to LoginSocial, past AccountEntry, so neither the server
    // check nor the e-mail and password check applies to it.
    BindCall(guest, social, &LoginSocial::LoginWithGuest);
    Button& close = MakeButton(world, "login dialog/close", &Tr(board), {Anchor::TopRight, {-14, -14}, {120, 48}},
                               CloseColor, T("dialog.close"));
    close.onClick.Add([r = Ref<SceneObject>(root)] {
        if (SceneObject* live = r.Get()) live->SetActive(false);
    });
    root.SetActive(false);
    // The menu keeps a handle because the dialog has just been switched off and something must be
    // able to open it again.
    menu._dialogLogin = root;
}

void BuildNameDialog(World& world, Transform& screen, MenuController& menu) {
    auto [root, board] = Dialog(world, screen, "name dialog", {720, 340}, T("name.title"));
    auto& enter = root.AddComponent<EnterName>();
    MakeText(world, "name dialog/prompt", &Tr(board), {Anchor::Center, {0, 70}, {660, 36}}, T("name.prompt"), 24)
        .SetColor(TextDim);
    enter._txtEnterName = Field(world, Tr(board), "name dialog/field", {0, 10});
    Button& ok =
        MakeButton(world, "name dialog/ok", &Tr(board), {Anchor::Center, {0, -90}, {220, 56}}, PlayColor, T("name.ok"));
    ok.SetControl("Confirm");
    BindCall(ok, enter, &EnterName::EnteredName);
    // An accepted name leads on into the hub through the menu. The Ref covers the case that the
    // menu is gone by then.
    enter.onAccepted = [m = Ref<MenuController>(menu)] {
        if (MenuController* live = m.Get()) live->EnterHub();
    };
    root.SetActive(false);
    menu._dialogName = root;
}

void BuildStartMenu(World& world) {
    Transform& screen = Screen(world, "start menu");
    auto& menu = screen.GetObject().AddComponent<MenuController>();
    Title(world, screen, 200);
    menu.taptostart =
        MakeText(world, "tap to start", &screen, {Anchor::Center, {0, 40}, {800, 40}}, T("start.tap"), 28).GetObject();
    Button& play =
        MakeButton(world, "play", &screen, {Anchor::Center, {0, -60}, {320, 90}}, PlayColor, T("start.play"));
    BindCall(play, menu, &MenuController::OnclickPlay);
    Button& login =
        MakeButton(world, "account", &screen, {Anchor::Center, {0, -180}, {320, 70}}, ButtonColor, T("start.login"));
    BindCall(login, menu, &MenuController::ClickLoginOpen);
    menu.btnLogin = login.GetObject();
    // The account's user line and head button, as the package's main panel shows them.
    auto& info = screen.GetObject().AddComponent<AccountInfo>();
    info.btnHead = MakeButton(world, "head", &screen, {Anchor::TopLeft, {24, -20}, {64, 64}}, ButtonColor, "\u263a");
    info.textId =
        MakeText(world, "user line", &screen, {Anchor::TopLeft, {100, -30}, {600, 44}}, "", 24, TextAnchor::MiddleLeft);
    // The dialogs share one full-screen parent that carries the draw order, so a dialog added
    // under it gets its place over the menu without an order of its own.
    SceneObject& dialogs = MakeScreenObject(world, "start dialogs", &screen, {Anchor::Center, {}, {1280, 720}});
    dialogs.GetComponent<UiRect>()->SetOrder(DialogOrder);
    BuildLoginDialog(world, Tr(dialogs), menu);
    BuildNameDialog(world, Tr(dialogs), menu);
}

} // namespace

// The builders are registered under their scene names here, not called. The names are turned into
// std::string for the registry.
void RegisterStartScenes() {
    Scenes::Register(std::string(SplashScene), BuildSplash);
    Scenes::Register(std::string(LoadingScene), BuildLoading);
    Scenes::Register(std::string(LoadingHubScene), BuildLoadingHub);
    Scenes::Register(std::string(StartMenuScene), BuildStartMenu);
}

} // namespace bg
