/*
 * Plays story stages frame by frame without a window and checks them from the scene's loading to
 * the result dialog: waves, kills, experience, buttons, pause, sounds and saved progress. A test
 * loads a stage, keeps the director it gets, and then lets play run, strikes the enemies down or
 * calls the director's methods itself. Most results are read from GameManager's static fields,
 * which the level, its dialogs and the tests share, so counts such as coins are noted before play
 * changes them. The result dialog opens after a delay, so WaitForResult comes before a look at it.
 * A button that loads a level replaces the scene; Director() and Hero() must then be asked again.
 */
#include "core/AudioController.hpp"
#include "core/EnemyKinds.hpp"
#include "core/GameManager.hpp"
#include "core/SaveGameController.hpp"
#include "core/SaveRecord.hpp"
#include "core/SceneNames.hpp"
#include "hero/HeroItems.hpp"
#include "level/AutoPlayer.hpp"
#include "level/CameraFollow.hpp"
#include "level/CoinDrop.hpp"
#include "level/IconSkillController.hpp"
#include "level/LevelTuning.hpp"
#include "level/SystemPause.hpp"
#include "menus/SystemLoseController.hpp"
#include "menus/SystemWinController.hpp"
#include "platform/assets/SpawnPool.hpp"
#include "platform/assets/Templates.hpp"
#include "platform/audio/Audio.hpp"
#include "platform/audio/AudioBackend.hpp"
#include "platform/locale/Locale.hpp"
#include "platform/object/Time.hpp"
#include "platform/physics/BoxCollider2D.hpp"
#include "platform/render/ClippedSprite.hpp"
#include "platform/render/TextMesh.hpp"
#include "platform/store/PrefsArray.hpp"
#include "shell/account/PlayerPrefsHelper.hpp"
#include "tests/level/LevelWorld.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <limits>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace bg {
namespace {

using G = GameManager;
using namespace LevelTuning;

class StoryStageTest : public test::LevelTest {
protected:
    // The number of enemies the wave table sends in a stage. It equals the kills of a cleared run,
    // except on a stage that adds an extra group of its own.
    int SlotsOf(int stage) {
        int slots = 0;
        for (int wave = 0; wave < G::DataInstace.WaveCount(stage); ++wave)
            slots += G::DataInstace.SlotCount(stage, wave);
        return slots;
    }
    // Null when no dialog of type T is open, so the tests use it to prove absence as well as
    // presence.
    template <class T>
    T* Dialog() {
        return harness.GetWorld().FindObjectOfType<T>();
    }
};

TEST_F(StoryStageTest, TheBotWinsTheFirstStageAndItsProgressIsRecordedOnce) {
    // Taken before the level loads, so that all the run pays falls between this count and the one
    // compared below.
    const int coinsBefore = G::totalCoin;
    UIGamePlayController& director = LoadStage(0);
    // The hero is made to last: what is measured here is the level's road, not the fight's balance.
    Hero().HealthMaxPlayer = Hero().currentHealth = Deadly;
    // The bot presses the controls for the director it is given here.
    harness.GetWorld().CreateObject("bot").AddComponent<AutoPlayer>().director = director;
    // The wait also ends on a loss, so a failed run stops at once and shows in the next check
    // instead of using up the 180 seconds.
    ASSERT_TRUE(StepUntil([&] { return director.checkWin || director.checkLose; }, 180));
    EXPECT_TRUE(director.checkWin);
    EXPECT_EQ(director.countKill, SlotsOf(0)) << "every slot spawned once, and each was killed";
    EXPECT_EQ(director.countWave, G::DataInstace.WaveCount(0));
    EXPECT_TRUE(G::isStop);

    // A second end of the same run, a win or a loss, changes nothing.
    director.Win();
    director.Lose();
    WaitForResult();
    EXPECT_EQ(G::stage, 1);
    EXPECT_EQ(G::key_stage, 1);
    EXPECT_EQ(G::progressMission[MissionSlot::StagesWon], 1);
    EXPECT_EQ(G::progressMissionDaily[MissionSlot::StagesWon], 1);
    EXPECT_EQ(G::progressMission[MissionSlot::StagesLost], 0);
    EXPECT_EQ(G::bonusStage[0], 1);
    // Three parts: what the hero had, what dropped in the run, and the stage's bonus, whose second
    // argument says that this is the first win.
    EXPECT_EQ(G::totalCoin, coinsBefore + G::coinDrop + SystemWinController::StageBonus(0, true));
    auto* dialog = Dialog<SystemWinController>();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->countKillE, director.countKill);
    EXPECT_EQ(Dialog<SystemLoseController>(), nullptr);
    EXPECT_TRUE(dialog->btnNext->ActiveSelf()) << "the stage after it is open now";

