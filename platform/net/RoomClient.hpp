#pragma once

#include "net/NetValue.hpp"
#include "net/RoomConnection.hpp"

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace bg {

class NetworkView;
class SceneObject;
class World;

/// The game's one room client, reached through RoomClient::Instance(): the connection, and the networked objects
/// of the world it is polled in. The world's frame polls it at its start (callbacks and remote calls run there, on
/// the main thread) and sends the state streams of the views this client owns after LateUpdate.
class RoomClient final : public RoomConnection {
public:
    static RoomClient& Instance();

    /// Stream ticks a second.
    static constexpr int DefaultSendRate = 20;
    int sendRate = DefaultSendRate;

    /// Connects, and has the current world poll this client from now on.
    bool Connect(const std::string& host, std::uint16_t port, std::string gameVersion);
    /// Has `world` poll this client each frame (done by Connect and by every view's Awake).
    static void PollIn(World& world);

    /// Makes a copy of a template on every client of the room: this client's copy now, the others' when the call
    /// reaches them (and a player who joins later gets it too). Its views take fresh ids from this player's block,
    /// and `data` stays readable on every copy. Null outside a room or for an unknown template.
    SceneObject* Instantiate(std::string_view templateName, Vector3 position, float rotation = 0, int group = 0,
                             NetValues data = {});
    /// The same for an object of the room, which stays when its spawner leaves: the master client's call, and the
    /// master client acts for it.
    SceneObject* InstantiateRoomObject(std::string_view templateName, Vector3 position, float rotation = 0,
                                       int group = 0, NetValues data = {});
    /// Destroys a networked object on every client: its owner's call only.
    bool Destroy(SceneObject& object);

    /// A fresh view id of this player's block, or of the room's, that no view here holds; 0 when the block is full
    /// or outside a room.
    int AllocateViewId();
    int AllocateRoomViewId();
    NetworkView* FindView(int viewId) const;

    /// Loads a scene with what arrives held until the new scene is built, so that its views exist for it.
    void LoadLevel(const std::string& scene);

private:
    friend class NetworkView;
    friend class RoomSystem;
    RoomClient() = default;

    bool Register(NetworkView& view);
    void Unregister(NetworkView& view);
    /// Takes the next id of the spawn being built, if one is: a spawned object's views take theirs in their Awake.
    bool TakeSpawnedId(NetworkView& view);
    bool SendViewRpc(const NetworkView& view, std::string_view method, RpcTarget target, int targetActor,
                     const NetValues& args);
    /// After LateUpdate: the owned views' stream tick, when one is due.
    void StreamTick();
    /// At the end of the frame: lets held messages through once the scene LoadLevel asked for is built.
    void AfterSceneLoad(const World& world);

    struct Spawning {
        std::vector<int> viewIds;
        std::size_t next = 0;
        /// Ids are allocated as the views wake (this client's spawn) rather than taken from the list.
        bool allocate = false;
        bool roomObject = false;
        int group = 0;
        NetValues data;
    };

    SceneObject* Spawn(std::string_view templateName, Vector3 position, float rotation, int group, NetValues data,
                       bool roomObject);
    /// Builds the template with its views taking their ids from `spawn`.
    SceneObject* SpawnCopy(Spawning& spawn, std::string_view templateName, Vector3 position, float rotation);
    int AllocateIn(int block);

    void OnRpc(const ServerEvents::Rpc& rpc) override;
    void OnStreams(const ServerEvents::Streams& streams) override;
    void OnSpawn(const ServerEvents::Spawn& spawn) override;
    void OnDespawn(const ServerEvents::Despawn& despawn) override;
    void OnPickedUp(const ServerEvents::PickedUp& pickedUp) override;
    void OnRoomGone() override;

    std::unordered_map<int, NetworkView*> views_;
    std::vector<NetworkView*> viewList_;
    /// Root views of the objects spawned over the network, destroyed here when the room is left.
    std::vector<int> spawnedRoots_;
    Spawning* spawning_ = nullptr;
    int nextOwnId_ = 0;
    int nextRoomId_ = 0;
    double nextStreamTick_ = 0;
    std::string pendingLevel_;
    std::vector<StreamKind> kinds_;
    std::vector<std::uint32_t> words_;
};

} // namespace bg
