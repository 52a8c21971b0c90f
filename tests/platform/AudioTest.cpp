/*
 * Tests sound from sample generation up to the mixer. Tones and notes are rendered to samples,
 * clips put that rendering off until it is needed, an AudioSource plays clips through the current
 * backend, and the mixer backend hands out a voice id for each sound. The AudioSource tests
 * inspect the harness's record of played sounds, while the mixer test runs SDL's dummy driver. The
 * two tests that change SDL_AUDIODRIVER alter it for the whole process, so each sets it back or
 * clears it.
 */
#include "platform/audio/Audio.hpp"
#include "platform/audio/AudioSource.hpp"
#include "platform/audio/MixerAudioBackend.hpp"
#include "platform/audio/ToneClip.hpp"
#include "platform/object/World.hpp"
#include "tests/support/EngineHarness.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>

namespace bg {
namespace {

using test::EngineTest;

// The name matters as much as the sound: FindPlaying and PlayCount look clips up by it.
AudioClipPtr Beep(const char* name, float seconds) {
    return ToneClip::Make(name, {Waveform::Square, 440, 880, seconds, 0.5f, 0.01f, 0.02f, 0});
}

TEST(ToneClipTest, LengthPitchAndEnvelopeMakeAClickFreeSound) {
    for (Waveform wave : {Waveform::Sine, Waveform::Triangle, Waveform::Square, Waveform::Saw, Waveform::Noise}) {
        // Adds the waveform's number to any failure message, as the checks are shared by the whole
        // loop.
        SCOPED_TRACE(static_cast<int>(wave));
        const Tone tone{wave, 300, 900, 0.25f, 0.6f, 0.01f, 0.03f, 2};
        const std::vector<float> samples = ToneClip::Render(tone);
        ASSERT_EQ(samples.size(), static_cast<std::size_t>(0.25f * AudioClip::SampleRate));
        float peak = 0;
        for (float s : samples)
            peak = std::max(peak, std::abs(s));
        // The small allowance covers floating-point rounding at full volume.
        EXPECT_LE(peak, tone.volume + 1e-6f);
        EXPECT_GT(peak, tone.volume / 4) << "audible";
        // A jump from silence to a loud sample, or back, would be heard as a click, so both ends
        // must be close to zero.
        EXPECT_LT(std::abs(samples.front()), 0.01f) << "starts from silence";
        EXPECT_LT(std::abs(samples.back()), 0.01f) << "ends in silence";
    }
    // The same tone twice gives the same samples; another pitch gives other samples.
    const Tone a{Waveform::Noise, 1000, 200, 0.1f};
    Tone b = a;
    b.startHz = 3000;
    EXPECT_EQ(ToneClip::Render(a), ToneClip::Render(a));
    EXPECT_NE(ToneClip::Render(a), ToneClip::Render(b));
}

TEST(ToneClipTest, TuneIsItsNotesInARowAndMixKeepsTheLongerLength) {
    // A note with frequency 0 is a rest. The lengths add up to 0.1 + 0.05 + 0.1 = 0.25 seconds,
    // with exact silence between 0.1 and 0.15.
    const Note notes[] = {{440, 0.1f}, {0, 0.05f}, {660, 0.1f}};
    const std::vector<float> tune = ToneClip::Render(notes, Tone{});
    EXPECT_NEAR(static_cast<float>(tune.size()) / AudioClip::SampleRate, 0.25f, 0.001f);
    const auto restStart = static_cast<std::size_t>(0.1f * AudioClip::SampleRate);
    const auto restEnd = static_cast<std::size_t>(0.15f * AudioClip::SampleRate);
    EXPECT_TRUE(std::all_of(tune.begin() + static_cast<long>(restStart), tune.begin() + static_cast<long>(restEnd),
                            [](float s) { return s == 0; }));
    // Mixing adds sample by sample: 0.25 + 0.5 = 0.75 for the first three, then the longer input
    // goes on alone at 0.5.
    EXPECT_EQ(ToneClip::Mix(std::vector<float>(3, 0.25f), std::vector<float>(5, 0.5f)),
              (std::vector<float>{0.75f, 0.75f, 0.75f, 0.5f, 0.5f}));
}

TEST(ToneClipTest, AClipKnowsItsLengthAtOnceAndRendersItsSamplesOnlyWhenAsked) {
    const Tone tone{Waveform::Saw, 200, 800, 0.3f, 0.9f, 0.01f, 0.05f, 1};
    const AudioClipPtr clip = ToneClip::Make("saw", tone);
    EXPECT_FALSE(clip->IsRendered());
    // The length promised without rendering must match the number of samples rendering really
    // gives.
    EXPECT_FLOAT_EQ(clip->Length(), static_cast<float>(ToneClip::Render(tone).size()) / AudioClip::SampleRate);
    // Asking for the samples is what triggers the rendering.
    EXPECT_EQ(clip->Samples(), ToneClip::Render(tone));
    EXPECT_TRUE(clip->IsRendered());

    // A tune is its parts played together, as long as the longest.
    const std::vector<Note> melody{{440, 0.1f}, {550, 0.1f}};
    // The bass lasts 0.3 seconds and the melody 0.2, so the tune takes the bass's length.
    const std::vector<Note> bass{{110, 0.3f}};
    // Pitch and length are left at zero because each note brings its own.
    const Tone voice{Waveform::Triangle, 0, 0, 0, 0.3f};
    const AudioClipPtr tune = ToneClip::MakeTune("tune", {{melody, voice}, {bass, voice}});
    EXPECT_FALSE(tune->IsRendered());
    const std::vector<float> mixed = ToneClip::Mix(ToneClip::Render(melody, voice), ToneClip::Render(bass, voice));
    EXPECT_FLOAT_EQ(tune->Length(), static_cast<float>(mixed.size()) / AudioClip::SampleRate);
    EXPECT_EQ(tune->Samples(), mixed);
}

TEST(AudioClipTest, RenderedSamplesKeepTheLengthToldAndStayWithinFullScale) {
    // The clip is told 4 samples but the renderer returns 3, so a zero is added at the end. 2 and
    // -3 are clamped to 1 and -1, and 0.5 passes unchanged.
    const AudioClip clip("loud", 4, [] { return std::vector<float>{2, -3, 0.5f}; });
    EXPECT_FLOAT_EQ(clip.Length(), 4.0f / AudioClip::SampleRate);
    EXPECT_EQ(clip.Samples(), (std::vector<float>{1, -1, 0.5f, 0}));
}

class AudioSourceTest : public EngineTest {
protected:
    AudioSource& MakeSource() { return CreateObject("speaker").AddComponent<AudioSource>(); }
};

TEST_F(AudioSourceTest, MuteAndVolumeReachPlayingSoundsWhichGoOnUnheard) {
    AudioSource& source = MakeSource();
    source.clip = Beep("theme", 2);
    source.loop = true;
    source.SetVolume(0.5f);
    source.Play();
    source.PlayOneShot(Beep("shot", 1));
    // Looks the voice up afresh on each call, so it reads the volume the backend holds now. The
    // clip must still be playing, as the result is used unchecked.
    auto volumeOf = [&](const char* clip) { return harness.Sound().FindPlaying(clip)->volume; };
    EXPECT_EQ(volumeOf("theme"), 0.5f);
    source.SetMute(true);
    EXPECT_EQ(volumeOf("theme"), 0);
    EXPECT_EQ(volumeOf("shot"), 0);
    EXPECT_TRUE(source.IsPlaying());
    // A volume set while muted is remembered but not heard; unmuting then applies 0.25 rather than
    // the earlier 0.5.
    source.SetVolume(0.25f);
    EXPECT_EQ(volumeOf("theme"), 0) << "still muted";
    source.SetMute(false);
    EXPECT_EQ(volumeOf("theme"), 0.25f);
    EXPECT_EQ(volumeOf("shot"), 0.25f);
    // One start in total: muting and unmuting did not restart the theme.
    EXPECT_EQ(harness.Sound().PlayCount("theme"), 1);
}

TEST_F(AudioSourceTest, OneShotsEndByThemselvesAndEverythingStopsWithTheObject) {
    AudioSource& source = MakeSource();
    source.PlayOneShot(Beep("short", 0.2f));
    source.PlayOneShot(nullptr);
    EXPECT_EQ(harness.Sound().Played().size(), 1u) << "an empty clip plays nothing";
    source.Play();
    EXPECT_EQ(harness.Sound().Played().size(), 1u) << "no clip of its own: Play plays nothing";
    // The source has no clip of its own, so a running one-shot is enough to count as playing.
    EXPECT_TRUE(source.IsPlaying());
    harness.StepSeconds(0.25f);
    EXPECT_FALSE(source.IsPlaying());

    source.clip = Beep("long", 5);
    source.Play();
    source.PlayOneShot(Beep("other", 5));
    source.GetObject().SetActive(false);
    // Both the source's own clip and the one-shot must stop, hence a count of zero.
    EXPECT_EQ(harness.Sound().PlayingCount(), 0u) << "disabling stops it";
    source.GetObject().SetActive(true);
    // Started again so that there is a sound for the destruction below to stop.
    source.Play();
    Destroy(source.GetObject());
    harness.Step();
    EXPECT_EQ(harness.Sound().PlayingCount(), 0u) << "destroying stops it";
}

TEST_F(AudioSourceTest, DeviceFailsOverToSilenceWithAReason) {
    const char* previous = std::getenv("SDL_AUDIODRIVER");
    // Copied because the pointer from getenv may become invalid once setenv changes the variable.
    const std::string saved = previous ? previous : "";
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    AudioBackend* before = &Audio::Backend();
    EXPECT_FALSE(Audio::OpenDevice());
    // A failed open leaves the backend already in use in place.
    EXPECT_EQ(&Audio::Backend(), before);
    EXPECT_TRUE(harness.Logged("no sound device", LogLevel::Warning));
    // The pointer tells an unset variable from an empty one, so the environment is put back
    // exactly as it was.
    if (previous) {
        setenv("SDL_AUDIODRIVER", saved.c_str(), 1);
    } else {
        unsetenv("SDL_AUDIODRIVER");
    }
}

TEST(MixerAudioBackendTest, PlaysStopsAndTellsOldVoicesApart) {
    setenv("SDL_AUDIODRIVER", "dummy", 1); // SDL's silent device: the mixer runs with no sound hardware
    std::string whyNot;
    auto mixer = MixerAudioBackend::Open(whyNot);
    // The variable matters only while the device opens, so it is cleared before the possible skip
    // below.
    unsetenv("SDL_AUDIODRIVER");
    if (!mixer) GTEST_SKIP() << "no dummy sound driver: " << whyNot;
    const AudioClipPtr clip = Beep("beep", 5);
    mixer->Prepare(*clip);
    EXPECT_TRUE(clip->IsRendered()) << "ready to start at once";
    const VoiceId first = mixer->Play(*clip, 1, false);
    // Zero is the id for no voice, so a started sound never has it.
    ASSERT_NE(first, 0u);
    EXPECT_TRUE(mixer->IsPlaying(first));
    mixer->SetVolume(first, 0);
    EXPECT_TRUE(mixer->IsPlaying(first)) << "a silent voice plays on";
    mixer->Stop(first);
    EXPECT_FALSE(mixer->IsPlaying(first));
    // The channel is free again: the next voice may take it, and the old id must not read as the new sound.
    const VoiceId second = mixer->Play(*clip, 1, true);
    EXPECT_NE(second, first);
    EXPECT_TRUE(mixer->IsPlaying(second));
    EXPECT_FALSE(mixer->IsPlaying(first));
    mixer->Stop(first);
    EXPECT_TRUE(mixer->IsPlaying(second)) << "stopping an old id leaves the new sound alone";
    // More sounds at once than the first channel count.
    const AudioClipPtr shot = Beep("shot", 5);
    for (int i = 0; i < 40; ++i)
        EXPECT_NE(mixer->Play(*shot, 0.1f, false), 0u);
    // A tone of zero seconds has no samples to play, so no voice is started.
    EXPECT_EQ(mixer->Play(*ToneClip::Make("empty", Tone{Waveform::Sine, 440, 440, 0}), 1, false), 0u);
}

} // namespace
} // namespace bg
