#pragma once

#include "platform/net/RoomConnection.hpp"
#include "tests/support/TempFolder.hpp"

#include <atomic>
#include <chrono>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <string>
#include <thread>
#include <vector>

namespace bg::test {

/// The longest a room test waits for something it expects: generous, since a loaded machine is slow, and spent
/// only when the test is failing anyway.
inline constexpr std::chrono::seconds RoomPatience{30};
/// The game version the test servers serve.
inline constexpr const char* TestGameVersion = "test-1";

/// A program the test starts, its output kept in a file, killed at the end if it is still running.
class ChildProcess {
public:
    ChildProcess(const std::string& program, const std::vector<std::string>& arguments);
    ~ChildProcess();
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    /// Everything it has printed so far, standard output and error together.
    std::string Output() const;
    /// Waits for a line of its output containing `text`; false when the program ends or the patience runs out.
    bool WaitForOutput(const std::string& text) const;
    /// Sends a signal; Kill ends it at once, with no goodbye to anyone.
    void Signal(int signal);
    void Kill();
    /// Waits for it to end: its exit status, or -1 when it has not ended within the patience.
    int Wait();
    bool Running();
    int Pid() const { return pid_; }

private:
    TempFolder folder_;
    int pid_ = -1;
    int status_ = -1;
};

/// bladeguard-rooms on a free loopback port.
class RoomServerProcess {
public:
    explicit RoomServerProcess(std::initializer_list<std::string> extra = {});
    std::uint16_t Port() const { return port_; }
    ChildProcess& Process() { return process_; }
    /// Lines of its log that contain `text`.
    int CountLogLines(const std::string& text) const;

private:
    ChildProcess process_;
    std::uint16_t port_ = 0;
};

/// redis-server on a free loopback port, keeping nothing on disk.
class RedisProcess {
public:
    RedisProcess();
    std::uint16_t Port() const { return port_; }
    std::string Url() const { return "redis://127.0.0.1:" + std::to_string(port_); }

private:
    std::uint16_t port_ = 0;
    std::unique_ptr<ChildProcess> process_;
};

/// A UDP relay between one client and a server that loses and reorders datagrams both ways, on a thread of the
/// test's own.
class LossyRelay {
public:
    LossyRelay(std::uint16_t serverPort, double lossRate, double reorderRate, std::uint64_t seed);
    ~LossyRelay();
    std::uint16_t Port() const { return port_; }
    std::uint64_t Dropped() const { return dropped_; }
    std::uint64_t Reordered() const { return reordered_; }

private:
    void Run();

    int clientSide_ = -1;
    int serverSide_ = -1;
    std::uint16_t port_ = 0;
    double lossRate_;
    double reorderRate_;
    std::uint64_t seed_;
    std::atomic<bool> stop_ = false;
    std::atomic<std::uint64_t> dropped_ = 0;
    std::atomic<std::uint64_t> reordered_ = 0;
    std::thread thread_;
};

/// A bare connection that writes down what it is told, for tests to read.
class RecordingPeer : public RoomConnection, public RoomCallbacks {
public:
    explicit RecordingPeer(std::string nickName);
    ~RecordingPeer() override;

    /// Connects and waits for the welcome; false on a refusal or after the patience.
    bool ConnectTo(std::uint16_t port, const std::string& gameVersion = TestGameVersion);
    /// Creates (or joins) a room and waits until inside it.
    bool Create(const std::string& room, const RoomOptions& options = {});
    bool Join(const std::string& room);

    /// Callback names as they came ("OnJoinedRoom", "OnPlayerConnected 2", ...).
    std::vector<std::string> callbacks;
    std::vector<ServerEvents::Rpc> rpcs;
    std::vector<ServerEvents::Spawn> spawns;
    std::vector<ServerEvents::Despawn> despawns;
    std::vector<ServerEvents::PickedUp> pickups;
    std::vector<std::pair<int, NetValues>> events;
    /// Per stream tick: its sender, and the first view's id and values, as ints where they are.
    struct Tick {
        int sender;
        int viewId;
        std::vector<std::uint32_t> words;
    };
    std::vector<Tick> ticks;
    DisconnectCause lastCause = DisconnectCause::DisconnectByClient;

