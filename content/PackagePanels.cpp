// The account package's panels: the tip and the exit panel, on the package's own layers.
#include "content/Registration.hpp"
#include "content/UiParts.hpp"
#include "core/GameTexts.hpp"
#include "platform/assets/Scenes.hpp"
#include "platform/assets/Templates.hpp"
#include "platform/locale/Locale.hpp"
#include "platform/object/World.hpp"
#include "platform/render/Camera.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/InputField.hpp"
#include "platform/ui/Panel.hpp"
#include "platform/ui/Toggle.hpp"
#include "platform/ui/UiText.hpp"
#include "shell/kinto/Panels.hpp"

#include <string>

namespace bg {
namespace {

// Builds the package's panels and its loading scene in code, as trees of named objects with
// colours, fixed positions and texts. RegisterPackagePanels hands each builder to the Templates or
// Scenes registry under a path; a panel builder later receives a root object, gives it a UiRect
// and hangs its children below it. Dialog builders go through DialogBody for the shared frame,
// except the exit panel, which lays out its own. The builders return nothing, so other code
// reaches the parts through the object names and nesting set here, and renaming or moving a child
// can break it. Apart from focusing input fields, no click behaviour is attached.
constexpr Color TipColor = Color::Hex(0x17202a).WithAlpha(0.92f);
// Also the colour of the terms and privacy buttons in BuildAccount, which therefore blend into the
// board and show only their captions.
constexpr Color BoardColor = Color::Hex(0x212f3d);
constexpr Color ShadeColor = Color::Hex(0x000000);
constexpr Color ButtonColor = Color::Hex(0x2874a6);
constexpr Color CloseColor = Color::Hex(0xa93226);

// The text starts empty and sits inside the 760 by 70 strip, so moving the strip moves the text
// with it.
void BuildTips(SceneObject& root) {
    World& world = root.GetWorld();
    root.AddComponent<UiRect>().Place(Anchor::Center, {}, {1280, 720});
    SceneObject& panel =
        MakeImage(world, "panel", &root.GetTransform(), {Anchor::Center, {0, -200}, {760, 70}}, TipColor).GetObject();
    MakeText(world, "text", &panel.GetTransform(), {Anchor::Center, {}, {740, 60}}, "", 24);
}

void BuildExit(SceneObject& root) {
    World& world = root.GetWorld();
    root.AddComponent<UiRect>().Place(Anchor::Center, {}, {1280, 720});
    root.AddComponent<Panel>();
    MakeImage(world, "bg", &root.GetTransform(), {Anchor::Center, {}, {1280, 720}}, ShadeColor);
    // This child is named "root" but is not the object passed in; title and buttons hang below it,
    // so a path to them goes through "root" first.
    SceneObject& body =
        MakeImage(world, "root", &root.GetTransform(), {Anchor::Center, {}, {620, 300}}, BoardColor).GetObject();
    MakeText(world, "title", &body.GetTransform(), {Anchor::Top, {0, -20}, {580, 50}}, Locale::Text("exit.title"), 30);
    // Captures by reference, which is fine because the lambda is only called before this function
    // returns. It covers the three buttons that share the bottom row and its size.
    auto button = [&](const char* name, const char* key, float x, Color color) {
        MakeButton(world, name, &body.GetTransform(), {Anchor::Bottom, {x, 30}, {170, 56}}, color, Locale::Text(key));
    };
    // The row is spaced by hand: at 170 wide and 200 apart, the buttons cover -285 to -115, -85 to
    // 85 and 115 to 285, leaving gaps of 30 and a margin of 25 on a 620 wide board. A longer
    // caption or a fourth button needs new numbers.
    button("confirm", "exit.confirm", -200, ButtonColor);
    button("logout", "exit.logout", 0, ButtonColor);
    button("close", "dialog.close", 200, CloseColor);
    MakeButton(world, "delete", &body.GetTransform(), {Anchor::Center, {0, 0}, {300, 50}}, CloseColor,
               Locale::Text("exit.delete"));
}

/// A dialog's dimmed background and body, with its title.
SceneObject& DialogBody(SceneObject& root, Vector2 size, const char* titleKey) {
    World& world = root.GetWorld();
    root.AddComponent<UiRect>().Place(Anchor::Center, {}, {1280, 720});
    root.AddComponent<Panel>();
    MakeImage(world, "bg", &root.GetTransform(), {Anchor::Center, {}, {1280, 720}}, ShadeColor);
    SceneObject& body =
        MakeImage(world, "root", &root.GetTransform(), {Anchor::Center, {}, size}, BoardColor).GetObject();
    // The title's width follows the board, 20 units in on either side: a 640 wide dialog gets a
    // 600 wide title. Its height and font size stay the same for every dialog.
    MakeText(world, "title", &body.GetTransform(), {Anchor::Top, {0, -20}, {size.x - 40, 50}}, Locale::Text(titleKey),
             30);
    return body;
}

void BuildDelAccount(SceneObject& root) {
    World& world = root.GetWorld();
    SceneObject& body = DialogBody(root, {640, 360}, "delete.title");
    // Plain text rather than an input field, and empty until other code fills it in.
    MakeText(world, "email", &body.GetTransform(), {Anchor::Center, {0, 70}, {600, 36}}, "", 22);
    Button& box = MakeButton(world, "password", &body.GetTransform(), {Anchor::Center, {0, 10}, {460, 52}},
                             Color::Hex(0x0b0f14), " ");
    auto& field = box.GetObject().AddComponent<InputField>();
    field.masked = true;
    // Takes the button's first child as the place where typed text appears. That child must exist
    // and carry a UiText, since both are dereferenced unchecked; putting another child in front of
    // the caption would break this.
    field.display = *box.GetObject().GetTransform().Children().front()->GetObject().GetComponent<UiText>();
    field.display->text.clear();
    // The handler holds a Ref instead of a plain reference and asks it again on every click, so a
    // click does nothing once Get yields null.
    box.onClick.Add([f = Ref<InputField>(field)] {
        if (InputField* live = f.Get()) live->Focus();
    });
    MakeButton(world, "delete", &body.GetTransform(), {Anchor::Bottom, {-130, 30}, {220, 56}}, CloseColor,
               Locale::Text("delete.confirm"));
    MakeButton(world, "cancel", &body.GetTransform(), {Anchor::Bottom, {130, 30}, {220, 56}}, ButtonColor,
               Locale::Text("language.confirm.no"));
}

void BuildRateUs(SceneObject& root) {
    World& world = root.GetWorld();
    SceneObject& body = DialogBody(root, {620, 300}, "rate.title");
    MakeText(world, "text", &body.GetTransform(), {Anchor::Center, {0, 20}, {580, 40}}, Locale::Text("rate.text"), 24);
    MakeButton(world, "rate", &body.GetTransform(), {Anchor::Bottom, {-130, 30}, {220, 56}}, ButtonColor,
               Locale::Text("rate.rate"));
    MakeButton(world, "close", &body.GetTransform(), {Anchor::Bottom, {130, 30}, {220, 56}}, CloseColor,
               Locale::Text("dialog.close"));
}

// Shared by the loading panel, the main panel and the loading scene's camera, so the screen keeps
// one colour while these take turns.
constexpr Color Backdrop = Color::Hex(0x0e1621);
constexpr Color BarBack = Color::Hex(0x1c2833);
constexpr Color BarFill = Color::Hex(0x48c9b0);
constexpr Color PlayColor = Color::Hex(0x239b56);

void BuildLoadingPanel(SceneObject& root) {
    World& world = root.GetWorld();
    root.AddComponent<UiRect>().Place(Anchor::Center, {}, {1280, 720});
    MakeImage(world, "bg", &root.GetTransform(), {Anchor::Center, {}, {1280, 720}}, Backdrop);
    MakeText(world, "title", &root.GetTransform(), {Anchor::Center, {0, 120}, {900, 90}}, Locale::Text("game.title"),
             72);
    SceneObject& panel =
        MakeScreenObject(world, "panel", &root.GetTransform(), {Anchor::Center, {0, -120}, {820, 120}});
    MakeText(world, "label", &panel.GetTransform(), {Anchor::Top, {0, 0}, {800, 40}}, Locale::Text("loading.text"), 26);
    MakeImage(world, "bar back", &panel.GetTransform(), {Anchor::Center, {}, {800, 28}}, BarBack);
    // Has the same rectangle as "bar back", so a full bar covers it exactly.
    Image& bar = MakeImage(world, "bar", &panel.GetTransform(), {Anchor::Center, {}, {800, 28}}, BarFill);
    bar.fillMethod = FillMethod::Horizontal;
    // Starts empty to agree with the "0%" text below. The two are separate objects with no link
    // between them, so whoever reports progress has to update both.
    bar.SetFillAmount(0);
    MakeText(world, "text", &panel.GetTransform(), {Anchor::Bottom, {0, 0}, {200, 36}}, "0%", 24);
}

void BuildMainPanel(SceneObject& root) {
    World& world = root.GetWorld();
    root.AddComponent<UiRect>().Place(Anchor::Center, {}, {1280, 720});
    MakeImage(world, "bg", &root.GetTransform(), {Anchor::Center, {}, {1280, 720}}, Backdrop);
    MakeText(world, "title", &root.GetTransform(), {Anchor::Center, {0, 120}, {900, 90}}, Locale::Text("game.title"),
             72);
    MakeButton(world, "head", &root.GetTransform(), {Anchor::TopLeft, {24, -20}, {64, 64}}, ButtonColor, "☺");
    // Starts at x 100, which is 12 units past the 64 wide head button that begins at 24.
    MakeText(world, "user", &root.GetTransform(), {Anchor::TopLeft, {100, -30}, {500, 44}}, "", 24,
             TextAnchor::MiddleLeft);
    MakeButton(world, "play", &root.GetTransform(), {Anchor::Center, {0, -120}, {320, 90}}, PlayColor,
               Locale::Text("start.play"));
}

void BuildUserHeadInfo(SceneObject& root) {
    World& world = root.GetWorld();
    // Unlike the other panels this root is not 1280 by 720 but a 620 by 80 strip in the top left
    // corner; y grows upwards, so -16 moves it down into the screen.
    root.AddComponent<UiRect>().Place(Anchor::TopLeft, {16, -16}, {620, 80});
    MakeImage(world, "bg", &root.GetTransform(), {Anchor::Center, {}, {620, 80}}, TipColor);
    MakeButton(world, "info head", &root.GetTransform(), {Anchor::Left, {8, 0}, {64, 64}}, ButtonColor, "\u263a");
    MakeText(world, "info user", &root.GetTransform(), {Anchor::Left, {84, 0}, {520, 44}}, "", 24,
             TextAnchor::MiddleLeft);
}

/// A field on the panel: a button that takes the focus, showing what is typed.
InputField& PanelField(World& world, Transform& parent, const char* name, Vector2 at, bool masked) {
    Button& box = MakeButton(world, name, &parent, {Anchor::Center, at, {460, 52}}, Color::Hex(0x0b0f14), " ");
    auto& field = box.GetObject().AddComponent<InputField>();
    field.masked = masked;
    // The caption made by MakeButton is reused as the field's display, then cleared so that the
    // blank passed as caption does not count as text. The button's first child must therefore be
    // its UiText.
    field.display = *box.GetObject().GetTransform().Children().front()->GetObject().GetComponent<UiText>();
    field.display->text.clear();
    box.onClick.Add([f = Ref<InputField>(field)] {
        if (InputField* live = f.Get()) live->Focus();
    });
    return field;
}

// Login and sign-up share one dialog: the email, password and agreement parts are common, and only
// the two groups near the bottom differ.
void BuildAccount(SceneObject& root) {
    World& world = root.GetWorld();
    SceneObject& body = DialogBody(root, {760, 600}, "login.title");
    Transform& b = body.GetTransform();
    MakeButton(world, "to login", &b, {Anchor::Top, {-120, -80}, {220, 48}}, ButtonColor, Locale::Text("login.submit"));
    MakeButton(world, "to sign up", &b, {Anchor::Top, {120, -80}, {220, 48}}, ButtonColor,
               Locale::Text("login.signup"));
    MakeText(world, "email label", &b, {Anchor::Center, {0, 150}, {460, 30}}, Locale::Text("login.email"), 22,
             TextAnchor::MiddleLeft);
    PanelField(world, b, "email", {0, 112}, false);
    MakeText(world, "password label", &b, {Anchor::Center, {0, 66}, {460, 30}}, Locale::Text("login.password"), 22,
             TextAnchor::MiddleLeft);
    PanelField(world, b, "password", {0, 28}, true);
    // The box covers x -267 to -233 and its label starts at -230, so the two read as one row.
    // Image and Toggle sit on the same object; the label is a separate sibling.
    SceneObject& agree = MakeScreenObject(world, "agree", &b, {Anchor::Center, {-250, -30}, {34, 34}});
    agree.AddComponent<Image>().SetColor(Color::Hex(0xecf0f1));
    agree.AddComponent<Toggle>();
    MakeText(world, "agree label", &b, {Anchor::Center, {20, -30}, {500, 34}}, Locale::Text("account.agree.label"), 18,
             TextAnchor::MiddleLeft);
    MakeButton(world, "terms", &b, {Anchor::Center, {-130, -75}, {240, 36}}, BoardColor, Locale::Text("account.terms"));
    MakeButton(world, "privacy", &b, {Anchor::Center, {130, -75}, {240, 36}}, BoardColor,
               Locale::Text("account.privacy"));
    MakeText(world, "logging in", &b, {Anchor::Center, {0, -115}, {660, 30}}, "", 20);
    // "login group" and "sign group" occupy the same rectangle and neither is hidden here, so code
    // that drives the panel must show one at a time. Each button is wrapped in a group so that it
    // can be switched as a whole.
    SceneObject& login = MakeScreenObject(world, "login group", &b, {Anchor::Center, {0, -165}, {300, 60}});
    MakeButton(world, "confirm", &login.GetTransform(), {Anchor::Center, {}, {300, 56}}, ButtonColor,
               Locale::Text("login.submit"))
        .SetControl("Confirm");
    SceneObject& sign = MakeScreenObject(world, "sign group", &b, {Anchor::Center, {0, -165}, {300, 60}});
    MakeButton(world, "sign up", &sign.GetTransform(), {Anchor::Center, {}, {300, 56}}, ButtonColor,
               Locale::Text("login.signup"))
        .SetControl("Confirm");
    MakeText(world, "address", &b, {Anchor::Bottom, {0, 48}, {700, 26}}, "", 16);
    MakeText(world, "contact", &b, {Anchor::Bottom, {0, 20}, {700, 26}}, "", 16);
    MakeButton(world, "close", &b, {Anchor::TopRight, {-12, -12}, {48, 48}}, CloseColor, "X");
}

/// The package's loading scene: its camera, and the component that opens the loading panel.
void BuildKintoLoading(World& world) {
    // Comes before the loading component is created, so the panel which that component opens is
    // built after the texts have been ensured.
    GameTexts::Ensure();
    world.CreateObject("camera").AddComponent<Camera>().backgroundColor = Backdrop;
    world.CreateObject("kinto loading").AddComponent<Kinto_Loading>();
}

} // namespace

// The builders are local to this file, so this call is the only way to reach them, and it has to
// run before a path is asked for. Only the functions are handed over; captions are looked up when
// a builder runs, not here. KintoLoadingScene goes to Scenes because its builder takes a whole
// World instead of a root object.
void RegisterPackagePanels() {
    Templates::Register(PanelPaths::Loading, BuildLoadingPanel);
    Templates::Register(PanelPaths::Main, BuildMainPanel);
    Templates::Register(PanelPaths::Account, BuildAccount);
    Templates::Register(PanelPaths::UserHeadInfo, BuildUserHeadInfo);
    Scenes::Register(KintoLoadingScene, BuildKintoLoading);
    Templates::Register(PanelPaths::Tips, BuildTips);
    Templates::Register(PanelPaths::Exit, BuildExit);
    Templates::Register(PanelPaths::DelAccount, BuildDelAccount);
    Templates::Register(PanelPaths::RateUs, BuildRateUs);
}

} // namespace bg
