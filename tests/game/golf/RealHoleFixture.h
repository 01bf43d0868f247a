#pragma once
// One hole of a course from content/, built and merged as the game builds it, with the ball on its
// spawn point and a putt controller whose aim the test turns. Power p launches the ball at about
// 2p m/s (force scale 200 over one 0.02 s step), so the putts here reach any cup of content.
#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>
#include "engine/assets/DataLoader.h"
#include "engine/physics/Physics.h"
#include "game/courses/CourseModelBuilder.h"
#include "game/courses/HoleReferenceHolderScript.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "game/golf/AimArrow.h"
#include "game/golf/PuttingScript.h"
#include "tests/game/golf/GolfHoleFixture.h"
#include "tests/support/GameTest.h"

namespace golf_test {

inline const std::filesystem::path kContentDir = std::filesystem::path(__FILE__).parent_path() / "../../../content";

class RealHole : public testing_support::EngineTest {
protected:
    static constexpr float FORCE_MOD = 200.0f;
    static constexpr float MAX_POWER = 8.0f;

    game::BallScript* ball = nullptr;
    TestCourse* course = nullptr;
    game::HoleScript* hole = nullptr;
    game::PuttingScript* putt = nullptr;
    engine::Slider* slider = nullptr;
    GameObject* aim = nullptr;
    GameObject* container = nullptr;
    /// The hole's track pieces' centres from tee to cup, then the cup.
    std::vector<Vector3> path;

    void SetUp() override {
        EngineTest::SetUp();
        oldContent_ = engine::Application::contentPath();
        engine::Application::SetContentPath(kContentDir.lexically_normal().string());
        testing_support::ClearDesignerData();
        testing_support::MakeObjectWith<game::EventManager>("EventManager");
    }

    void TearDown() override {
        engine::Time::SetTimeScale(1.0f);
        engine::Time::SetFixedDeltaTime(0.02f);
        EngineTest::TearDown();
        testing_support::ClearDesignerData();
        engine::Application::SetContentPath(oldContent_);
    }

    /// Builds hole `number` (1 to 18) of the course at drop location `location` (4 to 6) alone,
    /// puts the ball on its spawn and starts the hole. `existing` is the power slider of an
    /// interface the test built; a bare one is made otherwise.
    void PlayHole(int location, int number, engine::Slider* existing = nullptr) {
        ASSERT_TRUE(game::CourseModelBuilder::LoadCourseContent());
        const game::CourseModelData* full = game::CourseModelBuilder::FindModel(location);
        ASSERT_NE(full, nullptr);
        game::CourseModelData one = *full;
        one.holes = {full->holes.at(static_cast<size_t>(number - 1))};
        GameObject* model = game::CourseModelBuilder::Build(one);
        Step();  // the cup sinks into the floor
        hole = model->GetComponent<game::HoleReferenceHolderScript>()->holes.at(0).get();
        ASSERT_NE(hole, nullptr);
        ASSERT_TRUE(hole->ballSpawn);
        container = hole->gameObject()->parent()->parent();
        for (const auto& g : one.holes[0]->groups)
            for (const auto& p : g.pieces)
                if (path.empty() || (path.back() - p.position).magnitude() > 0.01f) path.push_back(p.position);
        path.push_back(hole->GetHolePosition());

        course = testing_support::MakeObjectWith<TestCourse>("Course");
        course->hole = hole;
        course->par = full->course->CourseDifficultyInfo.at(0).CourseHoles.at(static_cast<size_t>(number - 1)).holePar;
        course->bounds = hole->GetFloorAverageMaxBounds();

        GameObject* go = GameObject::Create("Ball");
        go->SetTag("Ball");
        go->SetLayer(game::CourseLayers::BALL);
        go->transform()->SetPosition(hole->ballSpawn->position());
        go->AddComponent<engine::SphereCollider>()->SetRadius(game::BallScript::BALL_RADIUS);
        go->AddComponent<engine::Rigidbody>()->SetCollisionDetectionMode(engine::CollisionDetectionMode::Continuous);
        ball = go->AddComponent<game::BallScript>();
        ball->course = course;
        ball->ballTrail = GameObject::Create("Trail", go);
        ball->combatEnabled = false;  // each rest re-arms the putt at once

        aim = GameObject::Create("Aim");
        for (int i = 0; i < 20; ++i) {
            GameObject* a = GameObject::Create("Arrow " + std::to_string(i), aim);
            a->AddComponent<game::AimArrow>();
            ball->allAimArrows.emplace_back(a);
        }
        if (existing) {
            slider = existing;
        } else {
            GameObject* bare = GameObject::CreateWith<engine::RectTransform>("Power Panel");
            slider = GameObject::CreateWith<engine::RectTransform>("Power", bare)->AddComponent<engine::Slider>();
        }
        GameObject* panel = slider->gameObject()->parent();
        slider->SetMinValue(0.0f);
        slider->SetMaxValue(MAX_POWER);
        putt = testing_support::MakeObjectWith<game::PuttingScript>("Putt");
        putt->bs = ball;
        putt->cs = course;
        putt->powerSlider = slider;
        putt->powerSliderPanel = panel;
        putt->forceMod = FORCE_MOD;
        StepFrames(30);  // the ball drops onto the tee and settles
        ball->SetStartingPosition();
        ball->golfStatusFlag = game::BallScript::GolfBallStatus::PRE_SHOT;
        game::EventManager::TriggerEvent(game::AllGameEvents::GOLF_SET_PLAYER_POS);
    }

