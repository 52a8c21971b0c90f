#pragma once

#include "platform/object/Component.hpp"
#include "platform/object/Math.hpp"

namespace bg {

class BoxWeapon;

/// The weapon boxes' schedule, on the arena director's object: once the match runs, the master client spawns a
/// box every BoxSeconds while the room's count of boxes left lasts, and one more at each capture of the flag, each
/// filled with a random item. The count lives in a room property that only the master writes, so a new master goes
/// on with it.
class ArenaBoxes final : public Component {
public:
    static inline ArenaBoxes* instance = nullptr;

    static constexpr float BoxSeconds = 20;
    static constexpr int BoxesPerMatch = 8;
    /// Where boxes fall: between the flag and each team's side, on the ground.
    static constexpr float SpotX[2] = {-3.5f, 3.5f};
    static constexpr float SpotY = 0.6f;

    void Awake() override;
    void OnDestroy() override;
    void Update() override;

    /// The master's: a box holding (`type`, `id`) at `at`, on every client. Null off the master or outside a room.
    BoxWeapon* SpawnBox(int type, int id, Vector3 at);
    /// The master's: a box holding a random item at one of the spots.
    BoxWeapon* SpawnRandomBox();
    /// The boxes the schedule still gives, as the room says (BoxesPerMatch before the master first writes it).
    int BoxesLeft() const;

private:
    float nextAt_ = BoxSeconds;
};

} // namespace bg
