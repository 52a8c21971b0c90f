#pragma once

namespace bg {

class SceneObject;

/// The template of the sound player: the first scene of a run places it, later scenes may too (the copy leaves).
inline constexpr const char* SoundPlayerTemplate = "AudioController";

/// Builds the sound player on `root`: its music source with the menu tune and its 46 effect clips. The sounds
/// are made once per run and shared by every copy; they are rendered when the first copy is built, if the sound
/// device is open, and never otherwise.
void BuildSoundPlayer(SceneObject& root);

} // namespace bg
