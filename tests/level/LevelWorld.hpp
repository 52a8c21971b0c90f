#pragma once

#include "core/GameManager.hpp"
#include "enemies/EnemyController.hpp"
#include "hero/PlayerController.hpp"
#include "level/LevelTuning.hpp"
#include "level/UIGamePlayController.hpp"
#include "menus/MenuTuning.hpp"
#include "platform/object/World.hpp"
#include "tests/support/WorldHarness.hpp"

#include <functional>
#include <string>

namespace bg::test {

/// The level scene of a story stage, as the stage buttons load it, with the first-play tutorial done unless a test
/// says otherwise.
class LevelTest : public WorldTest {
protected:
    UIGamePlayController& LoadStage(int stage, int tutorial = MenuTuning::TutorialEndStep) {
        GameManager::stage = stage;
        GameManager::key_stage = stage;
        GameManager::Tutorial = tutorial;
        harness.Load(std::string(LevelTuning::LevelScene));
        harness.Step();
        return Director();
    }
    UIGamePlayController& Director() { return *UIGamePlayController::Current(); }
    PlayerController& Hero() { return *Director().Player->GetComponent<PlayerController>(); }

    /// Strikes down every enemy that can be hit now, but those `spare` keeps, as a deadly blow would: the enemy's
    /// own death runs.
    int StrikeDownAll(const std::function<bool(const EnemyController&)>& spare = {}) {
        int struck = 0;
        for (SceneObject& object : GameManager::AllEnemy.Walk()) {
            auto* enemy = object.GetComponent<EnemyController>();
            if (!enemy || enemy->isdeath || enemy->isInstance || (spare && spare(*enemy))) continue;
            enemy->Hit_Player(Deadly, HitWay::Plain, false, false);
            struck += enemy->isdeath ? 1 : 0;
        }
        return struck;
    }
    /// Steps until `done` holds or `seconds` of play have passed; true when it holds.
    bool StepUntil(const std::function<bool()>& done, float seconds) {
        const int frames = static_cast<int>(seconds / World::HeadlessFrameSeconds);
        for (int frame = 0; frame < frames; ++frame) {
            if (done()) return true;
            harness.Step();
        }
        return done();
    }
    /// Plays the stage by striking down every enemy as it comes, until the run ends or `seconds` pass.
    bool WinByStrikingDown(float seconds) {
        return StepUntil(
            [&] {
                StrikeDownAll();
                return Director().checkWin || Director().checkLose;
            },
            seconds);
    }
    /// Steps past the result delay, in the slowed time of the run's end, until the dialog is open.
    void WaitForResult() { harness.StepSeconds(LevelTuning::ResultDelay / LevelTuning::EndOfRunTimeScale + 0.1f); }

    static constexpr int Deadly = 1000000;
};

} // namespace bg::test
