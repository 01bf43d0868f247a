/*
 * Moves particles forward in time, emits new ones from a rate and timed bursts, and turns the live
 * ones into one mesh of quads for the view that asks. Time enters through Update or Simulate, and
 * both lead to Advance, which ages and moves, then emits, then decides whether the system has
 * ended. Positions are stored in the simulation space and go through ToWorld for bounds and quads.
 * A system becomes Stopped only when no particle is left, so Play can start a fresh cycle without
 * clearing.
 */
#include "engine/render/ParticleSystem.h"

#include <cmath>

#include "engine/core/Time.h"
#include "engine/render/Camera.h"

namespace engine {

namespace {
constexpr float kGravity = 9.81f;
// Simulate() goes in steps no longer than this, so a long skip ahead matches a played run.
constexpr float kSimulateStep = 1.0f / 60.0f;
}  // namespace

template <class F> void ParticleSystem::ForTree(bool withChildren, F&& f) {
    if (!withChildren) {
        f(*this);
        return;
    }
    for (ParticleSystem* p : gameObject()->GetComponentsInChildren<ParticleSystem>(true)) f(*p);
}

// A randomSeed of 0 means none was chosen, and the instance id takes its place. The seed is read
// only here, so it must be set before Awake to count.
void ParticleSystem::Awake() { rng_.seed(randomSeed ? randomSeed : static_cast<uint32_t>(GetInstanceID())); }

void ParticleSystem::OnEnable() {
    RendererComponent::OnEnable();
    if (playOnAwake && state_ == State::Stopped) Play(false);
}

void ParticleSystem::CopySettingsFrom(const ParticleSystem& source) {
    // Written out by hand: a setting added to the class must be added here too, or copies will
    // keep their own value for it.
    duration = source.duration;
    loop = source.loop;
    playOnAwake = source.playOnAwake;
    startLifetime = source.startLifetime;
    startSpeed = source.startSpeed;
    startSize = source.startSize;
    startColor = source.startColor;
    gravityModifier = source.gravityModifier;
    maxParticles = source.maxParticles;
    simulationSpace = source.simulationSpace;
    useUnscaledTime = source.useUnscaledTime;
    randomSeed = source.randomSeed;
    rateOverTime = source.rateOverTime;
    bursts = source.bursts;
    shape = source.shape;
    shapeRadius = source.shapeRadius;
    shapeAngle = source.shapeAngle;
    shapeBoxSize = source.shapeBoxSize;
    shapePosition = source.shapePosition;
    SetSharedMaterials(source.sharedMaterials());
}

void ParticleSystem::Play(bool withChildren) {
    ForTree(withChildren, [](ParticleSystem& p) {
        // A paused system resumes where it was, keeping its cycle time and its fraction of an
        // unborn particle.
        if (p.state_ == State::Stopped) {
            p.time_ = 0;
            p.emitDebt_ = 0;
        }
        p.state_ = State::Playing;
        p.emitting_ = true;
    });
}

void ParticleSystem::Stop(bool withChildren, ParticleStopBehavior behavior) {
    ForTree(withChildren, [behavior](ParticleSystem& p) {
        p.emitting_ = false;
        if (behavior == ParticleStopBehavior::StopEmittingAndClear) {
            p.particles_.clear();
            // With particles still alive the state stays as it is, and Advance stops a playing
            // system once the last one dies.
            p.state_ = State::Stopped;
        } else if (p.particles_.empty()) {
            p.state_ = State::Stopped;
        }
    });
}

void ParticleSystem::Pause(bool withChildren) {
    ForTree(withChildren, [](ParticleSystem& p) {
        if (p.state_ == State::Playing) p.state_ = State::Paused;
    });
}

void ParticleSystem::Clear(bool withChildren) {
    ForTree(withChildren, [](ParticleSystem& p) { p.particles_.clear(); });
}

void ParticleSystem::Simulate(float t, bool withChildren, bool restart) {
    ForTree(withChildren, [t, restart](ParticleSystem& p) {
        if (restart) {
            p.particles_.clear();
            p.time_ = 0;
            p.emitDebt_ = 0;
            p.emitting_ = true;
        }
        p.state_ = State::Playing;
        // The last step is the remainder: 0.04 seconds run as two steps of 1/60 and one of about
        // 0.0067. With t at 0 or below nothing moves, but the system still ends up paused.
        for (float left = t; left > 0; left -= kSimulateStep) p.Advance(std::min(left, kSimulateStep));
        // A simulated system holds its state until played, as the game expects of previews.
        p.state_ = State::Paused;
    });
}

bool ParticleSystem::IsAlive(bool withChildren) const {
    if (state_ != State::Stopped || !particles_.empty()) return true;
    if (!withChildren) return false;
    for (ParticleSystem* p : gameObject()->GetComponentsInChildren<ParticleSystem>(true))
        if (p != this && (p->state_ != State::Stopped || !p->particles_.empty())) return true;
    return false;
}

void ParticleSystem::Update() {
    if (state_ != State::Playing) return;
    Advance(useUnscaledTime ? Time::unscaledDeltaTime() : Time::deltaTime());
}

void ParticleSystem::Advance(float dt) {
    if (dt <= 0) return;
    for (auto& p : particles_) {
        p.age += dt;
        p.velocity.y -= kGravity * gravityModifier * dt;
        p.position += p.velocity * dt;
    }
    std::erase_if(particles_, [](const Particle& p) { return p.age >= p.lifetime; });

    if (emitting_) {
        float from = time_, to = time_ + dt;
        // The window includes its start and excludes its end, so a burst at 0.5 is passed over by
        // the step from 0.25 to 0.5 and fires in the one from 0.5 to 0.75.
        for (auto& b : bursts)
            if (b.time >= from && b.time < to) Emit(b.count);
        // Fractions of a particle carry over: at 10 per second and steps of 0.25 the debt is 2.5,
        // two are emitted and 0.5 stays, so the next step emits three. What maxParticles turns
        // away is not carried over.
        emitDebt_ += rateOverTime * dt;
        int n = static_cast<int>(emitDebt_);
        emitDebt_ -= static_cast<float>(n);
        Emit(n);
        time_ = to;
        if (time_ >= duration) {
            if (loop) {
                // Keeps the overshoot, so 5.25 in a cycle of 5 goes on from 0.25. A zero duration
                // uses 1 instead, as fmod by zero gives NaN.
                time_ = std::fmod(time_, duration > 0 ? duration : 1.0f);
            } else {
                time_ = duration;
                emitting_ = false;
            }
        }
    }
    if (!emitting_ && particles_.empty()) state_ = State::Stopped;
}

void ParticleSystem::Emit(int count) {
    std::uniform_real_distribution<float> u(0.0f, 1.0f);
    for (int i = 0; i < count && static_cast<int>(particles_.size()) < maxParticles; ++i) {
        Vector3 dir, pos;
        switch (shape) {
            case ParticleShape::Point: dir = Vector3::up(); break;
            case ParticleShape::Sphere:
            case ParticleShape::Hemisphere: {
                // An even z with an even angle spreads the directions evenly over the sphere.
                float z = u(rng_) * 2 - 1, a = u(rng_) * 2 * Mathf::PI, r = std::sqrt(1 - z * z);
                dir = {r * std::cos(a), r * std::sin(a), z};
                if (shape == ParticleShape::Hemisphere) dir.z = std::fabs(dir.z);
                // The cube root fills the ball evenly: a draw of 0.125 gives half the radius, and
                // that inner ball holds an eighth of the volume.
                pos = dir * (shapeRadius * std::cbrt(u(rng_)));
                break;
            }
            case ParticleShape::Cone: {
                // The square root does the same for a disc. Further down, a particle at the rim
                // leans out by the full shapeAngle and one at the centre goes straight ahead.
                float a = u(rng_) * 2 * Mathf::PI, rr = std::sqrt(u(rng_));
                Vector3 onDisc{std::cos(a) * rr, std::sin(a) * rr, 0};
                pos = onDisc * shapeRadius;
                float spread = std::tan(shapeAngle * Mathf::Deg2Rad);
                dir = (Vector3::forward() + onDisc * spread).normalized();
                break;
            }
            case ParticleShape::Box:
                pos = {(u(rng_) - 0.5f) * shapeBoxSize.x, (u(rng_) - 0.5f) * shapeBoxSize.y, (u(rng_) - 0.5f) * shapeBoxSize.z};
                dir = Vector3::forward();
                break;
        }
        pos += shapePosition;
        Particle p;
        if (simulationSpace == SimulationSpace::World) {
            // Placed in the world once, at birth, so later moves of the object leave the particle
            // behind; local ones follow it.
            p.position = transform()->TransformPoint(pos);
            p.velocity = transform()->TransformDirection(dir) * startSpeed;
        } else {
            p.position = pos;
            p.velocity = dir * startSpeed;
        }
        p.color = startColor;
        p.size = startSize;
        // Collect divides by the lifetime, so it must stay above zero.
        p.lifetime = startLifetime > 0 ? startLifetime : 0.0001f;
        particles_.push_back(p);
    }
}

Vector3 ParticleSystem::ToWorld(Vector3 p) const {
    return simulationSpace == SimulationSpace::World ? p : transform()->TransformPoint(p);
}

Bounds ParticleSystem::bounds() const {
    Bounds b{transform()->position(), {}};
    for (auto& p : particles_) b.Encapsulate(ToWorld(p.position));
    return b;
}

void ParticleSystem::Collect(const CameraView& view, std::vector<DrawItem>& out) {
    if (particles_.empty() || !sharedMaterial()) return;
    std::vector<Vector3> v;
    std::vector<Color> c;
    std::vector<Vector2> uv;
    std::vector<uint32_t> t;
    Vector3 right = Vector3::Cross(view.up, view.forward).normalized();
    Vector3 up = view.up;
    for (auto& p : particles_) {
        Vector3 w = ToWorld(p.position);
        float h = p.size * 0.5f;
        Color col = p.color;
        col.a *= 1.0f - p.age / p.lifetime;
        uint32_t b = static_cast<uint32_t>(v.size());
        v.insert(v.end(), {w - right * h - up * h, w - right * h + up * h, w + right * h + up * h, w + right * h - up * h});
        c.insert(c.end(), {col, col, col, col});
        uv.insert(uv.end(), {{0, 0}, {0, 1}, {1, 1}, {1, 0}});
        t.insert(t.end(), {b, b + 1, b + 2, b, b + 2, b + 3});
    }
    // The item points at this one reused mesh, so each Collect overwrites what the last one handed
    // out. That works because Renderer draws a camera's pass before it builds the next.
    mesh_.Clear();
    mesh_.SetIndexFormat(v.size() > Mesh::kMaxVertices16 ? IndexFormat::UInt32 : IndexFormat::UInt16);
    mesh_.SetVertices(std::move(v));
    mesh_.SetColors(std::move(c));
    mesh_.SetUVs(std::move(uv));
    mesh_.SetTriangles(std::move(t), 0);
    // The vertices are already in world space, hence the identity matrix. The whole system sorts
    // as one item, by its object's distance.
    out.push_back({&mesh_, 0, sharedMaterial().get(), Matrix4x4::identity(),
                   Vector3::Distance(view.position, transform()->position()), sortingOrder});
}

}  // namespace engine
