#pragma once

namespace bg {

/// An enemy's line to the other clients of a match of several, when it has one. Every client plays its own copy
/// of the enemy; the link takes over the two things that must agree between the copies: whom the enemy fights,
/// and when it dies. Without a link an enemy chooses its target and dies alone.
class EnemyLink {
public:
    virtual ~EnemyLink() = default;
    /// The frame's target step, in place of the enemy's own choice.
    virtual void TargetStep() = 0;
    /// A hit took the last of this copy's hit points: the link tells every copy, and each dies when told.
    virtual void SendDeath() = 0;
    /// The dead enemy leaves the level (out of the list already): true when the link has taken its object away,
    /// for every client at once.
    virtual bool TakeAway() = 0;
};

} // namespace bg
