#pragma once

#include "object/Log.hpp"

#include <exception>
#include <string>

namespace bg {

/// Runs one engine callback into game code. A throw is logged with what was running and the frame goes on, so
/// one faulty handler never takes the game down; the world harness fails any test that logged an error.
template <class Fn>
[[gnu::always_inline]] inline void Guarded(const char* what, const std::string& who, Fn&& fn) {
    try {
        fn();
    } catch (const std::exception& e) {
        Log::Error(what, " on ", who, ": ", e.what());
    } catch (...) {
        Log::Error(what, " on ", who, ": unknown exception");
    }
}

} // namespace bg
