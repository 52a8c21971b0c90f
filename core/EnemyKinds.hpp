#pragma once

namespace bg {

/// The enemy kinds that the story waves name. Each kind is one enemy template, found by the kind id in decimal.
/// Kinds below FirstBossKind are ordinary enemies; kind 0 is the plain foot soldier that fills the early waves.
/// From FirstBossKind up come the bosses that close each map of ten stages.
struct EnemyKinds {
    static constexpr int OrdinaryCount = 14;
    static constexpr int FirstBossKind = OrdinaryCount;
    static constexpr int BossCount = 6;
    static constexpr int Count = OrdinaryCount + BossCount;
    /// What the wave table answers for a slot it does not have.
    static constexpr int None = -1;

    static constexpr bool IsKnown(int kind) { return kind >= 0 && kind < Count; }
    static constexpr bool IsBoss(int kind) { return kind >= FirstBossKind && kind < Count; }
};

} // namespace bg