    bool Heard(const std::string& callback) const;

    void OnConnectedToMaster() override { callbacks.push_back("OnConnectedToMaster"); }
    void OnConnectionFail(DisconnectCause cause) override;
    void OnDisconnected(DisconnectCause cause) override;
    void OnJoinedLobby() override { callbacks.push_back("OnJoinedLobby"); }
    void OnReceivedRoomListUpdate() override { callbacks.push_back("OnReceivedRoomListUpdate"); }
    void OnCreatedRoom() override { callbacks.push_back("OnCreatedRoom"); }
    void OnCreateRoomFailed(const std::string& reason) override { callbacks.push_back("OnCreateRoomFailed " + reason); }
    void OnJoinedRoom() override { callbacks.push_back("OnJoinedRoom"); }
    void OnJoinRoomFailed(const std::string& reason) override { callbacks.push_back("OnJoinRoomFailed " + reason); }
    void OnRandomJoinFailed(const std::string& reason) override { callbacks.push_back("OnRandomJoinFailed " + reason); }
    void OnLeftRoom() override { callbacks.push_back("OnLeftRoom"); }
    void OnPlayerConnected(const RoomPlayer& player) override;
    void OnPlayerDisconnected(const RoomPlayer& player) override;
    void OnPlayerPropertiesChanged(const RoomPlayer& player, const NetProperties& changed) override;
    void OnRoomPropertiesChanged(const NetProperties& changed) override;
    void OnSetPropertiesFailed(const std::string& reason) override;
    void OnMasterClientSwitched(const RoomPlayer& newMaster) override;
    void OnEvent(int code, const NetValues& content, int /*sender*/) override { events.push_back({code, content}); }

protected:
    void OnRpc(const ServerEvents::Rpc& rpc) override { rpcs.push_back(rpc); }
    void OnSpawn(const ServerEvents::Spawn& spawn) override { spawns.push_back(spawn); }
    void OnDespawn(const ServerEvents::Despawn& despawn) override { despawns.push_back(despawn); }
    void OnPickedUp(const ServerEvents::PickedUp& pickedUp) override { pickups.push_back(pickedUp); }
    void OnStreams(const ServerEvents::Streams& streams) override;
};

/// A scripted client that sends whatever bytes it is given: the bad client of the refusal tests.
class RawPeer {
public:
    /// Connects, says hello and waits for the welcome.
    bool Connect(std::uint16_t port, const std::string& nickName = "raw");
    /// Joins a room and waits until inside: its actor number, or 0.
    int Join(const std::string& room);
    void Send(std::span<const std::uint8_t> bytes, NetChannel channel = NetChannel::Reliable);
    ClientMessageWriter& Writer() { return writer_; }
    /// Reads what has arrived; the last server message kept in `last`.
    void Poll();
    bool Disconnected() const { return disconnected_; }
    NetGoodbye Goodbye() const { return goodbye_; }

private:
    std::unique_ptr<NetHost> host_;
    NetPeerId peer_ = -1;
    ClientMessageWriter writer_;
    bool connected_ = false;
    bool welcomed_ = false;
    bool disconnected_ = false;
    NetGoodbye goodbye_ = NetGoodbye::TimedOut;
    int actor_ = 0;
};

/// Polls every connection given, a millisecond apart, until `done` holds; false when the patience runs out.
bool PumpUntil(std::initializer_list<RoomConnection*> connections, const std::function<bool()>& done,
               std::chrono::milliseconds patience = RoomPatience);
/// Polls them for a while, for what must not happen.
void PumpFor(std::initializer_list<RoomConnection*> connections, std::chrono::milliseconds duration);

/// A stream tick of 32-bit integers for one view.
void SendIntStream(RoomConnection& connection, int viewId, std::initializer_list<int> values);

} // namespace bg::test
