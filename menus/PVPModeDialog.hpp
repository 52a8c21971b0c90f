#pragma once

#include "platform/object/Component.hpp"
#include "platform/object/SceneObject.hpp"

namespace bg {

class SelectMapController;

/// The arena's entry: a mode paid in coins and one paid in gems. A choice needs a name and the fee; it takes the
/// fee, records the mode for the arena and loads the arena scene.
class PVPModeDialog final : public Component {
public:
    Ref<SelectMapController> _selectMapController;
    Ref<SceneObject> _EnterName;

    enum class Entry { NeedsName, TooPoor, Entered };

    Entry ChoiceModeCoin();
    Entry ChoiceModeGem();
    void CloseDialog();

private:
    Entry Choose(int mode);
};

} // namespace bg