    // The button loads the stage held in G::stage, which the win has moved to 1. The old director
    // is gone after this, so the checks ask Director() anew.
    harness.Press("next");
    harness.Step();
    EXPECT_EQ(Director().crrStage, 1);
    EXPECT_FALSE(G::isStop) << "the next run starts afresh";
    EXPECT_FLOAT_EQ(Time::timeScale, NormalTimeScale);
}

// Stages count from 0, so the last one is StoryStageCount - 1. One step further would leave the
// save pointing past the story's end.
TEST_F(StoryStageTest, TheLastStagesWinKeepsTheFurthestStageInTheStory) {
    LoadStage(StoryStageCount - 1).Win();
    WaitForResult();
    ASSERT_NE(Dialog<SystemWinController>(), nullptr);
    EXPECT_EQ(G::bonusStage[StoryStageCount - 1], 1);
    EXPECT_EQ(G::key_stage, StoryStageCount - 1);
}

TEST_F(StoryStageTest, ReplayingAnEarlierStageLeavesTheFurthestStageAlone) {
    // Marks the first win of stage 2 as already paid, which is why the bonus below is asked for
    // with false.
    G::bonusStage[2] = 1;
    LoadStage(2);
    // This has to follow LoadStage, which writes its own stage into key_stage and would overwrite
    // the 7.
    G::key_stage = 7;
    const int coinsBefore = G::totalCoin;
    ASSERT_TRUE(WinByStrikingDown(180));
    WaitForResult();
    // The chosen stage moves on to the next one, while the furthest stage stays ahead of it.
    EXPECT_EQ(G::stage, 3);
    EXPECT_EQ(G::key_stage, 7);
    EXPECT_EQ(G::totalCoin, coinsBefore + G::coinDrop + SystemWinController::StageBonus(2, false));
}

TEST_F(StoryStageTest, AHeroThatStandsStillFallsAndTheStageIsLostWithNothingWon) {
    const int coinsBefore = G::totalCoin;
    UIGamePlayController& director = LoadStage(0);
    // No key is pressed and no enemy is struck down by the test, so the enemies alone decide the
    // run.
    ASSERT_TRUE(StepUntil([&] { return director.checkWin || director.checkLose; }, 180));
    EXPECT_TRUE(director.checkLose);
    EXPECT_TRUE(Hero().isDeath);
    WaitForResult();
    EXPECT_EQ(G::stage, 0);
    EXPECT_EQ(G::key_stage, 0);
    EXPECT_EQ(G::bonusStage[0], 0);
    EXPECT_EQ(G::progressMission[MissionSlot::StagesLost], 1);
    EXPECT_EQ(G::progressMission[MissionSlot::StagesWon], 0);
    EXPECT_EQ(G::totalCoin, coinsBefore + G::coinDrop) << "a loss pays nothing";
    auto* dialog = Dialog<SystemLoseController>();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->crrStage, 0);
    // A hero without input kills nobody, so the dialog's count must be 0.
    EXPECT_EQ(dialog->countKillE, 0);
}

TEST_F(StoryStageTest, ALostRunOpensTheLoseDialogAndAWinInTheSameFrameIsIgnored) {
    UIGamePlayController& director = LoadStage(0);
    // An enemy must be in the field first, or emptying it below would prove nothing.
    ASSERT_TRUE(StepUntil([&] { return G::AllEnemy.Count() > 0; }, 10));
    Hero().getHit_Enemy(Deadly, nullptr);
    // The field empties in the frame the hero fell: the run stays lost.
    for (SceneObject& enemy : G::AllEnemy.Walk())
        Destroy(enemy);
    // The frames give the level the chance to notice an empty field by itself; the call to Win
    // after them tries the same thing directly. Neither may turn the loss into a win.
    harness.Step(2);
    director.Win();
    WaitForResult();
    EXPECT_TRUE(director.checkLose);
    EXPECT_FALSE(director.checkWin);
    EXPECT_EQ(G::stage, 0);
    EXPECT_EQ(G::key_stage, 0);
    EXPECT_EQ(G::progressMission[MissionSlot::StagesLost], 1);
    EXPECT_EQ(G::progressMission[MissionSlot::StagesWon], 0);
    ASSERT_NE(Dialog<SystemLoseController>(), nullptr);
    EXPECT_EQ(Dialog<SystemWinController>(), nullptr);
    // Replay loads the same stage with a fresh director, whose checkLose starts out false.
    harness.Press("replay");
    harness.Step();
    EXPECT_EQ(Director().crrStage, 0);
    EXPECT_FALSE(Director().checkLose);
}

