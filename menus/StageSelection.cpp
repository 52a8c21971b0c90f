// Stage selection: the map buttons on the hub, the map windows and their stage buttons.
#include "menus/StageSelection.hpp"

#include "core/AudioController.hpp"
#include "core/GameManager.hpp"
#include "level/LevelTuning.hpp"
#include "level/TutorialController.hpp"
#include "menus/BoardDialog.hpp"
#include "menus/MenuText.hpp"
#include "menus/MenuTuning.hpp"
#include "menus/SelectMapController.hpp"
#include "platform/assets/Templates.hpp"
#include "platform/locale/Locale.hpp"
#include "platform/object/World.hpp"
#include "platform/tween/Tween.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/UiText.hpp"

#include <string>

namespace bg {

using namespace MenuTuning;

// Keys for Locale::Text, not the titles themselves; the window translates its own when it starts.
// The array is indexed by the zero-based map number, so the order here is the order of the maps.
const char* const MapNames[] = {"map.1", "map.2",  "map.3",  "map.4",  "map.5",  "map.6",  "map.7", "map.8",
                                "map.9", "map.10", "map.11", "map.12", "map.13", "map.14", "map.15"};
// WindowStageController::Start checks its index against MapCount, not against the array, so the
// two sizes must stay equal for that check to protect the lookup.
static_assert(std::size(MapNames) == MapCount);

namespace {

constexpr Color LockedColor = Color::Hex(0x4d5656);
constexpr Color OpenMapColor = Color::Hex(0x2e86c1);
constexpr Color OpenStageColor = Color::Hex(0x28b463);
/// The stage grid in the window's board, in pixels from its middle.
constexpr float GridX0 = -360;
// Column c sits at -360 + c * 180, so column 0 is at -360 and column 2 is at the middle, 0.
constexpr float GridDX = 180;
constexpr float GridY1 = 50;
constexpr float GridY2 = -110;
/// Where the hand sits on a stage button.
constexpr Vector3 StageHandOffset{30, -30, 0};

// Without an audio controller a tap is silent, but the handlers that call this still go on.
void ButtonSound() {
    if (AudioController* player = AudioController::Instance()) player->SoundButtonAll();
}

/// A button's tap area and its look: open or locked.
void SetOpen(SceneObject& object, bool open, Color openColor) {
    if (auto* button = object.GetComponent<Button>()) button->SetInteractable(open);
    if (auto* image = object.GetComponent<Image>()) image->SetColor(open ? openColor : LockedColor);
}

} // namespace

// Both arguments count from zero and the result is on the same scale as GameManager::key_stage, so
// the two can be compared directly. Map 0 gives the stage index itself; map 1, stage 0 gives
// StagesPerMap. Labels and object names add 1 for the player.
int StageController::GlobalStage(int map, int stage) {
    return map * StagesPerMap + stage;
}

// --- the map buttons ------------------------------------------------------------------------------------------------

void MapController::Start() {
    const int first = idMap * StagesPerMap;
    // Reaching the map's first stage is enough: with key_stage equal to `first` the map is open
    // and its count is 0.
    const bool open = GameManager::key_stage >= first;
    SetOpen(GetObject(), open, OpenMapColor);
    if (SceneObject* planet = Planet.Get()) planet->SetActive(open);
    // Cleared means that key_stage has reached the first stage of the next map, so the last stage
    // of this one is behind the player.
    const bool cleared = GameManager::key_stage >= first + StagesPerMap;
    if (SceneObject* boss = stBoss.Get()) boss->SetActive(open && cleared);
    if (!open) return;
    if (UiText* label = textMeshStage.Get()) {
        if (cleared) {
            label->text = Locale::Text(ClearedWord);
        } else {
            // The stages before key_stage are the cleared ones, so the difference is the count:
            // key_stage at first + 3 shows 3 before the suffix. In this branch it stays between 0
            // and StagesPerMap - 1.
            label->text = std::to_string(GameManager::key_stage - first);
            label->text += ClearedSuffix;
        }
    }
}

void MapController::OnclickMap() {
    ButtonSound();
    if (SelectMapController* hub = selectMap.Get()) hub->ShowWindowStage(idMap);
}

// --- the map window -------------------------------------------------------------------------------------------------

void WindowStageController::Start() {
    BoardDialog::Open(board.Get());
    InstanceStage();
    if (UiText* title = textMeshtitle.Get())
        title->text = idWindow >= 0 && idWindow < MapCount ? Locale::Text(MapNames[idWindow]) : "";
}

void WindowStageController::InstanceStage() {
    SceneObject* panel = board.Get();
    if (!panel || !Templates::Exists(StageButtonTemplate)) return;
    for (int i = 0; i < StagesPerMap; ++i) {
        SceneObject& button = Instantiate(StageButtonTemplate, {}, 0, &panel->GetTransform());
        // StageController::Start works out the label, the lock and the tutorial hand from these
        // two numbers, so they must be set before it runs.
        if (auto* stage = button.GetComponent<StageController>()) {
            stage->idStage = i;
            stage->idMap = idWindow;
        }
        // Named by its global number, so that a script or a test finds the one it means.
        button.SetName(Prefixed("stage ", std::to_string(StageController::GlobalStage(idWindow, i) + 1)));
        // The second row starts again at the left column: i equal to StagesPerRow gives column 0,
        // at x -360 and y -110.
        const bool firstRow = i < StagesPerRow;
        const float x = GridX0 + static_cast<float>(firstRow ? i : i - StagesPerRow) * GridDX;
        button.GetTransform().SetLocalPosition({x, firstRow ? GridY1 : GridY2, 0});
        button.GetTransform().SetLocalScale({1, 1, 1});
    }
}

void WindowStageController::OnclickClose() {
    ButtonSound();
    // When BeginClose answers false the tap ends here, and no shrinking is started for it.
    if (!BoardDialog::BeginClose(btnclose.Get())) return;
    BoardDialog::ShrinkAndDelete(*this, board.Get());
}

void WindowStageController::Delete() {
    Destroy(GetObject());
}

// --- the stage buttons ----------------------------------------------------------------------------------------------

void StageController::Start() {
    if (UiText* label = textMeshStage.Get()) label->text = std::to_string(idStage + 1);
    const int stage = GlobalStage(idMap, idStage);
    // The comparison is strict because key_stage is itself the next stage to play. With key_stage
    // 7, global stages 0 to 7 are open and 8 is locked.
    const bool locked = GameManager::key_stage < stage;
    if (SceneObject* lock = LockStage.Get()) lock->SetActive(locked);
    SetOpen(GetObject(), !locked, OpenStageColor);
    // Only the furthest open stage can get the hand, so one button at most in a window shows it;
    // stages cleared earlier stay tappable without it.
    const bool current = stage == GameManager::key_stage;
    if (current &&
        (GameManager::Tutorial == TutorialStepFirstLevel || GameManager::Tutorial == TutorialStepReturnToMap))
        tutorial1();
}

void StageController::OnclickMyself() {
    ButtonSound();
    // The tutorial's stage, whether its hand or the button itself is tapped: the first level's steps begin at
    // the attack button; the way back to the map ends the tutorial.
    if (GameManager::Tutorial == TutorialStepFirstLevel) {
        GameManager::TutorialNoSave = SubStepAttack;
    } else if (GameManager::Tutorial == TutorialStepReturnToMap) {
        GameManager::Tutorial = TutorialEndStep;
    }
    // The global number is stored before the level scene is requested, as map and button numbers
    // belong to this window only.
    GameManager::stage = GlobalStage(idMap, idStage);
    GetWorld().LoadScene(std::string(LevelTuning::LevelScene));
}

// The hand is a child of this button, so its offset is measured from the button, and its
// controller gets the button as target. Without the template no hand appears and the stage can
// still be tapped.
void StageController::tutorial1() {
    if (!Templates::Exists(MenuHandTemplate)) return;
    SceneObject& hand = Instantiate(MenuHandTemplate, {}, 0, &GetTransform());
    tu = hand;
    hand.GetTransform().SetLocalPosition(StageHandOffset);
    hand.GetTransform().SetLocalScale({1, 1, 1});
    if (auto* controller = hand.GetComponent<TutorialController>()) controller->_target = GetObject();
}

} // namespace bg
