// room_probe: a headless game client for the room tests. It runs a world with the engine's room client: it makes or
// joins a room, marks itself ready, spawns a networked avatar that streams its state, greets the other player's
// avatar with a remote call, and reports once it has seen all of that from the other player.
//
//   room_probe --port N --room NAME (--create | --join) --name NICK [--stay]
//
// --stay keeps it in the room until it is killed, for the tests of a client that vanishes.
#include "platform/assets/Scenes.hpp"
#include "platform/assets/Templates.hpp"
#include "platform/net/NetworkView.hpp"
#include "platform/net/RoomBehaviour.hpp"
#include "platform/net/RoomClient.hpp"
#include "platform/object/SceneObject.hpp"
#include "platform/object/World.hpp"
#include "tests/rooms/RoomTestSupport.hpp"

#include <chrono>
#include <cstdio>
#include <cstring>
#include <string>
#include <thread>

namespace {

using namespace bg;

struct Options {
    std::uint16_t port = 0;
    std::string room;
    std::string name = "probe";
    bool create = false;
    bool stay = false;
};
// Filled by ParseArguments before the scene is loaded, because the director's callbacks read it as
// soon as the client connects.
Options options;

// Asking for ten owner frames shows that the state keeps streaming; one update that got through
// would not be enough.
constexpr int TicksToSee = 10;
constexpr auto Patience = std::chrono::seconds(40);

/// A networked object whose owner counts frames; every copy reads the count and what follows from it.
class ProbeAvatar final : public Component, public StreamObserver {
public:
    int tick = 0;
    // Both half and even follow from tick, so a copy can check that one update arrived whole: tick
    // 7 must come with 3.5 and false. The starting values 0, 0 and true agree as well.
    float half = 0;
    bool even = true;
    std::string greetedBy;

    // The name registered here must match the one in the director's RPC call. The view is looked
    // up at once, so it has to be on the object before this component.
    void Awake() override { GetComponent<NetworkView>()->AddRpc("Greet", *this, &ProbeAvatar::Greet); }
    void Update() override {
        // A copy that is not ours must not count by itself, or its tick would prove nothing about
        // the stream.
        if (!GetComponent<NetworkView>()->IsMine()) return;
        ++tick;
        half = static_cast<float>(tick) * 0.5f;
        even = tick % 2 == 0;
    }
    // The order and types of these calls are the format of the stream, so both clients must run
    // the same sequence.
    void StreamState(StateStream& stream) override {
        stream.Serialize(tick);
        stream.Serialize(half);
        stream.Serialize(even);
    }
    void Greet(std::string from, const RpcInfo& info) {
        greetedBy = from + " (player " + std::to_string(info.senderActor) + ")";
    }
    bool Consistent() const { return half == static_cast<float>(tick) * 0.5f && even == (tick % 2 == 0); }
};

// Takes the client from connecting to a clean exit through the room callbacks, while Update does
// the checks between the two players. A good run ends as a chain: LeaveRoom, OnLeftRoom,
// Disconnect, OnDisconnected, which sets finished and so ends main's loop.
class ProbeDirector final : public RoomBehaviour {
public:
    bool finished = false;
    bool failed = false;

    void OnConnectedToMaster() override {
        RoomClient& client = RoomClient::Instance();
        // The creator can make its room straight from the master server. The joiner goes through
        // the lobby and waits for the room to be listed, so it may be started before the room
        // exists.
        if (!options.create) {
            client.JoinLobby();
            return;
        }
        RoomOptions room;
        // With two places, the first player or avatar that is not ours is the other one, which the
        // lookups below rely on.
        room.maxPlayers = 2;
        room.customRoomProperties = {{"mode", std::string("probe")}};
        room.customRoomPropertiesForLobby = {"mode"};
        client.CreateRoom(options.room, room);
    }
    // The list can arrive more than once, before or after the wanted room appears in it. The lobby
    // test holds back a join when the client is no longer in the lobby.
    void OnReceivedRoomListUpdate() override {
        for (const RoomListing& room : RoomClient::Instance().RoomList()) {
            if (room.name == options.room && RoomClient::Instance().InLobby())
                RoomClient::Instance().JoinRoom(room.name);
        }
    }
    void OnJoinedRoom() override {
        RoomClient& client = RoomClient::Instance();
        client.SetLocalPlayerProperties({{"ready", true}});
        avatar_ = client.Instantiate("ProbeAvatar", {0, 0, 0}, 0, 0, {options.name});
        std::printf("probe %s: in the room as player %d\n", options.name.c_str(), client.LocalActor());
        std::fflush(stdout);
    }
    void OnCreateRoomFailed(const std::string& reason) override { Fail("cannot create the room: " + reason); }
    void OnJoinRoomFailed(const std::string& reason) override { Fail("cannot join the room: " + reason); }
    void OnLeftRoom() override { RoomClient::Instance().Disconnect(); }
    // A disconnect counts as success only after the report has been printed; before that it is a
    // failure with the client's reason.
    void OnDisconnected(DisconnectCause) override {
        if (!reported_) Fail("disconnected: " + RoomClient::Instance().DisconnectReason());
        finished = true;
    }
    // Once this side has reported, the other's departure is as good as its "done", which may not
    // have been seen in time. Before the report nothing happens here, and the run ends by the
    // timeout in main.
    void OnPlayerDisconnected(const RoomPlayer&) override {
        if (reported_) RoomClient::Instance().LeaveRoom();
    }