TEST_F(StoryStageTest, WavesComeOneChainAtATimeWhateverStartsThem) {
    // With the tutorial not done the stage waits, its controls but the tutorial's hidden, until the tutorial
    // releases it.
    UIGamePlayController& director = LoadStage(1, 0);
    // Two seconds longer than a story stage normally waits before its first wave, so an empty
    // field means the stage is really being held.
    harness.StepSeconds(StoryStartDelay + 2);
    EXPECT_EQ(G::AllEnemy.Count(), 0);
    EXPECT_FALSE(harness.Find("joystick")) << "the controls but the tutorial's are hidden";
    EXPECT_FALSE(director.btnPause->ActiveSelf());

    // Gathers the distinct enemies seen so far by address. This count holds because no enemy is
    // struck down until the last note() is done, so no object can leave and come back as another
    // enemy.
    std::set<SceneObject*> seen;
    auto note = [&] {
        for (SceneObject& enemy : G::AllEnemy.Walk())
            seen.insert(&enemy);
    };
    // One call does both jobs: it shows the controls again and spawns the first enemy at once,
    // without waiting for an interval.
    director.StartInstanceStage1();
    EXPECT_TRUE(director.systemJoytick->ActiveSelf());
    EXPECT_TRUE(harness.Find("joystick")) << "every control is back";
    note();
    ASSERT_EQ(seen.size(), 1u) << "one enemy per spawn call";
    // Starting again, and the driver's own polls while the field is thin, never start a second chain.
    director.StartInstanceStage1();
    director.InstanceEnemy();
    note();
    EXPECT_EQ(seen.size(), 1u);
    const int firstWave = G::DataInstace.SlotCount(1, 0);
    // The first enemy is already there and the others follow one per interval, so a wave of 3
    // needs two more intervals and the wait gives three. A second chain would bring more enemies
    // than the wave has slots in that time.
    harness.StepSeconds(SpawnInterval * static_cast<float>(firstWave) + 0.1f);
    note();
    EXPECT_EQ(static_cast<int>(seen.size()), firstWave);
    EXPECT_EQ(director.countWave, 1);
    // The count within the wave is back at 0, ready for the next wave, once countWave has gone up.
    EXPECT_EQ(director.countEnemyofTurn, 0);

    ASSERT_TRUE(WinByStrikingDown(240));
    // The kills cover the whole stage, the first wave included, so a slot sent twice or left out
    // would show here.
    EXPECT_EQ(director.countKill, SlotsOf(1)) << "each slot once";
    // Spawn calls past the table's end spawn nothing.
    director.InstanceWave();
    director.InstanceWave();
    // The field was empty when the run was won, so anything listed now would have come from the
    // two calls above.
    EXPECT_EQ(G::AllEnemy.Count(), 0);
}

TEST_F(StoryStageTest, AMapsLastStageSendsOneExtraGroupWhileTheFieldIsThinAfterTheLastWave) {
    // Stages count from 0, so the first map holds stages 0 to StagesPerMap - 1.
    constexpr int lastOfFirstMap = StagesPerMap - 1;
    UIGamePlayController& director = LoadStage(lastOfFirstMap);
    const int waves = G::DataInstace.WaveCount(lastOfFirstMap);
    // Every enemy that came is either counted dead or still in the field.
    auto extras = [&] { return director.countKill + G::AllEnemy.Count() - SlotsOf(lastOfFirstMap); };
    // The map's boss, whose fall ends the stage, is left standing: the field is thin but never empty.
    auto boss = [](const EnemyController& enemy) { return EnemyKinds::IsBoss(enemy.typeOfEnemy); };
    // Waits until the last wave is counted and no InstanceWave call is still scheduled. Before
    // that, extras() would be measured against slots that have yet to come.
    ASSERT_TRUE(StepUntil(
        [&] {
            StrikeDownAll(boss);
            return director.countWave == waves && !director.IsInvoking(&UIGamePlayController::InstanceWave);
        },
        240));
    // The result is not asserted, since the exact count is checked next. Stopping at "at least"
    // rather than "equal" lets an excess end the wait too and fail that check. With 20 slots and a
    // group of 5, 24 kills and the standing boss give 24 + 1 - 20 = 5.
    StepUntil(
        [&] {
            // Striking goes on during the wait, since the extra group comes only while the field
            // is thin.
            StrikeDownAll(boss);
            return extras() >= director.randomEnemy;
        },
        BossPollInterval * 2 + ExtraEnemyInterval * static_cast<float>(director.randomEnemy));
    EXPECT_EQ(extras(), director.randomEnemy);
    EXPECT_FALSE(director.checkWin) << "the boss still stands";
    // Without the spare rule the boss falls as well, and that ends the stage.
    ASSERT_TRUE(WinByStrikingDown(60));
}

TEST_F(StoryStageTest, TheLabelsShowTheStageAndItsWaves) {
    UIGamePlayController& director = LoadStage(4);
    // Stages count from 0 inside and from 1 on the label, so stage 4 reads as 5.
    EXPECT_EQ(director.textMeshStage->text, "Stage 5");
    EXPECT_EQ(director.textMeshWave->text, Locale::Text(BeforeFirstWave));
    EXPECT_EQ(director.textMeshMaxWave->text, std::string(MaxWavePrefix) + std::to_string(G::DataInstace.WaveCount(4)));
    ASSERT_TRUE(StepUntil([&] { return director.countWave == 1; }, 30));
    // One more frame lets the label take up the new wave count.
    harness.Step();
    EXPECT_EQ(director.textMeshWave->text, "Wave 1");
}

