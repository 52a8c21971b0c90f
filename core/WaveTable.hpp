#pragma once

#include <vector>

namespace bg {

/// The story stages' enemy waves: for each stage the waves in play order, for each wave the enemy kinds in spawn
/// order (EnemyKinds). Every read is checked: a stage, wave or slot the table does not have reads as no wave, no
/// slot and EnemyKinds::None, so the boss and endless stage numbers above the story stages never reach the data.
/// The rules the waves keep are WaveRules.
class WaveTable {
public:
    using Wave = std::vector<int>;
    using Stage = std::vector<Wave>;

    int StageCount() const;
    bool IsStoryStage(int stage) const { return stage >= 0 && stage < StageCount(); }
    /// Waves of the stage; 0 outside the story stages.
    int WaveCount(int stage) const;
    /// Slots of the wave; 0 for a wave the stage does not have.
    int SlotCount(int stage, int wave) const;
    /// The kind in the slot, or EnemyKinds::None.
    int Kind(int stage, int wave, int slot) const;

private:
    static const std::vector<Stage>& Stages();
};

} // namespace bg
