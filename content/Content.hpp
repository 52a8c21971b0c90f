#pragma once

namespace bg {

/// Registers every template and scene of the game with the engine. Safe to call more than once.
void RegisterContent();

} // namespace bg
