#pragma once

// The registration step of each content area; RegisterContent runs them all.
namespace bg {

void RegisterSandbox();
void RegisterEnemies();
void RegisterSoundPlayer();
void RegisterWidgets();

} // namespace bg
