#include "menus/shop/ShopLook.hpp"

#include "core/AudioController.hpp"
#include "platform/object/SceneObject.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/UiText.hpp"

namespace bg::ShopLook {

UiText* LabelOf(Button& button) {
    for (Transform* child : button.GetTransform().Children())
        if (auto* label = child->GetObject().GetComponent<UiText>()) return label;
    return nullptr;
}

void SetButton(Button& button, std::string_view caption, Color face, bool pressable) {
    if (UiText* label = LabelOf(button)) label->text = std::string(caption);
    if (auto* image = button.GetComponent<Image>()) image->SetColor(pressable ? face : ButtonOff);
    button.SetInteractable(pressable);
}

void SoundButton() {
    if (AudioController* audio = AudioController::Instance()) audio->SoundButtonAll();
}

void SoundError() {
    if (AudioController* audio = AudioController::Instance()) audio->SoundError();
}

} // namespace bg::ShopLook
