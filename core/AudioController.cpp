#include "core/AudioController.hpp"

#include "core/GameManager.hpp"
#include "platform/object/SceneObject.hpp"
#include "platform/object/World.hpp"

#include <string>

namespace bg {

namespace {
/// Written only by the sound player itself; never cleared, and it reads as empty once that player is gone.
Ref<AudioController> registered;
} // namespace

AudioController* AudioController::Instance() {
    AudioController* player = registered.Get();
    return player && !player->GetObject().IsDestroying() ? player : nullptr;
}

void AudioController::Awake() {
    if (AudioController* first = Instance(); first && first != this) {
        // The first sound player and its music go on; this copy leaves at once.
        GetWorld().Destroy(GetObject());
        return;
    }
    registered = this;
    GetWorld().DontDestroyOnLoad(GetObject());
    if (!BGmusic) return;
    BGmusic->SetMute(GameManager::key_music == 0);
    BGmusic->Play();
}

void AudioController::Update() {
    if (!BGmusic) return;
    // The play scene has music of its own; a setting that is neither off nor on leaves the music as it is.
    if (GameManager::key_music == 0 || GameManager::isMSGamePlay) {
        BGmusic->SetMute(true);
    } else if (GameManager::key_music == GameManager::SoundOn) {
        BGmusic->SetMute(false);
    }
}

void AudioController::Request(const AudioClipPtr& clip) {
    if (GameManager::key_sound != GameManager::SoundOn || !clip) return;
    StartRoutine(PlaySound(clip));
}

Routine AudioController::PlaySound(AudioClipPtr clip) {
    SceneObject& made = GetWorld().CreateObject(std::string(TemporaryObjectPrefix) + clip->Name());
    Ref<SceneObject> temporary = made;
    auto& source = made.AddComponent<AudioSource>();
    source.clip = clip;
    source.PlayOneShot(clip);
    co_await Wait{clip->Length()};
    if (SceneObject* left = temporary.Get()) GetWorld().Destroy(*left);
}

} // namespace bg
