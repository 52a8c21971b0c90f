#pragma once

// The registration step of each content area; RegisterContent runs them all.
namespace bg {

void RegisterLevel();
void RegisterDefence();
void RegisterLevelFeedback();
void RegisterHitContent();
void RegisterSandbox();
void RegisterEnemies();
void RegisterEnemyProjectiles();
void RegisterSoundPlayer();
void RegisterWidgets();
void RegisterHero();
void RegisterHeroStatusEffects();
void RegisterSpecials();
void RegisterPets();
void RegisterBullets();
void RegisterBossContent();
void RegisterSkillEffects();
void RegisterYard();
void RegisterMenus();
void RegisterStartScenes();
void RegisterPackagePanels();
void RegisterCoop();
void RegisterShop();
void RegisterArena();

} // namespace bg
