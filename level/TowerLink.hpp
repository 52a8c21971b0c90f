#pragma once

namespace bg {

/// The defence tower's line to the other clients of a match of several, when it has one: one client (the co-op
/// match's master) decides the blows the tower takes and its fall, and sends its hit points after each; every
/// other client shows what it is sent. Without a link the tower decides alone.
class TowerLink {
public:
    virtual ~TowerLink() = default;
    virtual bool Decides() const = 0;
    /// The deciding client's hit points after a blow.
    virtual void SendHealth(float health) = 0;
    /// The tower has fallen on the deciding client.
    virtual void SendFall() = 0;
};

} // namespace bg
