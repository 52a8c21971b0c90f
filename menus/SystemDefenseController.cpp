/*
 * Fills the defence board's wave buttons from the player's progress, switches its two tabs and
 * starts an offline stage. Start locks or opens the buttons once, by GameManager::key_waveDefense;
 * a tapped wave then reaches the next scene through GameManager's static fields, written before
 * the scene loads. Tab 0 opens freely, while tab 1 needs the online gate to answer Open and a
 * non-empty user name. The close goes through BoardDialog in two steps, and Delete destroys the
 * dialog's own object.
 */
#include "menus/SystemDefenseController.hpp"

#include "core/AudioController.hpp"
#include "core/GameManager.hpp"
#include "core/IndexController.hpp"
#include "level/DefenceTuning.hpp"
#include "menus/ArenaGate.hpp"
#include "menus/BoardDialog.hpp"
#include "menus/MenuTuning.hpp"
#include "menus/Notice.hpp"
#include "menus/SelectMapController.hpp"
#include "platform/object/World.hpp"
#include "platform/tween/Tween.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/Image.hpp"

#include <array>
#include <cstddef>

namespace bg {

using namespace MenuTuning;

namespace {
constexpr Color TabSelected = Color::Hex(0xf1c40f);
constexpr Color TabNormal = Color::Hex(0x566573);
constexpr Color WaveOpen = Color::Hex(0x2e86c1);
constexpr Color WaveLocked = Color::Hex(0x4d5656);

/// What a refused entry says, in the order of ArenaRefusal: open (nothing), closed, no configuration, a
/// configuration without a version, another version, too low a level.
constexpr std::array<NoticeText, RefusalCount> OnlineRefusals{{
    {},
    {{"Phòng thủ trực tuyến", "Online defence"},
     {"Chế độ trực tuyến đang đóng.", "Online play is closed now. Try again later."}},
    {{"Phòng thủ trực tuyến", "Online defence"},
     {"Chưa tải được cấu hình.", "The online settings have not arrived yet."}},
    {{"Phòng thủ trực tuyến", "Online defence"},
     {"Cấu hình không có phiên bản.", "The online settings name no version."}},
    {{"Phòng thủ trực tuyến", "Online defence"},
     {"Hãy cập nhật trò chơi.", "This version of the game cannot play online."}},
    {{"Phòng thủ trực tuyến", "Online defence"}, {"Cần cấp 10.", "Online defence opens at hero level 10."}},
}};

void ButtonSound() {
    if (AudioController* player = AudioController::Instance()) player->SoundButtonAll();
}
} // namespace

void SystemDefenseController::Start() {
    BoardDialog::Open(board.Get());
    SetWaveDefense();
}

void SystemDefenseController::SetWaveDefense() {
    for (std::size_t i = 0; i < waveDefense.size(); ++i) {
        SceneObject* button = waveDefense[i].Get();
        if (!button) continue;
        // The bound is inclusive: the value is the furthest stage that may be played, so 0 opens
        // just the first button and 2 opens buttons 0, 1 and 2.
        const bool open = static_cast<int>(i) <= GameManager::key_waveDefense;
        if (auto* b = button->GetComponent<Button>()) b->SetInteractable(open);
        if (auto* image = button->GetComponent<Image>()) image->SetColor(open ? WaveOpen : WaveLocked);
    }
}

void SystemDefenseController::OnclickWave(SceneObject& button) {
    const auto* index = button.GetComponent<IndexController>();
    // The stage number comes from the button's own IndexController, not from its place in
    // waveDefense; without one, or with an index outside 0 to StageCount - 1, the tap changes
    // nothing.
    if (!index || index->index < 0 || index->index >= DefenceTuning::StageCount) return;
    // These flags are static and outlive the scene, so an arena flag left from earlier play has to
    // be cleared before the load.
    GameManager::isArena = false;
    GameManager::stageDefense = index->index;
    GameManager::isDefense = true;
    GetWorld().LoadScene(std::string(DefenceTuning::DefenceScene));
}

void SystemDefenseController::SelectTab(int tab) {
    for (std::size_t i = 0; i < btnAll.size() && i < systemShopAll.size(); ++i) {
        const bool selected = static_cast<int>(i) == tab;
        if (SceneObject* button = btnAll[i].Get()) {
            if (auto* image = button->GetComponent<Image>()) image->SetColor(selected ? TabSelected : TabNormal);
            if (auto* b = button->GetComponent<Button>()) b->SetInteractable(!selected);
        }
        if (SceneObject* panel = systemShopAll[i].Get()) panel->SetActive(selected);
    }
}

void SystemDefenseController::OnclickBtnAll(int tab) {
    ButtonSound();
    if (tab == 0) {
        SelectTab(0);
        return;
    }
    // The gate is asked on each tap, so settings that arrive while the dialog is open count from
    // the next tap on.
    const ArenaRefusal refusal = CheckOnlineDefenceGate(
        SelectMapController::isOpenArena, SelectMapController::versionName, AppVersion, GameManager::levelPlayer);
    if (refusal != ArenaRefusal::Open) {
        ShowNotice(GetTransform(), OnlineRefusals[static_cast<std::size_t>(refusal)]);
        return;
    }
    // The name entry opens and the current tab stays; the name is checked again on the next tap.
    if (GameManager::userName.empty()) {
        if (SceneObject* name = _EnterName.Get()) name->SetActive(true);
        return;
    }
    SelectTab(1);
}

void SystemDefenseController::OnclickClose() {
    ButtonSound();
    if (!BoardDialog::BeginClose(btnclose.Get())) return;
    BoardDialog::ShrinkAndDelete(*this, board.Get());
}

void SystemDefenseController::Delete() {
    Destroy(GetObject());
}

} // namespace bg