TEST_F(StoryStageTest, EachKindIsMadeOnceBeforePlayAndAPooledCopyDestroyedMeanwhileIsNeverHandedOut) {
    UIGamePlayController& director = LoadStage(1);
    // A set, so a kind that fills several slots or waves is counted once.
    std::set<int> kinds;
    for (int wave = 0; wave < G::DataInstace.WaveCount(1); ++wave)
        for (int slot = 0; slot < G::DataInstace.SlotCount(1, wave); ++slot)
            kinds.insert(G::DataInstace.Kind(1, wave, slot));
    EXPECT_EQ(std::set<int>(director.listTam.begin(), director.listTam.end()), kinds);
    // The comparison above turns listTam into a set, which would hide a kind listed twice; the
    // equal sizes rule that out.
    EXPECT_EQ(director.listTam.size(), kinds.size());
    for (int kind : kinds)
        EXPECT_EQ(director.pool->IdleCount(Templates::Find(EnemyKinds::TemplateName(kind))), 1);
    // Something takes the waiting copies away before the first wave.
    for (Transform* child : director.GetTransform().Children())
        Destroy(child->GetObject());
    // With the waiting copies destroyed, the pool must pass over them and supply new objects. The
    // enemies below are therefore checked to be alive and active.
    ASSERT_TRUE(StepUntil([&] { return G::AllEnemy.Count() > 0; }, StoryStartDelay + 1));
    for (SceneObject& enemy : G::AllEnemy.Walk()) {
        EXPECT_TRUE(enemy.IsAlive());
        EXPECT_TRUE(enemy.ActiveInHierarchy());
    }
}

TEST_F(StoryStageTest, ThePauseTheRunsEndAndTheTutorialTakeAwayEveryControlOfTheHero) {
    struct Case {
        const char* name;
        int tutorial;
        // Takes the controls away in the case's own way; the tutorial case does nothing, as
        // loading with step 0 is enough.
        std::function<void(test::WorldHarness&, UIGamePlayController&)> stop;
    };
    const Case cases[] = {
        {"pause", 1, [](test::WorldHarness& h, UIGamePlayController&) { h.Press("pause"); }},
        {"run's end", 1,
         [this](test::WorldHarness&, UIGamePlayController& director) {
             director.Win();
             WaitForResult();
         }},
        {"tutorial start", 0, [](test::WorldHarness&, UIGamePlayController&) {}},
    };
    for (const Case& c : cases) {
        // Each case loads the level anew, so neither a pause nor an ended run reaches the next
        // one.
        UIGamePlayController& director = LoadStage(1, c.tutorial);
        c.stop(harness, director);
        if (c.tutorial == 0) {
            // The tutorial keeps the buttons its hand points at in sight; only the hand presses them.
            EXPECT_FALSE(harness.Find("joystick")) << c.name;
        } else {
            // Asked through the hierarchy, so it holds whether the controls themselves or a parent
            // were switched off.
            EXPECT_FALSE(director.systemJoytick->ActiveInHierarchy()) << c.name;
        }
        // Every key of the hero's controls, the arrows' and the stick's among them, and the heal's: a charged special
        // and a potion stay unused.
        G::idZodiac = HeroItems::lionSign;
        // The special is charged on purpose: an empty one could not fire anyway, and the isZodiac
        // check below would pass without proving that the key is blocked.
        G::ExpSpecial = FullSpecialCharge;
        const int potions = G::totalHP;
        for (const char* key : {"J", "K", "Space", "U", "I", "O", "L", "H", "Left", "D"}) {
            harness.Key(key);
            const PlayerController& hero = Hero();
            EXPECT_FALSE(hero.isAttack || hero.isGun || hero.isJump || hero.isSkill1 || hero.isSkill2 || hero.isSkill3)
                << c.name << ": " << key << " worked";
            // The movement keys set Run rather than an action flag, so they need a check of their
            // own.
            EXPECT_EQ(hero.Run, HeroTuning::runStop) << c.name << ": " << key;
            for (const Ref<IconSkillController>& skill : hero.allSkill)
                EXPECT_FALSE(skill->isRotate) << c.name << ": " << key << " started a skill";
            EXPECT_FALSE(G::isZodiac) << c.name << ": " << key << " fired the special";
            EXPECT_EQ(G::totalHP, potions) << c.name << ": " << key << " drank a potion";
        }
    }
}

