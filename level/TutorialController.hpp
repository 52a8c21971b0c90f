#pragma once

#include "platform/object/Component.hpp"
#include "platform/object/SceneObject.hpp"
#include "platform/schedule/Routine.hpp"

#include <functional>
#include <vector>

namespace bg {

class Collider2D;
class Button;

/// The first-run tutorial's pointing hand. The screen that places it names itself as the hand's target: a tap on
/// the hand performs that screen's pointed control and moves the tutorial's counters on, by a table of steps on
/// (GameManager::Tutorial, GameManager::TutorialNoSave).
class TutorialController final : public Component {
public:
    Ref<SceneObject> _target;
    /// The hand's tap area: its button.
    Ref<Button> _box;

    /// A step that screens outside this table (the shop's pages) add: it runs and returns true when it matches
    /// the counters and the target, false otherwise. Tried after the built-in steps.
    using Step = std::function<bool(TutorialController& hand, SceneObject& target)>;
    static void AddStep(Step step);
    static void ClearAddedSteps();

    void Awake() override;
    /// The tap on the hand: the step of the counters, if any; a tap that matches none does nothing.
    void OnclickHandtutorial();
    /// A tap beside the hand: a ripple where the hand is, and nothing else.
    void OnClickWrongTut();
    /// Takes no tap for a short time: the level's buttons need a moment to act.
    Routine CloseBox();

private:
    static std::vector<Step>& Added();
};

} // namespace bg
