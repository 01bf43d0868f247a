#pragma once
// A course run on the real first course: its model built from content under the "Course" object,
// the runner wired as the golf-scene manager wires it, a real ball, the golf interface pieces, a
// battle manager, the scorecard and a main camera. A test sets the run's records and the ball's
// phase, then calls Begin(), whose first frame runs the runner's creation.
#include <string>
#include <vector>

#include "engine/assets/DataStore.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/battle/BattleManager.h"
#include "game/courses/CourseModelBuilder.h"
#include "game/courses/CourseScript.h"
#include "game/courses/HoleReferenceHolderScript.h"
#include "game/golf/ScorecardUIScript.h"
#include "game/settings/SettingsManager.h"
#include "tests/game/golf/GolfHoleFixture.h"
#include "tests/game/golf/RealHoleFixture.h"
#include "tests/support/GameTest.h"

namespace course_test {

using engine::GameObject;
using engine::Vector3;
using golf_test::EventLog;
using Status = game::BallScript::GolfBallStatus;

class CourseRun : public testing_support::EngineTest {
protected:
    static constexpr int FIRST_COURSE = 4;

    game::CourseScript* cs = nullptr;
    game::BallScript* ball = nullptr;
    game::BattleManager* bm = nullptr;
    game::Courses* data = nullptr;
    game::ScorecardUIScript* card = nullptr;
    GameObject* courseObj = nullptr;
    GameObject* model = nullptr;
    GameObject* golfUi = nullptr;
    GameObject* winnerGroup = nullptr;
    engine::Camera* camera = nullptr;
    engine::Image* fade = nullptr;

    void SetUp() override {
        EngineTest::SetUp();
        oldContent_ = engine::Application::contentPath();
        engine::Application::SetContentPath(golf_test::kContentDir.lexically_normal().string());
        testing_support::ClearDesignerData();
        testing_support::MakeObjectWith<game::EventManager>("EventManager");
        ASSERT_TRUE(game::CourseModelBuilder::LoadCourseContent());
        const game::CourseModelData* full = game::CourseModelBuilder::FindModel(CourseLocation());
        ASSERT_NE(full, nullptr);
        data = full->course.get();

        BeforeCourse();
        courseObj = GameObject::Create("Course");
        cs = courseObj->AddComponent<game::CourseScript>();
        if (BuildsCourseItself()) {
            model = game::CourseModelBuilder::Build(*full, courseObj);
            cs->frontNine = model->GetChild(0);
            cs->backNine = model->GetChild(1);
            cs->courseScriptable = data;
            cs->holes = model->GetComponent<game::HoleReferenceHolderScript>()->holes;
            ASSERT_EQ(cs->holes.size(), 18u);
        }

        GameObject* camObj = GameObject::Create("Main Camera");
        camObj->SetTag("MainCamera");
        camera = camObj->AddComponent<engine::Camera>();

        GameObject* go = GameObject::Create("Ball");
        go->SetTag("Ball");
        go->SetLayer(game::CourseLayers::BALL);
        go->AddComponent<engine::SphereCollider>()->SetRadius(game::BallScript::BALL_RADIUS);
        go->AddComponent<engine::Rigidbody>()->SetCollisionDetectionMode(engine::CollisionDetectionMode::Continuous);
        ball = go->AddComponent<game::BallScript>();
        ball->course = cs;
        ball->ballTrail = GameObject::Create("Trail", go);
        cs->bs = ball;

        bm = testing_support::MakeObjectWith<game::BattleManager>("Battle Manager");
        cs->bm = bm;
        BuildInterface();
    }

    /// Scene objects the course's components look up when they wake.
    virtual void BeforeCourse() {}
    /// The course location built; the first course unless a fixture says otherwise.
    virtual int CourseLocation() const { return FIRST_COURSE; }

    /// False where the golf-scene manager builds the course.
    virtual bool BuildsCourseItself() const { return true; }

    void TearDown() override {
        engine::Time::SetTimeScale(1.0f);
        engine::Time::SetFixedDeltaTime(0.02f);
        EngineTest::TearDown();
        testing_support::ClearDesignerData();
        engine::Application::SetContentPath(oldContent_);
    }

    static GameObject* Ui(const std::string& name, GameObject* parent) {
        return GameObject::CreateWith<engine::RectTransform>(name, parent);
    }

