/*
 * Picks the frame from the time played and copies its look to the object's SpriteRenderer when the
 * frame changes.
 */
#include "render/SpriteAnimation.hpp"

#include "object/SceneObject.hpp"
#include "object/Time.hpp"
#include "object/World.hpp"
#include "render/SpriteRenderer.hpp"

namespace bg {

void SpriteAnimation::Start() {
    Play();
}

void SpriteAnimation::Play() {
    elapsed_ = 0;
    playing_ = !frames.empty();
    shown_ = -1;
    if (playing_) Show(0);
}

void SpriteAnimation::Show(int frame) {
    shown_ = frame;
    auto* sprite = GetComponent<SpriteRenderer>();
    if (!sprite) return;
    const Frame& look = frames[static_cast<std::size_t>(frame)];
    sprite->sprite = look.sprite;
    sprite->size = look.size;
    sprite->SetColor(look.color);
}

void SpriteAnimation::Update() {
    if (!playing_) return;
    elapsed_ += Time::deltaTime;
    const int count = static_cast<int>(frames.size());
    // Taken from the total time, so a slow update skips frames: 0.3 seconds at 12 a second is 3.6,
    // frame 3.
    int frame = framesPerSecond > 0 ? static_cast<int>(elapsed_ * framesPerSecond) : 0;
    if (loop) {
        frame %= count;
    } else if (frame >= count) {
        // One long update can jump past the last frame, which is then shown before the play ends.
        if (shown_ != count - 1) Show(count - 1);
        // Cleared before the event, so a handler that calls Play is not undone.
        playing_ = false;
        Finished.Raise(*this);
        if (destroyAtEnd) GetWorld().Destroy(GetObject());
        return;
    }
    if (frame != shown_) Show(frame);
}

} // namespace bg
