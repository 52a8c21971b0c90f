/*
 * Runs one arena match on each client, from joining a numbered room to the result. The master
 * client decides the teams, the pot and the start time, and shares them by RPCs and room
 * properties; each client keeps its own copy and checks what arrives. Once both teams are full the
 * shared clock starts, Update frees the heroes, and at time out the master asks the flag for the
 * outcome. EndMatch then leads to Win or Lose, which act once per match. Button presses go to the
 * local hero, which LocalHero looks up anew each time.
 */
#include "online/arena/ArenaController.hpp"

#include "core/GameManager.hpp"
#include "hero/BtnAttackController.hpp"
#include "level/CameraFollow.hpp"
#include "level/ComBoController.hpp"
#include "level/ComboNoti.hpp"
#include "level/IconSkillController.hpp"
#include "level/LevelTuning.hpp"
#include "level/UIGamePlayController.hpp"
#include "menus/MenuTuning.hpp"
#include "menus/SystemLoseController.hpp"
#include "menus/SystemWinController.hpp"
#include "online/arena/ArenaWire.hpp"
#include "online/arena/PlayerArena.hpp"
#include "online/arena/TargetController.hpp"
#include "online/hero/PeerChecks.hpp"
#include "platform/assets/Scenes.hpp"
#include "platform/assets/Templates.hpp"
#include "platform/net/NetworkView.hpp"
#include "platform/net/RoomClient.hpp"
#include "platform/object/Application.hpp"
#include "platform/object/Log.hpp"
#include "platform/object/Random.hpp"
#include "platform/object/SceneObject.hpp"
#include "platform/object/Time.hpp"
#include "platform/object/World.hpp"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace bg {

namespace {

using namespace ArenaWire;

/// A name in the feed: printable text of a bounded length, whatever a player sent.
std::string Shown(const std::string& name) {
    // The limit counts bytes, not letters. Bytes above 0x7f are kept, so names in UTF-8 still
    // show; without the cast to unsigned, a signed char would make them negative and drop them.
    std::string shown;
    for (char c : name) {
        if (shown.size() == PlayerPUN::NameLength) break;
        const auto byte = static_cast<unsigned char>(c);
        if (byte >= 0x20 && byte != 0x7f) shown.push_back(c);
    }
    return shown;
}

// The whole text must be one number: "12" passes, "12x" and an empty text fail. After a failure
// out may already be changed, so callers must go by the result.
bool ReadInt(const NetValue& value, int& out) {
    const std::string* text = std::get_if<std::string>(&value);
    if (!text || text->empty()) return false;
    const auto [end, error] = std::from_chars(text->data(), text->data() + text->size(), out);
    return error == std::errc{} && end == text->data() + text->size();
}

RoomClient& Client() {
    return RoomClient::Instance();
}

} // namespace

void ArenaController::Awake() {
    // Other arena components reach the director through this pointer.
    instance = this;
    playerWhoIsIt = 0;
    coinBonus = 0;
    gemBonus = 0;
    GameManager::isArena = true;
    Application::onPause.Add(*this, &ArenaController::OnApplicationPause);
    view_ = GetComponent<NetworkView>();
    if (view_) {
        // These names must match the ones passed to RPC further down, as the text is all that ties
        // a call to its handler.
        view_->AddRpc("AssignTeam", *this, &ArenaController::AssignTeam);
        view_->AddRpc("PayEntryFee", *this, &ArenaController::PayEntryFee);
        view_->AddRpc("SetKillerWorld", *this, &ArenaController::SetKillerWorld);
        view_->AddRpc("TaggedPlayer", *this, &ArenaController::TaggedPlayer);
    }
}

void ArenaController::Start() {
    if (!enterOnStart) return;
    enterOnStart = false;
    // A connection the hub's co-op lobby left open goes on to the match; the server is the same one.
    const ClientState state = Client().State();
    // The connection is already up, so the step that follows connecting is taken directly instead
    // of waiting for the callback.
    if (state == ClientState::ConnectedToMaster || state == ClientState::JoinedLobby) return OnConnectedToMaster();
    Client().SetNickName(GameManager::userName);
    if (!Enter(serverHost, serverPort, std::string(MenuTuning::AppVersion))) {
        Log::Warning("arena: the room server ", serverHost, ":", serverPort, " cannot be reached");
        if (Scenes::Exists(LevelTuning::MenuScene)) GetWorld().LoadScene(std::string(LevelTuning::MenuScene));
    }
}

