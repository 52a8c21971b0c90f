#pragma once

#include "core/GameManager.hpp"
#include "core/SaveGameController.hpp"
#include "level/LevelTuning.hpp"
#include "level/UIGamePlayController.hpp"
#include "menus/MenuTuning.hpp"
#include "menus/SelectMapController.hpp"
#include "platform/object/World.hpp"
#include "tests/support/WorldHarness.hpp"

#include <functional>
#include <string>

namespace bg::test {

/// The menu hub as a player opens it, on a new game, with the arena configuration fetched from a closed port on
/// loopback unless a test serves one.
class MenuTest : public WorldTest {
protected:
    void SetUp() override {
        SelectMapController::arenaConfigAddressOverride = "http://127.0.0.1:1/arena.txt";
        SelectMapController::versionName = std::string(MenuTuning::VersionPlaceholder);
        SelectMapController::isOpenArena = false;
        SelectMapController::clock = [] { return DayStamp{2026, 100}; };
        // As the game's start does: the (new) saved game is read before the first scene.
        SaveGameController::LoadGame();
    }
    void TearDown() override {
        WorldTest::TearDown();
        SelectMapController::arenaConfigAddressOverride.clear();
        SelectMapController::clock = nullptr;
    }

    /// Opens the hub; the tutorial is done unless a test keeps the new game's.
    SelectMapController& OpenHub(bool tutorialDone = true) {
        if (tutorialDone) GameManager::Tutorial = MenuTuning::TutorialEndStep;
        harness.Load(std::string(MenuTuning::MenuScene));
        harness.Step();
        return Hub();
    }
    SelectMapController& Hub() { return *SelectMapController::Current(); }

    bool StepUntil(const std::function<bool()>& done, float seconds) {
        const int frames = static_cast<int>(seconds / World::HeadlessFrameSeconds);
        for (int frame = 0; frame < frames; ++frame) {
            if (done()) return true;
            harness.Step();
        }
        return done();
    }
    /// Lets a dialog's opening or closing tween end.
    void Settle() { harness.StepSeconds(0.5f); }
    template <class T>
    T* Find() {
        return harness.GetWorld().FindObjectOfType<T>();
    }
};

} // namespace bg::test
