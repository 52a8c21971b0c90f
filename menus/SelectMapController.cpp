// The menu hub: its opening (the tutorial, the day change, the missions' summary), its counters and red dot, the
// counters' blink and the tutorial's hands.
#include "menus/SelectMapController.hpp"

#include "core/AudioController.hpp"
#include "core/GameManager.hpp"
#include "core/GameTexts.hpp"
#include "core/SaveGameController.hpp"
#include "level/TutorialController.hpp"
#include "menus/MenuText.hpp"
#include "menus/MenuTuning.hpp"
#include "menus/SystemMissionController.hpp"
#include "platform/assets/Templates.hpp"
#include "platform/locale/Language.hpp"
#include "platform/locale/Locale.hpp"
#include "platform/net/RoomClient.hpp"
#include "platform/object/Log.hpp"
#include "platform/object/Time.hpp"
#include "platform/object/World.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/UiRect.hpp"
#include "platform/ui/UiText.hpp"

#include <array>
#include <cstdlib>
#include <ctime>

namespace bg {

using namespace MenuTuning;

std::string SelectMapController::versionName{VersionPlaceholder};
double SelectMapController::arenaConfigTimeoutSeconds = ArenaConfigTimeoutSeconds;

namespace {

Ref<SelectMapController> current;

/// The hand points from below and to the right of the middle of its target, leaving the target's label clear.
constexpr Vector2 HandOffset{40, -30};
constexpr Color NormalCounter = Color::White();
constexpr Color CoinBlink = Color::Hex(0xff4d4d);
constexpr Color GemBlink = Color::Hex(0xff66cc);
constexpr Color PointBlink = Color::Hex(0xffa64d);
constexpr Color SoundOnColor = Color::Hex(0x27ae60);
constexpr Color SoundOffColor = Color::Hex(0x7f8c8d);

/// The flag's two letters for a saved language; a second spelling of Chinese shows the same flag.
std::string_view FlagOf(std::string_view language) {
    if (language == "Chinese") return "zh";
    for (const Language& known : Languages) {
        if (known.name == language && known.name != DefaultLanguage) return known.code.substr(0, 2);
    }
    return "en";
}

void SetText(const Ref<UiText>& text, const std::string& value) {
    if (UiText* mesh = text.Get()) mesh->text = value;
}

/// Reads a slot of a mission array, 0 past its end: a saved game of another length never reads out of range.
int Slot(const std::vector<int>& values, int index) {
    return index >= 0 && static_cast<std::size_t>(index) < values.size() ? values[static_cast<std::size_t>(index)] : 0;
}

} // namespace

DayStamp Today() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return {local.tm_year + 1900, local.tm_yday + 1};
}

SelectMapController::SelectMapController() = default;

SelectMapController* SelectMapController::Current() {
    return current.Get();
}

std::string SelectMapController::ArenaConfigAddress() {
    if (!arenaConfigAddressOverride.empty()) return arenaConfigAddressOverride;
    if (const char* address = std::getenv(std::string(ArenaConfigEnvironment).c_str()); address && *address)
        return address;
    return std::string(MenuTuning::ArenaConfigAddress);
}

void SelectMapController::Awake() {
    current = this;
    // A mode chosen before ends here: from the hub every stage is a story stage until a mode is entered again.
    GameManager::isArena = false;
    GameManager::isDefense = false;
    GameManager::isDefenseMultiplayer = false;
}