void ArenaController::OnDestroy() {
    // Cleared only if it still points here, so a director that has since taken over keeps its
    // place.
    if (instance == this) instance = nullptr;
    // A player who leaves an ended match by its dialog's way home leaves its room too.
    if (ended_) Client().Disconnect();
}

bool ArenaController::Enter(const std::string& host, std::uint16_t port, const std::string& gameVersion) {
    return Client().Connect(host, port, gameVersion);
}

void ArenaController::OnConnectedToMaster() {
    // The search starts from the first room again after each connection; OnJoinRoomFailed moves it
    // on.
    roomNumber_ = 1;
    JoinOrCreateMatch();
}

void ArenaController::JoinOrCreateMatch() {
    // The matches of a mode are numbered rooms, each closed by the server the moment its four are in: the first
    // that takes this player, or a new one after the last.
    RoomOptions options;
    // A room holds RoomSize players.
    options.maxPlayers = RoomSize;
    options.closeWhenFull = true;
    // The clock, the pot and the count of boxes decide the match, so only the master may write
    // them.
    options.masterOnlyProperties = {std::string(StartTimeKey), std::string(MoneyAKey), std::string(MoneyBKey),
                                    std::string(BoxesLeftKey)};
    Client().JoinOrCreateRoom(MatchRoomName(modePlay, roomNumber_), options);
}

// Both modes share the server, so the mode is part of the name and players of different modes
// never meet. A mode other than GemMode gets the coin room; match 2 ends in "-2".
std::string ArenaController::MatchRoomName(int mode, int number) {
    return std::string(mode == GemMode ? GemRoom : CoinRoom) + "-" + std::to_string(number);
}

// Called once per refused room, so the search goes on by one number each time. Room MostMatchRooms
// is still tried; after it the search ends with a warning.
void ArenaController::OnJoinRoomFailed(const std::string& reason) {
    // That match is full or over: the next one.
    if (++roomNumber_ > MostMatchRooms) {
        Log::Warning("arena: no match has room for another player (", reason, ")");
        return;
    }
    JoinOrCreateMatch();
}

void ArenaController::OnCreateRoomFailed(const std::string& reason) {
    Log::Warning("arena: no match can be made: ", reason);
}

void ArenaController::OnCreatedRoom() {
    // The room's maker waits for the other team; the pot starts empty.
    isCanMove = false;
    // Both halves are written together because OnRoomPropertiesChanged takes the pot only as a
    // pair.
    if (Client().IsMasterClient())
        Client().SetRoomProperties({{std::string(MoneyAKey), 0}, {std::string(MoneyBKey), 0}});
}

void ArenaController::OnJoinedRoom() {
    // The hero must exist before LocalHero can find it in the lines below. It starts in the middle
    // and moves to its team's side when AssignTeam arrives.
    Client().Instantiate(ArenaHeroTemplate, {0, PlayerArena::SpawnY, 0}, 0, 0, PlayerPUN::SpawnData());
    if (PlayerArena* hero = LocalHero()) {
        hero->SetLocal(true);
        hero->SetEquipment(GameManager::idSkin);
    }
    // Whatever the room already holds is taken in at once, so a player who joins late has the
    // clock and the pot without waiting for a change.
    OnRoomPropertiesChanged(Client().Room()->customProperties);
    if (Client().IsMasterClient()) AssignTeams();
    // The first player in the room starts out tagged.
    if (Client().PlayerList().size() == 1) playerWhoIsIt = Client().LocalActor();
}

void ArenaController::OnPlayerConnected(const RoomPlayer& /*player*/) {
    if (Client().IsMasterClient()) {
        // This sends the whole table again, so the newcomer also learns the teams of those who
        // came before.
        AssignTeams();
        // The newcomer learns the tagged player.
        TagPlayer(playerWhoIsIt);
    }
    // A newcomer learns the local hero's name and team from its owner.
    if (PlayerArena* hero = LocalHero(); hero && hero->team >= 0) hero->SetTeam(hero->team);
}