    void Update() override {
        RoomClient& client = RoomClient::Instance();
        // With --stay the checks are skipped, but the avatar goes on counting and streaming
        // through its own Update.
        if (!client.InRoom() || options.stay) return;
        // Null until the other player's avatar exists here. The greeting's flag takes the result
        // of the call, so one that was not sent is tried again on the next frame.
        ProbeAvatar* other = OtherAvatar();
        // Through the other's avatar: its owner's copy is the one greeted.
        if (other && !greeted_)
            greeted_ = other->GetComponent<NetworkView>()->RPC("Greet", RpcTarget::Others, options.name);
        const RoomPlayer* otherPlayer = OtherPlayer();
        // The null tests come before the reads of tick. Greeted() also proves that our own avatar
        // exists, which the report below dereferences.
        if (!reported_ && other && otherPlayer && other->tick >= TicksToSee && other->Consistent() && Greeted() &&
            IsSet(*otherPlayer, "ready")) {
            reported_ = true;
            std::printf("probe %s: ok: %d ticks from %s, greeted by %s, %s ready\n", options.name.c_str(), other->tick,
                        otherPlayer->nickName.c_str(), MyAvatar()->greetedBy.c_str(), otherPlayer->nickName.c_str());
            std::fflush(stdout);
            // Announces the result instead of leaving at once: leaving now could take this avatar
            // away before the other client has seen its ten ticks.
            client.SetLocalPlayerProperties({{"done", true}});
        }
        // Both sides must have reported before either leaves this way. The state test keeps
        // LeaveRoom from being repeated while the client is already on its way out.
        if (reported_ && otherPlayer && IsSet(*otherPlayer, "done") && client.State() == ClientState::Joined)
            client.LeaveRoom();
    }

private:
    void Fail(const std::string& why) {
        std::printf("probe %s: failed: %s\n", options.name.c_str(), why.c_str());
        std::fflush(stdout);
        failed = true;
        finished = true;
    }
    static bool IsSet(const RoomPlayer& player, const char* key) {
        const bool* value = FindProperty<bool>(player.customProperties, key);
        return value && *value;
    }
    const RoomPlayer* OtherPlayer() const {
        for (const RoomPlayer& player : RoomClient::Instance().PlayerList()) {
            if (!player.isLocal) return &player;
        }
        return nullptr;
    }
    ProbeAvatar* MyAvatar() const { return avatar_ ? avatar_->GetComponent<ProbeAvatar>() : nullptr; }
    bool Greeted() const { return MyAvatar() && !MyAvatar()->greetedBy.empty(); }
    ProbeAvatar* OtherAvatar() const {
        for (const auto& object : GetWorld().Objects()) {
            auto* avatar = object->GetComponent<ProbeAvatar>();
            if (avatar && !avatar->GetComponent<NetworkView>()->IsMine()) return avatar;
        }
        return nullptr;
    }

    Ref<SceneObject> avatar_;
    bool greeted_ = false;
    bool reported_ = false;
};

bool ParseArguments(int argc, char** argv) {
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        // Steps past the value it returns, so the loop does not read it as an option. A missing
        // value gives an empty text, which for --room is refused by the final check.
        auto value = [&]() -> std::string { return i + 1 < argc ? argv[++i] : ""; };
        if (arg == "--port") {
            options.port = static_cast<std::uint16_t>(std::stoi(value()));
        } else if (arg == "--room") {
            options.room = value();
        } else if (arg == "--name") {
            options.name = value();
        } else if (arg == "--create") {
            options.create = true;
        } else if (arg == "--join") {
            options.create = false;
        } else if (arg == "--stay") {
            options.stay = true;
        } else {
            return false;
        }
    }
    return options.port != 0 && !options.room.empty();
}

} // namespace

int main(int argc, char** argv) {
    if (!ParseArguments(argc, argv)) {
        std::fprintf(stderr, "usage: room_probe --port N --room NAME (--create | --join) --name NICK [--stay]\n");
        return 2;
    }
    // The view is added first because ProbeAvatar's Awake looks it up.
    Templates::Register("ProbeAvatar", [](SceneObject& root) {
        root.AddComponent<NetworkView>();
        root.AddComponent<ProbeAvatar>();
    });
    Scenes::Register("probe", [](World& world) { world.CreateObject("director").AddComponent<ProbeDirector>(); });
    World world;
    world.LoadSceneNow("probe");
    auto* director = world.Find("director")->GetComponent<ProbeDirector>();
    RoomClient& client = RoomClient::Instance();
    client.SetNickName(options.name);
    // Connects after the scene is loaded, so the director is there to hear the first callback.
    client.Connect("127.0.0.1", options.port, bg::test::TestGameVersion);
    const auto until = std::chrono::steady_clock::now() + Patience;
    // The deadline is dropped with --stay, where the loop runs until the director finishes or the
    // process is killed.
    while (!director->finished && (options.stay || std::chrono::steady_clock::now() < until)) {
        world.Step(World::HeadlessFrameSeconds);
        std::this_thread::sleep_for(std::chrono::milliseconds(4));
    }
    if (!director->finished) std::printf("probe %s: failed: out of time\n", options.name.c_str());
    return director->finished && !director->failed ? 0 : 1;
}
