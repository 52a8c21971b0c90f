#pragma once

#include "platform/object/Component.hpp"
#include "platform/object/SceneObject.hpp"

namespace bg {

class TextMesh;

/// The dialog of a won level. The level director fills its fields as it opens it; on its first frame it pays the
/// stage bonus in coins and gems (the arena's prize for an arena win; nothing for a defence win), shows the
/// result and saves the game. Its buttons replay the stage, go on to the next, or go home to the hub.
class SystemWinController final : public Component {
public:
    int crrStage = 0;
    int countKillE = 0;
    /// The arena's prize, for an arena win.
    int coinPVP = 0;
    int gemPVP = 0;

    Ref<TextMesh> textMeshStage;
    Ref<TextMesh> textMeshCoin;
    Ref<TextMesh> textMeshGem;
    Ref<TextMesh> textMeshCoinDrop;
    Ref<TextMesh> textMeshGemDrop;
    Ref<TextMesh> textMeshKill;
    Ref<SceneObject> btnNext;
    Ref<SceneObject> btnReplay;
    Ref<SceneObject> _btnX2;

    void Start() override;
    void OnclickReplay();
    void OnclickNext();
    void OnclickHome();
    void OnclickX2();
    /// The doubled reward after an advert: no advert service calls it.
    void WatchSuccess();

    /// The coin bonus of winning a story or boss stage: whole at the first clear, a part after.
    static int StageBonus(int stage, bool firstClear);
    /// The gem bonus of the same.
    static int GemBonus(int stage, bool firstClear);

    int CoinBonusPaid() const { return _bnsCoin; }
    int GemBonusPaid() const { return _bnsGem; }

private:
    int _bnsCoin = 0;
    int _bnsGem = 0;
};

} // namespace bg
