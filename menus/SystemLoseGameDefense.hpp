#pragma once

#include "platform/object/Component.hpp"
#include "platform/object/SceneObject.hpp"

namespace bg {

class TextMesh;

/// The dialog of a lost defence run: it shows the wave reached and the medals picked up, and saves the game,
/// which keeps the best-wave record the run raised. Its buttons play the defence stage again or go home.
class SystemLoseGameDefense final : public Component {
public:
    /// The wave reached, zero-based as the director counts it.
    int Wave = 0;

    Ref<TextMesh> textMeshWave;
    Ref<TextMesh> textMeshmedal;
    Ref<SceneObject> btnReplay;

    void Start() override;
    void OnclickReplay();
    void OnclickHome();
};

} // namespace bg
