#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace bg {

// The account server's reply records, as they arrive (members of other names are ignored).
struct login_Json {
    int code = 0;
    std::string msg;
    std::int64_t userid = 0;
    std::string token;
    /// Arrives as Base64; decoded before the callback sees it: the store's JSON text, empty for a new account.
    std::string config;
};
struct register_Json {
    int code = 0;
    std::string msg;
    std::int64_t userid = 0;
    std::string email;
    std::string token;
};
struct putconfig_Json {
    int code = 0;
    std::string msg;
};
struct getconfig_Json {
    int code = 0;
    std::string msg, address, email, company, privacypolicy, termsofuse, refundpolicy, rating;
};
struct UtilConfig_Json {
    int code = 0;
    std::string msg;
};

namespace account {

// Each reads the text of a reply into its record: 0 when it reads, whatever its code, and BadReply when it does
// not: no JSON object, no integer `code`, or a member of the wrong type. A log-in's or sign-up's success also needs
// a user id above 0 and a token, and a log-in's `config` must be Base64, which is decoded in place.
int ReadLoginReply(std::string_view text, login_Json& record);
int ReadRegisterReply(std::string_view text, register_Json& record);
int ReadConfigReply(std::string_view text, getconfig_Json& record);
/// The replies of an upload and a deletion: a code and a message.
int ReadCodeReply(std::string_view text, UtilConfig_Json& record);
/// The reply of a saved value: a success needs the value, a text.
int ReadValueReply(std::string_view text, UtilConfig_Json& record, std::string& value);

/// Server text as a tip or log line may show it: printable, without markup tags, and short.
std::string Shown(std::string_view text);
inline constexpr std::size_t MaxShownText = 160;

} // namespace account
} // namespace bg
