// The enemies' balance tables: base hit points and damage of each kind, and how both grow with the stage.
#include "enemies/EnemyController.hpp"

#include "enemies/EnemyKindRules.hpp"

namespace bg {

namespace {

/// Story stages grow steadily; each boss-only stage plays as the story stage where its boss last closed a map;
/// the endless stage (and the spare columns after defence's) and defence mode play as mid-game stages, their
/// spawners scaling from there.
constexpr int StageLike(int stage) {
    constexpr int EndlessLike = 40;
    constexpr int DefenseLike = 30;
    if (stage < FirstBossStage) return stage;
    if (stage < EndlessStage) return EnemyTuning::BossStagePlaysAs(stage - FirstBossStage);
    return stage == EnemyTuning::DefenseStageColumn ? DefenseLike : EndlessLike;
}

template <class Factor>
constexpr std::array<float, EnemyTuning::StageFactorCount> ByStage(Factor factor) {
    std::array<float, EnemyTuning::StageFactorCount> table{};
    for (int stage = 0; stage < EnemyTuning::StageFactorCount; ++stage)
        table[static_cast<std::size_t>(stage)] = factor(StageLike(stage));
    return table;
}

constexpr float HealthGrowthPerStage = 0.15f;
constexpr float DamageGrowthPerStage = 0.17f;

/// One column of the kind table, in kind order; its spare rows past the last kind read the foot soldier's.
template <std::size_t Length, class Column>
constexpr std::array<float, Length> ByKind(Column column) {
    static_assert(Length >= EnemyKinds::Count, "a row for every kind");
    std::array<float, Length> table{};
    for (int kind = 0; kind < static_cast<int>(Length); ++kind)
        table[static_cast<std::size_t>(kind)] = column(EnemyKindRules::Of(kind));
    return table;
}

} // namespace

// The kinds' base stats are their rows' (EnemyKindRules).
const std::array<float, EnemyKinds::HealthTableLength> EnemyController::healthAllEnemy =
    ByKind<EnemyKinds::HealthTableLength>([](const EnemyKindRule& kind) { return kind.health; });

const std::array<float, EnemyKinds::DamageTableLength> EnemyController::damageAllEnemy =
    ByKind<EnemyKinds::DamageTableLength>([](const EnemyKindRule& kind) { return kind.damage; });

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
