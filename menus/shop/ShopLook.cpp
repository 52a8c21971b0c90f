/*
 * Styles buttons, joins and wraps strings and plays interface sounds for the menu screens; the
 * functions keep no state of their own, and a sound is skipped when there is no AudioController.
 */
#include "menus/shop/ShopLook.hpp"

#include "core/AudioController.hpp"
#include "platform/locale/Locale.hpp"
#include "platform/object/SceneObject.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/UiText.hpp"

namespace bg::ShopLook {

// Looks at direct children only and takes the first that has a UiText, so a label nested deeper is
// not found.
UiText* LabelOf(Button& button) {
    for (Transform* child : button.GetTransform().Children())
        if (auto* label = child->GetObject().GetComponent<UiText>()) return label;
    return nullptr;
}

void SetButton(Button& button, std::string_view caption, Color face, bool pressable) {
    // The caption is looked up through Locale, so callers pass a key such as shop.buy.
    if (UiText* label = LabelOf(button)) label->text = Locale::Text(caption);
    if (auto* image = button.GetComponent<Image>()) image->SetColor(pressable ? face : ButtonOff);
    button.SetInteractable(pressable);
}

std::string Cat(std::initializer_list<std::string_view> parts) {
    std::size_t size = 0;
    for (std::string_view part : parts)
        size += part.size();
    std::string text;
    text.reserve(size);
    for (std::string_view part : parts)
        text += part;
    return text;
}

std::string Wrapped(std::string_view text, std::size_t width) {
    std::string wrapped;
    std::size_t line = 0;
    std::size_t at = 0;
    while (at < text.size()) {
        std::size_t end = text.find(' ', at);
        if (end == std::string_view::npos) end = text.size();
        const std::string_view word = text.substr(at, end - at);
        // The 1 is the space before the word. With width 7, "one two three" first gives 3 + 1 + 3
        // = 7, which fits, then 7 + 1 + 5 = 13, which starts a new line. A single word longer than
        // the width stays whole.
        if (line > 0 && line + 1 + word.size() > width) {
            wrapped += '\n';
            line = 0;
        } else if (line > 0) {
            wrapped += ' ';
            ++line;
        }
        wrapped += word;
        line += word.size();
        at = end + 1;
    }
    return wrapped;
}

void SoundButton() {
    if (AudioController* audio = AudioController::Instance()) audio->SoundButtonAll();
}

void SoundError() {
    if (AudioController* audio = AudioController::Instance()) audio->SoundError();
}

} // namespace bg::ShopLook