void SelectMapController::Start() {
    Time::timeScale = HubTimeScale;
    GameManager::TutorialNoSave = 0;
    SetMission();
    CheckMusicAndSound();
    CheckFlag();
    switch (GameManager::Tutorial) {
    case TutorialStepFirstLevel:
        // The first level is played with a lent weapon.
        if (static_cast<std::size_t>(TutorialWeaponId) < GameManager::levelWeapon.size())
            GameManager::levelWeapon[TutorialWeaponId] = TutorialWeaponLevel;
        GameManager::idWp = TutorialWeaponId;
        tutorial1();
        break;
    case TutorialStepShop:
        if (static_cast<std::size_t>(TutorialWeaponId) < GameManager::levelWeapon.size())
            GameManager::levelWeapon[TutorialWeaponId] = 0;
        GameManager::idWp = GameManager::StartingItemId;
        tutorial2();
        break;
    case TutorialStepReturnToMap:
        tutorial1();
        break;
    default:
        break;
    }
    DayChange(clock ? clock() : Today());
    if (GameManager::isLogin == GameManager::LoggedIn && GameManager::_typeLogin != GameManager::GuestLoginType) {
        if (SaveGameController* saver = SaveGameController::instance.Get()) {
            saver->SaveGameServer();
            Log::Info("hub: the saved game goes to the server");
        } else {
            Log::Info("hub: no save manager to send the saved game");
            ++countSave;
        }
    }
    // A room of an online match left for the hub is left for good.
    RoomClient& rooms = RoomClient::Instance();
    if (rooms.State() != ClientState::Disconnected && rooms.State() != ClientState::Disconnecting) {
        Log::Info("hub: leaving the room service");
        rooms.Disconnect();
    }
    // The arena's configuration is fetched at every opening; the arena button reads what came.
    StartRoutine(GetArenaConfig());
}

bool SelectMapController::DayChange(DayStamp now) {
    // A clock set back to an earlier year never resets the dailies, nor moves the stamps.
    if (now.year < GameManager::saveYear) return false;
    // Another day is another (year, day) pair: the same day number a year later is a new day too.
    const bool reset = now.day != GameManager::saveDay || now.year != GameManager::saveYear;
    if (reset) {
        GameManager::saveDay = now.day;
        RefreshMisionDaily();
    }
    GameManager::saveYear = now.year;
    return reset;
}

void SelectMapController::Update() {
    // A counter's text is made again only when its value changed: a frame of the hub allocates nothing.
    const std::array<int, 5> now{GameManager::totalCoin, GameManager::totalGem, GameManager::totalMedal,
                                 GameManager::totalPoint, GameManager::levelPlayer};
    const std::array<const Ref<UiText>*, 5> texts{&textMeshCoin, &textmeshGem, &textmeshMedal, &textMeshSkillPoint,
                                                  &textLevel};
    for (std::size_t i = 0; i < now.size(); ++i) {
        if (shown_[i] == now[i]) continue;
        shown_[i] = now[i];
        SetText(*texts[i], i + 1 == now.size() ? GameTexts::Filled("hub.level", now[i]) : std::to_string(now[i]));
    }
    ShowPointRed();
}

// --- missions -------------------------------------------------------------------------------------------------------

void SelectMapController::SetMission() {
    auto& progress = GameManager::progressMission;
    auto set = [&](int slot, int value) {
        if (static_cast<std::size_t>(slot) < progress.size()) progress[static_cast<std::size_t>(slot)] = value;
    };
    set(MissionSlotLevel, GameManager::levelPlayer);
    set(MissionSlotStage, GameManager::key_stage);
    if (Slot(progress, MissionSlotCoins) < GameManager::totalCoin) set(MissionSlotCoins, GameManager::totalCoin);
    countFinishAll = 0;
    for (int d = 0; d < DailyCountedMissions; ++d) {
        if (Slot(GameManager::progressMissionDaily, d) >= MaxDaily[static_cast<std::size_t>(d)]) ++countFinishAll;
    }
    if (static_cast<std::size_t>(DailySlotAllDone) < GameManager::progressMissionDaily.size())
        GameManager::progressMissionDaily[DailySlotAllDone] = countFinishAll;
}

void SelectMapController::RefreshMisionDaily() {
    for (std::size_t i = 0; i < GameManager::receiveDaily.size(); ++i) {
        GameManager::receiveDaily[i] = 0;
        if (i < GameManager::progressMissionDaily.size()) GameManager::progressMissionDaily[i] = 0;
    }
}

bool SelectMapController::RewardWaiting() {
    // The missions dialog's own reading of the tables, so the hub's dot and the dialog's never disagree.
    return SystemMissionController::TieredWaiting() || SystemMissionController::DailyWaiting();
}

void SelectMapController::ShowPointRed() {
    if (SceneObject* dot = pointRed.Get()) {
        const bool waiting = RewardWaiting();
        if (dot->ActiveSelf() != waiting) dot->SetActive(waiting);
    }
}

// --- the tutorial's hands --------------------------------------------------------------------------------------------

