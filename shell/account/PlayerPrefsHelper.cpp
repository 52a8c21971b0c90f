/*
 * Keeps track of the store that the facade's calls reach.
 */
#include "shell/account/PlayerPrefsHelper.hpp"

#include "platform/object/Log.hpp"
#include "shell/account/PlayerPrefsMgr.hpp"

#include <memory>

namespace bg {

void PlayerPrefsHelper::InitMgr(IData* store) {
    data = store;
    ++generation;
}

void PlayerPrefsHelper::Forget(const IData* store) {
    // A newer store may have registered already; an older one's end must not unset it.
    if (data == store) data = nullptr;
}

IData& PlayerPrefsHelper::Data() {
    if (data) return *data;
    static std::unique_ptr<PlayerPrefsMgr> stopGap;
    Log::Warning("store: used before the account bridge made one; using a store that is never saved");
    // The constructor sets `data` through InitMgr; the previous stop-gap is destroyed only
    // afterwards, so its Forget changes nothing.
    stopGap = std::make_unique<PlayerPrefsMgr>();
    return *data;
}

} // namespace bg
