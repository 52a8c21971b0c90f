// The boss stages, each its one boss, and the endless run: turns of ordinary enemies whenever the field is thin,
// growing by one each turn, with the ladder's bosses on the run's kills and a strength tier that rises with them.
#include "level/UIGamePlayController.hpp"

#include "core/EnemyKinds.hpp"
#include "core/GameManager.hpp"
#include "enemies/EnemyController.hpp"
#include "level/LevelTuning.hpp"
#include "platform/assets/SpawnPool.hpp"
#include "platform/object/Log.hpp"
#include "platform/object/Random.hpp"

#include <algorithm>
#include <cstddef>

namespace bg {

using namespace LevelTuning;

namespace {

const SpawnPoint& BossPointOf(int kind) {
    return kind == FirstSpecialBoss ? FirstSpecialBossSpawn : BossSpawn;
}

const SpawnPoint& EndlessPointOf(int kind) {
    return kind == SecondSpecialKind ? EndlessSecondSpecialSpawn : EndlessSpawn;
}

} // namespace

void UIGamePlayController::checkIndexBoss() {
    kindTemplates_.assign(EnemyKinds::Count, TemplateRef{});
    const int kind = crrStage - BossOffset;
    if (!PreloadKind(kind)) Log::Warning("boss stage ", crrStage, ": no template for its boss, kind ", kind);
}

void UIGamePlayController::InstanceBossSoLo() {
    if (checkWin || checkLose) return;
    Enemy = crrStage - BossOffset;
    PosInstance = PointOf(BossPointOf(Enemy));
    if (SceneObject* made = SpawnKind(Enemy)) enemy = made;
}

void UIGamePlayController::checkIndexEndLess() {
    kindTemplates_.assign(EnemyKinds::Count, TemplateRef{});
    for (int q = 0; q < EndlessKindCount; ++q)
        if (!PreloadKind(q)) Log::Warning("the endless run has no template for kind ", q);
    for (const LadderRung& rung : BossLadder)
        if (!PreloadKind(rung.boss)) Log::Warning("the endless ladder has no template for its boss, kind ", rung.boss);
    checkIhpAndIdmg();
}

void UIGamePlayController::InstanceEnemyEndless() {
    if (checkWin || checkLose) return;
    Invoke(&UIGamePlayController::InstanceEnemyEndless, EndlessPollInterval);
    // One turn's chain at a time: a thin field starts the next turn once the last one has sent its enemies.
    if (checkListEnemyDie(EndlessThreshold) && !IsInvoking(&UIGamePlayController::SinhConEndless)) {
        ++turnsEndless;
        SinhConEndless();
    }
}

void UIGamePlayController::SinhConEndless() {
    if (checkWin || checkLose) return;
    // The ladder: the first rung whose kills the run has passed, at the cycle's boss count, sends its boss.
    for (int r = 0; r < static_cast<int>(BossLadder.size()); ++r) {
        const LadderRung& rung = BossLadder[static_cast<std::size_t>(r)];
        if (countKill1 <= rung.killsAbove || countBoss != rung.bosses) continue;
        InstanceBossEndless(rung.boss);
        if (r == CycleEndRung) {
            countBoss = 0;
            countKill = 0;
            if (a < TierCap) ++a;
        } else {
            SetcountBossAnda();
        }
        break;
    }

    ++countTurnEndless;
    Enemy = Random::Range(0, EndlessKindRange);
    PosInstance = PointOf(EndlessPointOf(Enemy));
    const bool known = Enemy >= 0 && Enemy < static_cast<int>(kindTemplates_.size());
    if (known && kindTemplates_[static_cast<std::size_t>(Enemy)]) {
        SceneObject& made = Instantiate(kindTemplates_[static_cast<std::size_t>(Enemy)], PosInstance);
        enemy = made;
        if (auto* controller = made.GetComponent<EnemyController>()) {
            controller->SetDataEndless(Ihp, static_cast<float>(Idmg), ICoin);
            Register(*controller);
        }
    }

    if (countTurnEndless < EnemyEndless) {
        Invoke(&UIGamePlayController::SinhConEndless, EndlessSpawnInterval);
    } else {
        countTurnEndless = 0;
        if (EnemyEndless < EndlessKindCount) ++EnemyEndless;
    }
    checkIhpAndIdmg();
}

void UIGamePlayController::InstanceBossEndless(int idBoss) {
    PosInstance = PointOf(BossPointOf(idBoss));
    const bool known = idBoss >= 0 && idBoss < static_cast<int>(kindTemplates_.size());
    if (!known || !kindTemplates_[static_cast<std::size_t>(idBoss)]) return;
    SceneObject& made = Instantiate(kindTemplates_[static_cast<std::size_t>(idBoss)], PosInstance);
    enemy = made;
    if (auto* controller = made.GetComponent<EnemyController>()) {
        controller->SetDataEndless(Ihp, static_cast<float>(Idmg), ICoin);
        Register(*controller);
    }
}

void UIGamePlayController::SetcountBossAnda() {
    ++countBoss;
    if (a < TierCap) ++a;
}

void UIGamePlayController::checkIhpAndIdmg() {
    const std::size_t tier = static_cast<std::size_t>(std::clamp(a, 0, TierCap));
    Ihp = TierHealth[tier];
    Idmg = TierDamage[tier];
    ICoin = TierCoins[tier];
}

} // namespace bg
