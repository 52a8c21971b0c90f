#pragma once

#include "platform/object/Component.hpp"
#include "platform/object/SceneObject.hpp"
#include "platform/schedule/Routine.hpp"

#include <array>
#include <functional>
#include <string>

namespace bg {

struct HubPanelHooks;

class Button;
class Image;
class UiText;

/// A date as the daily missions count it: the year and the day of the year (1 to 366).
struct DayStamp {
    int year = 0;
    int day = 0;
};

/// The menu hub: the counters, the maps, the mode entries, the panels and the settings, the missions' summary and
/// their daily reset, and the first-play tutorial's hands. Every dialog it opens hangs under `pointMid`.
class SelectMapController final : public Component {
public:
    // --- the scene's parts, set by the scene ---
    Ref<SceneObject> pointMid;
    Ref<SceneObject> Map1;
    Ref<SceneObject> DOWN;
    Ref<SceneObject> stbtn;
    Ref<SceneObject> Shop;
    Ref<SceneObject> systemTalent;
    Ref<SceneObject> btnShop;
    Ref<SceneObject> btnTalent;
    Ref<SceneObject> btnBack;
    Ref<SceneObject> btnSound;
    Ref<SceneObject> btnMusic;
    Ref<SceneObject> btnLanguage;
    Ref<SceneObject> pointRed;
    Ref<SceneObject> _dialogLanguage;
    Ref<UiText> textMeshCoin;
    Ref<UiText> textmeshGem;
    Ref<UiText> textmeshMedal;
    Ref<UiText> textMeshSkillPoint;
    Ref<UiText> textLevel;
    Ref<UiText> txtArena;
    Ref<SceneObject> pvpDialog;
    /// The tutorial hand shown now, if any.
    Ref<SceneObject> tu;
    /// Presses of the settings button.
    int count = 0;
    /// Daily missions whose target is reached (SetMission).
    int countFinishAll = 0;

    // --- what lives for the whole run ---
    /// The version the arena configuration named; the placeholder until one came.
    static std::string versionName;
    static inline bool isOpenArena = false;
    /// Hub openings of a signed-in player that found no save manager.
    static inline int countSave = 0;
    /// The day the hub reads at its opening: the device clock, unless a test sets another.
    static inline std::function<DayStamp()> clock;
    /// The address of the arena configuration: the built-in one, unless the environment or a test names another.
    static std::string ArenaConfigAddress();
    static inline std::string arenaConfigAddressOverride;
    /// How long the hub waits for the configuration before it gives up and keeps the arena closed.
    static double arenaConfigTimeoutSeconds;

    SelectMapController();
    void Awake() override;
    void Start() override;
    void Update() override;

    // --- the missions' summary and the red dot ---
    void SetMission();
    void RefreshMisionDaily();
    void ShowPointRed();
    /// Whether any mission has a reward waiting; reads no table past its end.
    static bool RewardWaiting();

    // --- the tutorial's hands ---
    void tutorial1();
    void tutorial2();
    void tutorialBack();

    // --- the counters' blink, for the screens that cannot be paid ---
    void ChangeColortextCoin();
    void ChangeColortextGem();
    void ChangeColortextPoint();
    Routine ChangeCoin();
    Routine ChangeGem();
    Routine ChangePoint();

    /// Hangs a dialog made by the hub under pointMid.
    void checkLocal(SceneObject& child);
    void CheckMusicAndSound();
    void CheckFlag();

    // --- stage selection ---
    void ShowWindowStage(int idM);
    void OnclickMap1();

    // --- mode entries and the arena gate ---
    void OnclickBoss(SceneObject& button);
    void OnclickEndLess();
    void OnclickModeDefense();
    Routine GetArenaConfig();
    void ShowPVPDialog();

    // --- panels and settings ---
    void OnclickShop();
    void OnclickTalent();
    void OnclickBack();
    void ShowBtnBack();
    void OnclickSetting();
    void OnclickSound();
    void OnclickMusic();
    void OpenSelectLanguage();
    void OnclickMission();
    void OnclickGift();
    void OnclickSkillTree();
    void OnclickRate();
    void OnClickRank();
    void OnClickAdsReward();

    /// The day change at the hub's opening: resets the dailies on another day of the same or a later year.
    /// Returns whether it reset them.
    bool DayChange(DayStamp now);

    /// The running hub, if any.
    static SelectMapController* Current();

private:
    /// The values the counters show now (coins, gems, medals, points, level); none before the first frame.
    std::array<int, 5> shown_{-1, -1, -1, -1, -1};

    Routine Blink(Ref<UiText> counter);
    void PlaceHand(SceneObject& target);
    void Slide(SceneObject* object, float x, float y);
    /// Folds the hub's bars away and slides `panel` in, opened by its hooks.
    void SlideInPanel(SceneObject* panel, const HubPanelHooks& hooks);
    SceneObject* OpenDialog(std::string_view name);
};

/// The device's date now.
DayStamp Today();

} // namespace bg
