#pragma once

#include "platform/object/Component.hpp"
#include "platform/object/SceneObject.hpp"

namespace bg {

class TextMesh;

/// The dialog of a won level. The level director fills its fields as it opens it; on its first frame it pays the
/// stage bonus, shows the result and saves the game. Its buttons replay the stage or go on to the next.
class SystemWinController final : public Component {
public:
    int crrStage = 0;
    int countKillE = 0;
    /// The arena's prize, for an arena win.
    int coinPVP = 0;
    int gemPVP = 0;

    Ref<TextMesh> textMeshStage;
    Ref<TextMesh> textMeshCoin;
    Ref<TextMesh> textMeshCoinDrop;
    Ref<TextMesh> textMeshGemDrop;
    Ref<TextMesh> textMeshKill;
    Ref<SceneObject> btnNext;
    Ref<SceneObject> btnReplay;

    void Start() override;
    void OnclickReplay();
    void OnclickNext();

    /// The coin bonus of winning the stage: whole at the first clear, a part after.
    static int StageBonus(int stage, bool firstClear);
};

} // namespace bg
