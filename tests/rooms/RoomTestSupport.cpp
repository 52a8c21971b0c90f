/*
 * Runs the programs that room tests need, plus clients that talk to them, all on the loopback
 * address. Child programs write to a file which is read again on every check, and a start counts
 * as done once the expected text shows up or the port accepts a connection. Clients make progress
 * only when polled, so tests drive them through the pump functions or through waits built on
 * those, while the relay forwards datagrams on its own thread. Waits are bounded by a deadline on
 * the steady clock, so a hung server fails a test instead of stalling it.
 */
#include "tests/rooms/RoomTestSupport.hpp"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>
#include <deque>
#include <fstream>
#include <optional>
#include <random>
#include <sstream>
#include <stdexcept>

// Handed to posix_spawnp so that a child inherits the test's own environment.
extern char** environ;

namespace bg::test {

namespace {

using Clock = std::chrono::steady_clock;

/// A loopback TCP port nobody holds right now.
std::uint16_t FreeTcpPort() {
    // Binding to port 0 makes the kernel pick an unused port, which getsockname then reads back.
    // Closing the probe releases that port, so another program can grab it before the caller does;
    // a caller has to cope with that, as RedisProcess does by retrying.
    const int probe = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    bind(probe, reinterpret_cast<sockaddr*>(&address), sizeof address);
    socklen_t length = sizeof address;
    getsockname(probe, reinterpret_cast<sockaddr*>(&address), &length);
    close(probe);
    return ntohs(address.sin_port);
}

// Serves as a readiness check: a loopback connect is refused while nobody listens on the port, and
// succeeds once a server does. The connection is closed again without sending a byte.
bool CanConnectTcp(std::uint16_t port) {
    const int s = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = htons(port);
    const bool connected = connect(s, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
    close(s);
    return connected;
}

// Port 0 lets the kernel choose, in which case the caller finds the number with getsockname. The
// caller owns the returned descriptor and must close it.
int LoopbackUdpSocket(std::uint16_t port) {
    const int s = socket(AF_INET, SOCK_DGRAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = htons(port);
    if (bind(s, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0)
        throw std::runtime_error("cannot bind a loopback UDP socket");
    return s;
}

} // namespace

// --- processes -----------------------------------------------------------------------------------------------------

ChildProcess::ChildProcess(const std::string& program, const std::vector<std::string>& arguments) {
    const std::string output = (folder_ / "output.txt").string();
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, output.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    // Must come after stdout has been opened, since file actions run in the order they were added.
    // Both streams then share one file offset, so errors and normal output follow each other
    // instead of overwriting one another.
    posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
    // A child that reads its input sees end of file at once instead of taking the test runner's
    // terminal.
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    std::vector<char*> argv;
    // These pointers borrow the strings of the caller, which must stay alive until the spawn
    // returns. The casts are there because the spawn call wants non-const pointers.
    argv.push_back(const_cast<char*>(program.c_str()));
    for (const std::string& argument : arguments)
        argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    // Looks up a bare name such as redis-server on PATH. The error number is the return value and
    // not errno, which is why the message below is built from it.
    const int failed = posix_spawnp(&pid_, program.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (failed != 0) throw std::runtime_error("cannot start " + program + ": " + std::strerror(failed));
}

// A child that is still running is killed and then waited for, so that it is reaped and does not
// linger as a zombie.
ChildProcess::~ChildProcess() {
    if (Running()) {
        Kill();
        Wait();
    }
}

// Reads the whole file afresh on each call. Text still in the child's own stdio buffer is not
// there yet, so a program whose lines are waited for has to flush them.
std::string ChildProcess::Output() const {
    std::ifstream in(folder_ / "output.txt");
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Searches everything printed since the start, so text that appeared before the call counts too.
// To wait for a second occurrence of the same text, a test needs some other check, such as
// counting lines.
bool ChildProcess::WaitForOutput(const std::string& text) const {
    const auto until = Clock::now() + RoomPatience;
    while (Clock::now() < until) {
        if (Output().find(text) != std::string::npos) return true;
        if (status_ >= 0 || waitpid(pid_, nullptr, WNOHANG) == pid_) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return false;
}

void ChildProcess::Signal(int signal) {
    // The guard matters: kill with pid -1 would signal every process the user may signal, and once
    // an end is recorded in status_ the number may already belong to another process.
    if (pid_ > 0 && status_ < 0) kill(pid_, signal);
}

void ChildProcess::Kill() {
    Signal(SIGKILL);
}

// Polls without blocking so that the deadline can be kept. The result is stored because waitpid
// reports an ended child just once; later calls return the stored value. On a timeout the child is
// left running.
int ChildProcess::Wait() {
    if (status_ >= 0) return status_;
    const auto until = Clock::now() + RoomPatience;
    while (Clock::now() < until) {
        int status = 0;
        if (waitpid(pid_, &status, WNOHANG) == pid_) {
            // Follows the shell convention for a death by signal: after Kill, signal 9 gives 128 +
            // 9 = 137, while a normal exit with 2 gives 2.
            status_ = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
            return status_;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return -1;
}

// Not a pure query: when it finds that the child has ended it reaps it and records the status,
// which Wait then returns without asking the system again.
bool ChildProcess::Running() {
    if (status_ >= 0 || pid_ <= 0) return false;
    int status = 0;
    if (waitpid(pid_, &status, WNOHANG) != pid_) return true;
    status_ = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    return false;
}

RoomServerProcess::RoomServerProcess(std::initializer_list<std::string> extra)
    : process_(BLADEGUARD_ROOMS_BINARY, [&] {
          // With port 0 the server picks its own port, so there is no gap in which another program
          // could take it. The number is read from the server's log below.
          std::vector<std::string> arguments{"--port", "0", "--game-version", TestGameVersion, "--verbose"};
          arguments.insert(arguments.end(), extra.begin(), extra.end());
          return arguments;
      }()) {
    if (!process_.WaitForOutput("serving 127.0.0.1:"))
        throw std::runtime_error("bladeguard-rooms did not start: " + process_.Output());
    const std::string output = process_.Output();
    port_ = static_cast<std::uint16_t>(std::stoi(output.substr(output.find("127.0.0.1:") + 10)));
}

// Counts matching lines, not matches: a line that holds the text twice adds one.
int RoomServerProcess::CountLogLines(const std::string& text) const {
    std::istringstream lines(process_.Output());
    int count = 0;
    for (std::string line; std::getline(lines, line);)
        count += line.find(text) != std::string::npos ? 1 : 0;
    return count;
}

RedisProcess::RedisProcess() {
    // The free port may be taken between the probe and the start: try again with another.
    for (int attempt = 0; attempt < 5 && !process_; ++attempt) {
        port_ = FreeTcpPort();
        // Held locally until it proves reachable. If the attempt fails, leaving the loop body
        // destroys it, which stops a server that is still running before the next port is tried.
        auto process = std::make_unique<ChildProcess>(
            "redis-server", std::vector<std::string>{"--port", std::to_string(port_), "--bind", "127.0.0.1", "--save",
                                                     "", "--appendonly", "no", "--daemonize", "no"});
        const auto until = Clock::now() + RoomPatience;
        // Ends early when the server exits, for instance because its port was taken, so a failed
        // attempt does not use up the full patience.
        while (Clock::now() < until && process->Running() && !CanConnectTcp(port_))
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        if (CanConnectTcp(port_)) process_ = std::move(process);
    }
    if (!process_) throw std::runtime_error("redis-server did not start");
}

// --- the lossy relay -----------------------------------------------------------------------------------------------

LossyRelay::LossyRelay(std::uint16_t serverPort, double lossRate, double reorderRate, std::uint64_t seed)
    : lossRate_(lossRate), reorderRate_(reorderRate), seed_(seed) {
    // Clients send to this socket, whose port is the one published by Port(); the other socket
    // faces the server, which therefore sees the relay as its client.
    clientSide_ = LoopbackUdpSocket(0);
    serverSide_ = LoopbackUdpSocket(0);
    sockaddr_in server{};
    server.sin_family = AF_INET;
    server.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    server.sin_port = htons(serverPort);
    // Connecting a UDP socket sends nothing. It fixes the destination, so plain send works, and
    // makes the kernel discard datagrams from other addresses.
    connect(serverSide_, reinterpret_cast<sockaddr*>(&server), sizeof server);
    sockaddr_in bound{};
    socklen_t length = sizeof bound;
    getsockname(clientSide_, reinterpret_cast<sockaddr*>(&bound), &length);
    port_ = ntohs(bound.sin_port);
    // Started last, since Run uses both sockets, the rates and the seed without a lock.
    thread_ = std::thread([this] { Run(); });
}

LossyRelay::~LossyRelay() {
    // The order matters: the flag lets Run leave its loop, the join waits for that, and only then
    // may the descriptors it polls be closed.
    stop_ = true;
    thread_.join();
    close(clientSide_);
    close(serverSide_);
}

void LossyRelay::Run() {
    // The seed fixes the sequence of draws, but which datagram gets which draw still depends on
    // the order of arrival across both directions.
    std::mt19937_64 random(seed_);
    std::uniform_real_distribution<double> draw(0, 1);
    sockaddr_in client{};
    bool haveClient = false;
    // One datagram held back per direction goes out after the next one: they arrive swapped.
    struct Held {
        std::vector<std::uint8_t> bytes;
        Clock::time_point since;
    };
    // Index 0 is client to server and index 1 is server to client, the same order as in the poll
    // array below.
    std::optional<Held> held[2];
    auto send = [&](int direction, const std::vector<std::uint8_t>& bytes) {
        if (direction == 0) {
            ::send(serverSide_, bytes.data(), bytes.size(), 0);
        } else if (haveClient) {
            // Until the client has sent something its address is unknown, and datagrams from the
            // server are discarded here without being counted as dropped.
            sendto(clientSide_, bytes.data(), bytes.size(), 0, reinterpret_cast<sockaddr*>(&client), sizeof client);
        }
    };
    // Larger than the biggest UDP payload, so no datagram is cut short.
    std::vector<std::uint8_t> buffer(65536);
    while (!stop_) {
        pollfd fds[2] = {{clientSide_, POLLIN, 0}, {serverSide_, POLLIN, 0}};
        // The 5 ms limit keeps the loop turning when no traffic arrives, so that a stop request is
        // noticed and a held datagram can time out.
        poll(fds, 2, 5);
        for (int direction = 0; direction < 2; ++direction) {
            // Without this, the last datagram before a silence would stay held for good, turning a
            // reorder into a loss.
            if (held[direction] && Clock::now() - held[direction]->since > std::chrono::milliseconds(20)) {
                send(direction, held[direction]->bytes);
                held[direction].reset();
            }
            if (!(fds[direction].revents & POLLIN)) continue;
            sockaddr_in from{};
            socklen_t length = sizeof from;
            const ssize_t size = recvfrom(fds[direction].fd, buffer.data(), buffer.size(), 0,
                                          reinterpret_cast<sockaddr*>(&from), &length);
            // Skips receive errors, and also empty datagrams, which are not relayed.
            if (size <= 0) continue;
            if (direction == 0) {
                // The latest sender becomes the client, so the relay serves one client at a time:
                // a second one would take over the replies.
                client = from;
                haveClient = true;
            }
            std::vector<std::uint8_t> bytes(buffer.begin(), buffer.begin() + size);
            // Draws lie in [0, 1), so a rate of 0 drops nothing and a rate of 1 drops everything.
            // A dropped datagram does not release the one being held.
            if (draw(random) < lossRate_) {
                ++dropped_;
                continue;
            }
            // While one is held, the next is not considered for holding. With A held and B
            // arriving, B goes out first and then A, so at most one datagram waits per direction.
            if (!held[direction] && draw(random) < reorderRate_) {
                held[direction] = Held{std::move(bytes), Clock::now()};
                ++reordered_;
                continue;
            }
            send(direction, bytes);
            if (held[direction]) {
                send(direction, held[direction]->bytes);
                held[direction].reset();
            }
        }
    }
}

// --- the recording peer --------------------------------------------------------------------------------------------

RecordingPeer::RecordingPeer(std::string nickName) {
    SetNickName(std::move(nickName));
    AddCallbackTarget(*this);
}

// Unregisters before the recorded vectors are destroyed, so no callback can reach them afterwards.
RecordingPeer::~RecordingPeer() {
    RemoveCallbackTarget(*this);
}

bool RecordingPeer::ConnectTo(std::uint16_t port, const std::string& gameVersion) {
    if (!Connect("127.0.0.1", port, gameVersion)) return false;
    // Stopping on Disconnected as well lets a refusal return promptly; the final check then tells
    // the two outcomes apart.
    PumpUntil({this}, [&] { return IsConnectedAndReady() || State() == ClientState::Disconnected; });
    return IsConnectedAndReady();
}

bool RecordingPeer::Create(const std::string& room, const RoomOptions& options) {
    // Three steps: the request is accepted locally, polling runs until the state leaves Joining,
    // and InRoom tells success from refusal. Waiting for InRoom alone would spend the full
    // patience on every refusal.
    return CreateRoom(room, options) &&
           PumpUntil({this}, [&] { return InRoom() || State() != ClientState::Joining; }) && InRoom();
}

bool RecordingPeer::Join(const std::string& room) {
    return JoinRoom(room) && PumpUntil({this}, [&] { return InRoom() || State() != ClientState::Joining; }) && InRoom();
}

// Compares whole entries, so "OnPlayerConnected" does not match a recorded "OnPlayerConnected 2";
// the number or reason must be included.
bool RecordingPeer::Heard(const std::string& callback) const {
    for (const std::string& heard : callbacks) {
        if (heard == callback) return true;
    }
    return false;
}

void RecordingPeer::OnConnectionFail(DisconnectCause cause) {
    callbacks.push_back("OnConnectionFail");
    lastCause = cause;
}

void RecordingPeer::OnDisconnected(DisconnectCause cause) {
    callbacks.push_back("OnDisconnected");
    lastCause = cause;
}

void RecordingPeer::OnPlayerConnected(const RoomPlayer& player) {
    callbacks.push_back("OnPlayerConnected " + std::to_string(player.actorNumber));
}

void RecordingPeer::OnPlayerDisconnected(const RoomPlayer& player) {
    callbacks.push_back("OnPlayerDisconnected " + std::to_string(player.actorNumber));
}

void RecordingPeer::OnPlayerPropertiesChanged(const RoomPlayer& player, const NetProperties& changed) {
    // Writes one entry per changed key, without its value: two keys changed for player 2 give two
    // entries, and an empty change leaves no trace.
    for (const auto& [key, value] : changed)
        callbacks.push_back("OnPlayerPropertiesChanged " + std::to_string(player.actorNumber) + " " + key);
}

void RecordingPeer::OnRoomPropertiesChanged(const NetProperties& changed) {
    for (const auto& [key, value] : changed)
        callbacks.push_back("OnRoomPropertiesChanged " + key);
}

void RecordingPeer::OnSetPropertiesFailed(const std::string& reason) {
    callbacks.push_back("OnSetPropertiesFailed " + reason);
}

void RecordingPeer::OnMasterClientSwitched(const RoomPlayer& newMaster) {
    callbacks.push_back("OnMasterClientSwitched " + std::to_string(newMaster.actorNumber));
}

void RecordingPeer::OnStreams(const ServerEvents::Streams& streams) {
    // Adds one tick per view in the message, so two views from one sender give two ticks. Words
    // are kept as raw 32-bit patterns whatever kind the stream gave them.
    for (std::size_t i = 0; i < streams.Count(); ++i) {
        const StreamValues values = streams.Values(i);
        Tick tick{streams.sender, streams.ViewId(i), {}};
        for (std::size_t j = 0; j < values.Count(); ++j)
            tick.words.push_back(values.Word(j));
        ticks.push_back(std::move(tick));
    }
}

bool RawPeer::Connect(std::uint16_t port, const std::string& nickName) {
    std::string error;
    host_ = NetHost::Client(error);
    if (!host_) return false;
    peer_ = host_->Connect("127.0.0.1", port);
    // One deadline covers both waits, so time spent on connecting is taken from the time left for
    // the welcome.
    const auto until = Clock::now() + RoomPatience;
    while (!connected_ && !disconnected_ && Clock::now() < until)
        Poll();
    if (!connected_) return false;
    // Sent once the transport reports the connection; the server's answer is picked up by Poll,
    // which sets welcomed_.
    Send(writer_.Hello(TestGameVersion, nickName));
    while (!welcomed_ && !disconnected_ && Clock::now() < until)
        Poll();
    return welcomed_;
}

// Expects a peer that has been welcomed and has not joined yet, as the wait is for actor_ to
// change from 0. A refusal that leaves the connection open is noticed only when the patience runs
// out.
int RawPeer::Join(const std::string& room) {
    Send(writer_.JoinRoom(room));
    const auto until = Clock::now() + RoomPatience;
    while (actor_ == 0 && !disconnected_ && Clock::now() < until)
        Poll();
    return actor_;
}

void RawPeer::Send(std::span<const std::uint8_t> bytes, NetChannel channel) {
    host_->Send(peer_, channel, bytes);
    // Pushes the bytes out now instead of leaving them queued until the host is next serviced.
    host_->Flush();
}

void RawPeer::Poll() {
    NetEvent event;
    // Drains events until none is left, so one call may set several flags. Messages that cannot be
    // decoded are skipped.
    while (host_->Service(event, 1)) {
        if (event.type == NetEvent::Type::Connected) connected_ = true;
        if (event.type == NetEvent::Type::Disconnected) {
            disconnected_ = true;
            goodbye_ = event.goodbye;
        }
        if (event.type != NetEvent::Type::Received) continue;
        auto message = DecodeServerMessage(event.data);
        if (!message) continue;
        if (std::holds_alternative<ServerEvents::Welcome>(*message)) welcomed_ = true;
        if (auto* joined = std::get_if<ServerEvents::RoomJoined>(&*message)) actor_ = joined->actor;
    }
}

bool PumpUntil(std::initializer_list<RoomConnection*> connections, const std::function<bool()>& done,
               std::chrono::milliseconds patience) {
    const auto until = Clock::now() + patience;
    for (;;) {
        for (RoomConnection* connection : connections)
            connection->Poll();
        // Tested after a poll and before the deadline, so the condition gets at least one look
        // even with zero patience, and success on the last round still counts.
        if (done()) return true;
        if (Clock::now() >= until) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

void PumpFor(std::initializer_list<RoomConnection*> connections, std::chrono::milliseconds duration) {
    // The condition never holds, so the pump runs for the whole duration and its false result
    // means nothing here.
    PumpUntil(
        connections, [] { return false; }, duration);
}

void SendIntStream(RoomConnection& connection, int viewId, std::initializer_list<int> values) {
    // Kinds and words run in parallel, one of each per value. The cast keeps the bit pattern, so
    // -1 travels as 4294967295 and a test comparing recorded words must cast in the same way.
    std::vector<StreamKind> kinds(values.size(), StreamKind::Int);
    std::vector<std::uint32_t> words;
    for (int value : values)
        words.push_back(static_cast<std::uint32_t>(value));
    connection.BeginStreams();
    connection.AddViewState(viewId, kinds, words);
    connection.SendStreams();
}

} // namespace bg::test
