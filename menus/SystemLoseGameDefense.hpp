#pragma once

#include "platform/object/Component.hpp"
#include "platform/object/SceneObject.hpp"

namespace bg {

class TextMesh;

/// The dialog of a lost defence run: it shows the wave reached and saves the game, which keeps the best-wave
/// record the run raised. Its button plays the defence stage again.
class SystemLoseGameDefense final : public Component {
public:
    /// The wave reached, zero-based as the director counts it.
    int Wave = 0;

    Ref<TextMesh> textMeshWave;
    Ref<SceneObject> btnReplay;

    void Start() override;
    void OnclickReplay();
};

} // namespace bg
