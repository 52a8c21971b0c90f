#include "content/Content.hpp"

#include "content/Registration.hpp"
#include "core/SceneNames.hpp"
#include "platform/render/SortingLayers.hpp"

namespace bg {

void RegisterContent() {
    Layers::Register();
    // Back to front: scenery, the world, the fighters, their effects, and the touch controls over everything.
    SortingLayers::Set({"Background", "Default", "Characters", "Effects", "Controls"});
    RegisterLevelFeedback();
    RegisterHitContent();
    RegisterSandbox();
    RegisterSoundPlayer();
    RegisterEnemies();
    RegisterEnemyProjectiles();
    RegisterWidgets();
    RegisterMenus();
    RegisterStartScenes();
    RegisterPackagePanels();
    RegisterHero();
    RegisterHeroStatusEffects();
    RegisterSpecials();
    RegisterPets();
    RegisterBullets();
    RegisterBossContent();
    RegisterSkillEffects();
    RegisterYard();
    RegisterShop();
    RegisterLevel();
    RegisterDefence();
    RegisterCoop();
    RegisterArena();
}

} // namespace bg
