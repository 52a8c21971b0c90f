// The account package's panels: the tip and the exit panel, on the package's own layers.
#include "content/Registration.hpp"
#include "content/UiParts.hpp"
#include "platform/assets/Templates.hpp"
#include "platform/locale/Locale.hpp"
#include "platform/object/World.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/Panel.hpp"
#include "platform/ui/UiText.hpp"
#include "shell/kinto/Panels.hpp"

#include <string>

namespace bg {
namespace {

constexpr Color TipColor = Color::Hex(0x17202a).WithAlpha(0.92f);
constexpr Color BoardColor = Color::Hex(0x212f3d);
constexpr Color ShadeColor = Color::Hex(0x000000);
constexpr Color ButtonColor = Color::Hex(0x2874a6);
constexpr Color CloseColor = Color::Hex(0xa93226);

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
    SceneObject& body =
        MakeImage(world, "root", &root.GetTransform(), {Anchor::Center, {}, {620, 300}}, BoardColor).GetObject();
    MakeText(world, "title", &body.GetTransform(), {Anchor::Top, {0, -20}, {580, 50}}, Locale::Text("exit.title"), 30);
    auto button = [&](const char* name, const char* key, float x, Color color) {
        MakeButton(world, name, &body.GetTransform(), {Anchor::Bottom, {x, 30}, {170, 56}}, color, Locale::Text(key));
    };
    button("confirm", "exit.confirm", -190, ButtonColor);
    button("logout", "exit.logout", 0, ButtonColor);
    button("close", "dialog.close", 190, CloseColor);
}

} // namespace

void RegisterPackagePanels() {
    Templates::Register(PanelPaths::Tips, BuildTips);
    Templates::Register(PanelPaths::Exit, BuildExit);
}

} // namespace bg
