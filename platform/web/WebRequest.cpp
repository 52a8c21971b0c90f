/*
 * Runs one HTTP request per object on libcurl's multi interface, so the caller can poll it without
 * blocking. PostForm or Get builds the transfer, the constructor sets the limits common to both,
 * and Poll drives it until an outcome is fixed. Reply bytes gather in the Transfer and move to the
 * request only on success. The rest are text helpers that need no request: form encoding, a URL
 * check and Base64.
 */
#include "web/WebRequest.hpp"

#include <curl/curl.h>

#include <mutex>

namespace bg {

namespace {

void StartCurl() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

// Accepts the two loopback names or a full dotted address starting with 127. The loop runs one
// step past the end with a made-up dot, which closes the last number. A value of -1 means no digit
// yet, so empty parts fail, and "127.1" fails with only two parts.
bool IsLoopbackHost(std::string_view host) {
    if (host == "localhost" || host == "[::1]") return true;
    if (host.substr(0, 4) != "127.") return false;
    int parts = 0, value = -1;
    for (std::size_t i = 0; i <= host.size(); ++i) {
        const char c = i < host.size() ? host[i] : '.';
        if (c == '.') {
            if (value < 0) return false;
            ++parts;
            value = -1;
        } else if (c >= '0' && c <= '9') {
            value = (value < 0 ? 0 : value * 10) + (c - '0');
            // Checked at each digit, so a long run of digits cannot overflow the value.
            if (value > 255) return false;
        } else {
            return false;
        }
    }
    return parts == 4;
}

// Changes ASCII letters only, whatever the locale.
std::string Lower(std::string_view text) {
    std::string lower(text);
    for (char& c : lower)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return lower;
}

} // namespace

// Owns both curl handles and the buffers they point into. It lives on the heap behind a
// unique_ptr, so the addresses given to curl stay valid for as long as the handles do.
struct WebRequest::Transfer {
    CURLM* multi = nullptr;
    CURL* easy = nullptr;
    std::string body;
    std::size_t cap = 0;
    bool overflowed = false;
    char error[CURL_ERROR_SIZE] = {};

