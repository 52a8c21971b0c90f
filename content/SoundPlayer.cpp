/*
 * Synthesises the game's sound effects and menu tune from tables of numbers and hands them to the
 * audio controller. The first player to be built makes a bank of clips that lasts for the rest of
 * the run; later players take the same clips from it. The effects table drives both ends: it
 * describes how each clip is made and names the controller field that receives it. Registration
 * only stores the build function, so no clip is made until a player is built.
 */
#include "content/SoundPlayer.hpp"

#include "content/Registration.hpp"
#include "core/AudioController.hpp"
#include "platform/assets/Templates.hpp"
#include "platform/audio/Audio.hpp"
#include "platform/audio/ToneClip.hpp"
#include "platform/object/SceneObject.hpp"

#include <array>
#include <cmath>
#include <utility>
#include <vector>

namespace bg {

namespace {

constexpr float MusicVolume = 0.4f;
// One quarter note at 112 beats a minute, about 0.536 s. The tune's 32 beats therefore last about
// 17.1 s before it loops.
constexpr float MusicBeatSeconds = 60.0f / 112.0f;
constexpr const char* MusicClipName = "MenuTheme";

// One row of the effects table. The field is a pointer to a member of AudioController, so
// BuildSoundPlayer can fill the controller in a loop. A new sound needs a row and a higher array
// size; a size above the number of rows would leave entries with a null member pointer, which must
// not be written through.
struct Effect {
    AudioClipPtr AudioController::*field;
    const char* name;
    Tone tone;
};

using W = Waveform;

/// Each effect's sound: {wave, start Hz, end Hz, seconds, volume, attack, release, decay per second}. Hits and
/// shots are short noisy bursts that fall in pitch, pickups and rewards are bright rising blips, the kill
/// streak notices climb in pitch from double to penta, and the win and lose jingles last a second.
const std::array<Effect, 46> Effects{{
    {&AudioController::NoneAtk, "NoneAtk", {W::Noise, 1800, 600, 0.12f, 0.5f, 0.003f, 0.04f, 18}},
    {&AudioController::NoneSkill1, "NoneSkill1", {W::Saw, 220, 80, 0.3f, 0.45f, 0.005f, 0.08f, 6}},
    {&AudioController::NunAtk, "NunAtk", {W::Noise, 3000, 1500, 0.1f, 0.45f, 0.002f, 0.04f, 20}},
    {&AudioController::ScytheAtk, "ScytheAtk", {W::Noise, 2500, 400, 0.25f, 0.45f, 0.02f, 0.08f, 6}},
    {&AudioController::SwordAtk, "SwordAtk", {W::Noise, 4000, 2000, 0.14f, 0.45f, 0.005f, 0.05f, 14}},
    {&AudioController::SwordSkill2, "SwordSkill2", {W::Square, 600, 1200, 0.35f, 0.3f, 0.01f, 0.1f, 3}},
    {&AudioController::SwordSkill3, "SwordSkill3", {W::Saw, 300, 1200, 0.5f, 0.35f, 0.01f, 0.15f, 2}},
    {&AudioController::XoayAtk, "XoayAtk", {W::Triangle, 500, 900, 0.2f, 0.5f, 0.01f, 0.06f, 5}},
    {&AudioController::XoayRange, "XoayRange", {W::Triangle, 900, 300, 0.4f, 0.5f, 0.01f, 0.1f, 3}},
    {&AudioController::CloudAtk, "CloudAtk", {W::Sine, 700, 350, 0.25f, 0.55f, 0.005f, 0.08f, 8}},
    {&AudioController::CloudSkill3, "CloudSkill3", {W::Noise, 800, 200, 0.6f, 0.5f, 0.02f, 0.2f, 3}},
    {&AudioController::Gun1, "Gun1", {W::Noise, 5000, 800, 0.12f, 0.5f, 0.001f, 0.04f, 30}},
    {&AudioController::Gun2, "Gun2", {W::Noise, 3500, 500, 0.16f, 0.5f, 0.001f, 0.05f, 22}},
    {&AudioController::Gun3, "Gun3", {W::Noise, 1500, 150, 0.25f, 0.55f, 0.001f, 0.08f, 12}},
    {&AudioController::Gun4, "Gun4", {W::Saw, 1500, 400, 0.12f, 0.35f, 0.002f, 0.04f, 18}},
    {&AudioController::Gun5, "Gun5", {W::Sine, 1600, 200, 0.18f, 0.5f, 0.002f, 0.05f, 10}},
    {&AudioController::Gun6, "Gun6", {W::Noise, 2000, 300, 0.3f, 0.55f, 0.002f, 0.1f, 8}},
    {&AudioController::GunMusic1, "GunMusic1", {W::Triangle, 523.25f, 523.25f, 0.2f, 0.5f, 0.005f, 0.08f, 8}},
    {&AudioController::GunMusic2, "GunMusic2", {W::Triangle, 659.26f, 659.26f, 0.2f, 0.5f, 0.005f, 0.08f, 8}},
    {&AudioController::Gun6Special, "Gun6Special", {W::Saw, 120, 900, 0.6f, 0.35f, 0.05f, 0.15f, 1}},
    {&AudioController::GunError, "GunError", {W::Square, 160, 160, 0.15f, 0.25f, 0.005f, 0.04f, 0}},
    {&AudioController::EnemyDie, "EnemyDie", {W::Saw, 400, 60, 0.35f, 0.4f, 0.005f, 0.1f, 4}},
    {&AudioController::lvUP, "lvUP", {W::Triangle, 440, 1320, 0.6f, 0.5f, 0.01f, 0.2f, 1}},
    {&AudioController::CoinDrop, "CoinDrop", {W::Square, 988, 1319, 0.12f, 0.25f, 0.002f, 0.05f, 10}},
    {&AudioController::GemDrop, "GemDrop", {W::Sine, 1568, 2093, 0.2f, 0.45f, 0.002f, 0.08f, 8}},
    {&AudioController::LazePet, "LazePet", {W::Sine, 2000, 1000, 0.25f, 0.4f, 0.005f, 0.06f, 4}},
    {&AudioController::buttonAll, "buttonAll", {W::Sine, 880, 880, 0.05f, 0.4f, 0.002f, 0.03f, 0}},
    {&AudioController::Win, "Win", {W::Triangle, 523.25f, 1046.5f, 1.0f, 0.5f, 0.02f, 0.3f, 1}},
    {&AudioController::Lose, "Lose", {W::Triangle, 392, 130.8f, 1.0f, 0.5f, 0.02f, 0.3f, 1}},
    {&AudioController::Error, "Error", {W::Square, 220, 180, 0.2f, 0.25f, 0.005f, 0.05f, 0}},
    {&AudioController::IncreaseDef, "IncreaseDef", {W::Sine, 330, 660, 0.35f, 0.5f, 0.01f, 0.1f, 2}},
    {&AudioController::IncreaseAttack, "IncreaseAttack", {W::Saw, 440, 880, 0.3f, 0.35f, 0.01f, 0.1f, 2}},
    {&AudioController::Jump, "Jump", {W::Square, 300, 600, 0.12f, 0.25f, 0.003f, 0.04f, 6}},
    {&AudioController::Shield, "Shield", {W::Triangle, 200, 400, 0.4f, 0.5f, 0.02f, 0.12f, 2}},
    {&AudioController::PaladinAtk, "PaladinAtk", {W::Noise, 2200, 900, 0.18f, 0.5f, 0.003f, 0.06f, 12}},
    {&AudioController::PaladinSkill1, "PaladinSkill1", {W::Saw, 260, 520, 0.45f, 0.35f, 0.01f, 0.12f, 2}},
    {&AudioController::PaladinSkill2, "PaladinSkill2", {W::Square, 150, 450, 0.5f, 0.3f, 0.01f, 0.15f, 2}},
    {&AudioController::PaladinAtk5, "PaladinAtk5", {W::Noise, 1200, 200, 0.35f, 0.55f, 0.003f, 0.1f, 6}},
    {&AudioController::double_Kill, "double_Kill", {W::Square, 660, 880, 0.4f, 0.25f, 0.01f, 0.12f, 2}},
    {&AudioController::triple_Kill, "triple_Kill", {W::Square, 770, 1030, 0.45f, 0.25f, 0.01f, 0.12f, 2}},
    {&AudioController::ultra_Kill, "ultra_Kill", {W::Square, 880, 1175, 0.5f, 0.25f, 0.01f, 0.14f, 2}},
    {&AudioController::penta_Kill, "penta_Kill", {W::Square, 990, 1320, 0.6f, 0.25f, 0.01f, 0.16f, 2}},
    {&AudioController::hammerSkill3, "hammerSkill3", {W::Noise, 600, 80, 0.5f, 0.6f, 0.003f, 0.15f, 4}},
    {&AudioController::hammerFire, "hammerFire", {W::Noise, 1800, 250, 0.4f, 0.5f, 0.01f, 0.12f, 5}},
    {&AudioController::ballAtk1, "ballAtk1", {W::Sine, 500, 250, 0.15f, 0.55f, 0.003f, 0.05f, 10}},
    {&AudioController::ballAtk2, "ballAtk2", {W::Sine, 600, 150, 0.2f, 0.55f, 0.003f, 0.06f, 8}},
}};

// Equal temperament: note 69 is 440 Hz and each 12 steps double or halve it, so 57 gives 220 Hz
// and 81 gives 880 Hz.
float NoteHz(int midi) {
    return 440.0f * std::pow(2.0f, static_cast<float>(midi - 69) / 12.0f);
}

/// Eight bars over A minor, F, C and G, two bars each: an arpeggio in eighths over the root in quarters.
AudioClipPtr MenuTheme() {
    constexpr std::array<int, 4> ChordRoots{57, 53, 48, 55};
    // Semitones above the root, in the order of ChordRoots. Only the first chord has the minor
    // third, 3; the others have the major third, 4.
    constexpr std::array<std::array<int, 3>, 4> ChordTones{{{0, 3, 7}, {0, 4, 7}, {0, 4, 7}, {0, 4, 7}}};
    constexpr std::array<int, 8> ArpeggioSteps{0, 2, 4, 2, 1, 2, 4, 2}; // chord tone index; 3 and 4 an octave up
    constexpr int BarsPerChord = 2;
    constexpr int BeatsPerBar = 4;
    std::vector<Note> melody;
    std::vector<Note> bass;
    for (std::size_t chord = 0; chord < ChordRoots.size(); ++chord) {
        for (int bar = 0; bar < BarsPerChord; ++bar) {
            // Eight half-beat notes fill the same four beats as the bass notes below; change one
            // count without the other and the two parts drift apart. On the first chord, step 0
            // gives 57 + 12 + 0 = 69, or 440 Hz. Step 4 takes tone 1 an octave up, 3 + 12 = 15, so
            // the note is 84, about 1047 Hz.
            for (int step : ArpeggioSteps) {
                const int offset = step < 3 ? ChordTones[chord][static_cast<std::size_t>(step)]
                                            : ChordTones[chord][static_cast<std::size_t>(step - 3)] + 12;
                melody.push_back({NoteHz(ChordRoots[chord] + 12 + offset), MusicBeatSeconds / 2});
            }
            // The bass plays the root an octave down, two octaves below the lowest melody note of
            // the chord: 57 - 12 = 45, or 110 Hz, under the first chord.
            for (int beat = 0; beat < BeatsPerBar; ++beat)
                bass.push_back({NoteHz(ChordRoots[chord] - 12), MusicBeatSeconds});
        }
    }
    // Both pitches and the length stay zero in these two tones, as each note brings its own; only
    // wave, volume and envelope matter here.
    const Tone lead{W::Triangle, 0, 0, 0, 0.35f, 0.005f, 0.05f, 3};
    const Tone low{W::Sine, 0, 0, 0, 0.45f, 0.01f, 0.08f, 1.5f};
    return ToneClip::MakeTune(MusicClipName, {{std::move(melody), lead}, {std::move(bass), low}});
}

// Position i in the effects holds the clip made from row i of the table, and BuildSoundPlayer
// relies on that match.
struct SoundBank {
    std::array<AudioClipPtr, Effects.size()> effects;
    AudioClipPtr music;
};

// The static local is filled by the lambda on the first call and kept until the program ends.
// Later calls return the same bank, so a second player costs no new synthesis.
const SoundBank& Bank() {
    static const SoundBank bank = [] {
        SoundBank made;
        for (std::size_t i = 0; i < Effects.size(); ++i)
            made.effects[i] = ToneClip::Make(Effects[i].name, Effects[i].tone);
        made.music = MenuTheme();
        return made;
    }();
    return bank;
}

} // namespace

void BuildSoundPlayer(SceneObject& root) {
    const SoundBank& bank = Bank();
    // Rendered while the scene that places the player loads, if anything will hear them.
    for (const AudioClipPtr& effect : bank.effects)
        Audio::Prepare(effect);
    Audio::Prepare(bank.music);
    auto& music = root.AddComponent<AudioSource>();
    music.clip = bank.music;
    music.loop = true;
    music.SetVolume(MusicVolume);
    auto& player = root.AddComponent<AudioController>();
    // Writes through each row's member pointer: row 0 sets player.NoneAtk to the first clip.
    // Should two rows name the same field, the later one wins, and a clip field without a row is
    // not set here.
    for (std::size_t i = 0; i < Effects.size(); ++i)
        player.*Effects[i].field = bank.effects[i];
    // Gives the controller the music source built above, already set to its clip, loop and volume.
    // Nothing here starts it playing.
    player.BGmusic = music;
}

void RegisterSoundPlayer() {
    Templates::Register(SoundPlayerTemplate, BuildSoundPlayer);
}

} // namespace bg