TEST_F(StoryStageTest, EveryEnemyKindIsLoadedWithTheLevelBeforeItsFirstFrame) {
    // Any kind may come: from the waves, as the successor of a fallen one, or as a boss.
    const auto kindsLoaded = [] {
        // Stops at the first kind that is not loaded. The false expected below therefore means
        // that at least one is missing, while the true expected after loading means that none is.
        for (int kind = 0; kind < EnemyKinds::Count; ++kind) {
            if (!Templates::IsPreloaded(Templates::Find(EnemyKinds::TemplateName(kind)))) return false;
        }
        return true;
    };
    EXPECT_FALSE(kindsLoaded()) << "a fresh registration of the game's content";
    G::stage = 1;
    // Loads directly instead of through LoadStage, which steps a frame: the templates must be
    // ready from the load alone.
    harness.Load(std::string(LevelScene));
    EXPECT_TRUE(kindsLoaded());
}

/// A back-end that could play aloud: it hears which clips it is asked to make ready, and plays nothing.
class PreparingBackend final : public AudioBackend {
public:
    std::set<std::string> prepared;
    // Filled at the moment a clip is played, so a clip made ready just after its first use still
    // counts as late.
    std::set<std::string> playedUnprepared;
    const char* Name() const override { return "preparing"; }
    void Prepare(const AudioClip& clip) override { prepared.insert(clip.Name()); }
    VoiceId Play(const AudioClip& clip, float, bool) override {
        if (!prepared.contains(clip.Name())) playedUnprepared.insert(clip.Name());
        // One id can serve for each sound, since Stop does nothing and IsPlaying answers false
        // whatever the id.
        return 0;
    }
    void SetVolume(VoiceId, float) override {}
    void Stop(VoiceId) override {}
    bool IsPlaying(VoiceId) const override { return false; }
};

// Gathers the director's own clips, the shared effects and the music set at the time of the call.
// The audio controller must exist, so this is called after the level has loaded.
std::vector<AudioClipPtr> SoundsOfTheLevel(const UIGamePlayController& director) {
    const AudioController& player = *AudioController::Instance();
    // A copy, so that adding the other sounds leaves the director's list as it is.
    std::vector<AudioClipPtr> sounds = director.AudioClipClip;
    for (const AudioClipPtr& effect : {player.NoneAtk, player.SwordAtk, player.Gun1, player.EnemyDie, player.CoinDrop,
                                       player.Win, player.Lose, player.lvUP, player.penta_Kill})
        sounds.push_back(effect);
    sounds.push_back(player.BGmusic->clip);
    return sounds;
}

TEST_F(StoryStageTest, WithNoSoundDeviceTheLevelRendersNoToneAndItsSoundsKeepTheirLengths) {
    UIGamePlayController& director = LoadStage(1);
    ASSERT_TRUE(WinByStrikingDown(120));
    WaitForResult();
    // Without this the checks below could pass simply because no sound was ever asked for.
    EXPECT_GT(harness.Sound().Played().size(), 10u) << "sounds were asked for";
    for (const AudioClipPtr& sound : SoundsOfTheLevel(director)) {
        ASSERT_TRUE(sound);
        EXPECT_FALSE(sound->IsRendered()) << sound->Name();
        // The length has to be known without rendering the clip, even with no device to play it.
        EXPECT_GT(sound->Length(), 0) << sound->Name();
    }
}

TEST_F(StoryStageTest, ABackEndThatPlaysAloudIsGivenTheLevelsSoundsWhileItLoadsAndNoneInPlay) {
    auto preparing = std::make_unique<PreparingBackend>();
    // Taken before the pointer is moved into Audio. The move hands over ownership and leaves the
    // object where it is, so the reference stays good while this back-end is installed.
    PreparingBackend& backend = *preparing;
    std::unique_ptr<AudioBackend> silent = Audio::Install(std::move(preparing));
    G::stage = 1;
    // No frame is stepped before the copy on the next line, so atLoad holds just what the loading
    // itself made ready.
    harness.Load(std::string(LevelScene));
    const std::set<std::string> atLoad = backend.prepared;
    for (const AudioClipPtr& sound : SoundsOfTheLevel(Director()))
        EXPECT_TRUE(atLoad.contains(sound->Name())) << sound->Name();
    // Whether the run is won does not matter here; it is played for the sounds it asks for.
    WinByStrikingDown(120);
    WaitForResult();
    // Equal sets mean that play and the result dialog made no further clip ready.
    EXPECT_EQ(backend.prepared, atLoad);
    EXPECT_EQ(backend.playedUnprepared, std::set<std::string>{});
    // Puts the earlier back-end in place again. The one that Install hands back is dropped at
    // once, so the backend reference must not be used after this line.
    Audio::Install(std::move(silent));
}