// Does nothing for a client that is not the master, or when no more than AloneCount players are
// here to take over.
void ArenaController::OnApplicationPause() {
    // A paused master would hold the match still for everyone: the next player takes it on.
    if (!Client().IsMasterClient() || static_cast<int>(Client().PlayerList().size()) <= AloneCount) return;
    const RoomPlayer* master = Client().LocalPlayer();
    const RoomPlayer* next = master ? Client().NextPlayer(*master) : nullptr;
    // A next player who is this same client is no handover, so it is passed over.
    if (next && next->actorNumber != master->actorNumber) Client().SetMasterClient(*next);
}

void ArenaController::OnMasterClientSwitched(const RoomPlayer& newMaster) {
    // The other clients hear of the switch too, but only the new master has fees to keep track of.
    if (newMaster.actorNumber != Client().LocalActor()) return;
    Log::Info("arena: this client is the master now");
    // Every player with a team had its fee taken by the master before: none is taken again.
    for (const auto& [actor, team] : teams_)
        paid_.insert(actor);
}

void ArenaController::OnDisconnected(DisconnectCause cause) {
    // A disconnect this client asked for, such as the one in OnDestroy, must not load the menu.
    if (cause == DisconnectCause::DisconnectByClient) return;
    Log::Warning("arena: the connection to the room service is lost");
    if (Scenes::Exists(LevelTuning::MenuScene)) GetWorld().LoadScene(std::string(LevelTuning::MenuScene));
}

void ArenaController::OnPlayerDisconnected(const RoomPlayer& player) {
    // Its fee stays in the pot; its place in a team is free again.
    teams_.erase(player.actorNumber);
    // The tag would otherwise stay with a player who is gone, so the master takes it over.
    if (Client().IsMasterClient() && player.actorNumber == playerWhoIsIt) TagPlayer(Client().LocalActor());
}

void ArenaController::AssignTeams() {
    for (const RoomPlayer& player : Client().PlayerList()) {
        if (teams_.contains(player.actorNumber)) continue;
        // Counted again for each player, since the one before may have changed the balance. With
        // one red and no blue the next player is blue; at a tie chance decides. Inside this class
        // a plain TeamCount is the method, so the constant needs its ArenaWire prefix.
        const int red = TeamCount(Red);
        const int blue = TeamCount(Blue);
        teams_[player.actorNumber] = red < blue ? Red : blue < red ? Blue : Random::Range(0, ArenaWire::TeamCount);
    }
    if (!view_) return;
    // Every entry is sent, not just the new ones, so AssignTeam has to cope with hearing the same
    // team again.
    for (const auto& [actor, team] : teams_)
        view_->RPC("AssignTeam", RpcTarget::All, actor, team);
}

void ArenaController::AssignTeam(int actor, int team, const RpcInfo& info) {
    if (!PeerChecks::FromMaster(info, "AssignTeam")) return;
    if (!PeerChecks::InRange(team, 0, ArenaWire::TeamCount) || !Client().FindPlayer(actor))
        return PeerChecks::Refuse(info.senderActor, "AssignTeam", "no such team or player");
    // Stored even when that player's hero is not here yet; HeroArrived looks the team up later.
    // The loop below serves the heroes that came first.
    teams_[actor] = team;
    for (PlayerArena* hero : PlayerArena::All()) {
        if (hero->View() && hero->View()->OwnerActorNr() == actor) hero->team = team;
    }
    // What follows concerns this client's own player: its team on the server, its place and its
    // fee.
    if (actor != Client().LocalActor()) return;
    Client().SetLocalTeam(team);
    if (PlayerArena* hero = LocalHero()) {
        // Only a hero still in its first life, with life at 0, is moved. Assignments are repeated
        // whenever a player joins, and without this test a repeat could pull a hero out of a
        // fight.
        if (hero->isFirst && hero->life == 0) hero->GetTransform().SetPosition(PlayerArena::SpawnPoint(team));
        hero->SetTeam(team);
    }
    // The repeats are also why the fee has a flag: it is sent once, after the first assignment,
    // because the master refuses a fee from a player without a team.
    if (!feeSent_ && view_) {
        feeSent_ = true;
        view_->RPC("PayEntryFee", RpcTarget::MasterClient, modePlay);
    }
}

