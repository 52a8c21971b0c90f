/*
 * Turns the text of the account server's replies into plain records. Each reader parses the text
 * into a JSON object, reads the shared code and message, then the members its own reply needs. The
 * return value says only whether the text reads: a refusal by the server also gives 0, so a caller
 * tests the return value first and the record's code next. After BadReply a record may be partly
 * filled.
 */
#include "shell/account/AccountReplies.hpp"

#include "platform/web/WebRequest.hpp"
#include "shell/account/AccountProtocol.hpp"

#include <nlohmann/json.hpp>

#include <limits>
#include <optional>

namespace bg::account {

namespace {

using Json = nlohmann::json;

/// An integer member: false when it is absent (and required) or not an integer in range.
template <class T>
bool ReadInt(const Json& body, const char* name, T& value, bool required = true) {
    const auto found = body.find(name);
    if (found == body.end()) return !required;
    if (!found->is_number_integer()) return false;
    // The JSON library keeps a non-negative literal as unsigned and a negative one as signed, so
    // each kind is checked against T's range in its own type before the cast. For an int,
    // 2147483647 passes and 2147483648 is refused.
    if (found->is_number_unsigned()) {
        const auto number = found->get<std::uint64_t>();
        if (number > static_cast<std::uint64_t>(std::numeric_limits<T>::max())) return false;
        value = static_cast<T>(number);
        return true;
    }
    const auto number = found->get<std::int64_t>();
    if (number < std::numeric_limits<T>::min() || number > std::numeric_limits<T>::max()) return false;
    value = static_cast<T>(number);
    return true;
}

/// A text member: false when it is absent (and required) or not a text.
bool ReadText(const Json& body, const char* name, std::string& value, bool required = false) {
    const auto found = body.find(name);
    // An optional member that is absent leaves value as the caller set it.
    if (found == body.end()) return !required;
    if (!found->is_string()) return false;
    value = found->get<std::string>();
    return true;
}

/// The code and message every reply has; false when the code is missing or no integer.
template <class Record>
bool ReadHead(const Json& body, Record& record) {
    return ReadInt(body, "code", record.code) && ReadText(body, "msg", record.msg);
}

/// The reply's JSON object; nothing when it is none.
std::optional<Json> Parse(std::string_view text) {
    // The last argument turns exceptions off: a syntax error gives a discarded value instead,
    // which the next line tests for.
    Json body = Json::parse(text, nullptr, false);
    if (body.is_discarded() || !body.is_object()) return std::nullopt;
    return body;
}

} // namespace

/// Server text as a tip or log line may show it: printable, without markup tags, and short.
std::string Shown(std::string_view text) {
    std::string shown;
    bool inTag = false;
    for (const char c : text) {
        if (shown.size() >= MaxShownText) break;
        const auto byte = static_cast<unsigned char>(c);
        // Everything from a '<' to the next '>' is dropped, and so is a '>' on its own:
        // "a<b>c</b>" gives "ac". A '<' that is not closed drops the rest of the text. Bytes above
        // 127 pass, so UTF-8 letters are kept.
        if (c == '<') inTag = true;
        if (inTag || byte < ' ' || byte == 127 || c == '>') {
            inTag = inTag && c != '>';
            continue;
        }
        shown += c;
    }
    return shown;
}

int ReadLoginReply(std::string_view text, login_Json& record) {
    const std::optional<Json> body = Parse(text);
    if (!body || !ReadHead(*body, record)) return BadReply;
    // For a refusal the other members are neither read nor required.
    if (record.code != Success) return 0;
    // Decoded aside first, so record.config is replaced only once the whole text has proved to be
    // Base64.
    std::optional<std::string> config;
    if (!ReadInt(*body, "userid", record.userid) || record.userid <= 0 ||
        !ReadText(*body, "token", record.token, true) || record.token.empty() ||
        !ReadText(*body, "config", record.config, true) || !(config = Base64::Decode(record.config)))
        return BadReply;
    record.config = std::move(*config);
    return 0;
}

int ReadRegisterReply(std::string_view text, register_Json& record) {
    const std::optional<Json> body = Parse(text);
    if (!body || !ReadHead(*body, record)) return BadReply;
    if (record.code != Success) return 0;
    if (!ReadInt(*body, "userid", record.userid) || record.userid <= 0 ||
        !ReadText(*body, "token", record.token, true) || record.token.empty() ||
        !ReadText(*body, "email", record.email))
        return BadReply;
    return 0;
}

int ReadConfigReply(std::string_view text, getconfig_Json& record) {
    const std::optional<Json> body = Parse(text);
    bool reads = body && ReadHead(*body, record);
    // The first pair is spelled out to give the list its type. Once reads is false it stays false
    // and skips ReadText, which also keeps an empty body from being dereferenced. Each text may be
    // absent, but one of the wrong type fails the reply, whatever its code.
    for (auto [name, field] : {std::pair{"address", &record.address},
                               {"email", &record.email},
                               {"company", &record.company},
                               {"privacypolicy", &record.privacypolicy},
                               {"termsofuse", &record.termsofuse},
                               {"refundpolicy", &record.refundpolicy},
                               {"rating", &record.rating}})
        reads = reads && ReadText(*body, name, *field);
    return reads ? 0 : BadReply;
}

int ReadCodeReply(std::string_view text, UtilConfig_Json& record) {
    const std::optional<Json> body = Parse(text);
    return body && ReadHead(*body, record) ? 0 : BadReply;
}

int ReadValueReply(std::string_view text, UtilConfig_Json& record, std::string& value) {
    const std::optional<Json> body = Parse(text);
    if (!body || !ReadHead(*body, record)) return BadReply;
    // Only a success must hold the value; for a refusal, value stays as it was.
    if (record.code == Success && !ReadText(*body, "value", value, true)) return BadReply;
    return 0;
}

} // namespace bg::account