TEST_F(StoryStageTest, PauseFreezesTheLevelOnceAndIsRefusedAfterTheRunEnds) {
    UIGamePlayController& director = LoadStage(0);
    harness.Press("pause");
    EXPECT_FLOAT_EQ(Time::timeScale, PauseTimeScale);
    EXPECT_FALSE(director.systemJoytick->ActiveSelf());
    auto* pause = harness.GetWorld().FindObjectOfType<SystemPause>();
    ASSERT_NE(pause, nullptr);
    EXPECT_EQ(pause->crStage, 0);

    // The sound switch, twice, comes back as it was.
    harness.Step(30);
    harness.Press("sound");
    EXPECT_EQ(G::key_sound, G::SoundOff);
    EXPECT_TRUE(pause->OFFSound->ActiveSelf());
    harness.Press("sound");
    EXPECT_EQ(G::key_sound, G::SoundOn);
    EXPECT_FALSE(pause->OFFSound->ActiveSelf());

    harness.Press("continue");
    // StepSeconds counts frames, not the slowed game time, so the dialog can close although the
    // clock is still at the pause scale.
    harness.StepSeconds(PauseCloseSeconds + 0.1f);
    EXPECT_EQ(harness.GetWorld().FindObjectOfType<SystemPause>(), nullptr);
    EXPECT_FLOAT_EQ(Time::timeScale, NormalTimeScale);
    EXPECT_TRUE(director.systemJoytick->ActiveSelf());

    director.Win();
    director.OnclickPause();
    EXPECT_EQ(harness.GetWorld().FindObjectOfType<SystemPause>(), nullptr) << "nothing to pause once it is over";
    // The refused pause must also leave the clock alone: it keeps the slowed time of the run's
    // end.
    EXPECT_FLOAT_EQ(Time::timeScale, EndOfRunTimeScale);
}

TEST_F(StoryStageTest, OnlyOnePauseDialogOpensAndReplayRestartsTheStage) {
    LoadStage(3);
    Director().OnclickPause();
    harness.Step();
    // The first dialog is still open here, so this call must add no second child under pointMid.
    Director().OnclickPause();
    EXPECT_EQ(Director().pointMid->GetTransform().Children().size(), 1u) << "one pause dialog";
    // Changed behind the level's back, to show that replay restarts the stage being played, 3, and
    // not whatever G::stage holds by then.
    G::stage = 9;
    harness.Press("replay");
    harness.Step();
    EXPECT_EQ(Director().crrStage, 3);
    EXPECT_FLOAT_EQ(Time::timeScale, NormalTimeScale);
}

TEST_F(StoryStageTest, KillsTurnIntoExperienceAndLevelUpsWithoutCarryingTheRest) {
    UIGamePlayController& director = LoadStage(0);
    const int perKill = director.ExpS;
    ASSERT_GT(perKill, 0);
    // Column 0 holds what level 1 needs; the column is the level minus one.
    const int firstNeed = G::ExpMaxlevelPlayer.At(0);
    struct Case {
        const char* name;
        int level;
        int exp;
        int levelAfter;
        int expAfter;
    };
    // With a need of 100 and 10 per kill, starting at 90 gives exactly 100: level 2 with 0.
    // Starting at 99 gives 109, which is also level 2 with 0, and the 9 left over are dropped. At
    // the cap a kill leaves the experience untouched.
    const Case cases[] = {
        {"below the requirement", 1, 0, 1, perKill},           {"exactly to it", 1, firstNeed - perKill, 2, 0},
        {"past it: the rest is lost", 1, firstNeed - 1, 2, 0}, {"a broken level counts as the first", 0, 0, 1, perKill},
        {"at the cap", MaxPlayerLevel, 5, MaxPlayerLevel, 5},
    };
    // One enemy serves for all the kills: OnDeath is called by hand, so only the director's
    // bookkeeping runs and the enemy itself stays in place.
    EnemyController& enemy = *Instantiate(EnemyKinds::TemplateName(0), {5, 0, 0}).GetComponent<EnemyController>();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        G::levelPlayer = c.level;
        G::Exp = c.exp;
        const int kills = director.countKill;
        const int lifetime = G::countEnemy;
        director.OnDeath(enemy, EnemyKilledArgs{});
        EXPECT_EQ(G::levelPlayer, c.levelAfter);
        EXPECT_EQ(G::Exp, c.expAfter);
        EXPECT_EQ(director.countKill, kills + 1);
        EXPECT_EQ(G::countEnemy, lifetime + 1);
    }
    // From the fifth level, past the levels the cases reached.
    G::levelPlayer = 5;
    // One kill short of what level 5 needs, so the next OnDeath is the one that raises the level.
    G::Exp = G::ExpMaxlevelPlayer.At(4) - perKill;
    PlayerController& hero = Hero();
    // HealthMaxPlayer holds the health the hero has left and currentHealth its maximum. The blow
    // takes 80 percent, so the healing by the level-up can be seen.
    hero.getHit_Enemy(static_cast<int>(hero.HealthMaxPlayer * 0.8f), nullptr);
    const float maximum = hero.currentHealth;
    const int points = G::totalPoint;
    director.OnDeath(enemy, EnemyKilledArgs{});
    EXPECT_EQ(hero.textMeshlevelPlayer->text.find('6') != std::string::npos, true) << "the hero shows its level";
    EXPECT_EQ(G::totalPoint, points + 1);
    EXPECT_GT(hero.currentHealth, maximum) << "the new level has more health";
    EXPECT_FLOAT_EQ(hero.HealthMaxPlayer, hero.currentHealth) << "a level-up heals whole";
    EXPECT_FALSE(G::isCrazy);
    EXPECT_FLOAT_EQ(director.clipExp->ClipRect().width, 0) << "the bar starts the new level empty";
}

