#pragma once

#include "platform/object/Component.hpp"

namespace bg {

/// A coin drop lying in the level: what the hero is paid when it picks the drop up.
class CoinDrop final : public Component {
public:
    int numberCoin = 0;
};

} // namespace bg
