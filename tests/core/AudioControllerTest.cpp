/*
 * Checks the sound player against a recording sound back-end: effects play once on temporary
 * objects, while one looping voice carries the music and is muted instead of stopped. The settings
 * it obeys are static fields of GameManager, so the fixture sets them before a test and puts them
 * back after it. Tests place a player from its template, call its effect methods or change a
 * setting, step the world and then read the recorded plays, the live voices and the objects by
 * name.
 */
#include "core/AudioController.hpp"
#include "content/SoundPlayer.hpp"
#include "core/GameManager.hpp"
#include "core/SoundMusicAttack2.hpp"
#include "platform/assets/Scenes.hpp"
#include "platform/assets/Templates.hpp"
#include "platform/object/Time.hpp"
#include "tests/support/WorldHarness.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

namespace bg {
namespace {

using test::WorldTest;
constexpr const char* MusicClip = "MenuTheme";

class AudioControllerTest : public WorldTest {
protected:
    // Both settings are on and no play scene is running, so a player placed by a test has audible
    // music and effects unless the test changes something first.
    void SetUp() override {
        GameManager::key_sound = GameManager::SoundOn;
        GameManager::key_music = GameManager::SoundOn;
        GameManager::isMSGamePlay = false;
    }
    // The settings outlive the test's world, so a value left behind would reach whichever test
    // runs next in the same process.
    void TearDown() override {
        GameManager::key_sound = savedSound_;
        GameManager::key_music = savedMusic_;
        GameManager::isMSGamePlay = savedPlay_;
        WorldTest::TearDown();
    }
    // The player belongs to the world, so the reference holds only as long as its object does.
    AudioController& Place() { return *Instantiate(SoundPlayerTemplate, {}).GetComponent<AudioController>(); }
    // Builds the name a playing effect's object carries, the prefix followed by the clip, so that
    // tests can look the object up.
    std::string TemporaryName(const std::string& clip) const {
        return std::string(AudioController::TemporaryObjectPrefix) + clip;
    }
    /// The music voice as the back-end hears it: -1 when it is not playing at all.
    float MusicVolume() {
        // The -1 keeps a stopped voice apart from a muted one, whose volume is 0: a check for 0
        // fails if the music has ended.
        const auto* voice = harness.Sound().FindPlaying(MusicClip);
        return voice ? voice->volume : -1;
    }

private:
    // These initialisers run while the fixture is constructed, before SetUp overwrites the
    // settings, so they catch the values from outside the test.
    int savedSound_ = GameManager::key_sound;
    int savedMusic_ = GameManager::key_music;
    bool savedPlay_ = GameManager::isMSGamePlay;
};

TEST_F(AudioControllerTest, EachEffectPlaysItsOwnClipOnceOnATemporaryObject) {
    // Pairs a method with the clip it must play; the member pointer lets one loop call them all on
    // the same player.
    struct Case {
        void (AudioController::*method)();
        const char* clip;
    };
    const Case cases[] = {
        {&AudioController::SoundAtkBall1, "ballAtk1"},
        {&AudioController::SoundAtkBall2, "ballAtk2"},
        {&AudioController::SoundLazePet, "LazePet"},
        {&AudioController::SoundError, "Error"},
        {&AudioController::SoundErrorGun, "GunError"},
        {&AudioController::SoundScythe, "ScytheAtk"},
        {&AudioController::SoundNoneAtk, "NoneAtk"},
        {&AudioController::SoundNoneSkill1, "NoneSkill1"},
        {&AudioController::SoundNunAtk, "NunAtk"},
        {&AudioController::SoundSwordAtk, "SwordAtk"},
        {&AudioController::SoundSwordSkill2, "SwordSkill2"},
        {&AudioController::SoundSwordSkill3, "SwordSkill3"},
        {&AudioController::SoundXoayAtk, "XoayAtk"},
        {&AudioController::SoundXoayRange, "XoayRange"},
        {&AudioController::SoundCloudAtk, "CloudAtk"},
        {&AudioController::SoundCloudSkill3, "CloudSkill3"},
        {&AudioController::SoundGun1, "Gun1"},
        {&AudioController::SoundGun2, "Gun2"},
        {&AudioController::SoundGun3, "Gun3"},
        {&AudioController::SoundGun4, "Gun4"},
        {&AudioController::SoundGun5, "Gun5"},
        {&AudioController::SoundGun6, "Gun6"},
        {&AudioController::SoundGun6Special, "Gun6Special"},
        {&AudioController::SoundEnemyDie, "EnemyDie"},
        {&AudioController::SoundWin, "Win"},
        {&AudioController::SoundLose, "Lose"},
        {&AudioController::SoundLevelUp, "lvUP"},
        {&AudioController::SoundCoin, "CoinDrop"},
        {&AudioController::SoundGem, "GemDrop"},
        {&AudioController::SoundJump, "Jump"},
        {&AudioController::SoundItemDef, "IncreaseDef"},
        {&AudioController::SoundShield, "Shield"},
        {&AudioController::SoundItemAttack, "IncreaseAttack"},
        {&AudioController::SoundButtonAll, "buttonAll"},
        {&AudioController::SoundPaladinAtk, "PaladinAtk"},
        {&AudioController::SoundPaladinSkill1, "PaladinSkill1"},
        {&AudioController::SoundPaladinSkill2, "PaladinSkill2"},
        {&AudioController::SoundHammerSkill3, "hammerSkill3"},
        {&AudioController::SoundHammerFire, "hammerFire"},
        {&AudioController::SoundGunMusic1, "GunMusic1"},
        {&AudioController::SoundGunMusic2, "GunMusic2"},
        {&AudioController::SoundPaladin5, "PaladinAtk5"},
        {&AudioController::SoundDoubleKill, "double_Kill"},
        {&AudioController::SoundTripleKill, "triple_Kill"},
        {&AudioController::SoundUltraKill, "ultra_Kill"},
        {&AudioController::SoundPentaKill, "penta_Kill"},
    };
    // A row dropped from the table by accident stops the build here instead of quietly testing
    // less.
    static_assert(std::size(cases) == 46);
    AudioController& player = Place();
    std::set<std::string> clips;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.clip);
        // The music has already been recorded when the player was placed, so the check is on
        // growth by one and not on a total.
        const auto before = harness.Sound().Played().size();
        (player.*c.method)();
        ASSERT_EQ(harness.Sound().Played().size(), before + 1);
        EXPECT_EQ(harness.Sound().Played().back().clip, c.clip);
        EXPECT_FALSE(harness.Sound().Played().back().loop);
        EXPECT_NE(harness.Find(TemporaryName(c.clip)), nullptr);
        clips.insert(c.clip);
    }
    // The set drops duplicates: two methods sharing a clip would leave 45 names for 46 rows.
    EXPECT_EQ(clips.size(), std::size(cases)) << "every method has a clip of its own";
}

