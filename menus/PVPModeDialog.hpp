#pragma once

#include "platform/object/Component.hpp"
#include "platform/object/SceneObject.hpp"

namespace bg {

class SelectMapController;

/// The arena's entry: a mode paid in coins and one paid in gems. A choice needs a name and the fee; it takes the
/// fee, records the mode for the arena and loads the arena scene, whose director then enters a match on the room
/// server the game was started with (--server).
class PVPModeDialog final : public Component {
public:
    Ref<SelectMapController> _selectMapController;
    Ref<SceneObject> _EnterName;

    /// What a choice did. NoServer: the game knows no room server to play on, and nothing is taken.
    enum class Entry { NeedsName, TooPoor, NoServer, Entered };

    Entry ChoiceModeCoin();
    Entry ChoiceModeGem();
    void CloseDialog();

private:
    Entry Choose(int mode);
};

} // namespace bg