void SelectMapController::PlaceHand(SceneObject& target) {
    SceneObject* mid = pointMid.Get();
    if (!Templates::Exists(MenuHandTemplate) || !mid) return;
    SceneObject& hand = Instantiate(MenuHandTemplate, {}, 0, &mid->GetTransform());
    tu = hand;
    // Over the target: a screen element sits where its rectangle is, measured from the middle of the screen.
    const Rect at = target.GetComponent<UiRect>() ? target.GetComponent<UiRect>()->ScreenRect() : Rect{};
    const Rect base = mid->GetComponent<UiRect>() ? mid->GetComponent<UiRect>()->ScreenRect() : Rect{};
    hand.GetTransform().SetLocalPosition({at.x + at.width / 2 - (base.x + base.width / 2) + HandOffset.x,
                                          at.y + at.height / 2 - (base.y + base.height / 2) + HandOffset.y, 0});
    if (auto* controller = hand.GetComponent<TutorialController>()) controller->_target = GetObject();
}

void SelectMapController::tutorial1() {
    if (SceneObject* map = Map1.Get()) PlaceHand(*map);
}

void SelectMapController::tutorial2() {
    if (SceneObject* shop = btnShop.Get()) PlaceHand(*shop);
}

void SelectMapController::tutorialBack() {
    if (SceneObject* back = btnBack.Get()) PlaceHand(*back);
}

// --- the counters' blink -------------------------------------------------------------------------------------------

Routine SelectMapController::Blink(Ref<UiText> counter) {
    Color highlight = CoinBlink;
    if (counter.Get() == textmeshGem.Get()) highlight = GemBlink;
    if (counter.Get() == textMeshSkillPoint.Get()) highlight = PointBlink;
    if (UiText* text = counter.Get()) text->SetColor(highlight);
    co_await Wait(BlinkSeconds);
    if (UiText* text = counter.Get()) text->SetColor(NormalCounter);
}

Routine SelectMapController::ChangeCoin() {
    return Blink(textMeshCoin);
}
Routine SelectMapController::ChangeGem() {
    return Blink(textmeshGem);
}
Routine SelectMapController::ChangePoint() {
    return Blink(textMeshSkillPoint);
}
void SelectMapController::ChangeColortextCoin() {
    StartRoutine(ChangeCoin());
}
void SelectMapController::ChangeColortextGem() {
    StartRoutine(ChangeGem());
}
void SelectMapController::ChangeColortextPoint() {
    StartRoutine(ChangePoint());
}

// --- dialogs and settings' looks -------------------------------------------------------------------------------------

void SelectMapController::checkLocal(SceneObject& child) {
    if (SceneObject* mid = pointMid.Get()) child.GetTransform().SetParent(&mid->GetTransform(), false);
    child.GetTransform().SetLocalPosition({});
    child.GetTransform().SetLocalScale({1, 1, 1});
}

SceneObject* SelectMapController::OpenDialog(std::string_view name) {
    if (!Templates::Exists(name)) {
        Log::Warning("hub: no dialog ", name);
        return nullptr;
    }
    SceneObject& dialog = Instantiate(name, {}, 0, pointMid.Get() ? &pointMid->GetTransform() : nullptr);
    checkLocal(dialog);
    return &dialog;
}

void SelectMapController::CheckMusicAndSound() {
    auto look = [](const Ref<SceneObject>& button, int key, const char* name) {
        SceneObject* object = button.Get();
        if (!object) return;
        if (auto* image = object->GetComponent<Image>()) image->SetColor(key == 1 ? SoundOnColor : SoundOffColor);
        for (Transform* child : object->GetTransform().Children()) {
            if (auto* label = child->GetObject().GetComponent<UiText>())
                label->text = GameTexts::Filled(key == 1 ? "hub.on" : "hub.off", {Locale::Text(name)});
        }
    };
    look(btnSound, GameManager::key_sound, "hub.sound");
    look(btnMusic, GameManager::key_music, "hub.music");
}

void SelectMapController::CheckFlag() {
    SceneObject* button = btnLanguage.Get();
    if (!button) return;
    const std::string flag(FlagOf(GameManager::_languageSave));
    if (auto* image = button->GetComponent<Image>()) image->sprite = Prefixed("flag_", flag);
    for (Transform* child : button->GetTransform().Children()) {
        if (auto* label = child->GetObject().GetComponent<UiText>()) label->text = flag;
    }
}

} // namespace bg