TEST_F(AudioControllerTest, OnlyTheOnValuePlaysEffectsAndTheMusicIsUntouched) {
    AudioController& player = Place();
    // The player gets its first frame before the counts are taken, so that what it does on
    // starting is not mistaken for the work of an effect.
    harness.Step();
    // The values 2 and -1 show that effects need exactly the on value; a plain test for nonzero
    // would let both through.
    for (int setting : {0, 2, -1, GameManager::SoundOn}) {
        SCOPED_TRACE(setting);
        GameManager::key_sound = setting;
        const auto objects = harness.GetWorld().ObjectCount();
        const auto routines = harness.GetWorld().GetRoutines().RunningCount();
        // Clears the list of past plays, so the count below covers this pass alone. The music
        // voice itself goes on, as the volume check at the end of the pass shows.
        harness.Sound().ClearRecord();
        player.SoundCoin();
        const bool on = setting == GameManager::SoundOn;
        EXPECT_EQ(harness.Sound().PlayCount("CoinDrop"), on ? 1 : 0);
        EXPECT_EQ(harness.GetWorld().ObjectCount(), objects + (on ? 1 : 0));
        // A played effect brings one object and one routine, which waits out the clip and then
        // removes the object. A silenced effect must start neither.
        EXPECT_EQ(harness.GetWorld().GetRoutines().RunningCount(), routines + (on ? 1 : 0));
        EXPECT_GT(MusicVolume(), 0);
    }
}

