#pragma once

#include "core/GameCounts.hpp"

#include <functional>

namespace bg {

class World;

/// The whole story played by the bot from the saved game as it is: it plays the furthest open stage, replays a
/// stage it lost, and between stages spends its coins and gems in the shop by a fixed order. What it wins and buys
/// is saved as the player's game saves it: at the end of a stage (the result dialog's save) and at each purchase.
namespace Campaign {

/// A try that runs this long (ten minutes of play) without an end counts as lost.
inline constexpr int TryFrameLimit = 36000;
/// A stage lost this many times in a row ends the campaign: the bot is stuck.
inline constexpr int GiveUpTries = 20;

/// The last stage of the campaign (counted from 0) and the limits of a stage.
struct Settings {
    int lastStage = StoryStageCount - 1;
    int tryFrameLimit = TryFrameLimit;
    int giveUpTries = GiveUpTries;
};

/// One stage as the campaign ended it, with the hero after the shopping that followed.
struct StageLine {
    int stage = 0;
    bool won = false;
    int tries = 0;
    int frames = 0;
    int heroLevel = 0;
    int coins = 0;
    int gems = 0;
    int weapon = 0;
    int weaponLevel = 0;
    int skin = -1;
    int skinLevel = 0;
    int talents = 0;
};

struct Summary {
    int stagesPlayed = 0;
    int stagesCleared = 0;
    int tries = 0;
    /// Stages that took more than one try, and the most tries a stage took.
    int stagesLostOnce = 0;
    int mostTries = 0;
    long long frames = 0;
    /// The campaign reached its last stage and cleared it.
    bool finished = false;
};

/// The shop's purchases by the bot's fixed order, each through the shop's own purchase and save: the newest weapon
/// it owns levelled up first, then the hero's health (the first skin, bought then levelled), then the talents (tree
/// by tree, each tree's talents in order), then the next weapon when it can pay for it. The strongest weapon it owns
/// is the one it carries. Repeats until nothing more can be bought; returns the purchases made.
int SpendByPolicy();

/// Plays from the saved game's furthest open stage to `settings.lastStage` in `world`, which has no scene yet and
/// keeps the save manager. `line` hears each stage once it is cleared or given up.
Summary Play(World& world, const Settings& settings, const std::function<void(const StageLine&)>& line);

} // namespace Campaign

} // namespace bg
