#pragma once

#include <cstddef>
#include <string_view>

namespace bg::account {

// What the game and bladeguard-account agree on: the request paths, the form fields, the reply codes and the
// sizes. Every reply is a JSON object with an integer `code` and a text `msg`.

inline constexpr std::string_view LoginPath = "/account/login";
inline constexpr std::string_view RegisterPath = "/account/register";
inline constexpr std::string_view UploadPath = "/account/upload";
inline constexpr std::string_view ConfigPath = "/account/config";
inline constexpr std::string_view DeletePath = "/account/delete";
/// One tagged value of the player's saved game, as the last upload held it.
inline constexpr std::string_view SaveValuePath = "/save/value";

// Form fields, sent as application/x-www-form-urlencoded.
inline constexpr std::string_view EmailField = "email";
inline constexpr std::string_view PasswordField = "password";
inline constexpr std::string_view DeviceField = "device";
inline constexpr std::string_view UserIdField = "userid";
inline constexpr std::string_view TokenField = "token";
inline constexpr std::string_view DataField = "data";
inline constexpr std::string_view TagField = "tag";

/// Reply codes of the server. Success is not 0, so a reply without a code never reads as one.
enum ServerCode : int {
    Success = 1,
    BadRequest = 2,
    /// Wrong e-mail, wrong password, unknown user id or wrong token: one answer for all of them.
    WrongCredentials = 3,
    EmailTaken = 4,
    TooManyAttempts = 5,
    /// The saved game holds no value under the tag asked for (or there is no saved game).
    NotFound = 6,
    ServerError = 7,
};

/// Codes of failures the client finds itself, with no reply to read a code from. All below 0.
enum ClientCode : int {
    NetworkFailure = -1,
    TimedOut = -2,
    BadReply = -3,
    /// The server address is neither HTTPS nor plain HTTP on this machine's loopback.
    InsecureAddress = -4,
    /// A log-in or sign-up is already on its way.
    Busy = -5,
    /// The reply is larger than MaxReplyBytes.
    ReplyTooLarge = -6,
};

/// The largest request body the server takes, and so the largest saved game an upload may carry: a saved game is a
/// few kilobytes.
inline constexpr std::size_t MaxRequestBytes = 256 * 1024;
/// The largest reply the client reads: a log-in's reply carries the saved game.
inline constexpr std::size_t MaxReplyBytes = 512 * 1024;
/// The longest e-mail and password the server takes.
inline constexpr std::size_t MaxEmailBytes = 254;
inline constexpr std::size_t MaxPasswordBytes = 128;
inline constexpr std::size_t MinPasswordBytes = 6;

} // namespace bg::account
