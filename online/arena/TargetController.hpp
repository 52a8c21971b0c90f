#pragma once

#include "platform/net/StateStream.hpp"
#include "platform/object/Component.hpp"

namespace bg {

class NetworkView;
struct RpcInfo;

/// The flag in the middle of the arena, a room object the master client runs. A team whose live heroes are alone
/// near it moves its meter to that team's side; at the end of the meter the team takes the flag, and its hold
/// clock starts. A team that holds the flag until its clock runs out wins, and so does the holder when the match
/// clock runs out; a flag nobody holds then ends the match with no winner. The end goes out from the master
/// client to every client, which takes it only from the master.
class TargetController final : public Component, public StreamObserver {
public:
    /// How near (along the ground) a hero must stand, the seconds to take the flag, and the hold time.
    float detectDistance = 2.0f;
    float captureSeconds = 4.0f;
    float holdSeconds = 60.0f;

    /// Streamed from the master: the meter (negative towards red), the holder's flag code, the hold clock.
    float progressTarget = 0;
    int isTeam = 0;
    float time = 0;

    void Awake() override;
    void Update() override;
    void StreamState(StateStream& stream) override;

    /// The master's: a team has taken the flag.
    void ChangeFlag(float _time, int _team);
    /// The master's, when the match clock runs out.
    void CheckEndGameTime();
    /// The end, from the master client: `_isTeam` is the winning team, or NoTeam.
    void CheckEndGame(int _isTeam, const RpcInfo& info);

private:
    bool Master() const;
    void Capture(float dt);

    NetworkView* view_ = nullptr;
    bool endSent_ = false;
};

} // namespace bg