// The master's half of the fee. The payer is taken from the message's sender and its team from the
// master's own table, so the message carries just the mode, as a check.
void ArenaController::PayEntryFee(int mode, const RpcInfo& info) {
    if (!Client().IsMasterClient()) return;
    const int team = TeamOfActor(info.senderActor);
    if (team == NoTeam || mode != modePlay)
        return PeerChecks::Refuse(info.senderActor, "PayEntryFee", "no team, or another room's fee");
    // The insert both asks and records: it reports false for a player already in the set, so each
    // one adds a single fee to the pot.
    if (!paid_.insert(info.senderActor).second)
        return PeerChecks::Refuse(info.senderActor, "PayEntryFee", "that player's fee is in the pot already");
    // The pot grows by the mode's fee, whatever a player says it paid; team A is red.
    int a = moneyTeamA;
    int b = moneyTeamB;
    (team == Red ? a : b) += FeeOf(modePlay);
    // The local sums are set at once, so a second fee that comes right after adds to the new pot
    // and not to the old one.
    SetMoneyTeam(a, b);
    Client().SetRoomProperties({{std::string(MoneyAKey), a}, {std::string(MoneyBKey), b}});
}

// Gets either a set of changes or, on joining, all the properties, so each key may be absent and
// is then left as it was.
void ArenaController::OnRoomPropertiesChanged(const NetProperties& changed) {
    if (const double* start = FindProperty<double>(changed, StartTimeKey)) {
        startTime = *start;
        hasStartTime = true;
    }
    const int* a = FindProperty<int>(changed, MoneyAKey);
    const int* b = FindProperty<int>(changed, MoneyBKey);
    // A pot with one half missing is ignored, and negative amounts become 0.
    if (a && b) SetMoneyTeam(std::max(0, *a), std::max(0, *b));
}

void ArenaController::SetMoneyTeam(int teamAM, int teamBM) {
    moneyTeamA = teamAM;
    moneyTeamB = teamBM;
}

void ArenaController::SetTimeTeam(float time, int team) {
    timeTeam = time;
    isTeam = team;
}

// Gives NoTeam for a player not yet assigned or already gone.
int ArenaController::TeamOfActor(int actor) const {
    const auto found = teams_.find(actor);
    return found == teams_.end() ? NoTeam : found->second;
}

int ArenaController::TeamCount(int team) const {
    return static_cast<int>(
        std::count_if(teams_.begin(), teams_.end(), [&](const auto& t) { return t.second == team; }));
}

// Null outside a room or before the hero is made, so every caller checks the result.
PlayerArena* ArenaController::LocalHero() const {
    for (PlayerArena* hero : PlayerArena::All()) {
        if (hero->View() && hero->View()->IsMine() && Client().InRoom()) return hero;
    }
    return nullptr;
}

void ArenaController::HeroArrived(PlayerArena& hero) {
    // Covers a team assigned before the hero appeared; if the assignment comes later, AssignTeam
    // sets it.
    if (hero.View()) hero.team = TeamOfActor(hero.View()->OwnerActorNr());
    // Only the local hero (never a twin) has the controls, the counters and a camera to shake.
    if (!hero.View() || !hero.View()->IsMine() || !hero.Listed()) return;
    hero.btnGun = btnGun;
    hero.allSkill = allSkill;
    hero.combo = combo;
    // The first camera in the list is the one the hero gets.
    if (!cameraFL.empty()) hero.CMR = cameraFL.front();
    if (SceneObject* gun = btnGun.Get()) {
        if (auto* adapter = gun->GetComponent<BtnAttackController>()) adapter->playerArena = hero;
    }
    // Comes last, as the controls have to be linked to the hero before they are refreshed.
    hero.RefreshControls();
}

float ArenaController::Remaining() const {
    // Until the start time is known the full match time is shown as left.
    if (!hasStartTime) return MatchSeconds;
    // Both times come from the room client's clock. A start at 100 and a clock at 130 leave
    // MatchSeconds - 30, never less than 0. The subtraction is done in double and narrowed
    // afterwards, which keeps small steps exact on a large clock value.
    return std::max(0.0f, MatchSeconds - static_cast<float>(Client().Time() - startTime));
}

