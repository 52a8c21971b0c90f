// The missions dialog and its rows: progress, claims once per tier (or once a day), and the red dots.
#include "menus/SystemMissionController.hpp"

#include "core/AudioController.hpp"
#include "core/GameCounts.hpp"
#include "core/GameManager.hpp"
#include "core/GameTexts.hpp"
#include "core/SaveGameController.hpp"
#include "menus/BoardDialog.hpp"
#include "menus/MenuText.hpp"
#include "menus/MenuTuning.hpp"
#include "platform/locale/Locale.hpp"
#include "platform/object/World.hpp"
#include "platform/tween/Tween.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/UiText.hpp"

#include <algorithm>
#include <string>

namespace bg {

using namespace MenuTuning;

namespace {

constexpr Color TabSelected = Color::Hex(0xf1c40f);
constexpr Color TabNormal = Color::Hex(0x566573);
constexpr Color NotReady = Color::Hex(0x566573);
constexpr Color ClaimColor = Color::Hex(0x28b463);
constexpr Color DoneColor = Color::Hex(0x1c2833);
constexpr Color CoinColor = Color::Hex(0xf4d03f);
constexpr Color GemColor = Color::Hex(0x5dade2);

void ButtonSound() {
    if (AudioController* player = AudioController::Instance()) player->SoundButtonAll();
}

// Reads a saved list that may be shorter than the mission tables: an index outside it counts as 0,
// so a missing entry means no progress and nothing claimed.
int Slot(const std::vector<int>& values, int index) {
    return index >= 0 && static_cast<std::size_t>(index) < values.size() ? values[static_cast<std::size_t>(index)] : 0;
}

// The writable counterpart of Slot. It gives null where Slot gives 0, and the list is not grown.
// The pointer holds only until the vector is resized.
int* SlotRef(std::vector<int>& values, int index) {
    return index >= 0 && static_cast<std::size_t>(index) < values.size() ? &values[static_cast<std::size_t>(index)]
                                                                         : nullptr;
}

void SetText(const Ref<UiText>& text, const std::string& value) {
    if (UiText* t = text.Get()) t->text = value;
}

/// The claim button's look and whether it takes a tap.
void SetClaim(const Ref<SceneObject>& button, MissionState state) {
    SceneObject* object = button.Get();
    if (!object) return;
    if (auto* b = object->GetComponent<Button>()) b->SetInteractable(state == MissionState::Claimable);
    if (auto* image = object->GetComponent<Image>())
        image->SetColor(state == MissionState::Claimable ? ClaimColor
                        : state == MissionState::Done    ? DoneColor
                                                         : NotReady);
    // Every direct child with a UiText gets the caption, so a second label under the button would
    // be overwritten too.
    for (Transform* child : object->GetTransform().Children()) {
        if (auto* label = child->GetObject().GetComponent<UiText>())
            label->text = Locale::Text(state == MissionState::Claimable ? "mission.claim"
                                       : state == MissionState::Done    ? "mission.done"
                                                                        : "mission.notyet");
    }
}

void SetBar(const Ref<Image>& bar, float share) {
    if (Image* image = bar.Get()) image->SetFillAmount(share);
}

void SetIcon(const Ref<Image>& icon, bool shown, bool gems) {
    Image* image = icon.Get();
    if (!image) return;
    image->GetObject().SetActive(shown);
    image->SetColor(gems ? GemColor : CoinColor);
    image->sprite = gems ? "icon_gem" : "icon_coin";
}

} // namespace

// --- the dialog -----------------------------------------------------------------------------------------------------

void SystemMissionController::Start() {
    BoardDialog::Open(board.Get());
}

void SystemMissionController::Update() {
    // The dots are worked out again each frame from the saved counts, so a claim or new progress
    // shows without the rows telling the dialog.
    ShowPointRed();
}

bool SystemMissionController::TieredWaiting() {
    // Goes through the mission types, not the rows on screen, so a reward is found even if its row
    // is hidden or absent. The first claimable one ends the search.
    for (int t = 0; t < MissionTypeCount; ++t) {
        if (BonusMissionController::State(t) == MissionState::Claimable) return true;
    }
    return false;
}

bool SystemMissionController::DailyWaiting() {
    for (int d = 0; d < DailyShownCount; ++d) {
        if (BonusMissionDailyController::State(d) == MissionState::Claimable) return true;
    }
    return false;
}

void SystemMissionController::ShowPointRed() {
    if (SceneObject* dot = pointRed.Get()) dot->SetActive(TieredWaiting());
    if (SceneObject* dot = pointRed1.Get()) dot->SetActive(DailyWaiting());
}

void SystemMissionController::OnclickBtnAll(int tab) {
    ButtonSound();
    // The loop ends with the shorter list, so a button without a panel is left alone. A tab number
    // matching no pair hides the panels it reaches and leaves their buttons tappable.
    for (std::size_t i = 0; i < btnAll.size() && i < systemShopAll.size(); ++i) {
        const bool selected = static_cast<int>(i) == tab;
        if (SceneObject* button = btnAll[i].Get()) {
            if (auto* image = button->GetComponent<Image>()) image->SetColor(selected ? TabSelected : TabNormal);
            if (auto* b = button->GetComponent<Button>()) b->SetInteractable(!selected);
        }
        if (SceneObject* panel = systemShopAll[i].Get()) panel->SetActive(selected);
    }
}

void SystemMissionController::OnclickClose() {
    ButtonSound();
    // Saving comes after this check, so a close that BeginClose turns down writes nothing.
    if (!BoardDialog::BeginClose(btnclose.Get())) return;
    // The claims made here go to disk with the dialog's close.
    SaveGameController::SaveAllGame();
    BoardDialog::ShrinkAndDelete(*this, board.Get());
}

void SystemMissionController::Delete() {
    Destroy(GetObject());
}

// --- a tiered row ---------------------------------------------------------------------------------------------------

MissionState BonusMissionController::State(int type) {
    if (type < 0 || type >= MissionTypeCount) return MissionState::Done;
    // The receive list holds how many tiers were claimed, which is also the zero-based index of
    // the tier now open: 0 means none claimed and tier 0 in play.
    const int tier = Slot(GameManager::receive, type);
    // A saved tier count past the table (or below it) reads as every tier claimed: nothing reads past the row.
    if (tier < 0 || tier >= MissionTierCount) return MissionState::Done;
    const int target = Max[static_cast<std::size_t>(type)][static_cast<std::size_t>(tier)];
    // Progress is compared whole and is not used up by a claim. With targets of 10 and 30 and a
    // progress of 35, tier 0 is claimable, and right after its claim tier 1 is too.
    return Slot(GameManager::progressMission, type) >= target ? MissionState::Claimable : MissionState::InProgress;
}

bool BonusMissionController::PaysGems(int type, int tier) {
    // Two mission types pay gems at each tier; the others change from coins to gems once the tier
    // index reaches MissionCurrencyTier.
    return type == GemMissionTypeA || type == GemMissionTypeB || tier >= MissionCurrencyTier;
}

float BonusMissionController::Fraction(int progress, int target) {
    // A target of zero or less counts as reached, which also keeps the line below from dividing by
    // zero. Otherwise 3 of 4 gives 0.75, and 5 of 4 is cut to 1.
    if (target <= 0) return 1;
    return std::clamp(static_cast<float>(progress) / static_cast<float>(target), 0.0f, 1.0f);
}

void BonusMissionController::OnEnable() {
    // Rows redraw when enabled and after their own claim, not each frame, so progress made while a
    // row is on screen appears at its next redraw.
    SetTextAndSprite();
}

void BonusMissionController::SetTextAndSprite() {
    const int t = typeOfMission;
    if (t < 0 || t >= MissionTypeCount) return;
    const auto& targets = Max[static_cast<std::size_t>(t)];
    const int last = targets.back();
    const MissionState state = State(t);
    SetClaim(buttonReceive, state);
    // Done is handled before the tier is read below, because a finished row's tier equals
    // MissionTierCount or lies outside the table and would index past the targets and rewards.
    if (state == MissionState::Done) {
        SetIcon(SpriteGemAndCoin, false, false);
        SetBar(clip, 1);
        SetText(texhMeshprogressMission, std::to_string(last));
        SetText(texhMeshMax, Prefixed("/", std::to_string(last)));
        SetText(texhMeshnameMission,
                GameTexts::Filled("mission.alldone", {Locale::Text(MissionNames[static_cast<std::size_t>(t)])}));
        return;
    }
    const int n = Slot(GameManager::receive, t);
    const int target = targets[static_cast<std::size_t>(n)];
    const int progress = Slot(GameManager::progressMission, t);
    SetIcon(SpriteGemAndCoin, true, PaysGems(t, n));
    SetBar(clip, state == MissionState::Claimable ? 1.0f : Fraction(progress, target));
    SetText(texhMeshnameMission,
            GameTexts::Filled("mission.tier", {Locale::Text(MissionNames[static_cast<std::size_t>(t)]),
                                               std::to_string(n + 1), std::to_string(MissionTierCount)}));
    SetText(texhMeshCoin, std::to_string(TierReward[static_cast<std::size_t>(t)][static_cast<std::size_t>(n)]));
    // The number is capped at the last tier's target, not the current one, so with targets of 10
    // and 50 a progress of 25 reads 25/10 on tier 0.
    SetText(texhMeshprogressMission, std::to_string(std::min(progress, last)));
    SetText(texhMeshMax, Prefixed("/", std::to_string(target)));
}

void BonusMissionController::OnclickReceive() {
    const int t = typeOfMission;
    // The button only takes a tap when claimable; a script's call is checked all the same.
    if (State(t) != MissionState::Claimable) return;
    ButtonSound();
    // A saved list too short for this type makes SlotRef null; the claim then stops before paying,
    // as the tier could not be recorded.
    int* tier = SlotRef(GameManager::receive, t);
    if (!tier) return;
    // Reward and currency both depend on the tier being claimed, so they are read before the count
    // goes up. Claiming tier 0 pays entry 0 and leaves 1, the next tier's index; one call claims
    // one tier.
    const int reward = TierReward[static_cast<std::size_t>(t)][static_cast<std::size_t>(*tier)];
    RaiseCount(PaysGems(t, *tier) ? GameManager::totalGem : GameManager::totalCoin, reward);
    ++*tier;
    SetTextAndSprite();
}

// --- a daily row ----------------------------------------------------------------------------------------------------

MissionState BonusMissionDailyController::State(int daily) {
    if (daily < 0 || daily >= DailyShownCount) return MissionState::Done;
    // A daily mission has a single reward, so any value but 0 means it was claimed.
    if (Slot(GameManager::receiveDaily, daily) != 0) return MissionState::Done;
    return Slot(GameManager::progressMissionDaily, daily) >= MaxDaily[static_cast<std::size_t>(daily)]
               ? MissionState::Claimable
               : MissionState::InProgress;
}

void BonusMissionDailyController::OnEnable() {
    SetTextAndSprite();
}

void BonusMissionDailyController::SetTextAndSprite() {
    const int d = typeOfMission;
    if (d < 0 || d >= DailyShownCount) return;
    const int target = MaxDaily[static_cast<std::size_t>(d)];
    SetText(texhMeshnameMission, Locale::Text(DailyNames[static_cast<std::size_t>(d)]));
    const MissionState state = State(d);
    SetClaim(buttonReceive, state);
    SetText(texhMeshMax, Prefixed("/", std::to_string(target)));
    if (state == MissionState::Done) {
        SetIcon(SpriteGemAndCoin, false, true);
        SetBar(clip, 1);
        SetText(texhMeshprogressMission, std::to_string(target));
        return;
    }
    // Daily rewards are paid in gems in OnclickReceive, so the icon takes no currency test.
    SetIcon(SpriteGemAndCoin, true, true);
    SetText(texhMeshCoin, std::to_string(DailyReward[static_cast<std::size_t>(d)]));
    const int progress = Slot(GameManager::progressMissionDaily, d);
    if (state == MissionState::InProgress) {
        SetBar(clip, BonusMissionController::Fraction(progress, target));
        SetText(texhMeshprogressMission, std::to_string(progress));
    } else {
        // Here the number is capped at the target, unlike a tiered row: 7 of 5 reads 5/5.
        SetBar(clip, 1);
        SetText(texhMeshprogressMission, std::to_string(target));
    }
}

void BonusMissionDailyController::OnclickReceive() {
    const int d = typeOfMission;
    if (State(d) != MissionState::Claimable) return;
    ButtonSound();
    RaiseCount(GameManager::totalGem, DailyReward[static_cast<std::size_t>(d)]);
    if (int* claimed = SlotRef(GameManager::receiveDaily, d)) ++*claimed;
    SetTextAndSprite();
}

} // namespace bg
