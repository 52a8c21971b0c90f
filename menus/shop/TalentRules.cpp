/*
 * Holds the rules of the three talent trees: fixed node tables, prices, texts and the purchase
 * itself. A tree code selects a node table, a level list in the global state and a balance table,
 * and the small lookups built on these give harmless answers for codes or ids out of range.
 * BuyTalent combines them: it tests everything first, and only then takes coins and points, raises
 * the level and saves. Names and descriptions come from the locale, with the built-in English
 * texts as fallback.
 */
#include "menus/shop/TalentRules.hpp"

#include "core/Data.hpp"
#include "core/GameManager.hpp"
#include "hero/HeroRules.hpp"
#include "menus/shop/ShopPurchases.hpp"
#include "menus/shop/StatSheet.hpp"
#include "platform/locale/Locale.hpp"

#include <algorithm>
#include <array>
#include <charconv>
#include <span>

namespace bg {

namespace {

// --- the trees: prerequisite, top level (the price row's length), player level, points per purchase ------------
constexpr TalentNode WeaponNodes[] = {{0, 5, 1, 1}, {0, 3, 3, 1},  {0, 3, 3, 1},  {1, 3, 6, 1},
                                      {2, 3, 6, 1}, {2, 3, 10, 2}, {0, 4, 14, 2}, {6, 3, 18, 2}};
// The prerequisite is a zero-based index in the same tree. Talent 5 here, {3, 5, 10, 2}, follows
// talent 3, has five levels, needs player level 10 and takes 2 points per level.
constexpr TalentNode GunNodes[] = {{0, 5, 1, 1}, {0, 3, 3, 1},  {0, 3, 3, 1},  {1, 3, 6, 1},
                                   {2, 5, 6, 1}, {3, 5, 10, 2}, {4, 4, 14, 2}, {5, 3, 18, 2}};
constexpr TalentNode DefenceNodes[] = {{0, 5, 1, 1},  {0, 5, 3, 1},  {0, 5, 3, 1},  {1, 5, 6, 1},
                                       {2, 3, 6, 1},  {3, 3, 10, 2}, {4, 5, 10, 2}, {5, 5, 14, 2},
                                       {6, 5, 14, 2}, {7, 5, 18, 2}, {8, 5, 22, 3}};
// The name and description arrays are sized by the same counts, so one index is valid in all of
// them. A node added without raising its count stops the build here.
static_assert(std::size(WeaponNodes) == WeaponTalentCount && std::size(GunNodes) == GunTalentCount &&
              std::size(DefenceNodes) == DefenseTalentCount);

// An unknown code gives an empty span, hence a count of 0, which makes the range checks on ids
// below refuse every id.
constexpr std::span<const TalentNode> Nodes(int tree) {
    switch (tree) {
    case TalentTreeWeapon:
        return WeaponNodes;
    case TalentTreeGun:
        return GunNodes;
    case TalentTreeDefence:
        return DefenceNodes;
    default:
        return {};
    }
}

/// The coin price of the step from `level`: growing with the level and with the player level the talent needs.
constexpr int PriceRule(const TalentNode& node, int level) {
    // Weapon talent 0 costs 300 + 0 + 40 = 340 coins for its first level and 300 + 1000 + 40 =
    // 1340 for its fifth, the step from level 4.
    return 300 + 250 * level + 40 * node.numberlevel;
}

// Position is the talent's id, so the order must match the node table.
constexpr std::array<std::string_view, WeaponTalentCount> WeaponNames{
    "Sharp Edge", "Keen Eye", "Heavy Blows", "Opener", "Finisher", "Follow-up", "Bloodlust", "Reaper"};
constexpr std::array<std::string_view, GunTalentCount> GunNames{
    "Hot Lead", "Quick Reload", "Vampire Rounds", "Rage", "Piercing", "Head Shot", "Adrenaline", "Eagle Eye"};
constexpr std::array<std::string_view, DefenseTalentCount> DefenceNames{
    "Regeneration", "Evasion", "Vitality",   "Swiftness", "Iron Wall", "Thorns",
    "Grounded",     "Fortune", "Cold Blood", "Fireproof", "Wisdom"};

/// The descriptions in the default language, used when the current language has no text for a talent's key.
constexpr std::array<std::string_view, TalentTreeCount> KeyPrefix{"talent_wp_", "talent_gun_", "talent_def_"};
// Only the joint talent, at index 6, is given a second value; {1} in another entry would be shown
// as written.
constexpr std::array<std::string_view, WeaponTalentCount> WeaponDescriptions{"+{0}% melee damage",
                                                                             "+{0}% crit chance",
                                                                             "Skill strikes +{0}%",
                                                                             "First hits +{0}%",
                                                                             "+{0}% on weakened foes",
                                                                             "+{0}% after a crit",
                                                                             "Skills cool {0}% faster, +{1}% power",
                                                                             "+{0}% bonus"};
constexpr std::array<std::string_view, GunTalentCount> GunDescriptions{
    "+{0}% gun damage", "Reload {0}% faster",    "Kills heal {0}% health", "+{0}% when hurt",
    "+{0}% gun bonus",  "{0}% head-shot chance", "Kills speed you {0}%",   "+{0}% bonus"};
// A placeholder may be repeated: the entry at index 7 puts the same value in both places.
constexpr std::array<std::string_view, DefenseTalentCount> DefenceDescriptions{
    "Regenerate {0}% health", "+{0}% dodge",
    "+{0}% health",           "+{0}% run speed",
    "Take {0}% less damage",  "Reflect {0}% damage",
    "Shocks {0}% shorter",    "+{0}% endless coins, potions {0} gems cheaper",
    "Slows {0}% shorter",     "Burns {0}% shorter",
    "+{0}% experience"};

// Returns the live list rather than a copy, because BuyTalent raises the level through it. Null
// marks an unknown tree.
std::vector<int>* LevelsOf(int tree) {
    switch (tree) {
    case TalentTreeWeapon:
        return &GameManager::levelTalentWp;
    case TalentTreeGun:
        return &GameManager::levelTalentGun;
    case TalentTreeDefence:
        return &GameManager::levelTalentDef;
    default:
        return nullptr;
    }
}

const Table<float>* TableOf(int tree) {
    switch (tree) {
    case TalentTreeWeapon:
        return &Data::TalentWp;
    case TalentTreeGun:
        return &Data::TalentGun;
    case TalentTreeDefence:
        return &Data::TalentDef;
    default:
        return nullptr;
    }
}

} // namespace

int TalentCount(int tree) {
    return static_cast<int>(Nodes(tree).size());
}

TalentNode TalentNodeOf(int tree, int id) {
    const auto nodes = Nodes(tree);
    // The default node still has a top level of 3 and player level 1, so a caller that must refuse
    // a bad id has to test the range itself.
    return id >= 0 && id < static_cast<int>(nodes.size()) ? nodes[static_cast<std::size_t>(id)] : TalentNode{};
}

int TalentPrice(int tree, int id, int level) {
    // Without this test a bad id would be priced from the default node, 340 coins at level 0.
    if (id < 0 || id >= TalentCount(tree)) return 0;
    const TalentNode node = TalentNodeOf(tree, id);
    return level >= 0 && level < node.maxTalent ? PriceRule(node, level) : 0;
}

int TalentLevel(int tree, int id) {
    const std::vector<int>* levels = LevelsOf(tree);
    return levels ? HeroRules::LevelOf(*levels, id) : 0;
}

float TalentValue(int tree, int id, int level) {
    const Table<float>* table = TableOf(tree);
    return table ? table->At(id, level) : 0;
}

bool TalentPrerequisiteMet(int tree, int id) {
    // The first talent's table entry names itself as prerequisite, so without this exit it could
    // never be learnt.
    if (id == 0) return true;
    // The joint talent's own talentCondition is not consulted here; either weapon talent 4 or 5 at
    // level 1 is enough.
    if (tree == TalentTreeWeapon && id == JointTalentId)
        return TalentLevel(tree, JointPrereqFirst) >= TalentPrereqLevel ||
               TalentLevel(tree, JointPrereqSecond) >= TalentPrereqLevel;
    return TalentLevel(tree, TalentNodeOf(tree, id).talentCondition) >= TalentPrereqLevel;
}

bool TalentLevelMet(int tree, int id) {
    return GameManager::levelPlayer >= TalentNodeOf(tree, id).numberlevel;
}

TalentPurchase BuyTalent(int tree, int id) {
    std::vector<int>* levels = LevelsOf(tree);
    // The saved list is tested as well as the tree, since it may be shorter than the node table
    // and the reference below needs a real element.
    if (!levels || id < 0 || id >= TalentCount(tree) || id >= static_cast<int>(levels->size()))
        return TalentPurchase::Locked;
    int& level = (*levels)[static_cast<std::size_t>(id)];
    const TalentNode node = TalentNodeOf(tree, id);
    // The top comes before the lock, so a finished talent reports AtTop even when its conditions
    // do not hold.
    if (level >= node.maxTalent) return TalentPurchase::AtTop;
    if (!TalentPrerequisiteMet(tree, id) || !TalentLevelMet(tree, id)) return TalentPurchase::Locked;
    // The price of the level this purchase raises, read now: another dialog may have raised it since this one
    // was laid out.
    const int price = TalentPrice(tree, id, std::max(0, level));
    if (GameManager::totalPoint < node.pointUpg) return TalentPurchase::PointsShort;
    if (GameManager::totalCoin < price) return TalentPurchase::CoinsShort;
    // All tests are behind, so the two totals and the level change together or not at all. The
    // level is a reference into the global list, and the save must come after all three changes to
    // store them as one purchase.
    GameManager::totalCoin -= price;
    GameManager::totalPoint -= node.pointUpg;
    level = std::max(0, level) + 1;
    SavePurchase();
    return TalentPurchase::Done;
}

std::string_view TalentName(int tree, int id) {
    if (id < 0 || id >= TalentCount(tree)) return {};
    const auto i = static_cast<std::size_t>(id);
    // The range test above has already ruled out unknown trees, so the last branch can only be
    // defence.
    return tree == TalentTreeWeapon ? WeaponNames[i] : tree == TalentTreeGun ? GunNames[i] : DefenceNames[i];
}

std::string ShownTalentName(int tree, int id) {
    const std::string_view name = TalentName(tree, id);
    // An empty name means a bad tree or id; leaving here also keeps the tree a valid index into
    // Prefix.
    if (name.empty()) return {};
    constexpr std::array<std::string_view, TalentTreeCount> Prefix{"talent.name.wp.", "talent.name.gun.",
                                                                   "talent.name.def."};
    // Keys count from 1: weapon talent 0 reads "talent.name.wp.1".
    const std::string key = std::string(Prefix[static_cast<std::size_t>(tree)]) + std::to_string(id + 1);
    std::string text = Locale::Text(key);
    // Getting the key itself back is taken as a missing translation, and the built-in name is
    // shown.
    return text == key ? std::string(name) : text;
}

std::string TalentDescription(int tree, int id, int level) {
    if (tree < 0 || tree >= TalentTreeCount) return {};
    std::string key(KeyPrefix[static_cast<std::size_t>(tree)]);
    key += std::to_string(id + 1);
    const bool joint = tree == TalentTreeWeapon && id == JointTalentId;
    std::string format = Locale::Text(key);
    if (format == key) {
        // The clamp only picks a fallback text for an id out of range; the value below is still
        // read with the id as given.
        const auto i = static_cast<std::size_t>(std::clamp(id, 0, TalentCount(tree) - 1));
        format = tree == TalentTreeWeapon ? WeaponDescriptions[i]
                 : tree == TalentTreeGun  ? GunDescriptions[i]
                                          : DefenceDescriptions[i];
    }
    const float value = TalentValue(tree, id, level);
    std::vector<std::string> values{FloatText(value)};
    // For a table value of 15 the joint talent gets "15" and "7.5".
    if (joint) values.push_back(FloatText(value / JointTalentDivisor));
    return FormatText(format, values);
}

// Copies the format in one pass, replacing placeholders as it meets them. "+{0}% and {x}" with the
// value "5" becomes "+5% and {x}". Inserted values are not scanned again, so braces inside them
// stay as they are.
std::string FormatText(std::string_view format, const std::vector<std::string>& values) {
    std::string text;
    std::size_t at = 0;
    while (at < format.size()) {
        const std::size_t open = format.find('{', at);
        if (open == std::string_view::npos) break;
        const std::size_t close = format.find('}', open);
        if (close == std::string_view::npos) break;
        std::size_t index = 0;
        const char* first = format.data() + open + 1;
        const char* last = format.data() + close;
        const auto [end, error] = std::from_chars(first, last, index);
        text.append(format.substr(at, open - at));
        // The number must fill the whole space between the braces: {}, {0 } and {a} fail here, as
        // does an index past the values, and are copied with their braces.
        if (error == std::errc{} && end == last && index < values.size()) {
            text += values[index];
        } else {
            text.append(format.substr(open, close - open + 1));
        }
        at = close + 1;
    }
    // Adds the tail after the last closed placeholder, including an opening brace that was never
    // closed.
    text.append(format.substr(std::min(at, format.size())));
    return text;
}

} // namespace bg
