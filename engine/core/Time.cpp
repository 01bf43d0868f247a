/*
 * Each call reads the current engine's TimeState afresh, so the answers follow whichever engine
 * Engine::Current() returns. Inside a physics step deltaTime, time and timeAsDouble switch to the
 * step's own length and clock, while the unscaled readings stay the same.
 */
#include "engine/core/Time.h"

#include "engine/core/Engine.h"

namespace engine {

namespace {
TimeState& T() { return Engine::Current().time(); }
}  // namespace

float Time::deltaTime() { return T().inFixedTimeStep ? T().currentStep : T().deltaTime; }
float Time::unscaledDeltaTime() { return T().unscaledDeltaTime; }
float Time::smoothDeltaTime() { return T().smoothDeltaTime; }
float Time::time() { return static_cast<float>(T().inFixedTimeStep ? T().fixedTime : T().time); }
double Time::timeAsDouble() { return T().inFixedTimeStep ? T().fixedTime : T().time; }
float Time::unscaledTime() { return static_cast<float>(T().unscaledTime); }
float Time::realtimeSinceStartup() { return static_cast<float>(T().realtimeSinceStartup); }
float Time::fixedDeltaTime() { return T().fixedDeltaTime; }
void Time::SetFixedDeltaTime(float step) {
    // A zero, negative or NaN step is ignored and the old one stays.
    if (step > 0.0f) T().fixedDeltaTime = step;
}
float Time::timeScale() { return T().timeScale; }
void Time::SetTimeScale(float scale) { T().timeScale = scale < 0.0f ? 0.0f : scale; }
uint64_t Time::frameCount() { return T().frameCount; }
bool Time::inFixedTimeStep() { return T().inFixedTimeStep; }

}  // namespace engine
