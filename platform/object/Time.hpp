#pragma once

namespace bg {

/// The clock of the running world. The world writes these at the start of each frame; game code reads them and
/// may set timeScale (0 pauses everything that runs on scaled time: physics, delayed calls, routines, tweens).
struct Time {
    static inline float deltaTime = 0;
    static inline float unscaledDeltaTime = 0;
    /// Scaled seconds since the world started.
    static inline double time = 0;
    static inline double unscaledTime = 0;
    static inline float timeScale = 1;
    static inline float fixedDeltaTime = 0.02f;
    static inline int frameCount = 0;
};

} // namespace bg