    void BuildInterface() {
        golfUi = Ui("Golf UI", nullptr);
        golfUi->SetActive(false);
        cs->continueUI = Ui("Continue", golfUi);
        cs->holeUI = Ui("Hole Text", golfUi)->AddComponent<engine::Text>();
        cs->parUI = Ui("Par Text", golfUi)->AddComponent<engine::Text>();
        cs->lookAtHoleButton = Ui("Look At Hole", golfUi);
        cs->blockClickPanel = Ui("Block Click", nullptr);
        winnerGroup = Ui("Winner Group", nullptr);
        winnerGroup->SetActive(false);
        cs->winnerPanel = Ui("Winner", winnerGroup);
        cs->winnerPanel->SetActive(false);
        GameObject* cardObj = Ui("Scorecard", nullptr);
        card = cardObj->AddComponent<game::ScorecardUIScript>();
        for (int i = 0; i < 18; ++i) {
            card->HoleParsText.emplace_back(Ui("Par " + std::to_string(i), cardObj)->AddComponent<engine::Text>());
            card->HoleScoreText.emplace_back(Ui("Score " + std::to_string(i), cardObj)->AddComponent<engine::Text>());
        }
        cardObj->SetActive(false);
        cs->scoreCardUI = card;
        fade = Ui("Fade", nullptr)->AddComponent<engine::Image>();
        fade->SetColor(engine::Color::clear());
        cs->fadePanel = fade;
        cs->skipButton = Ui("Skip", nullptr);
        cs->skipButton->SetActive(false);
        cs->finalShotWarningText = Ui("Final Shot Warning", nullptr);
        cs->finalShotWarningText->SetActive(false);
        cs->finalShotConfirmationText = Ui("Final Shot Confirmation", nullptr);
        cs->finalShotConfirmationText->SetActive(false);
        cs->blockEveryInput = Ui("Block Every Input", nullptr);
        cs->blockEveryInput->SetActive(false);
        cs->MulliganButton = Ui("Mulligan", nullptr);
        cs->MulliganButton->SetActive(false);
        cs->inHolePS = Effect("Cup Effect", 2.0f);
        cs->inHoleUnderPS = Effect("Under Par Effect", 3.0f);
        cs->inHoleOverPS = Effect("Over Par Effect", 3.0f);
        cs->inHoleHoleInOnePS = Effect("Hole In One Effect", 4.0f);
    }

    static engine::ParticleSystem* Effect(const std::string& name, float duration) {
        GameObject* go = GameObject::Create(name);
        auto* ps = go->AddComponent<engine::ParticleSystem>();
        ps->playOnAwake = false;
        ps->loop = false;
        ps->duration = duration;
        return ps;
    }

    /// The hole-preview setting, as the settings manager holds it.
    void PreviewSetting(bool on) {
        auto* settings = testing_support::MakeObjectWith<game::SettingsManager>("Settings");
        settings->isGolfScene = true;
        settings->hidePreview = on;
    }

    /// A run record of 18 unplayed holes with `scores` on the leading ones (flag 2 where played).
    static game::CourseTEMPData Record(const std::vector<int>& scores = {}) {
        game::CourseTEMPData r;
        r.courseTempHoleData.assign(18, game::CourseTEMPSave{});
        for (size_t i = 0; i < scores.size(); ++i) r.courseTempHoleData[i] = {scores[i], 2};
        return r;
    }

    /// Runs the creation step (the runner's first frame) with the ball in `phase`.
    void Begin(Status phase = Status::HOLE_PREVIEW) {
        ball->golfStatusFlag = phase;
        Step();
    }

    int Par(int hole) const { return data->CourseDifficultyInfo[0].CourseHoles.at(static_cast<size_t>(hole)).holePar; }
    game::HoleScript* HoleAt(int i) const { return cs->holes.at(static_cast<size_t>(i)).get(); }

    /// The battle half takes over and gives the golf half back.
    void AroundBattle() {
        golfUi->SetActive(false);
        courseObj->SetActive(false);
        Step();
        courseObj->SetActive(true);
        Step();
    }

    /// Scores the current hole with `strokes` as the putt and the ball would leave it (combat off,
    /// so the review shows at once) and sets up the next one.
    void PlayHole(int strokes, bool next = true) {
        ball->combatEnabled = false;
        ball->shotCount = strokes;
        cs->SetHoleText();
        cs->UpdateComplete();
        if (next) cs->SetNextHole();
    }

    EventLog* Listen(const char* name) {
        auto* log = testing_support::MakeObjectWith<EventLog>(std::string("Log ") + name);
        log->Listen(name);
        return log;
    }

    template <class F> bool RunUntil(F done, float seconds) {
        for (float t = 0.0f; t < seconds; t += 1.0f / 60.0f) {
            if (done()) return true;
            Step();
        }
        return done();
    }

private:
    std::string oldContent_;
};

}  // namespace course_test