TEST_F(AudioControllerTest, MusicRuleAtCreationAndEachFrame) {
    // Muting is decided twice: at creation from the music setting alone, then in each frame from
    // the setting together with the play flag. The two expected values keep these moments apart.
    struct Case {
        int music;
        bool inPlay;
        bool mutedAtCreation;
        bool mutedAfterFrame;
    };
    const Case cases[] = {
        {GameManager::SoundOn, false, false, false},
        {0, false, true, true},
        {GameManager::SoundOn, true, false, true}, // creation looks at the setting alone
        {2, false, false, false},                  // neither off nor on: creation unmutes, frames keep it
        {2, true, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "key_music " << c.music << " in play " << c.inPlay);
        // A world of its own for each case makes its player the first one there; a second player
        // in the same world would remove itself.
        test::WorldHarness run;
        GameManager::key_music = c.music;
        GameManager::isMSGamePlay = c.inPlay;
        Instantiate(SoundPlayerTemplate, {});
        const auto* voice = run.Sound().FindPlaying(MusicClip);
        ASSERT_NE(voice, nullptr) << "the music plays from creation, muted or not";
        // Comparing two truth values checks both directions: a muted case must have volume 0, and
        // an unmuted one must not.
        EXPECT_EQ(voice->volume == 0, c.mutedAtCreation);
        EXPECT_TRUE(voice->loop);
        run.Step();
        // Looked up again, so that a voice which ended during the frame shows as null and not as a
        // stale pointer.
        voice = run.Sound().FindPlaying(MusicClip);
        ASSERT_NE(voice, nullptr) << "muting never stops the music";
        EXPECT_EQ(voice->volume == 0, c.mutedAfterFrame);
        EXPECT_EQ(run.Errors(), 0);
    }
}

TEST_F(AudioControllerTest, SettingAndPlaySceneChangesTakeEffectOnTheNextFrame) {
    Place();
    harness.Step();
    EXPECT_GT(MusicVolume(), 0);
    GameManager::isMSGamePlay = true;
    harness.Step();
    EXPECT_EQ(MusicVolume(), 0);
    GameManager::isMSGamePlay = false;
    harness.Step();
    EXPECT_GT(MusicVolume(), 0);
    GameManager::key_music = 0;
    harness.Step();
    EXPECT_EQ(MusicVolume(), 0);
    // Here 2 keeps the music muted because the frame before had muted it. In the table above the
    // same value keeps the music audible, since creation had left it so.
    GameManager::key_music = 2; // not the on value: stays as it is
    harness.Step();
    EXPECT_EQ(MusicVolume(), 0);
    GameManager::key_music = GameManager::SoundOn;
    harness.Step();
    EXPECT_GT(MusicVolume(), 0);
    EXPECT_EQ(harness.Sound().PlayCount(MusicClip), 1) << "the music is never restarted";
}

TEST_F(AudioControllerTest, EmptyClipPlaysNothingAndMakesNoObject) {
    AudioController& player = Place();
    // The effects setting is on, so the missing clip is the only thing that can keep the coin
    // silent.
    player.CoinDrop = nullptr;
    const auto objects = harness.GetWorld().ObjectCount();
    player.SoundCoin();
    EXPECT_EQ(harness.Sound().PlayCount("CoinDrop"), 0);
    EXPECT_EQ(harness.GetWorld().ObjectCount(), objects);
}

TEST_F(AudioControllerTest, TemporaryObjectGoesOnceTheClipLengthPassesOnTheGameClock) {
    AudioController& player = Place();
    const float length = player.Win->Length();
    const std::string name = TemporaryName("Win");

    player.SoundWin();
    // The two steps add up to the clip length plus 0.05 seconds: the object must still be there
    // 0.1 before the end and be gone just after it.
    harness.StepSeconds(length - 0.1f);
    EXPECT_NE(harness.Find(name), nullptr);
    harness.StepSeconds(0.15f);
    EXPECT_EQ(harness.Find(name), nullptr);

    Time::timeScale = 0.5f; // a slowed clock stretches the wait
    player.SoundWin();
    // At half speed 1.8 lengths of stepping are only 0.9 of a length on the game clock. The
    // further 0.3 below bring it to 1.05, just past the end.
    harness.StepSeconds(length * 1.8f);
    EXPECT_NE(harness.Find(name), nullptr);
    harness.StepSeconds(length * 0.3f);
    EXPECT_EQ(harness.Find(name), nullptr);

    Time::timeScale = 0; // a stopped clock keeps it until the game runs again
    player.SoundWin();
    harness.StepSeconds(length * 3);
    EXPECT_NE(harness.Find(name), nullptr);
    Time::timeScale = 1;
    // The three lengths stepped at scale 0 counted for nothing, so the whole clip length is still
    // to pass.
    harness.StepSeconds(length + 0.05f);
    EXPECT_EQ(harness.Find(name), nullptr);
}

