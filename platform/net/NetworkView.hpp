#pragma once

#include "net/NetValue.hpp"
#include "net/RoomConnection.hpp"
#include "net/StateStream.hpp"
#include "object/Component.hpp"

#include <cstring>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

namespace bg {

/// Who sent the remote call being handled; a handler that takes it as its last parameter gets it.
struct RpcInfo {
    int senderActor = 0;
};

namespace detail {
/// The value a remote call carries for a parameter of type T.
template <class T>
using RpcStored = std::conditional_t<std::is_same_v<std::decay_t<T>, std::string_view>, std::string, std::decay_t<T>>;

inline NetValue ToNetValue(int v) {
    return v;
}
inline NetValue ToNetValue(float v) {
    return v;
}
inline NetValue ToNetValue(double v) {
    return v;
}
inline NetValue ToNetValue(bool v) {
    return v;
}
inline NetValue ToNetValue(std::string_view v) {
    return std::string(v);
}
inline NetValue ToNetValue(const char* v) {
    return std::string(v);
}
inline NetValue ToNetValue(const std::string& v) {
    return v;
}
inline NetValue ToNetValue(Vector2 v) {
    return v;
}
inline NetValue ToNetValue(Vector3 v) {
    return v;
}
} // namespace detail

/// Makes its object networked: a view id the same on every client, an owner, the remote calls its components take
/// by name, and the state stream of its components that are StreamObservers. A scene's own view has a fixed id from
/// 1 to ViewsPerActor - 1 (the room owns it, and the master client acts for it); a spawned object's views get
/// theirs from RoomClient::Instantiate; an object made the same on every client from a remote call gets the id the
/// call carries, through SetViewID.
class NetworkView final : public Component {
public:
    int ViewID() const { return viewId_; }
    /// Takes an id (0 gives it up). False, keeping the old one, when another view of this client holds it.
    bool SetViewID(int viewId);
    /// The actor who acts for the view: its block's player, or the master client for the room's views. 0 outside a
    /// room.
    int OwnerActorNr() const;
    const RoomPlayer* Owner() const;
    /// This client acts for the view: writes its stream, destroys it. Outside a room every view is its own.
    bool IsMine() const;
    bool IsRoomView() const;
    /// What the spawner passed to RoomClient::Instantiate.
    const NetValues& InstantiationData() const { return instantiationData_; }
    int Group() const { return group_; }

    /// Calls `method` with `args` on this view's copies of the target group. RpcTarget::All includes this client,
    /// whose copy of the call comes back through the server like the others'.
    template <class... Args>
    bool RPC(std::string_view method, RpcTarget target, const Args&... args) {
        return SendRpc(method, target, 0, {detail::ToNetValue(args)...});
    }
    /// The same, to one player.
    template <class... Args>
    bool RPC(std::string_view method, const RoomPlayer& player, const Args&... args) {
        return SendRpc(method, RpcTarget::Player, player.actorNumber, {detail::ToNetValue(args)...});
    }

    /// Exposes a method of a component to remote calls by `name`. Its parameters take int, float, double, bool,
    /// std::string, Vector2 and Vector3, and a last `const RpcInfo&` when the handler wants the sender. A call whose
    /// arguments do not match is dropped with a warning.
    template <class C, class... Params>
    void AddRpc(std::string name, C& target, void (C::*method)(Params...)) {
        static_assert(std::is_base_of_v<Tracked, C>, "remote-call handlers are scene components");
        Binding binding{std::move(name), Ref<Tracked>(static_cast<Tracked&>(target)), {}, &Call<C, Params...>};
        static_assert(sizeof(method) <= sizeof(binding.method));
        std::memcpy(binding.method, &method, sizeof(method));
        rpcs_.push_back(std::move(binding));
    }

    void Awake() override;
    void OnDestroy() override;

private:
    friend class RoomClient;

    struct Binding {
        std::string name;
        Ref<Tracked> target;
        alignas(void*) unsigned char method[2 * sizeof(void*)];
        bool (*thunk)(Tracked&, const unsigned char*, const NetValues&, const RpcInfo&);
    };

    template <class C, class... Params>
    static bool Call(Tracked& target, const unsigned char* methodBytes, const NetValues& args, const RpcInfo& info) {
        void (C::*method)(Params...);
        std::memcpy(&method, methodBytes, sizeof(method));
        return CallWith<C, Params...>(static_cast<C&>(target), method, args, info,
                                      std::make_index_sequence<ValueParams<Params...>()>{});
    }
    template <class... Params>
    static constexpr std::size_t ValueParams() {
        constexpr std::size_t count = sizeof...(Params);
        if constexpr (count == 0) {
            return 0;
        } else {
            using Last = std::tuple_element_t<count - 1, std::tuple<Params...>>;
            return std::is_same_v<std::decay_t<Last>, RpcInfo> ? count - 1 : count;
        }
    }
    template <class C, class... Params, std::size_t... I>
    static bool CallWith(C& target, void (C::*method)(Params...), const NetValues& args, const RpcInfo& info,
                         std::index_sequence<I...>) {
        using Types = std::tuple<Params...>;
        if (args.size() != sizeof...(I)) return false;
        if (!(std::holds_alternative<detail::RpcStored<std::tuple_element_t<I, Types>>>(args[I]) && ...)) return false;
        if constexpr (sizeof...(I) < sizeof...(Params)) {
            (target.*method)(std::get<detail::RpcStored<std::tuple_element_t<I, Types>>>(args[I])..., info);
        } else {
            (target.*method)(std::get<detail::RpcStored<std::tuple_element_t<I, Types>>>(args[I])...);
        }
        return true;
    }

    bool SendRpc(std::string_view method, RpcTarget target, int targetActor, NetValues args);
    /// Runs a received call; one no handler takes, or whose arguments do not fit, is dropped with a warning.
    void Receive(const std::string& method, const NetValues& args, int sender);
    /// The stream's components, found once the object is whole.
    const std::vector<StreamObserver*>& Observers();
    bool HasStream() { return !Observers().empty(); }
    void WriteStream(std::vector<StreamKind>& kinds, std::vector<std::uint32_t>& words);
    /// Reads a received tick; one that does not fit the observers' list (too short, too long, a value of another
    /// kind) changes nothing and is reported once.
    void ReadStream(const StreamValues& values);

    int viewId_ = 0;
    bool awake_ = false;
    bool registered_ = false;
    int group_ = 0;
    NetValues instantiationData_;
    std::vector<Binding> rpcs_;
    std::vector<StreamObserver*> observers_;
    bool observersFound_ = false;
    bool misfitReported_ = false;
};

} // namespace bg
