#pragma once

#include <string_view>

// The attacks of the families of enemy kinds, one family to a file of this folder. The kind table
// (enemies/EnemyKindRules.hpp) names the attack of each kind; EnemyController::ActiveSkill calls it at the attack
// event. A kind with a class of its own (a boss deriving from EnemyController) instead overrides the virtual
// operations and names its class in its row.
namespace bg {

class EnemyController;

/// What a kind does at the attack event of its animation `animation`: its strike, shot, cast, throw or blast.
using EnemyAttackMoment = void (*)(EnemyController& enemy, std::string_view animation);

namespace EnemyFamilies {

// Fighters.cpp: the kinds that fight with their blows alone, and those whose blow leads to a second step.
void Strike(EnemyController& enemy, std::string_view animation);
void ShieldBearer(EnemyController& enemy, std::string_view animation);
void Giant(EnemyController& enemy, std::string_view animation);
void DarkKnight(EnemyController& enemy, std::string_view animation);

// Shooters.cpp: the kinds that shoot from afar.
void Archer(EnemyController& enemy, std::string_view animation);
void Gunner(EnemyController& enemy, std::string_view animation);
void Mage(EnemyController& enemy, std::string_view animation);

// Witch.cpp, Bomber.cpp
void Witch(EnemyController& enemy, std::string_view animation);
void Bomber(EnemyController& enemy, std::string_view animation);

// The early bosses, one file each.
void OgreBoss(EnemyController& enemy, std::string_view animation);
void FireBoss(EnemyController& enemy, std::string_view animation);
void StickBoss(EnemyController& enemy, std::string_view animation);
void GolemBoss(EnemyController& enemy, std::string_view animation);
void ReaperBoss(EnemyController& enemy, std::string_view animation);
void WarlordBoss(EnemyController& enemy, std::string_view animation);

} // namespace EnemyFamilies

} // namespace bg
