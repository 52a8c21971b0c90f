#pragma once

#include "shell/account/BaseModel.hpp"

namespace bg {

enum class GameModelEventType { RefreshRateUs = 0, LogSuccess = 1 };

/// The account package's game model: how it tells the game about account and rating events.
class GameModel : public BaseModel<GameModel> {
public:
    static constexpr const char* RateUsKey = "account.rateUs";

    /// Whether the player has been through the rate-us prompt; kept in the settings store.
    bool IsRateUs() const;
    void SetIsRateUs(bool rated);
};

} // namespace bg
