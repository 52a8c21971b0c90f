#pragma once

#include "platform/object/Component.hpp"
#include "platform/object/Math.hpp"

namespace bg {

/// A blast's look: it swells and fades, then goes. Blasts come from the scene's shot pool: handed out again, a copy
/// starts from the template's size and colour and runs its fade afresh from the frame a new one would.
class BlastFade final : public Component {
public:
    static constexpr float Seconds = 0.5f;
    static constexpr float Swell = 1.3f;

    void Start() override;
    /// The swell, the fade and the end of its time, once a hand-out.
    void Begin();
    void OnSpawned() override;
    void OnDespawned() override;

private:
    bool begun_ = false;
    bool handedOut_ = false;
    Vector3 madeScale_{1, 1, 1};
    Color madeColor_ = Color::White();
};

} // namespace bg
