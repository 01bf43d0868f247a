#pragma once
// Particles simulated on the CPU in game time (scaled), so counts are the same with or without
// a window. Drawn as camera-facing quads coloured by their start colour, fading by lifetime.
//
// States: playing (emitting or not) -> stopped once emission ended and the last particle died.
// Play/Stop/Pause/Clear/Simulate act on the ParticleSystems below this object too when
// `withChildren` is set (the default). A system with `playOnAwake` starts when enabled.
#include <cstdint>
#include <random>
#include <vector>

#include "engine/core/Color.h"
#include "engine/render/RendererComponent.h"

namespace engine {

enum class ParticleStopBehavior { StopEmitting, StopEmittingAndClear };
enum class ParticleShape { Sphere, Hemisphere, Cone, Box, Point };
enum class SimulationSpace { Local, World };

struct ParticleBurst {
    float time = 0.0f;  // seconds into the cycle
    int count = 30;
};

class ParticleSystem : public RendererComponent {
public:
    // Main settings.
    /// Seconds of one emission cycle.
    float duration = 5.0f;
    bool loop = true;
    bool playOnAwake = true;
    float startLifetime = 5.0f;
    /// Metres per second along the shape's emit direction.
    float startSpeed = 5.0f;
    float startSize = 1.0f;
    Color startColor = Color(1, 1, 1, 1);
    /// Metres per second squared times this, downward.
    float gravityModifier = 0.0f;
    int maxParticles = 1000;
    SimulationSpace simulationSpace = SimulationSpace::Local;
    bool useUnscaledTime = false;
    uint32_t randomSeed = 0;

    // Emission.
    float rateOverTime = 10.0f;
    std::vector<ParticleBurst> bursts;

    // Shape.
    ParticleShape shape = ParticleShape::Cone;
    float shapeRadius = 1.0f;
    /// Cone half-angle in degrees.
    float shapeAngle = 25.0f;
    Vector3 shapeBoxSize{1, 1, 1};
    /// Offset of the emitter from the object, in its space.
    Vector3 shapePosition;

    /// Takes every setting above and the materials of `source` (not its particles or its state):
    /// the engine does not clone objects, so a copy of an effect is made from its settings.
    void CopySettingsFrom(const ParticleSystem& source);
    void Play(bool withChildren = true);
    void Stop(bool withChildren = true, ParticleStopBehavior behavior = ParticleStopBehavior::StopEmitting);
    void Pause(bool withChildren = true);
    /// Removes every live particle; the state is unchanged.
    void Clear(bool withChildren = true);
    /// Advances by `t` seconds at once (restart: from the start of a fresh cycle, cleared first).
    void Simulate(float t, bool withChildren = true, bool restart = true);

    bool isPlaying() const { return state_ == State::Playing; }
    bool isEmitting() const { return state_ == State::Playing && emitting_; }
    bool isPaused() const { return state_ == State::Paused; }
    bool isStopped() const { return state_ == State::Stopped; }
    bool IsAlive(bool withChildren = true) const;
    int particleCount() const { return static_cast<int>(particles_.size()); }
    /// Seconds into the current cycle.
    float time() const { return time_; }

    struct Particle {
        Vector3 position;  // in the simulation space
        Vector3 velocity;
        Color color;
        float size = 1;
        float age = 0;
        float lifetime = 1;
    };
    const std::vector<Particle>& particles() const { return particles_; }

    Bounds bounds() const override;
    void Collect(const CameraView& view, std::vector<DrawItem>& out) override;

protected:
    void Awake() override;
    void OnEnable() override;
    void Update() override;

private:
    enum class State { Stopped, Playing, Paused };
    template <class F> void ForTree(bool withChildren, F&& f);
    void Advance(float dt);
    void Emit(int count);
    Vector3 ToWorld(Vector3 p) const;

    State state_ = State::Stopped;
    bool emitting_ = false;
    float time_ = 0.0f;
    float emitDebt_ = 0.0f;
    std::vector<Particle> particles_;
    std::mt19937 rng_;
    Mesh mesh_;
};

}  // namespace engine
