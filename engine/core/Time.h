#pragma once
// Frame time, game clock and the fixed physics step. Seconds throughout.
#include <cstdint>

namespace engine {

/// The engine's clock state; the frame loop writes it, everything else reads it through Time.
struct TimeState {
    float deltaTime = 0.0f;          // scaled frame time (the step inside a physics step)
    float unscaledDeltaTime = 0.0f;
    float smoothDeltaTime = 1.0f / 60.0f;
    double time = 0.0;               // scaled clock
    double unscaledTime = 0.0;
    double realtimeSinceStartup = 0.0;
    double fixedTime = 0.0;          // scaled time of the last physics step
    float timeScale = 1.0f;
    float fixedDeltaTime = 0.02f;
    uint64_t frameCount = 0;
    uint64_t fixedStepCount = 0;
    bool inFixedTimeStep = false;
    float currentStep = 0.0f;        // length of the physics step being run (a change applies to the next)
    float frameDeltaTime = 0.0f;     // scaled frame time kept while inside a physics step
};

/// Static view of the current engine's clock.
class Time {
public:
    /// Scaled seconds of the current frame; inside a physics step, the step.
    static float deltaTime();
    static float unscaledDeltaTime();
    static float smoothDeltaTime();
    /// Game clock: scaled seconds since start.
    static float time();
    static double timeAsDouble();
    static float unscaledTime();
    static float realtimeSinceStartup();
    static float fixedDeltaTime();
    /// Takes effect from the next physics step.
    static void SetFixedDeltaTime(float step);
    static float timeScale();
    static void SetTimeScale(float scale);
    static uint64_t frameCount();
    static bool inFixedTimeStep();
};

}  // namespace engine
