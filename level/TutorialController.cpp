// The first-play tutorial's script: which control a tap on the hand performs, step by step, from the hub's first
// map to the first level's skill, and from the shop back to the map.
#include "level/TutorialController.hpp"

#include "core/GameManager.hpp"
#include "hero/HeroTuning.hpp"
#include "hero/PlayerController.hpp"
#include "menus/MenuTuning.hpp"
#include "menus/SelectMapController.hpp"
#include "menus/StageSelection.hpp"
#include "platform/object/World.hpp"
#include "platform/render/SpriteRenderer.hpp"
#include "platform/tween/Tween.hpp"
#include "platform/ui/Button.hpp"

namespace bg {

using namespace MenuTuning;

namespace {
constexpr float RippleScale = 2.5f;
constexpr float RippleSeconds = 0.35f;
constexpr Color RippleColor{1, 1, 1, 0.5f};
} // namespace

std::vector<TutorialController::Step>& TutorialController::Added() {
    static std::vector<Step> steps;
    return steps;
}

void TutorialController::AddStep(Step step) {
    Added().push_back(std::move(step));
}

void TutorialController::ClearAddedSteps() {
    Added().clear();
}

void TutorialController::Awake() {
    if (auto* button = GetObject().GetComponent<Button>()) {
        _box = button;
        button->onClick.Add(*this, &TutorialController::OnclickHandtutorial);
    }
}

void TutorialController::OnclickHandtutorial() {
    SceneObject* target = _target.Get();
    if (!target) return;
    int& step = GameManager::Tutorial;
    int& sub = GameManager::TutorialNoSave;
    // The hub: the first map, the shop, the back button.
    if (auto* hub = target->GetComponent<SelectMapController>()) {
        if (step == TutorialStepFirstLevel && sub == SubStepMap) {
            sub = SubStepStage;
            hub->OnclickMap1();
        } else if (step == TutorialStepShop || step == TutorialStepShopSecond) {
            ++sub;
            hub->OnclickShop();
        } else if (step == TutorialStepReturnToMap && sub == SubStepBack) {
            hub->OnclickBack();
        } else if (step == TutorialStepReturnToMap) {
            ++sub;
            hub->OnclickMap1();
        }
        return;
    }
    // A stage button of the map window: the button itself moves the counters on (it does so when tapped too).
    if (auto* stage = target->GetComponent<StageController>()) {
        if (step == TutorialStepFirstLevel || step == TutorialStepReturnToMap) stage->OnclickMyself();
        return;
    }
    // The first level's buttons: the attack, the gun (twice: its first shot sets the gun step), the first skill.
    if (auto* hero = target->GetComponent<PlayerController>()) {
        if (step == TutorialStepFirstLevel && sub == SubStepAttack) {
            sub = SubStepGun;
            hero->OnclickAttack();
        } else if (step == TutorialStepFirstLevel && sub == HeroTuning::tutorialGunStep) {
            // The hand moves on to the skill as the gun fires at the gun step; then the saved step moves on.
            hero->OnclickGun();
            ++step;
            StartRoutine(CloseBox());
        } else if (step == TutorialStepFirstLevel) {
            hero->OnclickGun();
            StartRoutine(CloseBox());
        } else if (step == TutorialStepFirstLevel + 1) {
            hero->OnclickSkill1();
        }
        return;
    }
    for (const Step& added : Added()) {
        if (added(*this, *target)) return;
    }
}

Routine TutorialController::CloseBox() {
    Button* box = _box.Get();
    if (box) box->SetInteractable(false);
    co_await Wait(CloseBoxSeconds);
    if (Button* again = _box.Get()) again->SetInteractable(true);
}

void TutorialController::OnClickWrongTut() {
    SceneObject& ripple = GetWorld().CreateObject("tutorial ripple");
    ripple.GetTransform().SetPosition(GetTransform().Position());
    auto& sprite = ripple.AddComponent<SpriteRenderer>();
    sprite.shape = Shape::Circle;
    sprite.size = {0.6f, 0.6f};
    sprite.SetColor(RippleColor);
    sprite.SetSortingLayer("Controls");
    Tweens::Scale(ripple.GetTransform(), {RippleScale, RippleScale, 1}, RippleSeconds)
        .OnComplete([r = Ref<SceneObject>(ripple)] {
            if (SceneObject* object = r.Get()) Destroy(*object);
        });
}

} // namespace bg
