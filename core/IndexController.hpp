#pragma once

#include "platform/object/Component.hpp"

namespace bg {

/// Tags a clickable item with a number: which stage, tab, item or sign a button stands for.
class IndexController final : public Component {
public:
    int index = 0;
};

} // namespace bg
