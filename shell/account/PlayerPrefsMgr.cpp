#include "shell/account/PlayerPrefsMgr.hpp"

#include "platform/object/Log.hpp"
#include "platform/store/NumberText.hpp"
#include "shell/account/PlayerPrefsHelper.hpp"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <charconv>

namespace bg {

namespace {

constexpr const char* NotOneObject = "the text is not one JSON object";

template <class Integer>
std::string DecimalText(Integer value) {
    char buffer[24];
    auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, error == std::errc() ? end : buffer);
}

constexpr const char* HexDigits = "0123456789abcdef";

/// Appends `text` as a JSON string of the bytes marker and the text's bytes in hex.
void AppendJsonBytes(std::string& json, std::string_view text) {
    json += "\"\\u001b";
    json.append(PlayerPrefsMgr::BytesMarker.substr(1));
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        json += HexDigits[byte >> 4];
        json += HexDigits[byte & 0xf];
    }
    json += '"';
}

/// The bytes a read text stands for: itself, or the bytes behind the marker.
std::string FromJsonText(std::string text) {
    if (!text.starts_with(PlayerPrefsMgr::BytesMarker)) return text;
    const std::string_view hex = std::string_view(text).substr(PlayerPrefsMgr::BytesMarker.size());
    if (hex.size() % 2 != 0) return text;
    std::string bytes(hex.size() / 2, '\0');
    for (std::size_t at = 0; at < bytes.size(); ++at) {
        unsigned value = 0;
        const auto [end, error] = std::from_chars(hex.data() + 2 * at, hex.data() + 2 * at + 2, value, 16);
        if (error != std::errc() || end != hex.data() + 2 * at + 2) return text;
        bytes[at] = static_cast<char>(value);
    }
    return bytes;
}

/// Appends `text` as a JSON string, byte for byte as the JSON library writes it, without building a document for
/// the whole store on every save. A text that is not UTF-8, which a JSON text cannot hold, goes as its bytes.
void AppendJsonString(std::string& json, std::string_view text) {
    if (text.starts_with(PlayerPrefsMgr::BytesMarker)) {
        AppendJsonBytes(json, text);
        return;
    }
    const std::size_t start = json.size();
    json += '"';
    std::size_t run = 0;
    for (std::size_t at = 0; at < text.size(); ++at) {
        const auto byte = static_cast<unsigned char>(text[at]);
        if (byte >= 0x20 && byte < 0x80 && byte != '"' && byte != '\\') continue;
        if (byte >= 0x80) {
            // The library checks the UTF-8.
            json.resize(start);
            try {
                json += nlohmann::json(text).dump(-1, ' ', false, nlohmann::json::error_handler_t::strict);
            } catch (const nlohmann::json::type_error&) {
                AppendJsonBytes(json, text);
            }
            return;
        }
        json.append(text, run, at - run);
        run = at + 1;
        json += '\\';
        switch (byte) {
        case '"':
        case '\\':
            json += static_cast<char>(byte);
            break;
        case '\b':
            json += 'b';
            break;
        case '\f':
            json += 'f';
            break;
        case '\n':
            json += 'n';
            break;
        case '\r':
            json += 'r';
            break;
        case '\t':
            json += 't';
            break;
        default:
            json += "u00";
            json += HexDigits[byte >> 4];
            json += HexDigits[byte & 0xf];
        }
    }
    json.append(text, run);
    json += '"';
}

/// Reads a store text without building a document: one object whose members are texts. A number member is kept
/// as its text; members of any other kind (null, true, lists, objects) are left out and counted. A text that breaks
/// off keeps the members before the break. Nesting costs no recursion, so no text can exhaust the stack.
class StoreTextReader final : public nlohmann::json_sax<nlohmann::json> {
public:
    StoreText read;

    bool null() override { return Member(std::nullopt); }
    bool boolean(bool) override { return Member(std::nullopt); }
    bool number_integer(number_integer_t value) override { return Member(DecimalText(value)); }
    bool number_unsigned(number_unsigned_t value) override { return Member(DecimalText(value)); }
    bool number_float(number_float_t, const string_t& text) override { return Member(text); }
    bool string(string_t& value) override { return Member(FromJsonText(std::move(value))); }
    bool binary(binary_t&) override { return Member(std::nullopt); }
    bool start_object(std::size_t) override { return Open(); }
    bool end_object() override { return Close(); }
    bool start_array(std::size_t) override {
        if (depth_ == 0) return Fail(NotOneObject);
        return Open();
    }
    bool end_array() override { return Close(); }
    bool key(string_t& name) override {
        if (depth_ == 1) key_ = FromJsonText(std::move(name));
        return true;
    }
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception& failure) override {
        return Fail(failure.what());
    }

private:
    bool Open() {
        if (depth_ == 1) ++read.leftOut; // a list or object as a member's value
        ++depth_;
        return true;
    }
    bool Close() {
        --depth_;
        return true;
    }
    bool Member(std::optional<std::string> value) {
        if (depth_ == 0) return Fail(NotOneObject);
        if (depth_ > 1) return true; // inside a member already left out
        if (value) {
            read.entries[key_] = std::move(*value);
        } else {
            ++read.leftOut;
        }
        return true;
    }
    bool Fail(std::string why) {
        read.error = std::move(why);
        return false;
    }

    int depth_ = 0;
    std::string key_;
};

} // namespace

