/*
 * Fetches http and https addresses without blocking, on one libcurl multi handle that all requests
 * share. Get starts a transfer, and its result arrives inside Poll, which Done also calls while
 * its request is unfinished. Write collects the body as it comes in; when a transfer ends, the
 * runner works out the error text, drops the handle and calls Finish. The runner holds plain
 * pointers, so a request's destructor must take it off the list.
 */
#include "store/WebRequest.hpp"

#include "object/Log.hpp"

#include <curl/curl.h>

#include <algorithm>
#include <string_view>

namespace bg {

struct WebRequest::Transfer {
    CURL* easy = nullptr;
};

/// The one multi handle and the requests it runs; the game calls it from the main thread only.
struct WebRequestRunner {
    CURLM* multi = nullptr;
    std::vector<WebRequest*> owners;

    static WebRequestRunner& Instance() {
        static WebRequestRunner runner;
        return runner;
    }
    WebRequestRunner() {
        curl_global_init(CURL_GLOBAL_DEFAULT);
        multi = curl_multi_init();
    }
    ~WebRequestRunner() {
        if (multi) curl_multi_cleanup(multi);
    }
    // Runs at the end of a transfer, after a failed start and from the destructor. The easy handle
    // leaves the multi handle before its cleanup, as libcurl requires, and the null set afterwards
    // keeps a later call from freeing it twice.
    void Remove(WebRequest& request) {
        if (request.transfer_ && request.transfer_->easy) {
            curl_multi_remove_handle(multi, request.transfer_->easy);
            curl_easy_cleanup(request.transfer_->easy);
            request.transfer_->easy = nullptr;
        }
        owners.erase(std::remove(owners.begin(), owners.end(), &request), owners.end());
    }
    void Poll() {
        if (owners.empty() || !multi) return;
        int stillRunning = 0;
        curl_multi_perform(multi, &stillRunning);
        int left = 0;
        // One perform can end several transfers, so the queue is read until it is empty.
        while (CURLMsg* message = curl_multi_info_read(multi, &left)) {
            if (message->msg != CURLMSG_DONE) continue;
            WebRequest* request = nullptr;
            // The pointer Get stored as CURLOPT_PRIVATE leads from the handle back to its request.
            curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, reinterpret_cast<char**>(&request));
            if (!request) continue;
            // Copied now, because removing the handle below invalidates the message.
            const CURLcode result = message->data.result;
            long status = 0;
            curl_easy_getinfo(message->easy_handle, CURLINFO_RESPONSE_CODE, &status);
            request->status_ = status;
            std::string error;
            // Tested before result: the cut in Write also makes libcurl report a write error,
            // which would hide the real reason.
            if (request->tooLarge_) {
                error = "the reply is larger than ";
                error += std::to_string(request->limits_.maxBytes);
                error += " bytes";
            } else if (result != CURLE_OK) {
                error = curl_easy_strerror(result);
            } else if (status < 200 || status >= 300) {
                // Redirects are not followed, so a 301 ends here as "HTTP status 301".
                error = "HTTP status ";
                error += std::to_string(status);
            }
            Remove(*request);
            request->Finish(std::move(error));
        }
    }
};

WebRequest::WebRequest(std::string url, Limits limits)
    : url_(std::move(url)), limits_(limits), transfer_(std::make_unique<Transfer>()) {}

WebRequest::~WebRequest() {
    WebRequestRunner::Instance().Remove(*this);
}

std::shared_ptr<WebRequest> WebRequest::Get(std::string url, Limits limits) {
    std::shared_ptr<WebRequest> request(new WebRequest(std::move(url), limits));
    const std::string_view address = request->url_;
    if (!address.starts_with("http://") && !address.starts_with("https://")) {
        request->Finish("only http and https addresses are fetched");
        return request;
    }
    WebRequestRunner& runner = WebRequestRunner::Instance();
    CURL* easy = curl_easy_init();
    if (!easy || !runner.multi) {
        if (easy) curl_easy_cleanup(easy);
        request->Finish("cannot start a web request");
        return request;
    }
    request->transfer_->easy = easy;
    curl_easy_setopt(easy, CURLOPT_URL, request->url_.c_str());
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, limits.timeoutMilliseconds);
    curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, limits.timeoutMilliseconds);
    // A reply that declares more than maxBytes fails with libcurl's own error text, since
    // tooLarge_ is set only in Write.
    curl_easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(limits.maxBytes));
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &WebRequest::Write);
    // libcurl gets a plain pointer and no share in ownership: dropping the last shared_ptr cancels
    // the transfer through the destructor.
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, request.get());
    curl_easy_setopt(easy, CURLOPT_PRIVATE, request.get());
    if (curl_multi_add_handle(runner.multi, easy) != CURLM_OK) {
        runner.Remove(*request);
        request->Finish("cannot start a web request");
        return request;
    }
    runner.owners.push_back(request.get());
    // Gets the transfer going now instead of at the caller's first Poll; one that fails at once
    // may already be done on return.
    runner.Poll();
    return request;
}

std::size_t WebRequest::Write(char* data, std::size_t size, std::size_t count, void* self) {
    auto* request = static_cast<WebRequest*>(self);
    const std::size_t bytes = size * count;
    // A reply of exactly maxBytes passes. With a limit of 1000 and 900 bytes held, a chunk of 200
    // would make 1100 and is refused whole.
    if (request->bytes_.size() + bytes > request->limits_.maxBytes) {
        // Ends the transfer: a reply that declares no length is cut here.
        request->tooLarge_ = true;
        return 0;
    }
    request->bytes_.insert(request->bytes_.end(), data, data + bytes);
    return bytes;
}

void WebRequest::Finish(std::string error) {
    done_ = true;
    error_ = std::move(error);
    // A failed request keeps no partial body, so the page sent with a 404 is dropped as well.
    if (!error_.empty()) {
        bytes_.clear();
        bytes_.shrink_to_fit();
    }
}

void WebRequest::Poll() {
    WebRequestRunner::Instance().Poll();
}

int WebRequest::Running() {
    return static_cast<int>(WebRequestRunner::Instance().owners.size());
}

bool WebRequest::Done() {
    // This moves every running request on, not just this one.
    if (!done_) Poll();
    return done_;
}

} // namespace bg
