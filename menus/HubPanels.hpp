#pragma once

#include <functional>

namespace bg {

class SceneObject;
class SelectMapController;

/// The hub's contract with the screens that slide in over it (the shop, the talents): the hub builds an empty
/// panel for each, and a screen that registers these hooks fills it and opens it. Without hooks the panel stays
/// empty and the hub still opens and closes it.
struct HubPanelHooks {
    /// Fills the panel when the hub scene is built; `hub` is the hub, for the counters' blink and the tutorial.
    std::function<void(SceneObject& panel, SelectMapController& hub)> build;
    /// Runs as the panel slides in: opens its first page (for the shop, page 0).
    std::function<void(SceneObject& panel)> open;
    /// The shop's two tutorial hands, at the hub's tutorial steps of the shop's first and second visit. A shop
    /// that runs a tutorial moves the saved step on to TutorialStepReturnToMap, sets the sub-step SubStepBack and
    /// calls the hub's tutorialBack when it is done.
    std::function<void(SceneObject& panel)> tutorialFirst;
    std::function<void(SceneObject& panel)> tutorialSecond;
};

/// The shop's and the talents' hooks; set before the hub scene loads (at content registration).
HubPanelHooks& ShopPanelHooks();
HubPanelHooks& TalentPanelHooks();

} // namespace bg
