#pragma once
// The golf scene as the game builds it for a golf-only course run (the first course merged from
// content/ with its obstacles, the golf-scene manager, the runner, the putt controller, the ball,
// the golf interface and the save rows), kept rolling for the frame benchmarks.
#include <unistd.h>

#include <algorithm>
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
#include "game/progression/AdManager.h"
#include "game/scenes/GolfScene.h"

namespace bench_support {

constexpr float kFrame = 1.0f / 60.0f;
constexpr double kFrameBudgetMs = 1000.0 / 60.0;
inline const std::filesystem::path kContent = FAIRLUNE_CONTENT_DIR;

using Status = game::BallScript::GolfBallStatus;

struct GolfSceneHarness {
    std::filesystem::path data;
    std::unique_ptr<engine::Engine> engine;
    game::GameManager* gm = nullptr;
    game::CourseScript* cs = nullptr;
    game::BallScript* ball = nullptr;
    game::PuttingScript* putt = nullptr;

    /// The engine only; a renderer backend can be set before Build.
    GolfSceneHarness() {
        engine::Debug::SetEcho(false);
        engine::Application::SetContentPath(kContent.lexically_normal().string());
        data = std::filesystem::temp_directory_path() / ("fairlune-golf-bench-" + std::to_string(::getpid()));
        std::filesystem::create_directories(data);
        engine::Application::SetPersistentDataPath(data.string());
        engine = std::make_unique<engine::Engine>();
    }
    ~GolfSceneHarness() {
        engine.reset();
        engine::DataStore::Shared().Clear();
        std::error_code ec;
        std::filesystem::remove_all(data, ec);
        engine::Debug::SetEcho(true);
    }

    /// Loads the scene and arms the first putt; false when content/ does not make a golf scene.
    bool Build() {
        game::CourseTEMPData run;
        run.sessionType = game::TypeOfPlay::JUST_GOLF;
        game::SaveLoad<game::CourseTEMPData>::Save(run, game::SaveLoadFolderNames::TEMP_DATA_FOLDER,
                                                    game::SaveLoadFileNames::COURSE_SAVE_TEMP);
        engine->scenes().Register(game::GOLF_SCENE, game::BuildGolfPrototypeScene);
        engine->scenes().LoadSceneNow(game::GOLF_SCENE);
        engine->Tick(kFrame);
        // The first start asks the player's age over the course; answered, as a player would.
        if (auto* ads = engine::Object::FindObjectOfType<game::AdManager>()) {
            ads->InitialSetUserAge(true);
            if (ads->ageComplianceCanvas) ads->ageComplianceCanvas->SetActive(false);
        }
        gm = engine::Object::FindObjectOfType<game::GameManager>();
        if (!gm || !gm->coursePrefab || !gm->bs || !gm->ps) return false;
        cs = gm->coursePrefab.get();
        ball = gm->bs.get();
        putt = gm->ps.get();
        return StartHole();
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
        const engine::Vector3 from = ball->transform()->position();
        const engine::Vector3 to = cs->CurrentHoleScript()->GetHolePosition() + engine::Vector3{1.5f, 0.0f, 0.0f};
        engine::GameObject* aim = ball->allAimArrows.front()->parent();
        aim->transform()->SetRotation(
            engine::Quaternion::LookRotation(engine::Vector3{to.x - from.x, 0.0f, to.z - from.z}.normalized()));
        putt->powerSlider->SetValue(2.5f);
        putt->Shoot();
    }

    bool rolling() const { return ball->golfStatusFlag == Status::MID_SHOT && ball->rb->velocity().sqrMagnitude() > 0.01f; }
};

/// The value below which `share` of the sorted samples lie.
inline double Quantile(std::vector<double> v, double share) {
    if (v.empty()) return 0.0;
    std::sort(v.begin(), v.end());
    size_t i = std::min(v.size() - 1, static_cast<size_t>(share * static_cast<double>(v.size())));
    return v[i];
}

}  // namespace bench_support
