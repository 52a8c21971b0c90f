/*
 * Gives the account tests their servers and blocking requests. AccountServerProcess starts a real
 * account server on loopback inside the test program, and Post and Get run a web request to its
 * end through Finish. ScriptedServer is a bare socket server whose own thread plays back prepared
 * replies in order, for cases where the server must stay silent. Its destructor stops that thread
 * before it closes the listening socket.
 */
#include "tests/account/AccountTestSupport.hpp"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <stdexcept>

namespace bg::test {

// Host, port and database are overwritten whatever the caller passed; other options, such as the
// failure limits, are kept. Port 0 lets the system choose a free one, which Url() then asks the
// server for. A failed start throws, because the accessors use server_ without checking it.
AccountServerProcess::AccountServerProcess(account::AccountServerOptions options) {
    options.host = "127.0.0.1";
    options.port = 0;
    options.database = (folder_ / "accounts.sqlite3").string();
    std::string error;
    server_ = account::AccountServer::Start(options, error);
    if (!server_) throw std::runtime_error("the account server did not start: " + error);
}

namespace {
// Waits in slices of 50 ms until the request reports its end; the loop has no limit of its own. A
// null request gives the default reply, still Pending with status 0. Parsing is told not to throw,
// so empty or non-JSON text ends as a null body while the text itself is kept.
PlainReply Finish(std::unique_ptr<WebRequest> request) {
    PlainReply reply;
    if (!request) return reply;
    while (!request->Wait(std::chrono::milliseconds(50))) {
    }
    reply.outcome = request->Result();
    reply.status = request->Status();
    reply.text = request->Body();
    reply.body = nlohmann::json::parse(reply.text, nullptr, false);
    if (reply.body.is_discarded()) reply.body = nullptr;
    return reply;
}
} // namespace

PlainReply Post(const std::string& url, const std::vector<FormField>& form) {
    return Finish(WebRequest::PostForm(url, form, {std::chrono::milliseconds(20000), 1 << 20}));
}

PlainReply Get(const std::string& url) {
    return Finish(WebRequest::Get(url, {std::chrono::milliseconds(20000), 1 << 20}));
}

ScriptedServer::ScriptedServer(std::vector<std::string> replies) : replies_(std::move(replies)) {
    listener_ = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = 0;
    if (listener_ < 0 || bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
        listen(listener_, 16) != 0)
        throw std::runtime_error("the scripted server cannot listen");
    socklen_t length = sizeof address;
    // Binding to port 0 made the system pick one, so the real number has to be read back before
    // Url() can be used.
    getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length);
    port_ = ntohs(address.sin_port);
    // Started last, once the socket, port and replies are ready, because Serve uses them from the
    // other thread.
    thread_ = std::thread([this] { Serve(); });
}

// Serve looks at the flag between polls of 20 ms, so it ends soon after. Joining before the close
// keeps it from polling a descriptor that is already closed.
ScriptedServer::~ScriptedServer() {
    stopping_ = true;
    thread_.join();
    close(listener_);
}

// The length counts bytes, as HTTP requires, and the close header matches Serve, which ends the
// connection after one reply.
std::string ScriptedServer::Ok(const std::string& json) {
    return "HTTP/1.1 200 OK\r\nContent-Type: application/json\r\nContent-Length: " + std::to_string(json.size()) +
           "\r\nConnection: close\r\n\r\n" + json;
}

// Takes one connection at a time and one request from it, so replies go out in the order in which
// connections are accepted.
void ScriptedServer::Serve() {
    std::vector<int> held;
    std::size_t next = 0;
    while (!stopping_) {
        pollfd waiting{listener_, POLLIN, 0};
        if (poll(&waiting, 1, 20) <= 0) continue;
        const int connection = accept(listener_, nullptr, nullptr);
        if (connection < 0) continue;
        // Reads the head and as much body as it announces.
        std::string request;
        char buffer[4096];
        const auto started = std::chrono::steady_clock::now();
        // The 5 seconds bound a client that never completes its request; the short polls inside
        // let the destructor interrupt the wait.
        while (!stopping_ && std::chrono::steady_clock::now() - started < std::chrono::seconds(5)) {
            pollfd readable{connection, POLLIN, 0};
            if (poll(&readable, 1, 20) <= 0) continue;
            const ssize_t got = read(connection, buffer, sizeof buffer);
            if (got <= 0) break;
            request.append(buffer, static_cast<std::size_t>(got));
            const std::size_t head = request.find("\r\n\r\n");
            if (head == std::string::npos) continue;
            std::size_t length = 0;
            const std::size_t field = request.find("Content-Length: ");
            // 16 is the length of the searched text, so the number starts right after it. A match
            // beyond the head belongs to the body and is ignored. With the head's end at 100 and a
            // length of 25, the request is complete at 100 + 4 + 25 = 129 bytes.
            if (field != std::string::npos && field < head) length = std::stoul(request.substr(field + 16));
            if (request.size() >= head + 4 + length) break;
        }
        // Counted before the reply is written, so a client that has its answer finds its own
        // request included.
        ++requests_;
        // An empty entry uses up its place in the script, and later entries still follow; past the
        // end, every request gets the silent treatment.
        const std::string reply = next < replies_.size() ? replies_[next++] : std::string();
        if (reply.empty()) {
            held.push_back(connection); // never answered
            continue;
        }
        // A write may take just part of the data, so it continues from where the last one stopped.
        for (std::size_t sent = 0; sent < reply.size();) {
            const ssize_t wrote = write(connection, reply.data() + sent, reply.size() - sent);
            if (wrote <= 0) break;
            sent += static_cast<std::size_t>(wrote);
        }
        close(connection);
    }
    // Held connections stay open until the server ends, so clients see silence and not a closed
    // connection.
    for (int connection : held)
        close(connection);
}

} // namespace bg::test
