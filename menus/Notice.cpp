/*
 * Builds a one-button message box from a template and words it for the device's language.
 * ShowNotice resolves both text pairs through Pick and hands the results to Notice::Show, which
 * fills the box and logs it; pressing the button destroys the box.
 */
#include "menus/Notice.hpp"

#include "core/AudioController.hpp"
#include "menus/MenuTuning.hpp"
#include "platform/assets/Templates.hpp"
#include "platform/locale/Locale.hpp"
#include "platform/object/Log.hpp"
#include "platform/object/World.hpp"
#include "platform/ui/UiText.hpp"

namespace bg {

std::string_view TwoLanguages::Pick() const {
    return Locale::SystemLanguage().name == MenuTuning::NoticeLanguage ? local : other;
}

void Notice::OnclickOk() {
    if (AudioController* player = AudioController::Instance()) player->SoundButtonAll();
    Destroy(GetObject());
}

Notice& Notice::Show(Transform& parent, std::string_view titleText, std::string_view messageText) {
    SceneObject& object = Instantiate(MenuTuning::NoticeTemplate, {}, 0, &parent);
    object.GetTransform().SetLocalPosition({});
    auto* notice = object.GetComponent<Notice>();
    // A template without the component gets one here, so the reference returned is valid either
    // way; a text that is not wired is skipped.
    if (!notice) notice = &object.AddComponent<Notice>();
    if (UiText* t = notice->title.Get()) t->text = std::string(titleText);
    if (UiText* m = notice->message.Get()) m->text = std::string(messageText);
    Log::Info("notice: ", titleText, ": ", messageText);
    return *notice;
}

Notice& ShowNotice(Transform& parent, const NoticeText& text) {
    return Notice::Show(parent, text.title.Pick(), text.message.Pick());
}

} // namespace bg
