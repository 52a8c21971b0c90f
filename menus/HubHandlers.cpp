// The hub's buttons: the maps, the mode entries and the arena gate, the panels that slide in, the settings fan and
// the dialogs.
#include "core/AudioController.hpp"
#include "core/GameManager.hpp"
#include "core/IndexController.hpp"
#include "core/SaveGameController.hpp"
#include "level/LevelTuning.hpp"
#include "menus/ArenaGate.hpp"
#include "menus/HubPanels.hpp"
#include "menus/MenuTuning.hpp"
#include "menus/Notice.hpp"
#include "menus/SelectMapController.hpp"
#include "menus/StageSelection.hpp"
#include "platform/assets/Templates.hpp"
#include "platform/locale/Locale.hpp"
#include "platform/object/Log.hpp"
#include "platform/object/World.hpp"
#include "platform/tween/Tween.hpp"
#include "platform/ui/UiText.hpp"
#include "platform/web/WebRequest.hpp"
#include "shell/ads/AdSetting.hpp"

#include <array>
#include <chrono>
#include <memory>
#include <string>

namespace bg {

using namespace MenuTuning;

HubPanelHooks& ShopPanelHooks() {
    static HubPanelHooks hooks;
    return hooks;
}

HubPanelHooks& TalentPanelHooks() {
    static HubPanelHooks hooks;
    return hooks;
}

namespace {

/// Empty when `request` brought a 2xx reply, else why not.
std::string FetchError(const WebRequest* request) {
    if (!request) return "not an address the game fetches";
    switch (request->Result()) {
    case WebRequest::Outcome::Replied:
        if (request->Status() / 100 == 2) return {};
        return "status " + std::to_string(request->Status());
    case WebRequest::Outcome::TimedOut:
        return "no reply in time";
    case WebRequest::Outcome::TooLarge:
        return "a reply too large to be one";
    case WebRequest::Outcome::NetworkFailure:
    case WebRequest::Outcome::Pending:
        break;
    }
    return request->Error().empty() ? "no reply" : request->Error();
}

constexpr float SlideSeconds = 0.3f;
/// Where the bottom bar, the settings button and the back button go while a panel is open, and where the
/// panels rest, in pixels from their places in the scene.
constexpr float BarOutY = -220;
constexpr float SettingsOutX = -260;
constexpr float BackInY = -140;
constexpr float PanelOutX = 1400;
/// The settings fan opens upwards from its button, one step per toggle.
constexpr float FanStep = 80;

constexpr Color ErrorColor = Color::Hex(0xe74c3c);
constexpr Color ClosedColor = Color::Hex(0xf39c12);
constexpr Color OpenColor = Color::Hex(0x2ecc71);

void ButtonSound() {
    if (AudioController* player = AudioController::Instance()) player->SoundButtonAll();
}

void Show(const Ref<SceneObject>& object, bool shown) {
    if (SceneObject* o = object.Get()) o->SetActive(shown);
}

void Play(World& world, int stage) {
    GameManager::stage = stage;
    world.LoadScene(std::string(LevelTuning::LevelScene));
}

// The pop-ups of the mode gates, in the notice language and in the default one.
constexpr NoticeText EndlessLocked{{"Chế độ vô tận", "Endless mode"},
                                   {"Mở ở cấp 10.", "The endless mode opens at hero level 10."}};
constexpr NoticeText DefenceLocked{{"Phòng thủ", "Defence"},
                                   {"Mở ở cấp 5.", "The defence modes open at hero level 5."}};
/// What a refused entry says, in the order of ArenaRefusal: open (nothing), closed, no configuration, a
/// configuration without a version, another version, too low a level.
constexpr std::array<NoticeText, RefusalCount> ArenaRefusals{{
    {},
    {{"Đấu trường", "Arena"}, {"Đấu trường đang đóng.", "The arena is closed now. Try again later."}},
    {{"Đấu trường", "Arena"}, {"Chưa tải được cấu hình.", "The arena's settings have not arrived yet."}},
    {{"Đấu trường", "Arena"}, {"Cấu hình không có phiên bản.", "The arena's settings name no version."}},
    {{"Đấu trường", "Arena"}, {"Hãy cập nhật trò chơi.", "This version of the game cannot play in the arena."}},
    {{"Đấu trường", "Arena"}, {"Cần cấp cao hơn 15.", "The arena opens above hero level 15."}},
}};

} // namespace

// --- stage selection ------------------------------------------------------------------------------------------------

void SelectMapController::ShowWindowStage(int idM) {
    if (idM < 0 || idM >= MapCount || !Templates::Exists(StageWindowTemplate)) return;
    SceneObject& window = Instantiate(StageWindowTemplate, {}, 0, pointMid.Get() ? &pointMid->GetTransform() : nullptr);
    if (auto* controller = window.GetComponent<WindowStageController>()) controller->idWindow = idM;
    checkLocal(window);
}

void SelectMapController::OnclickMap1() {
    ButtonSound();
    ShowWindowStage(0);
    if (SceneObject* hand = tu.Get()) Destroy(*hand);
    tu = nullptr;
}

// --- mode entries
// -----------------------------------------------------------------------------------------------------

void SelectMapController::OnclickBoss(SceneObject& button) {
    ButtonSound();
    const auto* index = button.GetComponent<IndexController>();
    if (!index || index->index < FirstBossStage || index->index >= EndlessStage) return;
    Play(GetWorld(), index->index);
}

void SelectMapController::OnclickEndLess() {
    if (GameManager::levelPlayer < EndlessUnlockLevel) {
        if (SceneObject* mid = pointMid.Get()) ShowNotice(mid->GetTransform(), EndlessLocked);
        return;
    }
    ButtonSound();
    Play(GetWorld(), EndlessStage);
}

void SelectMapController::OnclickModeDefense() {
    ButtonSound();
    if (GameManager::levelPlayer < DefenseUnlockLevel) {
        if (SceneObject* mid = pointMid.Get()) ShowNotice(mid->GetTransform(), DefenceLocked);
        return;
    }
    OpenDialog(DefenceBoardTemplate);
}

Routine SelectMapController::GetArenaConfig() {
    const WebRequest::Limits limits{
        .timeout = std::chrono::milliseconds(static_cast<long long>(arenaConfigTimeoutSeconds * 1000.0)),
        .maxReplyBytes = ArenaConfigMaxBytes};
    const std::unique_ptr<WebRequest> request = WebRequest::Get(ArenaConfigAddress(), limits);
    // The frame keeps the request; the wait only looks at it (a copy held by a temporary of the co_await is
    // released twice by GCC 12 when the routine is stopped while it waits).
    WebRequest* pending = request.get();
    const auto ended = [pending] { return !pending || pending->Poll(); };
    co_await WaitUntil(ended);
    const std::string error = FetchError(pending);
    std::optional<ArenaConfig> config;
    if (error.empty()) config = ParseArenaConfig(request->Body());
    if (!config) {
        // Whatever went wrong, the arena stays shut: a late, missing or unreadable configuration never opens it.
        Log::Warning("arena configuration from ", ArenaConfigAddress(), ": ",
                     error.empty() ? "not a configuration the game reads" : error, "; the arena stays closed");
        if (UiText* text = txtArena.Get()) {
            text->text = Locale::Text("hub.offline");
            text->SetColor(ErrorColor);
        }
        isOpenArena = false;
        co_return;
    }
    isOpenArena = config->open;
    versionName = config->version;
    if (UiText* text = txtArena.Get()) {
        text->text = config->open ? "" : Locale::Text("hub.closed");
        text->SetColor(config->open ? OpenColor : ClosedColor);
    }
    Log::Info("arena configuration: version ", versionName, ", ", isOpenArena ? "open" : "closed");
}

void SelectMapController::ShowPVPDialog() {
    ButtonSound();
    const ArenaRefusal refusal = CheckArenaGate(isOpenArena, versionName, AppVersion, GameManager::levelPlayer);
    if (refusal == ArenaRefusal::Open) {
        Show(pvpDialog, true);
        return;
    }
    if (SceneObject* mid = pointMid.Get())
        ShowNotice(mid->GetTransform(), ArenaRefusals[static_cast<std::size_t>(refusal)]);
}

// --- panels and settings ------------------------------------------------------------------------------------------

void SelectMapController::Slide(SceneObject* object, float x, float y) {
    if (!object) return;
    Tweens::MoveLocal(object->GetTransform(), {x, y, 0}, SlideSeconds).SetEase(Ease::OutQuad);
}

void SelectMapController::SlideInPanel(SceneObject* panel, const HubPanelHooks& hooks) {
    ButtonSound();
    Show(btnShop, false);
    Show(btnTalent, false);
    count = 1;
    OnclickSetting();
    Slide(DOWN.Get(), 0, BarOutY);
    Slide(stbtn.Get(), SettingsOutX, 0);
    Show(btnBack, true);
    Slide(btnBack.Get(), 0, 0);
    if (!panel) return;
    if (hooks.open) hooks.open(*panel);
    panel->SetActive(true);
    panel->GetTransform().SetLocalPosition({PanelOutX, 0, 0});
    Slide(panel, 0, 0);
}

void SelectMapController::OnclickShop() {
    SceneObject* panel = Shop.Get();
    const HubPanelHooks& hooks = ShopPanelHooks();
    SlideInPanel(panel, hooks);
    if (GameManager::Tutorial == TutorialStepShop || GameManager::Tutorial == TutorialStepShopSecond) {
        if (SceneObject* hand = tu.Get()) Destroy(*hand);
        tu = nullptr;
        auto& step = GameManager::Tutorial == TutorialStepShop ? hooks.tutorialFirst : hooks.tutorialSecond;
        if (panel && step) {
            step(*panel);
        } else {
            // A shop with no tutorial of its own: the visit is the shop's step, and the hand goes to the way back.
            GameManager::Tutorial = TutorialStepReturnToMap;
            GameManager::TutorialNoSave = SubStepBack;
            tutorialBack();
        }
    }
}

void SelectMapController::OnclickTalent() {
    SlideInPanel(systemTalent.Get(), TalentPanelHooks());
}

void SelectMapController::OnclickBack() {
    ButtonSound();
    Slide(Shop.Get(), PanelOutX, 0);
    Slide(systemTalent.Get(), PanelOutX, 0);
    Slide(DOWN.Get(), 0, 0);
    Slide(stbtn.Get(), 0, 0);
    if (SceneObject* back = btnBack.Get()) {
        Tweens::MoveLocal(back->GetTransform(), {0, BackInY, 0}, SlideSeconds)
            .SetEase(Ease::OutQuad)
            .OnComplete([hub = Ref<SelectMapController>(this)] {
                if (SelectMapController* h = hub.Get()) h->ShowBtnBack();
            });
    }
    if (GameManager::Tutorial == TutorialStepReturnToMap) {
        if (SceneObject* hand = tu.Get()) Destroy(*hand);
        tu = nullptr;
        GameManager::TutorialNoSave = SubStepMap;
        tutorial1();
    }
    SaveGameController::SaveAllGame();
}

void SelectMapController::ShowBtnBack() {
    Show(btnBack, false);
    Show(btnTalent, true);
    Show(btnShop, true);
}

void SelectMapController::OnclickSetting() {
    ButtonSound();
    const bool unfold = count % SettingsToggleModulus == 0;
    float step = FanStep;
    for (const Ref<SceneObject>* toggle : {&btnSound, &btnMusic, &btnLanguage}) {
        if (SceneObject* object = toggle->Get()) {
            if (unfold) object->SetActive(true);
            Tween slide = Tweens::MoveLocal(object->GetTransform(), {0, unfold ? step : 0, 0}, SlideSeconds);
            slide.SetEase(unfold ? Ease::OutBack : Ease::InQuad);
            if (!unfold) {
                slide.OnComplete([fan = Ref<SceneObject>(object), hub = Ref<SelectMapController>(this)] {
                    // Folded behind the settings button, the toggles take no taps.
                    if (SelectMapController* h = hub.Get(); h && h->count % SettingsToggleModulus == 0)
                        if (SceneObject* f = fan.Get()) f->SetActive(false);
                });
            }
        }
        step += FanStep;
    }
    ++count;
}

void SelectMapController::OnclickSound() {
    ButtonSound();
    GameManager::key_sound = GameManager::key_sound != 0 ? 0 : 1;
    CheckMusicAndSound();
}

void SelectMapController::OnclickMusic() {
    ButtonSound();
    GameManager::key_music = GameManager::key_music != 0 ? 0 : 1;
    CheckMusicAndSound();
}

void SelectMapController::OpenSelectLanguage() {
    Show(_dialogLanguage, true);
    OnclickSetting();
}

void SelectMapController::OnclickMission() {
    ButtonSound();
    OpenDialog(MissionDialogTemplate);
}

void SelectMapController::OnclickGift() {
    ButtonSound();
    OpenDialog(GiftDialogTemplate);
}

void SelectMapController::OnclickSkillTree() {
    ButtonSound();
    OpenDialog(SkillTreeDialogTemplate);
}

void SelectMapController::OnclickRate() {
    ButtonSound();
    GameManager::rate = 1;
}

void SelectMapController::OnClickRank() {}

void SelectMapController::OnClickAdsReward() {
    // The button shows a rewarded advert and asks nothing of it.
    AdSetting::RequestRewarded({});
}

} // namespace bg
