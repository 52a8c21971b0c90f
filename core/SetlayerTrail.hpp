#pragma once

#include "platform/object/Component.hpp"

#include <string>

namespace bg {

/// Puts the ghost trail on its object on a sorting layer and order of the template's choosing, once, when the
/// object is made.
class SetlayerTrail final : public Component {
public:
    std::string nameLayer;
    int Orderlayer = 0;

    void Awake() override;
};

} // namespace bg
