// The arena's entry dialog in the hub: a mode is entered with a name and its fee, and only then.
#include "menus/PVPModeDialog.hpp"
#include "online/arena/ArenaController.hpp"
#include "online/arena/ArenaWire.hpp"
#include "platform/net/RoomClient.hpp"
#include "tests/menus/MenuWorld.hpp"

#include <gtest/gtest.h>

namespace bg::test {
namespace {

using G = GameManager;
using namespace ArenaWire;

class ArenaEntryTest : public MenuTest {};

TEST_F(ArenaEntryTest, AModeIsEnteredWithANameAndItsFeeOnly) {
    struct Case {
        const char* why;
        const char* button;
        const char* name;
        int coins;
        int gems;
        bool enters;
        int coinsAfter;
        int gemsAfter;
        bool server = true;
    };
    // Each fee is tried at its edge: one short leaves both purses alone, the exact fee leaves 0 in
    // its own purse and the other as it was. Only the last row turns the server off.
    const Case cases[] = {
        {"no name: the name panel opens, no fee", "arena dialog/coins", "", 1000, 50, false, 1000, 50},
        {"one coin short", "arena dialog/coins", "ana", CoinFee - 1, 50, false, CoinFee - 1, 50},
        {"the coin fee exactly", "arena dialog/coins", "ana", CoinFee, 50, true, 0, 50},
        {"one gem short", "arena dialog/gems", "ana", 1000, GemFee - 1, false, 1000, GemFee - 1},
        {"the gem fee exactly", "arena dialog/gems", "ana", 1000, GemFee, true, 1000, 0},
        {"no room server to play on: nothing taken", "arena dialog/coins", "ana", 1000, 50, false, 1000, 50, false},
    };
    for (const Case& c : cases) {
        // A room server on a closed port of loopback: the match is never reached here (the room tests reach it).
        ArenaController::serverHost = "127.0.0.1";
        // Port 0 means no server and refuses the entry. With port 1 the controller is made and the
        // fee taken although nothing answers there.
        ArenaController::serverPort = c.server ? 1 : 0;
        // The client is one shared instance, so a connection begun by the case before is dropped
        // first.
        RoomClient::Instance().Disconnect();
        SelectMapController& hub = OpenHub();
        G::userName = c.name;
        G::totalCoin = c.coins;
        G::totalGem = c.gems;
        // No mode chosen yet: a refused entry must leave this -1 in place.
        ArenaController::modePlay = -1;
        // Shown directly, so the arena's gate and its configuration play no part here.
        hub.pvpDialog->SetActive(true);
        harness.Press(c.button);
        harness.Step();
        EXPECT_EQ(ArenaController::instance != nullptr, c.enters) << c.why;
        EXPECT_EQ(G::totalCoin, c.coinsAfter) << c.why;
        EXPECT_EQ(G::totalGem, c.gemsAfter) << c.why;
        if (c.enters) {
            // The expected mode is read off the button's name: "arena dialog/coins" gives
            // CoinMode, otherwise GemMode.
            EXPECT_EQ(ArenaController::modePlay, std::string_view(c.button).ends_with("coins") ? CoinMode : GemMode)
                << c.why;
        } else {
            EXPECT_EQ(ArenaController::modePlay, -1) << c.why;
            SceneObject* enterName = hub.pvpDialog->GetComponent<PVPModeDialog>()->_EnterName.Get();
            ASSERT_NE(enterName, nullptr);
            // Only an empty name opens the name panel; a purse one short or a missing server must
            // not.
            EXPECT_EQ(enterName->ActiveSelf(), *c.name == '\0') << c.why;
        }
    }
    // Both settings are static, so they are cleared for the tests that run after this one.
    RoomClient::Instance().Disconnect();
    ArenaController::serverPort = 0;
}

} // namespace
} // namespace bg::test
