#pragma once

#include "platform/object/Component.hpp"
#include "platform/object/Tracked.hpp"

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace bg {

class PlayerArena;
class WebRequest;

/// The country this client's player plays from, asked once of a web service when the player's arena hero has its
/// team, and told to every copy of the hero (SetCountry), which shows the country's flag. Only the owner's copy
/// asks. A failed answer writes one log line and the hero keeps no country: no retry. Without a service (the
/// BLADEGUARD_COUNTRY_SERVICE environment variable names it) nothing is asked and no flag is shown.
class CountryLookup final : public Component {
public:
    /// The service (a deployment setting: empty when none is given), the key of its JSON answer that holds the
    /// two-letter code, and what an answer may be.
    static std::string serviceUrl;
    static constexpr std::string_view ServiceEnvironment = "BLADEGUARD_COUNTRY_SERVICE";
    static constexpr std::string_view CountryKey = "countryCode";
    static inline long timeoutMilliseconds = 5000;
    static constexpr std::size_t MaxReplyBytes = 16 * 1024;

    Ref<PlayerArena> hero;

    CountryLookup();
    ~CountryLookup() override;
    void Update() override;
    /// The country code an answer gives, or nothing for an answer that is not JSON with a two-letter code.
    static std::optional<std::string> CountryOf(std::string_view reply);

private:
    std::unique_ptr<WebRequest> request_;
    bool asked_ = false;
};

} // namespace bg
