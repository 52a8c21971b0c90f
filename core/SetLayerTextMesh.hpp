#pragma once

#include "platform/object/Component.hpp"

#include <string>

namespace bg {

/// Puts the text mesh on its object on a sorting layer and order of the template's choosing, once, when the
/// object is made.
class SetLayerTextMesh final : public Component {
public:
    std::string layer;
    int order = 0;

    void Awake() override;
};

} // namespace bg