TargetController* ArenaController::Flag() const {
    NetworkView* view = Client().FindView(FlagViewId);
    return view ? view->GetComponent<TargetController>() : nullptr;
}

void ArenaController::Update() {
    // Done before the return below, so old rows still vanish after the match has ended.
    std::erase_if(feed, [](const KillRow& row) { return row.until < Time::time; });
    if (ended_ || !Client().InRoom()) return;
    ShowHud();
    // The match starts once both teams are full: the master client sets the clock going for everyone.
    if (Client().IsMasterClient() && !hasStartTime && TeamCount(Red) == TeamSize && TeamCount(Blue) == TeamSize) {
        // Set here as well as in the room, so that the next frame already sees a started match and
        // does not send a second start time.
        startTime = Client().Time();
        hasStartTime = true;
        Client().SetRoomProperties({{std::string(StartTimeKey), startTime}});
        Log::Info("arena: both teams are full, the match starts");
    }
    // Heroes stand still until the clock runs; PlayerMove and the bot both read this.
    isCanMove = hasStartTime;
    if (hasStartTime && !outOfTime && Remaining() <= 0) {
        // Keeps the time-out step from running again on later frames. Every client marks it, but
        // only the master asks the flag for the result.
        outOfTime = true;
        if (Client().IsMasterClient()) {
            if (TargetController* flag = Flag()) flag->CheckEndGameTime();
        }
    }
}

// --- the end
// -----------------------------------------------------------------------------------------------------------

void ArenaController::EndMatch(int winner) {
    // Without a local hero there is no side to compare, so the call has no effect.
    PlayerArena* hero = LocalHero();
    if (!hero) return;
    // The first result stands: a later call with another winner changes nothing.
    if (!ended_) winnerTeam = winner;
    // NoTeam as the winner is a loss for everyone.
    if (winner != NoTeam && hero->team == winner)
        Win(winner);
    else
        Lose();
}

void ArenaController::Win(int winner) {
    // Once per match, apart from the streamed flag, which may come first from the master.
    if (ended_) return;
    // Set before anything is shown, so a call that comes back here during the steps below returns
    // at once.
    ended_ = true;
    isEnd = true;
    result = 1;
    const int n = TeamCount(winner);
    const int pot = moneyTeamA + moneyTeamB;
    // Whole division drops the remainder: a pot of 101 between two gives 50 each. Players who left
    // are no longer counted, so those who stay share more. The test avoids dividing by zero.
    const int share = n > 0 ? pot / n : 0;
    if (modePlay == CoinMode) {
        Log::Info("arena: won, pot ", moneyTeamA, " + ", moneyTeamB, " among ", n);
        coinBonus = share;
    } else if (modePlay == GemMode) {
        gemBonus = share;
    }
    if (!paidOut_) {
        paidOut_ = true;
        // The win dialog pays the bonus where the scene has its display; a scene without one is paid here.
        if (UIGamePlayController* display = UIGamePlayController::Current()) {
            // The count is handed over first, so it is in place when the display runs its own Win.
            display->countKillArena = countKillArena;
            display->Win();
        } else if (!OpenResultDialog(true)) {
            // Reached only when there is neither a display nor a dialog, so the bonus is not added
            // here on top of theirs.
            GameManager::totalCoin += coinBonus;
            GameManager::totalGem += gemBonus;
            ShowResult();
        }
    }
    // One client is enough to close the room, and it stops new players from joining a finished
    // match.
    if (Client().IsMasterClient()) Client().SetRoomOpen(false);
}

// Follows the same steps as Win without working out a share.
void ArenaController::Lose() {
    if (ended_) return;
    ended_ = true;
    isEnd = true;
    result = -1;
    if (UIGamePlayController* display = UIGamePlayController::Current()) {
        display->countKillArena = countKillArena;
        display->Lose();
    } else if (!OpenResultDialog(false)) {
        ShowResult();
    }
    if (Client().IsMasterClient()) {
        Log::Info("arena: the match is over");
        Client().SetRoomOpen(false);
    }
}

