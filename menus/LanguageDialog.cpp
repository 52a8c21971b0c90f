#include "menus/LanguageDialog.hpp"

#include "core/GameManager.hpp"
#include "core/SaveGameController.hpp"
#include "menus/MenuTuning.hpp"
#include "platform/locale/Locale.hpp"
#include "platform/object/World.hpp"

namespace bg {

void LanguageDialogController::Select(std::string_view name) {
    if (SceneObject* confirm = dialogConfirm.Get()) {
        if (auto* dialog = confirm->GetComponent<DialogConfirmLanguage>()) dialog->lang = std::string(name);
        confirm->SetActive(true);
    }
    CloseDialog();
}

void LanguageDialogController::CloseDialog() {
    GetObject().SetActive(false);
}

void DialogConfirmLanguage::ChangeLanguage() {
    Locale::SetLanguage(lang);
    GetObject().SetActive(false);
    GameManager::_languageSave = lang;
    // Saved before the hub is built again: the choice stays even if the game closes during the reload.
    SaveGameController::SaveAllGame();
    GetWorld().LoadScene(std::string(MenuTuning::MenuScene));
}

void DialogConfirmLanguage::CancelChange() {
    GetObject().SetActive(false);
}

} // namespace bg
