#pragma once

#include <chrono>
#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace bg {

/// One form field of a POST: its name and value, sent percent-encoded.
using FormField = std::pair<std::string, std::string>;

/// The engine's web requests: one HTTP(S) transfer in the background, advanced without blocking by Poll, which a
/// routine calls once a frame. Every request has a time limit and a cap on the reply's size; redirects are not
/// followed, and only http and https are spoken.
class WebRequest {
public:
    enum class Outcome {
        /// Still on its way.
        Pending,
        /// A reply came: Status() and Body() hold it, whatever its status.
        Replied,
        /// No reply: the address did not resolve, the connection failed or broke.
        NetworkFailure,
        TimedOut,
        /// The reply grew past the cap; what came is dropped.
        TooLarge,
    };
    struct Limits {
        /// From the start of the request to the end of its reply.
        std::chrono::milliseconds timeout{10000};
        std::size_t maxReplyBytes = 1024 * 1024;
    };

    static std::unique_ptr<WebRequest> PostForm(const std::string& url, const std::vector<FormField>& form,
                                                const Limits& limits);
    static std::unique_ptr<WebRequest> Get(const std::string& url, const Limits& limits);
    ~WebRequest();
    WebRequest(const WebRequest&) = delete;
    WebRequest& operator=(const WebRequest&) = delete;

    /// Advances the transfer as far as it goes without waiting; true once it has ended.
    bool Poll();
    /// Waits up to `most` for the transfer to move, then polls: for programs that have no frames.
    bool Wait(std::chrono::milliseconds most);
    Outcome Result() const { return outcome_; }
    long Status() const { return status_; }
    const std::string& Body() const { return body_; }
    /// Why it failed, in the transfer library's words; empty on a reply.
    const std::string& Error() const { return error_; }

    /// `fields` as application/x-www-form-urlencoded: every byte but letters, digits and "-._~" percent-encoded,
    /// so a '+' or '=' in a value arrives as itself.
    static std::string FormEncode(const std::vector<FormField>& fields);
    static std::string PercentEncode(std::string_view text);
    /// Whether `url` may carry secrets: https to any host, or plain http to a loopback host (127.0.0.0/8, ::1,
    /// localhost). An address with user information before its host is refused.
    static bool IsPrivateAddress(std::string_view url);
    /// Requests that exist now, ended or not: each is freed with its owner.
    static int Live();

    struct Transfer;

private:
    explicit WebRequest(std::unique_ptr<Transfer> transfer, const Limits& limits);
    std::unique_ptr<Transfer> transfer_;
    Outcome outcome_ = Outcome::Pending;
    long status_ = 0;
    std::string body_;
    std::string error_;
};

/// Standard Base64 (RFC 4648, with '+', '/' and '=' padding).
class Base64 {
public:
    static std::string Encode(std::string_view bytes);
    /// Nothing when `text` is not whole standard Base64: a wrong character, wrong padding or length.
    static std::optional<std::string> Decode(std::string_view text);
};

} // namespace bg
