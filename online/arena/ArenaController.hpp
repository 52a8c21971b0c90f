#pragma once

#include "level/ComBoController.hpp"
#include "level/ComboNoti.hpp"
#include "level/IconSkillController.hpp"
#include "online/arena/ArenaWire.hpp"
#include "platform/net/RoomBehaviour.hpp"
#include "platform/net/StateStream.hpp"
#include "platform/object/Math.hpp"
#include "platform/object/Tracked.hpp"

#include <array>

#include <map>
#include <set>
#include <string>
#include <vector>

namespace bg {

class CameraFollow;
class EmotionControl;
class Image;
class NetworkView;
class SceneObject;
class Transform;
class UiText;
class PlayerArena;
class TargetController;
struct RpcInfo;

/// Directs one arena match on this client: enters the mode's room, spawns the local player's hero, keeps the
/// teams, the entry-fee pot, the match clock and the kill feed, relays the in-level controls to the local hero and
/// ends the match once, won or lost.
///
/// The master client decides what the whole room shares: each player's team, the start of the match (once both
/// teams are full), the pot, which it alone writes, taking each player's fee once, and the end. A win pays the pot
/// divided among the winning team's players, once.
class ArenaController final : public RoomBehaviour, public StreamObserver {
public:
    static inline ArenaController* instance = nullptr;

    /// The entry mode the fee was paid in (ArenaWire::CoinMode or GemMode), and what a won match paid.
    static inline int modePlay = 0;
    static inline int coinBonus = 0;
    static inline int gemBonus = 0;
    /// The room server the hub's arena entry plays on (--server), and whether the next arena scene enters a match
    /// there as it starts (the entry dialog's choice; a command line enters by itself).
    static inline std::string serverHost;
    static inline std::uint16_t serverPort = 0;
    static inline bool enterOnStart = false;
    /// The tagged player's actor number, kept the same on every client by the master (0 for none yet).
    static inline int playerWhoIsIt = 0;

    /// Seconds of a match once it starts.
    static constexpr float MatchSeconds = 180;
    /// Seconds a kill-feed row stays.
    static constexpr float FeedSeconds = 6;
    /// The clocks show minutes of this many seconds, with this between minutes and seconds.
    static constexpr int MinuteSeconds = 60;
    static constexpr std::string_view ClockSeparator = ":";
    static constexpr std::string_view KillRowTemplate = "arena/kill row";

    struct KillRow {
        std::string killer;
        int killerTeam = 0;
        std::string victim;
        int victimTeam = 0;
        double until = 0;
    };

    // Shared match state, as this client knows it.
    int moneyTeamA = 0;
    int moneyTeamB = 0;
    bool isEnd = false;
    float timeTeam = 0;
    int isTeam = 0;
    bool isCanMove = false;
    bool hasStartTime = false;
    double startTime = 0;
    bool outOfTime = false;
    bool isShowEmo = false;
    /// Kills of the local hero, and the kill feed's rows, newest last.
    int countKillArena = 0;
    std::vector<KillRow> feed;
    /// The match's result here: 0 running, 1 won, -1 lost; and the team the end named (NoTeam for none).
    int result = 0;
    int winnerTeam = ArenaWire::NoTeam;

    // --- the in-level display (ArenaHud.cpp); each part is optional ------------------------------------------------
    /// The match clock and the flag-hold clocks of red and of blue (only the holder's shows).
    Ref<UiText> timeArenaTxt;
    Ref<UiText> _timeTeamRed;
    Ref<UiText> _timeTeamBlue;
    /// Shown while the heroes may not move yet: until both teams are full.
    Ref<SceneObject> _waitTxt;
    /// One slot icon per place of the red team and of the blue team.
    std::array<Ref<Image>, ArenaWire::TeamSize> team1Players;
    std::array<Ref<Image>, ArenaWire::TeamSize> team2Players;
    /// The kill feed's rows hang here, one KillRowTemplate each.
    Ref<SceneObject> contentListKiller;
    /// The cameras that follow the local hero once it is there.
    std::vector<Ref<CameraFollow>> cameraFL;
    /// The emote panel's buttons.
    std::vector<Ref<EmotionControl>> _listIcon;
    /// The hero's own controls and counters, handed to the local hero once it is there: the gun button (dimmed
    /// while the hero holds the start loadout), the three skill buttons, the hit counter and the multi-kill notice.
    Ref<SceneObject> btnGun;
    std::array<Ref<IconSkillController>, 3> allSkill;
    Ref<ComBoController> combo;
    Ref<ComboNoti> _arenaCombo;
    /// Where the win and lose dialogs open, and the hero's controls they take away.
    Ref<SceneObject> pointMid;
    Ref<SceneObject> heroControls;
    /// Where the scene has no level display of its own: the result, shown at the end with the way back.
    Ref<SceneObject> _resultPanel;
    Ref<UiText> _resultTxt;

