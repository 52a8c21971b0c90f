#pragma once

#include <string>
#include <string_view>

namespace bg {

/// The enemy kinds. Each kind is one enemy template, found by the kind id in decimal, and one row of rules
/// (enemies/EnemyKindRules.hpp). Kinds below FirstBossKind are the ordinary enemies of the story waves; kind 0 is
/// the plain foot soldier that fills the early waves. From FirstBossKind up come the bosses that close each map of
/// ten stages, then the bosses of the boss-only stages (one per stage, in stage order: the first five fight like
/// the map bosses, the later ones with classes of their own, the last of them a pair of twins whose second twin
/// the first brings along), then the veteran kinds, stronger cousins of the ordinary ones.
struct EnemyKinds {
    static constexpr int OrdinaryCount = 14;
    static constexpr int FirstBossKind = OrdinaryCount;
    static constexpr int BossCount = 6;
    /// The bosses of the boss-only stages: kind FirstStageBossKind + i is the boss of boss stage i.
    static constexpr int FirstStageBossKind = FirstBossKind + BossCount;
    static constexpr int StageBossCount = 10;
    /// The second twin, which no stage spawns: the first twin brings it.
    static constexpr int SecondTwinKind = FirstStageBossKind + StageBossCount;
    static constexpr int FirstVeteranKind = SecondTwinKind + 1;
    static constexpr int VeteranCount = 10;
    static constexpr int Count = FirstVeteranKind + VeteranCount;
    /// The stat tables are longer than the roster: their spare rows past the last kind hold the foot soldier's
    /// stats, so a kind id read from outside that lands there still reads sane numbers.
    static constexpr int HealthTableLength = 47;
    static constexpr int DamageTableLength = 46;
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

    // The bosses of the boss-only stages.
    static constexpr int OgreChieftain = 20;
    static constexpr int FlameLord = 21;
    static constexpr int StickMaster = 22;
    static constexpr int StoneColossus = 23;
    static constexpr int GrimReaper = 24;
    /// Lobs shots that stand as rocket columns, and heals on them.
    static constexpr int RocketBoss = 25;
    /// Grabs: pulls the hero in or lunges at it.
    static constexpr int GrabBoss = 26;
    /// Lays eggs that fight on their own.
    static constexpr int EggBoss = 27;
    /// Dashes past where the hero stood.
    static constexpr int DashBoss = 28;
    /// The twins: the first, and the second that lobs burning fireballs.
    static constexpr int FirstTwin = 29;
    static constexpr int SecondTwin = 30;

    // The veterans.
    static constexpr int Veteran = 31;
    static constexpr int Halberdier = 32;
    static constexpr int Crossbowman = 33;
    static constexpr int Berserker = 34;
    static constexpr int Sentinel = 35;
    static constexpr int Hexer = 36;
    static constexpr int Sapper = 37;
    static constexpr int Ooze = 38;
    static constexpr int Rifleman = 39;
    static constexpr int Warlock = 40;

    static constexpr bool IsKnown(int kind) { return kind >= 0 && kind < Count; }
    static constexpr bool IsBoss(int kind) { return kind >= FirstBossKind && kind < FirstVeteranKind; }
    /// The boss of boss stage `index` (0 for the first boss stage).
    static constexpr int StageBoss(int index) { return FirstStageBossKind + index; }

    /// Every enemy template's name is this prefix followed by its kind id in decimal: "enemies/Enemy7".
    static constexpr std::string_view TemplatePrefix = "enemies/Enemy";
    static std::string TemplateName(int kind) { return std::string(TemplatePrefix) + std::to_string(kind); }
};

} // namespace bg
