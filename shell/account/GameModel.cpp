/*
 * Keeps the rate-us flag in the settings store as 1 or 0; a missing entry reads as not rated.
 */
#include "shell/account/GameModel.hpp"

#include "platform/store/SettingsStore.hpp"

namespace bg {

bool GameModel::IsRateUs() const {
    return SettingsStore::Current().GetInt(RateUsKey, 0) == 1;
}

void GameModel::SetIsRateUs(bool rated) {
    SettingsStore::Current().SetInt(RateUsKey, rated ? 1 : 0);
}

} // namespace bg