TEST_F(AudioControllerTest, SameEffectTwiceInOneFrameOverlaps) {
    AudioController& player = Place();
    player.SoundCoin();
    player.SoundCoin();
    EXPECT_EQ(harness.Sound().PlayCount("CoinDrop"), 2);
    const auto& objects = harness.GetWorld().Objects();
    // Both objects carry the same name, so they are counted over the whole list; a lookup by name
    // could not tell one from two.
    EXPECT_EQ(std::count_if(objects.begin(), objects.end(),
                            [&](const auto& object) { return object->Name() == TemporaryName("CoinDrop"); }),
              2);
    harness.Step();
    EXPECT_EQ(harness.Sound().PlayingCount(), 3u) << "the music and two coins";
}

TEST_F(AudioControllerTest, FirstPlayerOutlivesSceneLoadsAndLaterCopiesRemoveThemselves) {
    // Both scenes place a player, so loading the second one makes a copy while the first is still
    // alive.
    Scenes::Register("test/audio-a", [](World&) { Instantiate(SoundPlayerTemplate, {}); });
    Scenes::Register("test/audio-b", [](World& world) {
        Instantiate(SoundPlayerTemplate, {});
        world.CreateObject("b-marker");
    });
    EXPECT_EQ(AudioController::Instance(), nullptr) << "no player until the first is made";
    harness.Load("test/audio-a");
    AudioController* first = AudioController::Instance();
    ASSERT_NE(first, nullptr);
    harness.Step();
    first->SoundWin();
    // Keeps the id and not the pointer: an equal id after the load proves it is the same voice and
    // not a new one of the same clip.
    const auto musicVoice = harness.Sound().FindPlaying(MusicClip)->id;

    harness.GetWorld().LoadScene("test/audio-b");
    // The new scene is looked at only after a frame, by which time the load has happened and the
    // copy has removed itself.
    harness.Step();
    ASSERT_NE(harness.Find("b-marker"), nullptr);
    EXPECT_EQ(AudioController::Instance(), first);
    EXPECT_EQ(harness.GetWorld().FindObjectOfType<AudioController>(), first) << "the copy is gone";
    EXPECT_EQ(harness.Find(TemporaryName("Win")), nullptr) << "the scene load took the temporary object";
    EXPECT_EQ(harness.Sound().FindPlaying("Win"), nullptr) << "and its sound with it";
    ASSERT_NE(harness.Sound().FindPlaying(MusicClip), nullptr);
    EXPECT_EQ(harness.Sound().FindPlaying(MusicClip)->id, musicVoice) << "the music goes on without a restart";
    EXPECT_EQ(harness.Sound().PlayCount(MusicClip), 1);

    harness.StepSeconds(first->Win->Length() + 0.1f); // the routine wakes and finds nothing to remove
    EXPECT_EQ(AudioController::Instance(), first);
}

TEST_F(AudioControllerTest, SoundMusicAttack2MutesItsSourceOnlyWhenEffectsAreOff) {
    // Only 0 mutes here, so 2 stays audible. The player's own effects are stricter and fall silent
    // at anything but the on value.
    for (int setting : {0, GameManager::SoundOn, 2}) {
        SCOPED_TRACE(setting);
        GameManager::key_sound = setting;
        SceneObject* made = nullptr;
        harness.Build([&](World& world) {
            made = &world.CreateObject("attack-sound");
            auto& source = made->AddComponent<AudioSource>();
            made->AddComponent<SoundMusicAttack2>().audio = source;
        });
        EXPECT_EQ(made->GetComponent<AudioSource>()->Muted(), setting == 0);
        // Turns the setting to its opposite after creation, which would change the mute state if
        // the component read it again.
        GameManager::key_sound = setting == 0 ? GameManager::SoundOn : 0;
        harness.Step();
        EXPECT_EQ(made->GetComponent<AudioSource>()->Muted(), setting == 0) << "read once, at creation";
    }
}

} // namespace
} // namespace bg
