#pragma once

#include <string>
#include <string_view>

namespace bg {

/// The enemy kinds that the story waves name. Each kind is one enemy template, found by the kind id in decimal,
/// and one row of rules (enemies/EnemyKindRules.hpp). Kinds below FirstBossKind are ordinary enemies; kind 0 is the
/// plain foot soldier that fills the early waves. From FirstBossKind up come the bosses that close each map of ten
/// stages.
struct EnemyKinds {
    static constexpr int OrdinaryCount = 14;
    static constexpr int FirstBossKind = OrdinaryCount;
    static constexpr int BossCount = 6;
    static constexpr int Count = OrdinaryCount + BossCount;
    /// What the wave table answers for a slot it does not have.
    static constexpr int None = -1;

    // The ordinary kinds.
    static constexpr int FootSoldier = 0;
    /// Strikes, then backs off and circles in again.
    static constexpr int Spearman = 1;
    static constexpr int Archer = 2;
    /// Leaps at the hero.
    static constexpr int Brute = 3;
    static constexpr int ShieldBearer = 4;
    /// Heals wounded allies and fights only while its heal recovers.
    static constexpr int Witch = 5;
    /// Runs at the hero after a while and blows itself up.
    static constexpr int Bomber = 6;
    /// Leaps at the hero.
    static constexpr int Slime = 7;
    static constexpr int Giant = 8;
    /// Stalks at a walk from afar and charges when near.
    static constexpr int Assassin = 9;
    static constexpr int Gunner = 10;
    static constexpr int Mage = 11;
    static constexpr int Knight = 12;
    /// Falls with a death of its own.
    static constexpr int DarkKnight = 13;

    // The bosses.
    static constexpr int OgreBoss = 14;
    static constexpr int FireBoss = 15;
    /// Fights in combos of steps rather than by chance.
    static constexpr int StickBoss = 16;
    static constexpr int GolemBoss = 17;
    static constexpr int ReaperBoss = 18;
    static constexpr int WarlordBoss = 19;

    static constexpr bool IsKnown(int kind) { return kind >= 0 && kind < Count; }
    static constexpr bool IsBoss(int kind) { return kind >= FirstBossKind && kind < Count; }

    /// Every enemy template's name is this prefix followed by its kind id in decimal: "enemies/Enemy7".
    static constexpr std::string_view TemplatePrefix = "enemies/Enemy";
    static std::string TemplateName(int kind) { return std::string(TemplatePrefix) + std::to_string(kind); }
};

} // namespace bg