// Returns false without changing anything when the anchor or the template is absent, so Win and
// Lose can fall back on ShowResult.
bool ArenaController::OpenResultDialog(bool won) {
    const std::string_view name = won ? LevelTuning::WinDialogTemplate : LevelTuning::LoseDialogTemplate;
    SceneObject* anchor = pointMid.Get();
    if (!anchor || !Templates::Exists(name)) return false;
    SceneObject& dialog = Instantiate(name, anchor->GetTransform().Position(), 0, &anchor->GetTransform());
    // The dialog is a child of the anchor, and a zero local position centres it there.
    dialog.GetTransform().SetLocalPosition({});
    if (auto* win = dialog.GetComponent<SystemWinController>()) {
        // These are copies, so the bonuses must be worked out before the dialog opens, as Win
        // does.
        win->coinPVP = coinBonus;
        win->gemPVP = gemBonus;
        win->countKillE = countKillArena;
    } else if (auto* lose = dialog.GetComponent<SystemLoseController>()) {
        lose->countKillE = countKillArena;
    }
    // Hidden only once a dialog is really open; the early return above leaves the controls in
    // place.
    if (SceneObject* controls = heroControls.Get()) controls->SetActive(false);
    return true;
}

// --- kills
// -------------------------------------------------------------------------------------------------------------

void ArenaController::OnEvent(int code, const NetValues& content, int sender) {
    if (code == DeathEvent) CreditKill(content, sender);
}

// Handles the death a victim's client announces. Each client gets it, but only the one that owns
// the killer goes past the ownership test, so a kill is counted in one place and then told to the
// others as a feed row.
void ArenaController::CreditKill(const NetValues& content, int sender) {
    int victimTeam = 0;
    int attacker = 0;
    // The three items are the victim's team, a text that only has to be a text, and the attacker's
    // id. The feed takes its names from the heroes, not from this message.
    if (content.size() != DeathEventItems || !ReadInt(content[0], victimTeam) ||
        !std::holds_alternative<std::string>(content[1]) || !ReadInt(content[2], attacker))
        return PeerChecks::Refuse(sender, "a death", "it is not a death's three texts");
    PlayerArena* killer = PlayerArena::Find(attacker);
    // Only the killer's own client counts the kill.
    if (!killer || !killer->View()->IsMine()) return;
    // The dead hero is the sender's, of the other team, and was last hit by this killer in this life.
    PlayerArena* victim = nullptr;
    // The victim is looked up by the sender, so a client can only announce the death of its own
    // hero.
    for (PlayerArena* hero : PlayerArena::All()) {
        if (hero->View()->OwnerActorNr() == sender && hero != killer) victim = hero;
    }
    if (!victim || victim->team != victimTeam || victim->team == killer->team || victim->lastAttacker != attacker)
        return PeerChecks::Refuse(sender, "a death", "no hero of the other team fell to that hero");
    // The highest life counted is kept per victim. A first death in life 2 is stored; the same one
    // again fails as 2 >= 2, and a death in life 3 passes.
    auto [credited, fresh] = credited_.try_emplace(victim->View()->ViewID(), victim->life);
    if (!fresh && credited->second >= victim->life)
        return PeerChecks::Refuse(sender, "a death", "that death is counted already");
    // try_emplace leaves an existing entry as it is, so a later life has to be written here.
    credited->second = victim->life;
    killer->CountCombo();
    // Uses the number CountCombo has just updated, so the order matters.
    SetCombo(killer->comboTimes);
    ++countKillArena;
    if (UIGamePlayController* display = UIGamePlayController::Current()) ++display->countKillArena;
    // The row is not added here: it goes out as an RPC and enters the feed through SetKillerWorld.
    SetKillLayer(killer->DisplayName(), killer->team, victim->DisplayName(), victim->team);
}

// Only sends; playerWhoIsIt changes when TaggedPlayer accepts the message, which it does from the
// master alone.
void ArenaController::TagPlayer(int playerID) {
    if (view_) view_->RPC("TaggedPlayer", RpcTarget::All, playerID);
}

void ArenaController::TaggedPlayer(int playerID, const RpcInfo& info) {
    if (!PeerChecks::FromMaster(info, "TaggedPlayer")) return;
    // The tag can only go to a player who is in the room.
    if (!Client().FindPlayer(playerID)) return PeerChecks::Refuse(info.senderActor, "TaggedPlayer", "no such player");
    playerWhoIsIt = playerID;
}

