// One frame of the golf scene with the ball rolling, in the headless engine: the course run as
// the game builds it (the first course merged from content/ with its obstacles, the golf-scene
// manager, the runner, the putt controller, the ball, the golf interface and the save rows), in
// golf-only play so every rest re-arms the putt. Reports the median CPU time per rolling frame
// and its share of a 60 Hz frame (goal: under 1 ms).
#include <benchmark/benchmark.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/DataStore.h"
#include "engine/core/Application.h"
#include "engine/core/Core.h"
#include "engine/ui/Slider.h"
#include "game/scenes/GameManager.h"
#include "game/courses/CourseRunRecords.h"
#include "game/courses/CourseScript.h"
#include "game/golf/BallScript.h"
#include "game/golf/PuttingScript.h"
#include "game/persistence/SaveLoad.h"
#include "game/scenes/GolfScene.h"

namespace {

using engine::Vector3;

constexpr float kFrame = 1.0f / 60.0f;
constexpr float kFrameBudgetMs = 16.7f;
const std::filesystem::path kContent = std::filesystem::path(__FILE__).parent_path() / "../content";

double ThreadCpuSeconds() {
    timespec ts{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
    return static_cast<double>(ts.tv_sec) + static_cast<double>(ts.tv_nsec) * 1e-9;
}

using Status = game::BallScript::GolfBallStatus;

struct GolfFrameHarness {
    std::filesystem::path data;
    std::unique_ptr<engine::Engine> engine;
    game::GameManager* gm = nullptr;
    game::CourseScript* cs = nullptr;
    game::BallScript* ball = nullptr;
    game::PuttingScript* putt = nullptr;
    bool built = false;

    GolfFrameHarness() {
        engine::Debug::SetEcho(false);
        engine::Application::SetHeadless(true);
        engine::Application::SetContentPath(kContent.lexically_normal().string());
        data = std::filesystem::temp_directory_path() / ("fairlune-golf-bench-" + std::to_string(::getpid()));
        std::filesystem::create_directories(data);
        engine::Application::SetPersistentDataPath(data.string());
        engine = std::make_unique<engine::Engine>();
        game::CourseTEMPData run;
        run.sessionType = game::TypeOfPlay::JUST_GOLF;
        game::SaveLoad<game::CourseTEMPData>::Save(run, game::SaveLoadFolderNames::TEMP_DATA_FOLDER, game::SaveLoadFileNames::COURSE_SAVE_TEMP);
        engine->scenes().Register(game::GOLF_SCENE, game::BuildGolfPrototypeScene);
        engine->scenes().LoadSceneNow(game::GOLF_SCENE);
        engine->Tick(kFrame);
        gm = engine::Object::FindObjectOfType<game::GameManager>();
        if (!gm || !gm->coursePrefab || !gm->bs || !gm->ps) return;
        cs = gm->coursePrefab.get();
        ball = gm->bs.get();
        putt = gm->ps.get();
        built = StartHole();
    }
    ~GolfFrameHarness() {
        engine.reset();
        engine::DataStore::Shared().Clear();
        std::error_code ec;
        std::filesystem::remove_all(data, ec);
        engine::Debug::SetEcho(true);
    }

    /// Past the hole's fly-over to an armed putt.
    bool StartHole() {
        cs->SkipPreview();
        for (int i = 0; i < 600 && !(ball->golfStatusFlag == Status::PRE_SHOT && putt->canShoot); ++i) engine->Tick(kFrame);
        return putt->canShoot;
    }

    /// Keeps the ball rolling: a putt toward the cup, slightly off its line so the ball runs
    /// along the walls, at every rest; the next hole once the ball drops.
    void KeepRolling() {
        if (cs->continueUI && cs->continueUI->activeSelf()) {
            if (cs->currentHole + 1 >= game::CourseScript::HOLE_COUNT) return;
            cs->SetNextHole();
            StartHole();
        }
        if (!putt->canShoot || ball->allAimArrows.empty()) return;
        const Vector3 from = ball->transform()->position();
        const Vector3 to = cs->CurrentHoleScript()->GetHolePosition() + Vector3{1.5f, 0.0f, 0.0f};
        engine::GameObject* aim = ball->allAimArrows.front()->parent();
        aim->transform()->SetRotation(engine::Quaternion::LookRotation(Vector3{to.x - from.x, 0.0f, to.z - from.z}.normalized()));
        putt->powerSlider->SetValue(2.5f);
        putt->Shoot();
    }
};

void BM_GolfFrameBallRolling(benchmark::State& state) {
    GolfFrameHarness h;
    if (!h.built) {
        state.SkipWithError("the golf scene could not be built from content/");
        return;
    }
    std::vector<double> rollingMs;
    for (auto _ : state) {
        h.KeepRolling();
        const double start = ThreadCpuSeconds();
        h.engine->Tick(kFrame);
        const double spent = ThreadCpuSeconds() - start;
        if (h.ball->golfStatusFlag == Status::MID_SHOT && h.ball->rb->velocity().sqrMagnitude() > 0.01f)
            rollingMs.push_back(spent * 1e3);
    }
    if (rollingMs.empty()) return;
    std::sort(rollingMs.begin(), rollingMs.end());
    const double median = rollingMs[rollingMs.size() / 2];
    state.counters["median_ms"] = median;
    state.counters["frame_share"] = median / kFrameBudgetMs;
    state.counters["rolling_frames"] = static_cast<double>(rollingMs.size());
    std::printf("golf scene frame, ball rolling: median %.4f ms CPU, %.4f of a %.1f ms frame\n", median,
                median / kFrameBudgetMs, kFrameBudgetMs);
}

}  // namespace

BENCHMARK(BM_GolfFrameBallRolling)->Iterations(3000);
