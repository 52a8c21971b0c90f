#include "content/Content.hpp"

#include "content/Registration.hpp"

namespace bg {

void RegisterContent() {
    RegisterSandbox();
    RegisterSoundPlayer();
    RegisterEnemies();
    RegisterWidgets();
}

} // namespace bg