TEST_F(StoryStageTest, TheSpecialChargesOnlyWithASignAndNeverPastFull) {
    // Chosen before the level loads, so that the special's button is on show from the start.
    G::idZodiac = 1;
    UIGamePlayController& director = LoadStage(0);
    EXPECT_TRUE(director.BtnSpecial->ActiveSelf());
    EnemyController& enemy = *Instantiate(EnemyKinds::TemplateName(0), {5, 0, 0}).GetComponent<EnemyController>();
    // Three kills more than a full charge takes, so a missing cap would show as a number above it.
    for (int kill = 0; kill < FullSpecialCharge + 3; ++kill)
        director.OnDeath(enemy, EnemyKilledArgs{});
    EXPECT_EQ(G::ExpSpecial, FullSpecialCharge);
    EXPECT_TRUE(director.particleButtonZodiac->ActiveSelf());
    // Emptied first, since a charge already at its cap would not rise in either case.
    G::ExpSpecial = 0;
    G::isZodiac = true;
    director.OnDeath(enemy, EnemyKilledArgs{});
    EXPECT_EQ(G::ExpSpecial, 0) << "a special running charges nothing";
}

TEST_F(StoryStageTest, TheHealButtonHealsOncePerCooldownAndTheRunsFirstComesBackSooner) {
    G::totalHP = 5;
    UIGamePlayController& director = LoadStage(0);
    PlayerController& hero = Hero();
    // A maximum this large keeps the hero standing through both cooldowns, whatever the enemies do
    // meanwhile.
    hero.currentHealth = Deadly;
    const auto pressHurt = [&] {
        // Half of the maximum is left, so a press that works is told from a refused one by the
        // health going back to full.
        hero.HealthMaxPlayer = hero.currentHealth / 2;
        harness.Press("heal");
    };
    pressHurt();
    EXPECT_FLOAT_EQ(hero.HealthMaxPlayer, hero.currentHealth);
    EXPECT_EQ(G::totalHP, 4);
    EXPECT_FALSE(director.canBuffHealth);
    EXPECT_EQ(director.txtTimeClipHealth->text, std::to_string(HealCooldownSeconds));
    EXPECT_TRUE(director.txtTimeClipHealth->GetObject().ActiveSelf());
    pressHurt();
    EXPECT_EQ(G::totalHP, 4) << "a second press in the cooldown heals nothing";
    EXPECT_LT(hero.HealthMaxPlayer, hero.currentHealth);

    // Each round checks half a second before the cooldown ends and a tenth after it. The press
    // that closes a round starts the next cooldown, so the first round times the run's first heal
    // and the second an ordinary one.
    for (const float seconds : {FirstHealSeconds, HealSeconds}) {
        SCOPED_TRACE(seconds);
        harness.StepSeconds(seconds - 0.5f);
        EXPECT_FALSE(director.canBuffHealth);
        EXPECT_GT(director._healthClip->ClipRect().height, 0);
        harness.StepSeconds(0.6f);
        EXPECT_TRUE(director.canBuffHealth);
        EXPECT_EQ(director.timeCoutHealth, 0);
        EXPECT_EQ(director._healthClip->ClipRect().height, 0);
        EXPECT_FALSE(director.txtTimeClipHealth->GetObject().ActiveSelf());
        pressHurt();
        EXPECT_FLOAT_EQ(hero.HealthMaxPlayer, hero.currentHealth);
    }
    // Five potions less three: the first press and one in each round. The refused press cost
    // nothing.
    EXPECT_EQ(G::totalHP, 2);
}

TEST_F(StoryStageTest, TheBotFiresTheSpecialOnceChargedAndHealsWhenLow) {
    G::idZodiac = HeroItems::lionSign;
    G::totalHP = 2;
    UIGamePlayController& director = LoadStage(0);
    harness.GetWorld().CreateObject("bot").AddComponent<AutoPlayer>().director = director;
    PlayerController& hero = Hero();
    // A frame with neither condition met comes first, to show that the bot waits for its reasons.
    harness.Step();
    EXPECT_FALSE(G::isZodiac) << "not charged yet";
    EXPECT_EQ(G::totalHP, 2) << "not hurt yet";
    G::ExpSpecial = FullSpecialCharge;
    // Half of the share below which the bot heals, so the health is clearly under the limit.
    hero.HealthMaxPlayer = hero.currentHealth * AutoPlayer::HealBelow / 2;
    // The bot must do both within this single frame: fire the special and drink a potion.
    harness.Step();
    EXPECT_TRUE(G::isLion);
    EXPECT_EQ(G::totalHP, 1);
    EXPECT_FLOAT_EQ(hero.HealthMaxPlayer, hero.currentHealth);
}

