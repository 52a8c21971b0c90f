#pragma once

#include "platform/object/Component.hpp"
#include "platform/object/SceneObject.hpp"

namespace bg {

class TextMesh;

/// The dialog of a lost level: it shows the result, pays nothing and saves nothing. Its buttons replay the stage
/// or go home to the hub.
class SystemLoseController final : public Component {
public:
    int crrStage = 0;
    int countKillE = 0;

    Ref<TextMesh> textMeshStage;
    Ref<TextMesh> textMeshCoinDrop;
    Ref<TextMesh> textMeshGemdrop;
    Ref<TextMesh> textMeshKill;
    Ref<SceneObject> btnReplay;

    void Start() override;
    void OnclickReplay();
    void OnclickHome();
};

} // namespace bg
