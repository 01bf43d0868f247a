// One frame of a hole with the ball rolling, in the headless engine: the putt controller, the
// ball's per-step upkeep and contacts, the bus and the physics. Reports the median CPU time per
// frame and its share of a 60 Hz frame (goal: under 1 ms).
#include <benchmark/benchmark.h>
#include <time.h>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/Core.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "game/core/AllGameEvents.h"
#include "game/core/EventManager.h"
#include "game/courses/CourseLayers.h"
#include "game/golf/AimArrow.h"
#include "game/golf/BallScript.h"
#include "game/golf/PuttingScript.h"

namespace {

using engine::GameObject;
using engine::Vector3;

constexpr float kFrame = 1.0f / 60.0f;
constexpr float kFrameBudgetMs = 16.7f;
constexpr float kTeeZ = -8.0f;

double ThreadCpuSeconds() {
    timespec ts{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
    return static_cast<double>(ts.tv_sec) + static_cast<double>(ts.tv_nsec) * 1e-9;
}

GameObject* Box(const char* name, Vector3 at, Vector3 size, const char* tag, int layer) {
    GameObject* go = GameObject::Create(name);
    go->SetTag(tag);
    go->SetLayer(layer);
    go->transform()->SetPosition(at);
    go->AddComponent<engine::BoxCollider>()->SetSize(size);
    return go;
}

struct GolfFrameHarness {
    std::unique_ptr<engine::Engine> engine;
    game::BallScript* ball = nullptr;
    game::PuttingScript* putt = nullptr;
    engine::Slider* slider = nullptr;

    GolfFrameHarness() {
        engine::Debug::SetEcho(false);
        engine::Application::SetHeadless(true);
        engine = std::make_unique<engine::Engine>();
        engine->scenes().Register("GolfBench", [this](engine::Scene&) { Build(); });
        engine->scenes().LoadSceneNow("GolfBench");
        engine->Tick(kFrame);
        ball->golfStatusFlag = game::BallScript::GolfBallStatus::PRE_SHOT;
        game::EventManager::TriggerEvent(game::AllGameEvents::GOLF_SET_PLAYER_POS);
    }
    ~GolfFrameHarness() {
        engine.reset();
        engine::Debug::SetEcho(true);
    }

    void Build() {
        GameObject::Create("EventManager")->AddComponent<game::EventManager>();
        Box("Track", {0, -0.1f, 0}, {2.0f, 0.2f, 20.0f}, "Track", game::CourseLayers::TRACK);
        Box("Wall L", {-1.1f, 0.25f, 0}, {0.2f, 0.5f, 20.0f}, "Barrier", game::CourseLayers::BARRIER);
        Box("Wall R", {1.1f, 0.25f, 0}, {0.2f, 0.5f, 20.0f}, "Barrier", game::CourseLayers::BARRIER);
        GameObject* b = GameObject::Create("Ball");
        b->SetTag("Ball");
        b->SetLayer(game::CourseLayers::BALL);
        b->transform()->SetPosition({0, 0.17f, kTeeZ});
        b->AddComponent<engine::SphereCollider>()->SetRadius(0.17f);
        b->AddComponent<engine::Rigidbody>()->SetCollisionDetectionMode(engine::CollisionDetectionMode::Continuous);
        ball = b->AddComponent<game::BallScript>();
        ball->combatEnabled = false;
        GameObject* aim = GameObject::Create("Aim");
        // Slightly off the track's axis, so the ball runs along the walls.
        aim->transform()->SetEulerAngles({0, 8.0f, 0});
        for (int i = 0; i < 20; ++i) {
            GameObject* a = GameObject::Create("Arrow", aim);
            a->AddComponent<game::AimArrow>();
            ball->allAimArrows.emplace_back(a);
        }
        GameObject* panel = GameObject::CreateWith<engine::RectTransform>("Power Panel");
        slider = GameObject::CreateWith<engine::RectTransform>("Power", panel)->AddComponent<engine::Slider>();
        slider->SetMinValue(0.0f);
        slider->SetMaxValue(8.0f);
        putt = GameObject::Create("Putt")->AddComponent<game::PuttingScript>();
        putt->bs = ball;
        putt->powerSlider = slider;
        putt->powerSliderPanel = panel;
        putt->forceMod = 50.0f;
    }

    /// Keeps the ball rolling: a new putt at every rest, back to the tee near the far end.
    void KeepRolling() {
        if (!putt->canShoot) return;
        if (ball->transform()->position().z > 4.0f) {
            ball->IncreaseBallPosition({0, 0, kTeeZ - ball->transform()->position().z});
            ball->rb->SetConstraints(engine::RB_NONE);
        }
        slider->SetValue(6.0f);
        putt->Shoot();
    }
};

void BM_GolfFrameBallRolling(benchmark::State& state) {
    GolfFrameHarness h;
    std::vector<double> rollingMs;
    for (auto _ : state) {
        h.KeepRolling();
        const double start = ThreadCpuSeconds();
        h.engine->Tick(kFrame);
        const double spent = ThreadCpuSeconds() - start;
        if (h.ball->golfStatusFlag == game::BallScript::GolfBallStatus::MID_SHOT && h.ball->rb->velocity().sqrMagnitude() > 0.01f)
            rollingMs.push_back(spent * 1e3);
    }
    if (rollingMs.empty()) return;
    std::sort(rollingMs.begin(), rollingMs.end());
    const double median = rollingMs[rollingMs.size() / 2];
    state.counters["median_ms"] = median;
    state.counters["frame_share"] = median / kFrameBudgetMs;
    state.counters["rolling_frames"] = static_cast<double>(rollingMs.size());
    std::printf("golf frame, ball rolling: median %.4f ms CPU, %.4f of a %.1f ms frame\n", median,
                median / kFrameBudgetMs, kFrameBudgetMs);
}

}  // namespace

BENCHMARK(BM_GolfFrameBallRolling)->Iterations(3000);