TEST_F(StoryStageTest, ASaveAtTheTopOfTheIntRangeLoadsInsideItsCapsAndPlaysWithoutWrapping) {
    constexpr int Top = std::numeric_limits<int>::max();
    // Goes through the save's own record, so a field added there is tested as well. Entries that
    // hold neither an int nor a list of ints keep their values.
    for (const SaveRecordEntry& entry : SaveRecord()) {
        if (std::holds_alternative<int*>(entry.field)) PrefsHelper::SetInt(entry.key, Top);
        if (std::holds_alternative<std::vector<int>*>(entry.field))
            PrefsArray::SetIntArray(entry.key, std::vector<int>(static_cast<std::size_t>(entry.builtInLength), Top));
    }
    // These two are set back to 1: at the level cap a kill would give no experience, and the
    // special needs a sign to charge.
    PrefsHelper::SetInt("levelPlayer", 1);
    PrefsHelper::SetInt("zodiac", 1);
    SaveGameController::LoadGame();
    EXPECT_EQ(G::key_stage, StoryStageCount - 1);
    EXPECT_EQ(G::totalCoin, MaxCount);
    EXPECT_EQ(G::levelTalentWp[0], TalentMaxLevel);
    EXPECT_EQ(G::levelWeapon[0], FirstWeaponMaxLevel);

    // Every counter the run raises is at its cap already: kills, experience, the special, missions, pickups and the
    // win's bonus all stop there.
    UIGamePlayController& director = LoadStage(0);
    PlayerController& hero = Hero();
    // One pickup of each sort is laid over the hero, half a unit above its origin, as a trigger
    // box that the hero already touches.
    for (std::string_view tag : {Tags::Coin, Tags::Gem, Tags::Medal}) {
        SceneObject& drop = harness.GetWorld().CreateObject("drop");
        drop.SetTag(std::string(tag));
        drop.SetLayer(Layers::Pickup);
        drop.GetTransform().SetPosition(hero.GetTransform().Position() + Vector3{0, 0.5f, 0});
        auto& area = drop.AddComponent<BoxCollider2D>();
        area.SetSize({0.4f, 0.4f});
        area.SetTrigger(true);
        drop.AddComponent<CoinDrop>().numberCoin = 5;
    }
    // At least one enemy has to fall, so that the kill counters, the experience and the special
    // are all raised from their caps.
    ASSERT_TRUE(StepUntil([&] { return StrikeDownAll() > 0; }, 10));
    harness.Step(3);
    director.Win();
    WaitForResult();
    ASSERT_NE(Dialog<SystemWinController>(), nullptr);
    // One addition past the largest int would wrap to a negative number, so these must stand
    // exactly at MaxCount after being raised.
    for (int counter : {G::totalCoin, G::totalGem, G::totalMedal, G::countEnemy, G::progressMission[MissionSlot::Kills],
                        G::progressMissionDaily[MissionSlot::Kills], G::progressMission[MissionSlot::StagesWon],
                        G::progressMissionDaily[MissionSlot::StagesWon]})
        EXPECT_EQ(counter, MaxCount);
    // One level and no more, as what is left over after a level-up is dropped.
    EXPECT_EQ(G::levelPlayer, 2) << "the capped experience still fills the first level";
    EXPECT_EQ(G::totalPoint, MaxCount);
    EXPECT_EQ(G::ExpSpecial, FullSpecialCharge);
    // The run's own coin count starts from nothing and takes the full 5, even though the total has
    // no room for them.
    EXPECT_EQ(G::coinDrop, 5);
}

TEST_F(StoryStageTest, TheCameraFollowsTheHeroWithinTheStagesScrollRange) {
    LoadStage(0);
    SceneObject& camera = harness.Get("camera");
    // The range is read from the camera's own table, so a changed range needs no change here.
    const CameraFollow::Case& play = CameraFollow::Cases[CameraFollow::PlayCamera][0];
    for (float x : {-11.5f, -2.0f, 0.0f, 3.0f, 11.5f}) {
        SCOPED_TRACE(x);
        Hero().GetTransform().SetPosition({x, 0.05f, 0});
        harness.Step();
        // With a range of -5 to 5, a hero at 3 would put the camera at 3 and a hero at 11.5 would
        // leave it at 5. A single frame must be enough to get there, even from the far side.
        EXPECT_FLOAT_EQ(camera.GetTransform().Position().x, std::clamp(x, play.lo, play.hi));
    }
}

} // namespace
} // namespace bg
