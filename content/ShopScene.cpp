#include "content/Registration.hpp"

#include "content/UiParts.hpp"
#include "core/GameTexts.hpp"
#include "core/SaveGameController.hpp"
#include "level/LevelTuning.hpp"
#include "menus/HubPanels.hpp"
#include "menus/shop/ShopController.hpp"
#include "menus/shop/ShopLook.hpp"
#include "menus/shop/SkillTreeController.hpp"
#include "platform/assets/Scenes.hpp"
#include "platform/locale/Locale.hpp"
#include "platform/object/SceneObject.hpp"
#include "platform/object/World.hpp"
#include "platform/ui/Button.hpp"

#include <string>

namespace bg {

namespace {

constexpr std::string_view ShopScene = "shop";
constexpr std::string_view TalentsScene = "talents";

/// The shop and the talents are screens of their own: the hub's buttons open them, and their Back button saves
/// what was equipped there and goes home. Opened on their own (no hub in the game), they have no way back.
void AddBackToHub(World& world) {
    if (!Scenes::Exists(LevelTuning::MenuScene)) return;
    Button& back = MakeButton(world, "back", nullptr, {Anchor::BottomRight, {-24, 12}, {150, 56}}, ShopLook::ButtonAlt,
                              Locale::Text("hub.back"));
    back.onClick.Add([&world] {
        ShopLook::SoundButton();
        SaveGameController::SaveAllGame();
        world.LoadScene(std::string(LevelTuning::MenuScene));
    });
}

void OpenFromHub(HubPanelHooks& hooks, std::string_view scene) {
    hooks.open = [scene](SceneObject& panel) { panel.GetWorld().LoadScene(std::string(scene)); };
}

} // namespace

void RegisterShop() {
    Scenes::Register(std::string(ShopScene), [](World& world) {
        GameTexts::Ensure();
        OpenShop(world);
        AddBackToHub(world);
    });
    Scenes::Register(std::string(TalentsScene), [](World& world) {
        GameTexts::Ensure();
        OpenTalents(world);
        AddBackToHub(world);
    });
    OpenFromHub(ShopPanelHooks(), ShopScene);
    OpenFromHub(TalentPanelHooks(), TalentsScene);
}

} // namespace bg