    Vector3 BallAt() const { return ball->transform()->position(); }

    /// Turns the aim flat toward `target` and putts at `power`.
    void PuttToward(Vector3 target, float power) {
        const Vector3 from = BallAt();
        const Vector3 flat{target.x - from.x, 0.0f, target.z - from.z};
        aim->transform()->SetPosition(from);
        aim->transform()->SetRotation(engine::Quaternion::LookRotation(flat.normalized(), Vector3::up()));
        slider->SetValue(power);
        putt->Shoot();
    }

    /// Whether a ball could roll straight from `a` to `b`: floor under every half metre and no
    /// wall in the way just above it.
    static bool ClearRoll(Vector3 a, Vector3 b) {
        constexpr auto solid = engine::QueryTriggerInteraction::Ignore;
        constexpr int notBall = engine::Physics::DefaultRaycastLayers & ~(1 << game::CourseLayers::BALL);
        const float length = Vector3{b.x - a.x, 0, b.z - a.z}.magnitude();
        const int samples = std::max(1, static_cast<int>(length / 0.5f));
        Vector3 previous{};
        for (int s = 0; s <= samples; ++s) {
            Vector3 p = a + (b - a) * (static_cast<float>(s) / static_cast<float>(samples));
            engine::RaycastHit down;
            if (!engine::Physics::Raycast({p.x, p.y + 3.0f, p.z}, {0, -1, 0}, down, 6.0f, notBall, solid))
                return false;
            if (down.collider->gameObject()->tag() != "Track") return false;
            const Vector3 rolling = down.point + Vector3{0, 0.15f, 0};
            if (s > 0) {
                const Vector3 d = rolling - previous;
                if (engine::Physics::Raycast(previous, d.normalized(), d.magnitude(), notBall, solid))
                    return false;
            }
            previous = rolling;
        }
        return true;
    }

    /// Frames until `done` holds or `seconds` of unscaled time pass; the unscaled time taken.
    template <class F> float RunUntil(F done, float seconds) {
        float t = 0.0f;
        while (t < seconds && !done()) {
            Step();
            t += 1.0f / 60.0f;
        }
        return t;
    }

    EventLog* Listen(const char* name) {
        auto* log = testing_support::MakeObjectWith<EventLog>(std::string("Log ") + name);
        log->Listen(name);
        return log;
    }

private:
    std::string oldContent_;
};

}  // namespace golf_test
