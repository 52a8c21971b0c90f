#include "web/WebRequest.hpp"

#include <curl/curl.h>

#include <atomic>
#include <mutex>
#include <thread>

namespace bg {

struct WebRequest::State {
    std::string url;
    long timeoutMs = 0;
    std::atomic<bool> done{false};
    // Written by the worker before `done` is set, read by the game only after.
    std::string error;
    std::string body;
};

namespace {

void InitCurlOnce() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

std::size_t Collect(char* data, std::size_t size, std::size_t count, void* user) {
    auto& body = *static_cast<std::string*>(user);
    const std::size_t bytes = size * count;
    // Returning less than was given stops the transfer with a write error.
    if (body.size() + bytes > WebRequest::MaxBodyBytes) return 0;
    body.append(data, bytes);
    return bytes;
}

void Fetch(WebRequest::State& state) {
    CURL* curl = curl_easy_init();
    if (!curl) {
        state.error = "the web client could not start";
        return;
    }
    char message[CURL_ERROR_SIZE] = {};
    curl_easy_setopt(curl, CURLOPT_URL, state.url.c_str());
    curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, message);
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, Collect);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &state.body);
    curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, state.timeoutMs);
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT_MS, state.timeoutMs);
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 0L);
    const CURLcode code = curl_easy_perform(curl);
    long status = 0;
    curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &status);
    curl_easy_cleanup(curl);
    if (code != CURLE_OK) {
        state.error = message[0] ? message : curl_easy_strerror(code);
        if (code == CURLE_WRITE_ERROR) state.error = "the reply is larger than the game reads";
    } else if (status < 200 || status >= 300) {
        state.error = "the server answered " + std::to_string(status);
    }
    if (!state.error.empty()) state.body.clear();
}

} // namespace

std::shared_ptr<WebRequest> WebRequest::Get(std::string url, double timeoutSeconds) {
    InitCurlOnce();
    auto state = std::make_shared<State>();
    state->url = std::move(url);
    state->timeoutMs = static_cast<long>(timeoutSeconds * 1000);
    // The worker keeps the state alive for as long as it runs, so a request given up by the game ends on its own.
    std::thread([state] {
        Fetch(*state);
        state->done.store(true, std::memory_order_release);
    }).detach();
    return std::shared_ptr<WebRequest>(new WebRequest(std::move(state)));
}

WebRequest::~WebRequest() = default;

bool WebRequest::IsDone() const {
    return state_->done.load(std::memory_order_acquire);
}

std::string WebRequest::Error() const {
    return IsDone() ? state_->error : std::string("not done yet");
}

std::string WebRequest::Text() const {
    return IsDone() ? state_->body : std::string();
}

} // namespace bg
