/*
 * Turns a choice of coins or gems into an arena entry. Both buttons go through Choose, which
 * checks the name, then the balance, then the server, and returns at the first that fails, so a
 * refusal costs nothing. The fee and the arena's static fields are settled before the scene is
 * loaded.
 */
#include "menus/PVPModeDialog.hpp"

#include "core/GameManager.hpp"
#include "menus/Notice.hpp"
#include "menus/SelectMapController.hpp"
#include "online/arena/ArenaController.hpp"
#include "online/arena/ArenaWire.hpp"
#include "platform/assets/Scenes.hpp"
#include "platform/object/World.hpp"

namespace bg {

PVPModeDialog::Entry PVPModeDialog::ChoiceModeCoin() {
    return Choose(ArenaWire::CoinMode);
}

PVPModeDialog::Entry PVPModeDialog::ChoiceModeGem() {
    return Choose(ArenaWire::GemMode);
}

void PVPModeDialog::CloseDialog() {
    GetObject().SetActive(false);
}

PVPModeDialog::Entry PVPModeDialog::Choose(int mode) {
    if (GameManager::userName.empty()) {
        if (SceneObject* enterName = _EnterName.Get()) enterName->SetActive(true);
        return Entry::NeedsName;
    }
    const bool coins = mode == ArenaWire::CoinMode;
    // A reference, so the subtraction below lowers the player's own total in the chosen currency.
    int& total = coins ? GameManager::totalCoin : GameManager::totalGem;
    const int fee = ArenaWire::FeeOf(mode);
    // A total equal to the fee is enough and leaves zero.
    if (total < fee) {
        if (SelectMapController* hub = _selectMapController.Get())
            coins ? hub->ChangeColortextCoin() : hub->ChangeColortextGem();
        return Entry::TooPoor;
    }
    if (ArenaController::serverPort == 0) {
        Notice::Show(GetTransform(), "Arena", "No room server: start the game with --server HOST:PORT");
        return Entry::NoServer;
    }
    total -= fee;
    ArenaController::modePlay = mode;
    GameManager::isArena = true;
    ArenaController::enterOnStart = true;
    if (Scenes::Exists(ArenaWire::ArenaScene)) GetWorld().LoadScene(std::string(ArenaWire::ArenaScene));
    return Entry::Entered;
}

} // namespace bg
