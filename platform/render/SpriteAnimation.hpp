#pragma once

#include "object/Component.hpp"
#include "object/Event.hpp"
#include "object/Math.hpp"

#include <string>
#include <vector>

namespace bg {

class SpriteRenderer;

/// A flipbook: shows its frames one after another on the SpriteRenderer of its object, `framesPerSecond` a second,
/// once or looping, from when it starts. Each frame names its picture and, since pictures are drawn as placeholder
/// shapes, the colour and size the shape takes for it. Played once, it holds its last frame, raises Finished, and
/// destroys its object when `destroyAtEnd` is set: an effect that removes itself.
class SpriteAnimation final : public Component {
public:
    struct Frame {
        std::string sprite;
        Color color = Color::White();
        Vector2 size{1, 1};
    };

    std::vector<Frame> frames;
    float framesPerSecond = 12;
    bool loop = false;
    bool destroyAtEnd = false;
    /// Raised once at the end of a play that does not loop.
    Event<SpriteAnimation&> Finished;

    /// Plays from the first frame again.
    void Play();
    bool IsPlaying() const { return playing_; }
    /// The frame shown now; -1 before the first.
    int CurrentFrame() const { return shown_; }

    void Start() override;
    void Update() override;

private:
    void Show(int frame);

    float elapsed_ = 0;
    int shown_ = -1;
    bool playing_ = false;
};

} // namespace bg
