#pragma once

#include "platform/locale/Language.hpp"
#include "platform/object/Component.hpp"

#include <string>
#include <string_view>

namespace bg {

/// The hub's language dialog: one button per language; a choice closes it and asks for confirmation.
class LanguageDialogController final : public Component {
public:
    /// The confirmation dialog (with DialogConfirmLanguage), closed until a language is chosen.
    Ref<SceneObject> dialogConfirm;

    void SelectEnglish() { Select(Languages[0].name); }
    void SelectEspanol() { Select(Languages[1].name); }
    void SelectPortuge() { Select(Languages[2].name); }
    void SelectChinese() { Select(Languages[3].name); }
    void SelectIndonesia() { Select(Languages[4].name); }
    void SelectThaiLand() { Select(Languages[5].name); }
    void SelectVietNam() { Select(Languages[6].name); }
    void SelectKorean() { Select(Languages[7].name); }
    void SelectJapan() { Select(Languages[8].name); }
    void SelectRusian() { Select(Languages[9].name); }
    void CloseDialog();

    /// The ten handlers, in the order of the languages.
    using Handler = void (LanguageDialogController::*)();
    static constexpr Handler Handlers[] = {
        &LanguageDialogController::SelectEnglish,   &LanguageDialogController::SelectEspanol,
        &LanguageDialogController::SelectPortuge,   &LanguageDialogController::SelectChinese,
        &LanguageDialogController::SelectIndonesia, &LanguageDialogController::SelectThaiLand,
        &LanguageDialogController::SelectVietNam,   &LanguageDialogController::SelectKorean,
        &LanguageDialogController::SelectJapan,     &LanguageDialogController::SelectRusian,
    };

private:
    void Select(std::string_view name);
};

/// The confirmation: switches the language, keeps the choice, saves and opens the hub again in it.
class DialogConfirmLanguage final : public Component {
public:
    std::string lang;

    void ChangeLanguage();
    void CancelChange();
};

} // namespace bg
