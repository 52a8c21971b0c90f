#include "content/Content.hpp"

#include "content/Registration.hpp"

namespace bg {

void RegisterContent() {
    RegisterLevelFeedback();
    RegisterSandbox();
    RegisterSoundPlayer();
    RegisterWidgets();
}

} // namespace bg
