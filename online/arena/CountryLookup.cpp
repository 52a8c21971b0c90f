/*
 * Asks a web service once for the player's country and sends the code to the copies of the hero.
 * Update spreads this over frames: it waits for the hero's view and team, starts the request, then
 * polls until it ends. CountryOf turns the reply into a code or nothing.
 */
#include "online/arena/CountryLookup.hpp"

#include "online/arena/PlayerArena.hpp"
#include "platform/net/NetworkView.hpp"
#include "platform/object/Log.hpp"
#include "platform/web/WebRequest.hpp"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <chrono>
#include <cstdlib>

namespace bg {

namespace {

std::string ServiceFromEnvironment() {
    const char* given = std::getenv(std::string(CountryLookup::ServiceEnvironment).c_str());
    return given ? given : "";
}

} // namespace

std::string CountryLookup::serviceUrl = ServiceFromEnvironment();

// Defined here, where WebRequest is complete: the header only declares it, and unique_ptr needs
// the full type to delete it.
CountryLookup::CountryLookup() = default;
CountryLookup::~CountryLookup() = default;

std::optional<std::string> CountryLookup::CountryOf(std::string_view reply) {
    // With exceptions off, malformed JSON parses to a discarded value, which is not an object.
    const nlohmann::json answer = nlohmann::json::parse(reply, nullptr, false);
    if (!answer.is_object()) return std::nullopt;
    const auto found = answer.find(CountryKey);
    if (found == answer.end() || !found->is_string()) return std::nullopt;
    const std::string code = found->get<std::string>();
    const bool letters = code.size() == 2 && std::all_of(code.begin(), code.end(), [](char c) {
                             return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
                         });
    if (!letters) return std::nullopt;
    return code;
}

void CountryLookup::Update() {
    PlayerArena* owner = hero.Get();
    if (!owner || !owner->View()) return;
    if (!asked_) {
        if (!owner->View()->IsMine() || owner->team < 0) return;
        // Set before the address is looked at, so an empty or refused one is not tried again next
        // frame.
        asked_ = true;
        if (serviceUrl.empty()) return;
        WebRequest::Limits limits;
        limits.timeout = std::chrono::milliseconds(timeoutMilliseconds);
        limits.maxReplyBytes = MaxReplyBytes;
        request_ = WebRequest::Get(serviceUrl, limits);
        if (!request_) Log::Warning("arena: the country service's address is not one to ask: ", serviceUrl);
        return;
    }
    if (!request_ || !request_->Poll()) return;
    std::optional<std::string> country;
    if (request_->Result() == WebRequest::Outcome::Replied && request_->Status() == 200)
        country = CountryOf(request_->Body());
    if (country)
        owner->View()->RPC("SetCountry", RpcTarget::All, *country);
    else
        Log::Warning("arena: the country service gave no country (", request_->Error(), ")");
    // With asked_ set and no request held, later frames return early.
    request_.reset();
}

} // namespace bg
