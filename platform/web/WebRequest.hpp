#pragma once

#include <memory>
#include <string>

namespace bg {

/// One HTTP GET, run off the main thread: the game starts it and then looks each frame whether it is done (a
/// routine waits on IsDone). What it answers is text the game reads as outside input: it is only ever data.
class WebRequest {
public:
    /// The most of a reply body that is kept; a longer one fails the request.
    static constexpr std::size_t MaxBodyBytes = 64 * 1024;

    /// Starts fetching `url`; the request fails once `timeoutSeconds` have passed without a whole reply.
    static std::shared_ptr<WebRequest> Get(std::string url, double timeoutSeconds);

    ~WebRequest();
    WebRequest(const WebRequest&) = delete;
    WebRequest& operator=(const WebRequest&) = delete;

    bool IsDone() const;
    /// Once done: empty on success (a 2xx reply), else why the request failed.
    std::string Error() const;
    /// Once done and successful: the reply's body.
    std::string Text() const;

    struct State;

private:
    explicit WebRequest(std::shared_ptr<State> state) : state_(std::move(state)) {}
    std::shared_ptr<State> state_;
};

} // namespace bg