    ~Transfer() {
        // The easy handle must leave the multi handle before either is cleaned up.
        if (multi && easy) curl_multi_remove_handle(multi, easy);
        if (easy) curl_easy_cleanup(easy);
        if (multi) curl_multi_cleanup(multi);
    }
    // Called by curl for each piece of the reply. With a cap of 10 and 8 bytes held, a piece of 2
    // fits and one of 3 ends the transfer. Returning fewer bytes than were given makes curl fail
    // with a write error, so the flag records the real reason for Poll.
    static std::size_t Write(char* data, std::size_t size, std::size_t count, void* self) {
        auto& transfer = *static_cast<Transfer*>(self);
        const std::size_t bytes = size * count;
        if (transfer.body.size() + bytes > transfer.cap) {
            transfer.overflowed = true;
            return 0; // ends the transfer
        }
        transfer.body.append(data, bytes);
        return bytes;
    }
};

namespace {
/// The requests that exist now.
int live = 0;
} // namespace

WebRequest::WebRequest(std::unique_ptr<Transfer> transfer, const Limits& limits) : transfer_(std::move(transfer)) {
    // A plain count without a lock, so requests must be made and destroyed on one thread.
    ++live;
    Transfer& t = *transfer_;
    t.cap = limits.maxReplyBytes;
    curl_easy_setopt(t.easy, CURLOPT_WRITEFUNCTION, &Transfer::Write);
    curl_easy_setopt(t.easy, CURLOPT_WRITEDATA, &t);
    curl_easy_setopt(t.easy, CURLOPT_ERRORBUFFER, t.error);
    // Keeps curl from using signals for its timeouts, which would disturb a program with several
    // threads.
    curl_easy_setopt(t.easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(t.easy, CURLOPT_TIMEOUT_MS, static_cast<long>(limits.timeout.count()));
    curl_easy_setopt(t.easy, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(limits.timeout.count()));
    // A redirect is not followed; it arrives as a reply with its own status.
    curl_easy_setopt(t.easy, CURLOPT_FOLLOWLOCATION, 0L);
    curl_easy_setopt(t.easy, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(t.easy, CURLOPT_NOPROXY, "localhost,127.0.0.1,::1");
    // Refuses a reply whose announced length is over the limit; Write covers those that announce
    // none.
    curl_easy_setopt(t.easy, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(limits.maxReplyBytes));
    curl_multi_add_handle(t.multi, t.easy);
}

int WebRequest::Live() {
    return live;
}

WebRequest::~WebRequest() {
    --live;
}

namespace {
std::unique_ptr<WebRequest::Transfer> NewTransfer(const std::string& url) {
    StartCurl();
    auto transfer = std::make_unique<WebRequest::Transfer>();
    transfer->multi = curl_multi_init();
    transfer->easy = curl_easy_init();
    // Whichever handle was made is freed by the Transfer's destructor.
    if (!transfer->multi || !transfer->easy) return nullptr;
    curl_easy_setopt(transfer->easy, CURLOPT_URL, url.c_str());
    return transfer;
}
} // namespace

std::unique_ptr<WebRequest> WebRequest::PostForm(const std::string& url, const std::vector<FormField>& form,
                                                 const Limits& limits) {
    auto transfer = NewTransfer(url);
    if (!transfer) return nullptr;
    const std::string body = FormEncode(form);
    // The size has to be set before COPYPOSTFIELDS, which uses it to know how much to copy. The
    // copy lets the local body go when this method returns.
    curl_easy_setopt(transfer->easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(body.size()));
    curl_easy_setopt(transfer->easy, CURLOPT_COPYPOSTFIELDS, body.c_str());
    return std::unique_ptr<WebRequest>(new WebRequest(std::move(transfer), limits));
}

std::unique_ptr<WebRequest> WebRequest::Get(const std::string& url, const Limits& limits) {
    auto transfer = NewTransfer(url);
    if (!transfer) return nullptr;
    curl_easy_setopt(transfer->easy, CURLOPT_HTTPGET, 1L);
    return std::unique_ptr<WebRequest>(new WebRequest(std::move(transfer), limits));
}

// Does whatever work is ready and returns at once; true means finished, not successful. Once an
// outcome is set, later calls leave the transfer alone.
bool WebRequest::Poll() {
    if (outcome_ != Outcome::Pending) return true;
    Transfer& t = *transfer_;
    int running = 0;
    curl_multi_perform(t.multi, &running);
    int left = 0;
    while (CURLMsg* message = curl_multi_info_read(t.multi, &left)) {
        if (message->msg != CURLMSG_DONE) continue;
        const CURLcode code = message->data.result;
        // CURLE_OK means that a full reply came, whatever its status, so a 404 also counts as
        // Replied.
        if (code == CURLE_OK) {
            curl_easy_getinfo(t.easy, CURLINFO_RESPONSE_CODE, &status_);
            body_ = std::move(t.body);
            outcome_ = Outcome::Replied;
        } else {
            // The overflow flag is tested first, because a transfer stopped by Write reports only
            // a write error.
            outcome_ = t.overflowed || code == CURLE_FILESIZE_EXCEEDED ? Outcome::TooLarge
                       : code == CURLE_OPERATION_TIMEDOUT              ? Outcome::TimedOut
                                                                       : Outcome::NetworkFailure;
            // Curl's own buffer has the finer detail but may be empty; the general text for the
            // code then stands in.
            error_ = t.error[0] ? t.error : curl_easy_strerror(code);
        }
        // Frees a partial reply after a failure; callers never see it in body_.
        t.body.clear();
        t.body.shrink_to_fit();
    }
    return outcome_ != Outcome::Pending;
}

// Sleeps until the connection has something to do or `most` has passed, then polls once more.
// Activity can wake it early, so false does not mean that the full time went by.
bool WebRequest::Wait(std::chrono::milliseconds most) {
    if (Poll()) return true;
    curl_multi_poll(transfer_->multi, nullptr, 0, static_cast<int>(most.count()), nullptr);
    return Poll();
}

// Keeps the unreserved characters and writes every other byte as % and two hex digits: "a b&"
// becomes "a%20b%26". A UTF-8 character of several bytes gets one such group for each byte.
std::string WebRequest::PercentEncode(std::string_view text) {
    static constexpr char Digits[] = "0123456789ABCDEF";
    std::string encoded;
    encoded.reserve(text.size() * 3);
    for (const char c : text) {
        // Where char is signed, bytes from 128 up are negative and would index outside Digits.
        const auto byte = static_cast<unsigned char>(c);
        if ((byte >= 'A' && byte <= 'Z') || (byte >= 'a' && byte <= 'z') || (byte >= '0' && byte <= '9') ||
            byte == '-' || byte == '.' || byte == '_' || byte == '~') {
            encoded += c;
        } else {
            encoded += '%';
            encoded += Digits[byte >> 4];
            encoded += Digits[byte & 15];
        }
    }
    return encoded;
}

std::string WebRequest::FormEncode(const std::vector<FormField>& fields) {
    std::string body;
    for (const auto& [name, value] : fields) {
        // Every field adds at least its '=', so an empty body always means the first field. The
        // pairs a, 1 and b with no value give "a=1&b=".
        if (!body.empty()) body += '&';
        body += PercentEncode(name);
        body += '=';
        body += PercentEncode(value);
    }
    return body;
}

// True for https to any host, and for http only to this machine. It judges the text alone and
// looks up no name; a missing scheme or host gives false.
bool WebRequest::IsPrivateAddress(std::string_view url) {
    const std::size_t schemeEnd = url.find("://");
    if (schemeEnd == std::string_view::npos) return false;
    const std::string scheme = Lower(url.substr(0, schemeEnd));
    std::string_view rest = url.substr(schemeEnd + 3);
    std::string_view authority = rest.substr(0, rest.find_first_of("/?#"));
    // Text before an '@' is user information, which the split at the colon below could mistake for
    // the host.
    if (authority.empty() || authority.find('@') != std::string_view::npos) return false;
    if (scheme == "https") return true;
    if (scheme != "http") return false;
    // The host without its port: [::1]:80, 127.0.0.1:80, localhost.
    std::string_view host = authority;
    // An IPv6 host has colons of its own, so it is cut at its bracket and not at the first colon.
    if (host.front() == '[') {
        const std::size_t close = host.find(']');
        if (close == std::string_view::npos) return false;
        host = host.substr(0, close + 1);
    } else {
        host = host.substr(0, host.find(':'));
    }
    return IsLoopbackHost(Lower(host));
}

// Packs three bytes into 24 bits and writes them as four 6-bit digits: "Man" becomes "TWFu". A
// tail of two bytes gives three digits and one '=', a tail of one gives two of each, so "M"
// becomes "TQ==".
std::string Base64::Encode(std::string_view bytes) {
    static constexpr char Alphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string text;
    text.reserve((bytes.size() + 2) / 3 * 4);
    std::size_t i = 0;
    // Written as i + 2 because size() - 2 would wrap around for texts shorter than two bytes.
    for (; i + 2 < bytes.size(); i += 3) {
        const unsigned n = static_cast<unsigned char>(bytes[i]) << 16 | static_cast<unsigned char>(bytes[i + 1]) << 8 |
                           static_cast<unsigned char>(bytes[i + 2]);
        text += Alphabet[n >> 18];
        text += Alphabet[(n >> 12) & 63];
        text += Alphabet[(n >> 6) & 63];
        text += Alphabet[n & 63];
    }
    if (i < bytes.size()) {
        const bool two = i + 1 < bytes.size();
        const unsigned n =
            static_cast<unsigned char>(bytes[i]) << 16 | (two ? static_cast<unsigned char>(bytes[i + 1]) << 8 : 0u);
        text += Alphabet[n >> 18];
        text += Alphabet[(n >> 12) & 63];
        text += two ? Alphabet[(n >> 6) & 63] : '=';
        text += '=';
    }
    return text;
}

// Strict: the length must be a multiple of four, and spaces or line breaks fail. Empty text gives
// an empty string, not nullopt.
std::optional<std::string> Base64::Decode(std::string_view text) {
    if (text.size() % 4 != 0) return std::nullopt;
    auto value = [](char c) -> int {
        if (c >= 'A' && c <= 'Z') return c - 'A';
        if (c >= 'a' && c <= 'z') return c - 'a' + 26;
        if (c >= '0' && c <= '9') return c - '0' + 52;
        if (c == '+') return 62;
        if (c == '/') return 63;
        return -1;
    };
    std::string bytes;
    bytes.reserve(text.size() / 4 * 3);
    for (std::size_t i = 0; i < text.size(); i += 4) {
        const bool last = i + 4 == text.size();
        // Padding counts only in the last group; an '=' anywhere else fails in `value`.
        const int pad = last ? (text[i + 3] == '=') + (text[i + 2] == '=') : 0;
        // Rejects an '=' followed by a digit, as in "TQ=A".
        if (pad == 1 && text[i + 2] == '=') return std::nullopt;
        int v[4];
        for (int k = 0; k < 4 - pad; ++k) {
            v[k] = value(text[i + static_cast<std::size_t>(k)]);
            if (v[k] < 0) return std::nullopt;
        }
        for (int k = 4 - pad; k < 4; ++k)
            v[k] = 0;
        // "TQ==" gives 0x4D0000, which is "M"; "TR==" gives 0x4D1000, whose leftover bits are not
        // zero, so it is refused.
        const unsigned n = static_cast<unsigned>(v[0] << 18 | v[1] << 12 | v[2] << 6 | v[3]);
        // Bits past the last whole byte must be zero: one text for each byte string.
        if ((pad == 1 && (n & 0xff) != 0) || (pad == 2 && (n & 0xffff) != 0)) return std::nullopt;
        bytes += static_cast<char>(n >> 16);
        if (pad < 2) bytes += static_cast<char>((n >> 8) & 0xff);
        if (pad < 1) bytes += static_cast<char>(n & 0xff);
    }
    return bytes;
}

} // namespace bg
