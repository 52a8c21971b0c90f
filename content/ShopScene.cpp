#include "content/Registration.hpp"

#include "menus/shop/ShopController.hpp"
#include "platform/assets/Scenes.hpp"
#include "platform/object/World.hpp"

namespace bg {

void RegisterShop() {
    Scenes::Register("shop", [](World& world) { OpenShop(world); });
}

} // namespace bg
