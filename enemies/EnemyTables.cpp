// The enemies' balance tables: base hit points and damage of each kind, and how both grow with the stage.
#include "enemies/EnemyController.hpp"

namespace bg {

namespace {

/// Story stages grow steadily; each boss-only stage plays as the story stage where its boss last closed a map;
/// the endless stage and defence mode play as mid-game stages, their spawners scaling from there.
constexpr int StageLike(int stage) {
    constexpr int BossStageSpacing = 15;
    constexpr int BossStageLast = 9;
    constexpr int EndlessLike = 40;
    constexpr int DefenseLike = 30;
    if (stage < FirstBossStage) return stage;
    if (stage < EndlessStage) return (stage - FirstBossStage) * BossStageSpacing + BossStageLast;
    return stage == EndlessStage ? EndlessLike : DefenseLike;
}

template <class Factor>
constexpr std::array<float, EnemyTuning::StageFactorCount> ByStage(Factor factor) {
    std::array<float, EnemyTuning::StageFactorCount> table{};
    for (int stage = 0; stage < EnemyTuning::StageFactorCount; ++stage)
        table[static_cast<std::size_t>(stage)] = factor(StageLike(stage));
    return table;
}

constexpr float HealthGrowthPerStage = 0.08f;
constexpr float DamageGrowthPerStage = 0.05f;

} // namespace

// A level-1 hero fells a foot soldier of the first stage in three strikes and the first map's boss in under half a
// minute; upgrades and levels carry the hero through the later maps.
const std::array<float, EnemyKinds::Count> EnemyController::healthAllEnemy = {
    36,  42,  30,  78,   66,   33,   27, 24, 180, 39, 36, 35, 102, 126, // ordinary kinds
    600, 720, 840, 1040, 1200, 1440,                                    // bosses
};

const std::array<float, EnemyKinds::Count> EnemyController::damageAllEnemy = {
    3,  3,  2,  5,  4,  2,  8, 2, 7, 4, 3, 3, 5, 6, // ordinary kinds
    10, 12, 13, 15, 17, 19,                         // bosses
};

const std::array<float, EnemyTuning::StageFactorCount> EnemyController::hesoH =
    ByStage([](int stage) { return 1 + HealthGrowthPerStage * static_cast<float>(stage); });

const std::array<float, EnemyTuning::StageFactorCount> EnemyController::hesoD =
    ByStage([](int stage) { return 1 + DamageGrowthPerStage * static_cast<float>(stage); });

const std::array<Color, 4> EnemyController::colorE = {{
    {1.0f, 0.55f, 0.55f, 1},
    {0.6f, 1.0f, 0.6f, 1},
    {0.6f, 0.7f, 1.0f, 1},
    {0.85f, 0.6f, 1.0f, 1},
}};

} // namespace bg
