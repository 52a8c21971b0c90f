/*
 * Connects the room service's messages to the scene's objects: it maps view ids to live views,
 * hands out new ids, spawns and destroys networked objects, and routes calls and streams.
 * RoomSystem drives it each frame: Poll at the start, StreamTick after the late updates,
 * AfterSceneLoad at the end. During a spawn, spawning_ points at the record from which each waking
 * view takes its id, and spawnedRoots_ remembers what must go when the room does.
 */
#include "net/RoomClient.hpp"

#include "assets/Templates.hpp"
#include "net/NetworkView.hpp"
#include "net/PickupItem.hpp"
#include "object/Log.hpp"
#include "object/SceneObject.hpp"
#include "object/World.hpp"

#include <algorithm>
#include <chrono>

namespace bg {

/// The room client's part in each frame of the world it is polled in.
class RoomSystem final : public WorldSystem {
public:
    explicit RoomSystem(World& world) : world_(world) {}
    void BeginFrame() override { RoomClient::Instance().Poll(); }
    // After the late updates, so a stream carries the state this frame ended up with.
    void AfterLateUpdate() override { RoomClient::Instance().StreamTick(); }
    void EndFrame() override { RoomClient::Instance().AfterSceneLoad(world_); }

private:
    World& world_;
};

namespace {

double Seconds() {
    using Clock = std::chrono::steady_clock;
    static const Clock::time_point start = Clock::now();
    return std::chrono::duration<double>(Clock::now() - start).count();
}

} // namespace

RoomClient& RoomClient::Instance() {
    static RoomClient client;
    return client;
}

void RoomClient::PollIn(World& world) {
    world.GetSystem<RoomSystem>();
}

bool RoomClient::Connect(const std::string& host, std::uint16_t port, std::string gameVersion) {
    // With no world yet, polling can still start later, from a view's Awake or from LoadLevel.
    if (World* world = World::CurrentOrNull()) PollIn(*world);
    return RoomConnection::Connect(host, port, std::move(gameVersion));
}

// --- views ---------------------------------------------------------------------------------------------------------

bool RoomClient::Register(NetworkView& view) {
    const int id = view.ViewID();
    auto [entry, added] = views_.try_emplace(id, &view);
    // Registering the same view again succeeds and adds no second entry to viewList_, which would
    // stream it twice.
    if (!added && entry->second != &view) {
        Log::Warning("room client: view id ", id, " is taken here; ", view.GetObject().Name(), " keeps none");
        return false;
    }
    if (added) viewList_.push_back(&view);
    return true;
}

void RoomClient::Unregister(NetworkView& view) {
    auto entry = views_.find(view.ViewID());
    // A view that lost its id to another must not remove the holder's entry.
    if (entry == views_.end() || entry->second != &view) return;
    views_.erase(entry);
    std::erase(viewList_, &view);
}

NetworkView* RoomClient::FindView(int viewId) const {
    auto entry = views_.find(viewId);
    return entry == views_.end() ? nullptr : entry->second;
}

int RoomClient::AllocateIn(int block) {
    // From the block's first id on, round again once the block is used up: ids of destroyed objects come back.
    int& next = block == 0 ? nextRoomId_ : nextOwnId_;
    // A block's ids start one past its multiple of ViewsPerActor, so the multiple itself is not
    // handed out. Were ViewsPerActor 1000, block 2 would run from 2001 to 2999.
    const int first = block * ViewsPerActor + 1;
    const int count = ViewsPerActor - 1;
    for (int tried = 0; tried < count; ++tried) {
        const int id = first + (next++ % count);
        if (!views_.contains(id)) return id;
    }
    Log::Error("room client: every view id of block ", block, " is in use");
    // 0 means no id; Spawn finds it in the list and gives the object up.
    return 0;
}

int RoomClient::AllocateViewId() {
    return InRoom() ? AllocateIn(LocalActor()) : 0;
}

int RoomClient::AllocateRoomViewId() {
    return InRoom() ? AllocateIn(0) : 0;
}

bool RoomClient::TakeSpawnedId(NetworkView& view) {
    // Outside a spawn the view keeps the id it already has, and Awake registers that.
    if (!spawning_) return false;
    Spawning& spawn = *spawning_;
    view.group_ = spawn.group;
    view.instantiationData_ = spawn.data;
    int id = 0;
    if (spawn.allocate) {
        id = spawn.roomObject ? AllocateRoomViewId() : AllocateViewId();
        // Recorded even when 0, so Spawn sees that a view went without. SetViewID below registers
        // the id at once, which keeps the next view of the same template from being given it too.
        spawn.viewIds.push_back(id);
    } else if (spawn.next < spawn.viewIds.size()) {
        id = spawn.viewIds[spawn.next];
    }
    // Counts views even past the end of the list, so OnSpawn can tell too many views from just
    // enough.
    ++spawn.next;
    return id != 0 && view.SetViewID(id);
}

// --- spawning ------------------------------------------------------------------------------------------------------

SceneObject* RoomClient::Instantiate(std::string_view templateName, Vector3 position, float rotation, int group,
                                     NetValues data) {
    return Spawn(templateName, position, rotation, group, std::move(data), false);
}

SceneObject* RoomClient::InstantiateRoomObject(std::string_view templateName, Vector3 position, float rotation,
                                               int group, NetValues data) {
    if (!IsMasterClient()) {
        Log::Warning("room client: only the master client spawns room objects (", templateName, ")");
        return nullptr;
    }
    return Spawn(templateName, position, rotation, group, std::move(data), true);
}

SceneObject* RoomClient::Spawn(std::string_view templateName, Vector3 position, float rotation, int group,
                               NetValues data, bool roomObject) {
    if (!InRoom() || !World::CurrentOrNull() || !Templates::Exists(templateName) || group < 0 || group > 255) {
        Log::Warning("room client: cannot spawn ", templateName,
                     !InRoom()                         ? " outside a room"
                     : Templates::Exists(templateName) ? " in that group"
                                                       : ": no such template");
        return nullptr;
    }
    Spawning spawn{{}, 0, true, roomObject, group, data};
    // The local copy comes first, because the message needs the ids its views take while waking.
    SceneObject* object = SpawnCopy(spawn, templateName, position, rotation);
    if (!object) return nullptr;
    // Every view needs an id: a single 0 would leave the other clients unable to match their
    // copies, so the object goes before anything is sent.
    if (spawn.viewIds.empty() || std::count(spawn.viewIds.begin(), spawn.viewIds.end(), 0) > 0) {
        Log::Warning("room client: template ", templateName, " has no network view to spawn it with");
        World::Current().Destroy(*object);
        return nullptr;
    }
    spawnedRoots_.push_back(spawn.viewIds.front());
    SendInstantiate(templateName, spawn.viewIds, position, rotation, group, data);
    return object;
}

SceneObject* RoomClient::SpawnCopy(Spawning& spawn, std::string_view templateName, Vector3 position, float rotation) {
    // A component may spawn another object while it wakes; the outer spawn is kept so that its
    // remaining views go on drawing from their own record.
    Spawning* outer = spawning_;
    spawning_ = &spawn;
    SceneObject* object = nullptr;
    try {
        object = &bg::Instantiate(templateName, position, rotation);
    } catch (const std::exception& e) {
        Log::Error("room client: spawning ", templateName, ": ", e.what());
    }
    // Reached after a caught exception too: spawning_ must not go on pointing at the caller's
    // local record once that is gone.
    spawning_ = outer;
    return object;
}

void RoomClient::OnSpawn(const ServerEvents::Spawn& spawn) {
    World* world = World::CurrentOrNull();
    if (!world || !Templates::Exists(spawn.templateName)) {
        Log::Warning("room client: player ", spawn.sender, " spawned ", spawn.templateName,
                     ", which this game does not have");
        return;
    }
    // All ids are checked before anything is made, so a clash leaves no half-registered object
    // behind.
    for (int id : spawn.viewIds) {
        if (views_.contains(id)) {
            Log::Warning("room client: player ", spawn.sender, " spawned ", spawn.templateName, " under view id ", id,
                         ", which is taken here");
            return;
        }
    }
    Spawning spawning{spawn.viewIds, 0, false, false, spawn.group, spawn.data};
    SceneObject* object = SpawnCopy(spawning, spawn.templateName, spawn.position, spawn.rotation);
    if (!object) return;
    // Ids are matched to views by waking order, so the counts must agree. With three ids sent, a
    // template of two views here ends at 2 and one of four ends at 4; both are dropped.
    if (spawning.next != spawn.viewIds.size()) {
        Log::Warning("room client: ", spawn.templateName, " has ", spawning.next, " views here and ",
                     spawn.viewIds.size(), " on the player who spawned it");
        world->Destroy(*object);
        return;
    }
    spawnedRoots_.push_back(spawn.viewIds.front());
    // The room's numbering goes on after the ids its master has used: a new master never hands out an id of an
    // object the room may still hold.
    for (int id : spawn.viewIds) {
        // AllocateIn adds the counter to the block's first id, so after id 5 the counter is at
        // least 5 and the next room id tried is 6. The maximum keeps a lower id from moving it
        // back.
        if (OwnerOfViewBlock(id) == 0) nextRoomId_ = std::max(nextRoomId_, id);
    }
}

bool RoomClient::Destroy(SceneObject& object) {
    auto* view = object.GetComponent<NetworkView>();
    if (!view || view->ViewID() == 0) return false;
    if (!view->IsMine()) {
        Log::Warning("room client: ", object.Name(), " is not this client's to destroy");
        return false;
    }
    SendDestroy(view->ViewID());
    // Ids are used again, so a root left in the list could make OnRoomGone destroy a later object
    // under the same id.
    std::erase(spawnedRoots_, view->ViewID());
    object.GetWorld().Destroy(object);
    return true;
}

void RoomClient::OnDespawn(const ServerEvents::Despawn& despawn) {
    NetworkView* view = FindView(despawn.viewId);
    // Only the view's owner may remove it: the block's player or, for room views, the current
    // master client.
    if (!view || view->OwnerActorNr() != despawn.sender) return;
    std::erase(spawnedRoots_, despawn.viewId);
    view->GetWorld().Destroy(view->GetObject());
}

void RoomClient::OnRoomGone() {
    // What the room spawned goes with it; the scene's own objects stay.
    for (int root : spawnedRoots_) {
        // A root whose view is no longer registered is passed over.
        if (NetworkView* view = FindView(root)) view->GetWorld().Destroy(view->GetObject());
    }
    spawnedRoots_.clear();
    nextOwnId_ = 0;
    nextRoomId_ = 0;
}

// --- calls and streams ---------------------------------------------------------------------------------------------

bool RoomClient::SendViewRpc(const NetworkView& view, std::string_view method, RpcTarget target, int targetActor,
                             const NetValues& args) {
    if (view.ViewID() == 0) {
        Log::Warning("room client: ", view.GetObject().Name(), " has no view id to call ", method, " on");
        return false;
    }
    return SendRpc(view.ViewID(), method, target, targetActor, args);
}

void RoomClient::OnRpc(const ServerEvents::Rpc& rpc) {
    // A call for an object this client has not made (or has destroyed) changes nothing here.
    if (NetworkView* view = FindView(rpc.viewId)) view->Receive(rpc.method, rpc.args, rpc.sender);
}

void RoomClient::OnPickedUp(const ServerEvents::PickedUp& pickedUp) {
    NetworkView* view = FindView(pickedUp.viewId);
    // A view that is missing here, or has no PickupItem, ignores the message.
    if (auto* item = view ? view->GetComponent<PickupItem>() : nullptr) item->Claimed(pickedUp.sender == LocalActor());
}

void RoomClient::OnStreams(const ServerEvents::Streams& streams) {
    for (std::size_t i = 0; i < streams.Count(); ++i) {
        NetworkView* view = FindView(streams.ViewId(i));
        // Only its owner writes a view: a tick from anyone else, or for a view this client owns, is nobody's.
        if (!view || view->IsMine() || view->OwnerActorNr() != streams.sender) continue;
        view->ReadStream(streams.Values(i));
    }
}

void RoomClient::StreamTick() {
    if (!InRoom()) return;
    const double now = Seconds();
    if (now < nextStreamTick_) return;
    // At least one tick a second, which also keeps a sendRate of 0 from dividing by zero.
    const double period = 1.0 / std::max(1, sendRate);
    // Counting from the planned time keeps the mean rate: with a period of 0.1, a tick due at 5.0
    // but run at 5.03 puts the next at 5.1. After a stall until 7.0 the next is due at 7.0, so
    // missed ticks are not made up in a burst.
    nextStreamTick_ = std::max(nextStreamTick_ + period, now);
    bool any = false;
    BeginStreams();
    for (NetworkView* view : viewList_) {
        if (!view->IsMine() || !view->HasStream()) continue;
        // The buffers are shared by all views and emptied for each, so one view's values do not
        // run into the next one's.
        kinds_.clear();
        words_.clear();
        view->WriteStream(kinds_, words_);
        AddViewState(view->ViewID(), kinds_, words_);
        any = true;
    }
    if (any) SendStreams();
}

// --- scenes --------------------------------------------------------------------------------------------------------

void RoomClient::LoadLevel(const std::string& scene) {
    World& world = World::Current();
    world.LoadScene(scene);
    // AfterSceneLoad runs from this world's RoomSystem; without it the message queue stopped below
    // would not start again.
    PollIn(world);
    pendingLevel_ = scene;
    SetMessageQueueRunning(false);
}

void RoomClient::AfterSceneLoad(const World& world) {
    // The queue stays stopped until the world's scene is the one asked for, so ends of frames
    // before that change nothing.
    if (pendingLevel_.empty() || world.SceneName() != pendingLevel_) return;
    pendingLevel_.clear();
    SetMessageQueueRunning(true);
}

} // namespace bg
