#pragma once

#include "platform/web/WebRequest.hpp"
#include "server/account/AccountDatabase.hpp"
#include "server/account/AccountServer.hpp"
#include "tests/support/TempFolder.hpp"

#include <nlohmann/json.hpp>

#include <atomic>
#include <cstdint>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace bg::test {

/// bladeguard-account on a free loopback port, with a database of its own in a temporary folder.
class AccountServerProcess {
public:
    explicit AccountServerProcess(account::AccountServerOptions options = {});
    std::string Url() const { return "http://127.0.0.1:" + std::to_string(server_->Port()); }
    account::AccountServer& Server() { return *server_; }
    account::AccountDatabase& Database() { return server_->Database(); }

private:
    TempFolder folder_;
    std::unique_ptr<account::AccountServer> server_;
};

/// What a blocking request brought: the HTTP status and the reply's JSON (null when it is none), or the outcome.
struct PlainReply {
    WebRequest::Outcome outcome = WebRequest::Outcome::Pending;
    long status = 0;
    nlohmann::json body;
    std::string text;
};

/// One request through the engine's web requests, waited for without frames.
PlainReply Post(const std::string& url, const std::vector<FormField>& form);
PlainReply Get(const std::string& url);

/// A loopback HTTP server that answers each request with the next of its scripted replies (the whole response,
/// status line and all), or holds the connection open and never answers when the script has run out or the reply
/// is empty. Counts the requests it saw.
class ScriptedServer {
public:
    explicit ScriptedServer(std::vector<std::string> replies);
    ~ScriptedServer();
    ScriptedServer(const ScriptedServer&) = delete;
    ScriptedServer& operator=(const ScriptedServer&) = delete;
    std::string Url() const { return "http://127.0.0.1:" + std::to_string(port_); }
    int Requests() const { return requests_; }
    /// A 200 response carrying `json`.
    static std::string Ok(const std::string& json);

private:
    void Serve();
    int listener_ = -1;
    std::uint16_t port_ = 0;
    std::vector<std::string> replies_;
    std::atomic<int> requests_ = 0;
    std::atomic<bool> stopping_ = false;
    std::thread thread_;
};

} // namespace bg::test