PlayerPrefsMgr::PlayerPrefsMgr() {
    PlayerPrefsHelper::InitMgr(this);
}

PlayerPrefsMgr::~PlayerPrefsMgr() {
    PlayerPrefsHelper::Forget(this);
}

const std::string* PlayerPrefsMgr::Find(std::string_view key) const {
    auto it = dic.find(key);
    return it != dic.end() ? &it->second : nullptr;
}

void PlayerPrefsMgr::SetObject(std::string_view key, std::optional<std::string> value) {
    if (value) SetText(key, *value);
}

std::optional<std::string> PlayerPrefsMgr::GetObject(std::string_view key) const {
    const std::string* text = Find(key);
    return text ? std::optional<std::string>(*text) : std::nullopt;
}

void PlayerPrefsMgr::SetText(std::string_view key, std::string_view text) {
    // A save sets every entry of the record: an entry already there takes the text into its own storage.
    auto it = dic.find(key);
    if (it == dic.end()) {
        dic.emplace(std::string(key), std::string(text));
    } else {
        it->second.assign(text);
    }
}

void PlayerPrefsMgr::SetInt(std::string_view name, int value) {
    SetText(name, NumberText::FromInt(value));
}

/// The number in the entry's text; `defaultValue` when the entry is absent, or, with a warning, not a number.
template <class T>
T PlayerPrefsMgr::ReadNumber(std::string_view key, T defaultValue, std::optional<T> (*parse)(std::string_view),
                             const char* what) const {
    const std::string* text = Find(key);
    if (!text) return defaultValue;
    if (auto value = parse(*text)) return *value;
    Log::Warning("store: the entry '", key, "' is not ", what, "; keeping ", defaultValue);
    return defaultValue;
}

int PlayerPrefsMgr::GetInt(std::string_view name, int defaultValue) const {
    return ReadNumber(name, defaultValue, &NumberText::ToInt, "a whole number");
}

void PlayerPrefsMgr::SetFloat(std::string_view key, float value) {
    SetText(key, NumberText::FromFloat(value));
}

float PlayerPrefsMgr::GetFloat(std::string_view key, float defaultValue) const {
    return ReadNumber(key, defaultValue, &NumberText::ToFloat, "a number");
}

void PlayerPrefsMgr::SetString(std::string_view key, std::string_view value) {
    SetText(key, value);
}

std::string PlayerPrefsMgr::GetString(std::string_view key, std::string_view defaultValue) const {
    const std::string* text = Find(key);
    return std::string(text ? std::string_view(*text) : defaultValue);
}

void PlayerPrefsMgr::DeleteKey(std::string_view key) {
    if (auto it = dic.find(key); it != dic.end()) dic.erase(it);
}

void PlayerPrefsMgr::DeleteAll() {
    dic.clear();
}

bool PlayerPrefsMgr::HasKey(std::string_view key) const {
    return Find(key) != nullptr;
}

std::string PlayerPrefsMgr::SerializeData() const {
    std::size_t length = 2;
    for (const auto& [key, text] : dic)
        length += key.size() + text.size() + 6;
    std::string json;
    json.reserve(length);
    json += '{';
    for (const auto& [key, text] : dic) {
        if (json.size() > 1) json += ',';
        AppendJsonString(json, key);
        json += ':';
        AppendJsonString(json, text);
    }
    json += '}';
    return json;
}

StoreText PlayerPrefsMgr::ReadText(std::string_view json) {
    StoreTextReader reader;
    if (!nlohmann::json::sax_parse(json, &reader) && reader.read.error.empty()) reader.read.error = NotOneObject;
    return std::move(reader.read);
}

bool PlayerPrefsMgr::DeSerializeData(std::string_view json) {
    StoreText text = ReadText(json);
    if (!text.error.empty()) throw StoreTextError(text.error);
    if (text.leftOut > 0)
        Log::Warning("store: ", text.leftOut, " entries of the text are neither text nor numbers; left out");
    dic = std::move(text.entries);
    return text.leftOut == 0;
}

void PlayerPrefsMgr::AddIntToList(std::string_view key, int value) {
    std::vector<int> list = GetIntList(key);
    list.push_back(value);
    SetString(key, NumberText::FromIntList(list));
}

std::vector<int> PlayerPrefsMgr::GetIntList(std::string_view key) const {
    const std::string* text = Find(key);
    if (!text) return {};
    if (auto list = NumberText::ToIntList(*text)) return std::move(*list);
    Log::Warning("store: the entry '", key, "' is not a list of whole numbers; read as empty");
    return {};
}

void PlayerPrefsMgr::RemoveIntFromList(std::string_view key, int value) {
    std::vector<int> list = GetIntList(key);
    if (auto it = std::find(list.begin(), list.end(), value); it != list.end()) list.erase(it);
    SetString(key, NumberText::FromIntList(list));
}

} // namespace bg
