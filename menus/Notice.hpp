#pragma once

#include "platform/object/Component.hpp"

#include <string>
#include <string_view>

namespace bg {

class Transform;
class UiText;

/// A message box with one button: it only informs, and goes when its button is pressed.
class Notice final : public Component {
public:
    Ref<UiText> title;
    Ref<UiText> message;

    void OnclickOk();

    /// A notice over the menus, under `parent`.
    static Notice& Show(Transform& parent, std::string_view title, std::string_view message);
};

/// A text in two languages: the notice language's, and the default language's for every other device.
struct TwoLanguages {
    std::string_view local;
    std::string_view other;
    std::string_view Pick() const;
};
struct NoticeText {
    TwoLanguages title;
    TwoLanguages message;
};

/// Shows the notice in the device's language.
Notice& ShowNotice(Transform& parent, const NoticeText& text);

} // namespace bg
