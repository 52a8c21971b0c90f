/*
 * Runs the arena's flag: who is taking it, who holds it and when that ends the match. Each client
 * counts the hold clock down in Update, but only the master goes on to move the capture meter or
 * send the end. The stream carries meter, holder and clock to the other clients and corrects their
 * own counting. Both ways to an end, the hold clock and the match clock, share endSent_ so that
 * one client sends the end once, and the match closes on each client when CheckEndGame arrives.
 */
#include "online/arena/TargetController.hpp"

#include "online/arena/ArenaBoxes.hpp"
#include "online/arena/ArenaController.hpp"
#include "online/arena/ArenaWire.hpp"
#include "online/arena/PlayerArena.hpp"
#include "online/hero/PeerChecks.hpp"
#include "platform/net/NetworkView.hpp"
#include "platform/net/RoomClient.hpp"
#include "platform/object/Log.hpp"
#include "platform/object/SceneObject.hpp"
#include "platform/object/Time.hpp"

#include <algorithm>
#include <cmath>

namespace bg {

using namespace ArenaWire;

void TargetController::Awake() {
    view_ = GetComponent<NetworkView>();
    if (view_) view_->AddRpc("CheckEndGame", *this, &TargetController::CheckEndGame);
}

bool TargetController::Master() const {
    return RoomClient::Instance().IsMasterClient();
}

void TargetController::Update() {
    ArenaController* director = ArenaController::instance;
    if (!director || director->Ended() || !director->hasStartTime) return;
    const float dt = Time::deltaTime;
    // Clients other than the master count too, so the shown clock keeps moving between stream
    // updates.
    if (isTeam != 0 && time > 0) {
        time = std::max(0.0f, time - dt);
        director->SetTimeTeam(time, isTeam);
    }
    if (!Master()) return;
    // The holder's clock has run out: it has won.
    if (isTeam != 0 && time <= 0 && !endSent_ && view_) {
        endSent_ = true;
        view_->RPC("CheckEndGame", RpcTarget::All, TeamOfFlagCode(isTeam));
        return;
    }
    Capture(dt);
}

void TargetController::Capture(float dt) {
    // Who stands near: live heroes of each team, along the ground.
    const float x = GetTransform().Position().x;
    int near[ArenaWire::TeamCount] = {0, 0};
    for (PlayerArena* hero : PlayerArena::All()) {
        if (hero->isDeath || hero->team < 0 || hero->team >= ArenaWire::TeamCount) continue;
        if (std::fabs(hero->GetTransform().Position().x - x) < detectDistance) ++near[hero->team];
    }
    // Contested or empty, the meter stays; a team alone moves it its way, unless the flag is its own already.
    if ((near[Red] > 0) == (near[Blue] > 0)) return;
    const int team = near[Red] > 0 ? Red : Blue;
    if (isTeam == FlagCodeOf(team)) return;
    const float way = team == Red ? -1.0f : 1.0f;
    // The meter moves one unit a second however many heroes stand there. With captureSeconds at 4,
    // red alone needs 4 seconds from 0 to reach -4, but 7 if blue had already brought it to 3.
    progressTarget = std::clamp(progressTarget + way * dt, -captureSeconds, captureSeconds);
    if (std::fabs(progressTarget) >= captureSeconds) ChangeFlag(holdSeconds, FlagCodeOf(team));
}

void TargetController::ChangeFlag(float _time, int _team) {
    isTeam = _team;
    time = _time;
    // Back to the middle, so the other team needs the full capture time to take the flag back.
    progressTarget = 0;
    endSent_ = false;
    if (ArenaController* director = ArenaController::instance) director->SetTimeTeam(time, isTeam);
    Log::Info("arena: the flag is taken by team ", TeamOfFlagCode(_team));
    // Each capture drops a weapon box.
    if (ArenaBoxes* boxes = ArenaBoxes::instance; boxes && Master()) boxes->SpawnRandomBox();
}

void TargetController::CheckEndGameTime() {
    if (!Master() || !view_ || endSent_) return;
    endSent_ = true;
    // At the match's time-out the holder wins; a flag nobody holds ends it with no winner.
    view_->RPC("CheckEndGame", RpcTarget::All, isTeam != 0 ? TeamOfFlagCode(isTeam) : NoTeam);
}

void TargetController::CheckEndGame(int _isTeam, const RpcInfo& info) {
    if (!PeerChecks::FromMaster(info, "CheckEndGame")) return;
    if (_isTeam != NoTeam && !PeerChecks::InRange(_isTeam, 0, ArenaWire::TeamCount))
        return PeerChecks::Refuse(info.senderActor, "CheckEndGame", "no such team");
    if (ArenaController* director = ArenaController::instance) director->EndMatch(_isTeam);
}

// Writing and reading share this one order of fields, so a change to it must hold for both. Values
// read land in locals first, and each is checked before it replaces a field.
void TargetController::StreamState(StateStream& stream) {
    float progress = progressTarget;
    int team = isTeam;
    float clock = time;
    stream.Serialize(progress);
    stream.Serialize(team);
    stream.Serialize(clock);
    if (stream.IsWriting()) return;
    // The finite check has to come first, because clamp lets a NaN through.
    if (std::isfinite(progress)) progressTarget = std::clamp(progress, -captureSeconds, captureSeconds);
    if (PeerChecks::InRange(team, 0, ArenaWire::TeamCount + 1)) isTeam = team;
    if (std::isfinite(clock)) time = std::clamp(clock, 0.0f, holdSeconds);
}

} // namespace bg
