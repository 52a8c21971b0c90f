/*
 * Ties a scene object to the room: it registers under a view id with RoomClient, derives its owner
 * from that id, hands received calls to bound methods and runs its observers over state streams.
 * RoomClient finds views by id, so viewId_ and registered_ must change together with its table.
 * Calls go out through RoomClient and come back through Receive.
 */
#include "net/NetworkView.hpp"

#include "net/RoomClient.hpp"
#include "object/Log.hpp"
#include "object/SceneObject.hpp"

namespace bg {

void NetworkView::Awake() {
    // Set before TakeSpawnedId, whose SetViewID registers only an awake view. When that succeeds
    // the view is already registered and Awake is done.
    awake_ = true;
    RoomClient& client = RoomClient::Instance();
    RoomClient::PollIn(GetWorld());
    if (client.TakeSpawnedId(*this)) return;
    if (viewId_ != 0) registered_ = client.Register(*this);
}

void NetworkView::OnDestroy() {
    if (registered_) RoomClient::Instance().Unregister(*this);
    registered_ = false;
}

bool NetworkView::SetViewID(int viewId) {
    RoomClient& client = RoomClient::Instance();
    // The same id on an unregistered view goes on, so a registration that failed earlier is tried
    // again.
    if (viewId == viewId_ && (registered_ || viewId == 0)) return true;
    const int previous = viewId_;
    const bool wasRegistered = registered_;
    // Unregister looks the view up by its current id, so it must run before viewId_ changes.
    if (registered_) client.Unregister(*this);
    registered_ = false;
    viewId_ = viewId;
    // Before Awake only the id is kept: the view registers when it wakes.
    if (viewId_ == 0 || !awake_) return true;
    if (client.Register(*this)) {
        registered_ = true;
        return true;
    }
    // Register reads ViewID(), so the old id goes back first and is then registered again.
    viewId_ = previous;
    if (wasRegistered) registered_ = client.Register(*this);
    return false;
}

int NetworkView::OwnerActorNr() const {
    const RoomClient& client = RoomClient::Instance();
    if (!client.InRoom() || viewId_ <= 0) return 0;
    const int block = OwnerOfViewBlock(viewId_);
    return block == 0 ? client.Room()->masterActor : block;
}

const RoomPlayer* NetworkView::Owner() const {
    return RoomClient::Instance().FindPlayer(OwnerActorNr());
}

bool NetworkView::IsMine() const {
    const RoomClient& client = RoomClient::Instance();
    return !client.InRoom() || OwnerActorNr() == client.LocalActor();
}

bool NetworkView::IsRoomView() const {
    return viewId_ > 0 && OwnerOfViewBlock(viewId_) == 0;
}

bool NetworkView::SendRpc(std::string_view method, RpcTarget target, int targetActor, NetValues args) {
    return RoomClient::Instance().SendViewRpc(*this, method, target, targetActor, args);
}

void NetworkView::Receive(const std::string& method, const NetValues& args, int sender) {
    const RpcInfo info{sender};
    for (const Binding& binding : rpcs_) {
        if (binding.name != method) continue;
        Tracked* target = binding.target.Get();
        // A handler whose component is gone ends the call quietly; later bindings of the same name
        // are not tried.
        if (!target) return;
        if (!binding.thunk(*target, binding.method, args, info))
            Log::Warning("room client: player ", sender, " called ", method, " on ", GetObject().Name(),
                         " with arguments it does not take");
        return;
    }
    Log::Warning("room client: player ", sender, " called ", method, ", which ", GetObject().Name(), " does not take");
}

const std::vector<StreamObserver*>& NetworkView::Observers() {
    if (!observersFound_) {
        observersFound_ = true;
        // Searched once and kept: an observer added after the first call does not join the stream.
        observers_ = GetObject().GetComponents<StreamObserver>();
    }
    return observers_;
}

void NetworkView::WriteStream(std::vector<StreamKind>& kinds, std::vector<std::uint32_t>& words) {
    StateStream stream(kinds, words);
    for (StreamObserver* observer : Observers())
        observer->StreamState(stream);
}

void NetworkView::ReadStream(const StreamValues& values) {
    // The observers run twice over the same values: the first pass only compares, so a misfit
    // found at the last observer leaves the earlier ones unchanged.
    StateStream check(values, StateStream::Mode::Check);
    for (StreamObserver* observer : Observers())
        observer->StreamState(check);
    if (!check.Fits()) {
        if (!misfitReported_)
            Log::Warning("room client: a stream tick for ", GetObject().Name(), " holds ", values.Count(),
                         " values that do not fit its ", check.Position(), "; such ticks are dropped");
        misfitReported_ = true;
        return;
    }
    StateStream read(values, StateStream::Mode::Read);
    for (StreamObserver* observer : Observers())
        observer->StreamState(read);
}

} // namespace bg
