#include "content/Registration.hpp"

#include "menus/shop/ShopController.hpp"
#include "menus/shop/SkillTreeController.hpp"
#include "platform/assets/Scenes.hpp"
#include "platform/object/World.hpp"

namespace bg {

void RegisterShop() {
    Scenes::Register("shop", [](World& world) { OpenShop(world); });
    Scenes::Register("talents", [](World& world) { OpenTalents(world); });
}

} // namespace bg
