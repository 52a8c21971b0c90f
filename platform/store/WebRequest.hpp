#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace bg {

/// One HTTP GET, run by libcurl without blocking: the game starts it, polls it each frame (Poll, or Done, which
/// polls) and reads it once done. Every request has a time limit and a size limit; a reply past either, a status
/// that is not 2xx, or a transport failure ends it with an error text and no bytes.
class WebRequest {
public:
    struct Limits {
        /// The whole request, connection included.
        long timeoutMilliseconds = 8000;
        std::size_t maxBytes = 256 * 1024;
    };

    /// Starts a GET of `url` (http or https only; anything else fails at once).
    static std::shared_ptr<WebRequest> Get(std::string url, Limits limits);
    static std::shared_ptr<WebRequest> Get(std::string url) { return Get(std::move(url), Limits{}); }
    /// Moves every running request on; cheap when none runs.
    static void Poll();
    /// Requests running now.
    static int Running();

    ~WebRequest();
    WebRequest(const WebRequest&) = delete;
    WebRequest& operator=(const WebRequest&) = delete;

    /// Polls, then says whether the request has ended, well or not.
    bool Done();
    /// Empty while running and after a success.
    const std::string& Error() const { return error_; }
    bool Succeeded() const { return done_ && error_.empty(); }
    long Status() const { return status_; }
    /// The reply's body after a success; empty otherwise.
    const std::vector<std::uint8_t>& Bytes() const { return bytes_; }
    const std::string& Url() const { return url_; }

private:
    struct Transfer;
    explicit WebRequest(std::string url, Limits limits);
    void Finish(std::string error);
    static std::size_t Write(char* data, std::size_t size, std::size_t count, void* self);

    std::string url_;
    Limits limits_;
    std::unique_ptr<Transfer> transfer_;
    std::vector<std::uint8_t> bytes_;
    std::string error_;
    long status_ = 0;
    bool done_ = false;
    bool tooLarge_ = false;

    friend struct WebRequestRunner;
};

} // namespace bg