void ArenaController::SetKillLayer(const std::string& nameKiller, int teamKiller, const std::string& nameVictim,
                                   int teamVictim) {
    if (view_) view_->RPC("SetKillerWorld", RpcTarget::All, nameKiller, teamKiller, nameVictim, teamVictim);
}

void ArenaController::SetKillerWorld(std::string nameKiller, int teamKiller, std::string nameVictim, int teamVictim,
                                     const RpcInfo& info) {
    // A row comes from a killer's client: the sender's team is the killer's, the victim of the other.
    const int senderTeam = TeamOfActor(info.senderActor);
    // Names cannot be checked against the table, but teams can: a red sender may only report a red
    // killer and a victim of the other team.
    if (senderTeam == NoTeam || teamKiller != senderTeam || teamVictim == teamKiller ||
        !PeerChecks::InRange(teamVictim, 0, ArenaWire::TeamCount))
        return PeerChecks::Refuse(info.senderActor, "SetKillerWorld", "not a kill of the sender's team");
    // Each row carries its own end time, which Update compares with the clock to remove it.
    feed.push_back({Shown(nameKiller), teamKiller, Shown(nameVictim), teamVictim, Time::time + FeedSeconds});
    AddFeedRow(feed.back());
    Log::Info("arena: ", feed.back().killer, " (", teamKiller, ") felled ", feed.back().victim, " (", teamVictim, ")");
}

// --- controls
// ----------------------------------------------------------------------------------------------------------

void ArenaController::OnPlayerClickAttack() {
    // Like the other controls below, a press before the hero exists is dropped.
    if (PlayerArena* hero = LocalHero()) hero->OnclickAttack();
}
void ArenaController::OnPlayerGun6() {
    if (PlayerArena* hero = LocalHero()) hero->Gun6();
}
void ArenaController::OnclickSkill1() {
    if (PlayerArena* hero = LocalHero()) hero->OnclickSkill1();
}

void ArenaController::OnclickSkill2() {
    if (PlayerArena* hero = LocalHero()) hero->OnclickSkill2();
}

void ArenaController::OnclickSkill3() {
    if (PlayerArena* hero = LocalHero()) hero->OnclickSkill3();
}
void ArenaController::PlayerMove(Vector2 dir) {
    // Movement alone is tied to the running match here; the other controls pass straight to the
    // hero.
    if (PlayerArena* hero = LocalHero(); hero && isCanMove && !ended_) hero->OnMoveJoy(dir);
}
void ArenaController::StopPlayeNetwork() {
    // Has no such limit, so a hero still running when the match ends can be stopped.
    if (PlayerArena* hero = LocalHero()) hero->OnStopPlayer();
}
void ArenaController::OnClickJump() {
    if (PlayerArena* hero = LocalHero()) hero->OnclickJump();
}
void ArenaController::OnClickHealth() {
    if (PlayerArena* hero = LocalHero()) hero->OnclickBuffHealth();
}
void ArenaController::SetCombo(int timesCombo) {
    if (ComboNoti* notice = _arenaCombo.Get()) notice->SetNewCombo(timesCombo);
}
// --- the stream
// --------------------------------------------------------------------------------------------------------

void ArenaController::StreamState(StateStream& stream) {
    // Local copies serve both directions: when writing they carry the current values out, and when
    // reading they hold what came in until it has passed the checks below.
    bool end = isEnd;
    float time = timeTeam;
    int team = isTeam;
    // Reader and writer share these calls, so their order and types are the format; a new value
    // must be added for both at once.
    stream.Serialize(end);
    stream.Serialize(time);
    stream.Serialize(team);
    if (stream.IsWriting()) return;
    // Shown only: this client still runs its own end step, whatever the master's flag says.
    isEnd = end || ended_;
    // A time that is infinite or not a number is dropped and the old one stays; a negative one
    // becomes 0.
    if (std::isfinite(time)) timeTeam = std::max(0.0f, time);
    // Allows one value more than AssignTeam does, and keeps the old team for a number outside that
    // range.
    if (PeerChecks::InRange(team, 0, ArenaWire::TeamCount + 1)) isTeam = team;
}

} // namespace bg
