#pragma once

#include "core/GameManager.hpp"
#include "level/DefenceTuning.hpp"
#include "level/MyTowerController.hpp"
#include "platform/object/World.hpp"
#include "tests/level/BulletWorld.hpp"
#include "tests/level/LevelWorld.hpp"

#include <string>

namespace bg::test {

/// The defence scene of a defence stage, as the mode board loads it, begun by the tap on its panel unless a test
/// says otherwise.
class DefenceTest : public LevelTest {
protected:
    UIGamePlayController& LoadDefence(int stage = 0, bool begin = true) {
        GameManager::isDefense = true;
        GameManager::stageDefense = stage;
        harness.Load(std::string(DefenceTuning::DefenceScene));
        harness.Step();
        if (begin) {
            harness.StepSeconds(DefenceTuning::TutorialDelay + 0.1f);
            harness.Press("tutorial");
        }
        return Director();
    }
    MyTowerController& Tower() { return *harness.GetWorld().FindObjectOfType<MyTowerController>(); }
    int Count(std::string_view name) { return LiveCopies(harness.GetWorld(), name); }
};

} // namespace bg::test