    static std::string ClockText(int minutes, int seconds);
    void CheckTeam();
    /// Leaves the match for the hub (the result panel's button).
    void LeaveForHub();

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void Update() override;
    void StreamState(StateStream& stream) override;

    /// Connects to the room service and enters the room of the entry mode, making it when there is none.
    bool Enter(const std::string& host, std::uint16_t port, const std::string& gameVersion);

    PlayerArena* LocalHero() const;
    bool Ended() const { return ended_; }
    /// The team the master client gave `actor`, or NoTeam.
    int TeamOfActor(int actor) const;
    int TeamCount(int team) const;
    /// Seconds left on the match clock; the full length until the match starts.
    float Remaining() const;
    void HeroArrived(PlayerArena& hero);

    void SetMoneyTeam(int teamAM, int teamBM);
    void SetTimeTeam(float time, int team);
    /// The end, as the flag decides it on every client: `winner` is a team, or NoTeam when nobody won.
    void EndMatch(int winner);
    void Win(int winner);
    void Lose();

    // --- the in-level controls ---------------------------------------------------------------------------------------
    void OnPlayerClickAttack();
    void OnPlayerGun6();
    void OnclickSkill1();
    void OnclickSkill2();
    void OnclickSkill3();
    void PlayerMove(Vector2 dir);
    void StopPlayeNetwork();
    void OnClickJump();
    /// The health button.
    void OnClickHealth();
    /// Shows the multi-kill notice for a run of `timesCombo` kills.
    void SetCombo(int timesCombo);
    void ShowEmotion();
    void MakeEmo(int indexEmo);

    /// Tells every client who the tagged player is.
    void TagPlayer(int playerID);
    /// Sends a kill's row to every client's feed.
    void SetKillLayer(const std::string& nameKiller, int teamKiller, const std::string& nameVictim, int teamVictim);

    // --- remote calls ------------------------------------------------------------------------------------------------
    void AssignTeam(int actor, int team, const RpcInfo& info);
    void PayEntryFee(int mode, const RpcInfo& info);
    void TaggedPlayer(int playerID, const RpcInfo& info);
    void SetKillerWorld(std::string nameKiller, int teamKiller, std::string nameVictim, int teamVictim,
                        const RpcInfo& info);

    // --- room callbacks ----------------------------------------------------------------------------------------------
    void OnConnectedToMaster() override;
    void OnJoinRoomFailed(const std::string& reason) override;
    void OnCreateRoomFailed(const std::string& reason) override;
    /// The room of a mode's match `number` (from 1).
    static std::string MatchRoomName(int mode, int number);
    /// The numbered matches a player tries before giving up.
    static constexpr int MostMatchRooms = 1000;
    void OnCreatedRoom() override;
    void OnJoinedRoom() override;
    void OnPlayerConnected(const RoomPlayer& player) override;
    void OnPlayerDisconnected(const RoomPlayer& player) override;
    void OnMasterClientSwitched(const RoomPlayer& newMaster) override;
    /// The application is paused: a master client that is not alone hands its role to the next player.
    void OnApplicationPause();
    static constexpr int AloneCount = 1;
    void OnRoomPropertiesChanged(const NetProperties& changed) override;
    void OnEvent(int code, const NetValues& content, int sender) override;
    /// A connection lost (not left) leaves the arena for the hub; the fee paid stays spent.
    void OnDisconnected(DisconnectCause cause) override;

private:
    /// The master client gives a newcomer the smaller team (a draw on a tie) and tells the room every team.
    void AssignTeams();
    void CreditKill(const NetValues& content, int sender);
    TargetController* Flag() const;
    void ShowHud();
    void JoinOrCreateMatch();
    void AddFeedRow(const KillRow& row);
    void ShowResult();
    /// Opens the win or lose dialog, which shows the kills and, for a win, pays the share; false where the scene
    /// has no place or template for it.
    bool OpenResultDialog(bool won);

    NetworkView* view_ = nullptr;
    std::map<int, int> teams_;
    std::set<int> paid_;
    /// Lives of each victim hero already credited here, by view id.
    std::map<int, int> credited_;
    bool feeSent_ = false;
    int roomNumber_ = 1;
    bool ended_ = false;
    bool paidOut_ = false;
    std::array<int, 2> shownClock_{-1, -1};
    std::array<std::array<int, 2>, ArenaWire::TeamCount> shownHold_{{{-1, -1}, {-1, -1}}};
};

} // namespace bg
