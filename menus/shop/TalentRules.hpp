#pragma once

#include "core/GameCounts.hpp"

#include <string>
#include <string_view>
#include <vector>

// The talent trees: weapon (code 0), gun (1) and defence (2). Each talent has a prerequisite in its own tree (the
// first of each tree has none), a player level it needs, a top level of 3, 4 or 5 and a price per level in coins
// and a fixed number of talent points. Every purchase goes through BuyTalent, which reads the price of the level
// it raises at the moment of the purchase, and saves the price and the level in one transaction.
namespace bg {

inline constexpr int TalentTreeWeapon = 0;
inline constexpr int TalentTreeGun = 1;
inline constexpr int TalentTreeDefence = 2;
inline constexpr int TalentTreeCount = 3;
/// A prerequisite is met at this level.
inline constexpr int TalentPrereqLevel = 1;
/// The weapon talent reached from either of two talents.
inline constexpr int JointTalentId = 6;
inline constexpr int JointPrereqFirst = 4;
inline constexpr int JointPrereqSecond = 5;
/// The joint talent's second value on its description: its bonus over this.
inline constexpr float JointTalentDivisor = 2;

/// One node of a tree.
struct TalentNode {
    int talentCondition = 0;
    int maxTalent = 3;
    int numberlevel = 1;
    int pointUpg = 1;
};

/// Talents in tree `tree`; 0 for a code outside the trees.
int TalentCount(int tree);
/// The node of talent `id`; a plain node for an id outside its tree.
TalentNode TalentNodeOf(int tree, int id);
/// The coin price of raising talent `id` from `level`; 0 at or past its top.
int TalentPrice(int tree, int id, int level);
/// The talent's level in the global state; 0 for an id outside its list.
int TalentLevel(int tree, int id);
/// The bonus of talent `id` at `level`, from the tree's balance table.
float TalentValue(int tree, int id, int level);
/// Its prerequisite talent (or, for the joint talent, either of its two) has reached TalentPrereqLevel; always
/// for the first talent of a tree.
bool TalentPrerequisiteMet(int tree, int id);
/// The player's level is at least the talent's.
bool TalentLevelMet(int tree, int id);

enum class TalentPurchase { Done, AtTop, Locked, PointsShort, CoinsShort };
/// Buys one level of talent `id`: at its top, or with its prerequisite or player level not met, nothing; with too
/// few points (tested first) or coins, nothing but the shortfall.
TalentPurchase BuyTalent(int tree, int id);

/// The talent's name, and its description at `level` (the text of its key in the current language, with its
/// values put in).
std::string_view TalentName(int tree, int id);
/// The talent's name as the player reads it, in the current language.
std::string ShownTalentName(int tree, int id);
std::string TalentDescription(int tree, int id, int level);

/// Puts `values` into the placeholders {0}, {1}, ... of `format`. A placeholder with no value, or one that is
/// not closed, stays as written: a bad translation shows its text, never fails.
std::string FormatText(std::string_view format, const std::vector<std::string>& values);

} // namespace bg
