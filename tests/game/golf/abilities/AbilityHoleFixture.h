/*
 * Builds a playable one-hole scene in code for the ability tests and gives them short verbs to
 * drive it. SetUp loads the content and the hole, Make puts ball, putter and ability objects on
 * it, and Begin or a plain Step runs the first frame. Tests then go through Use, Shoot and
 * UntilRest and read the public fields of the objects. An Equip describes one ability, and its
 * place in the loadout is the index shared by the assets, the ball's flag lists and the calls to
 * Use. The raw pointers stay good until LeaveScene, after which Make has to run again.
 */
#pragma once
// Hole 1 of the first course built from content, with the ball, the putt controller and its ball
// abilities, the ability bar and the scene objects the abilities drive. The course-run runner is
// a small stand-in that keeps the counters and flags the abilities read and set.
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/DataLoader.h"
#include "engine/core/Time.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Material.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "game/core/AllGameEvents.h"
#include "game/core/EventManager.h"
#include "game/courses/CourseModelBuilder.h"
#include "game/courses/HoleReferenceHolderScript.h"
#include "game/golf/AimArrow.h"
#include "game/golf/BallScript.h"
#include "game/golf/CourseLayers.h"
#include "game/golf/GolfCourseView.h"
#include "game/golf/HoleScript.h"
#include "game/golf/PuttingScript.h"
#include "game/golf/abilities/BallAbilityCourseView.h"
#include "game/golf/abilities/BallAbilityManager.h"
#include "game/golf/abilities/PuttingAbilities.h"
#include "tests/support/EngineTest.h"
#include "tests/support/GameTest.h"

namespace ability_test {

using engine::GameObject;
using engine::Vector3;
using Ability = game::BallAbility::Abilities;
using Disable = game::BallAbility::DisableEvent;
using Slot = game::BallAlterationSlots;
using Status = game::BallScript::GolfBallStatus;

// One object serves both course interfaces, so what an ability sets through one is what the putt
// code reads through the other. The overrides with fixed answers keep previews, camera moves and
// shot confirmation out of the way, and the public fields are there for a test to set or read.
class AbilityCourse : public game::GolfCourseView, public game::BallAbilityCourseView {
public:
    game::HoleScript* hole = nullptr;
    int currentHole = 0;
    bool timeCrunch = false;
    int frozen = 0;
    int debugStart = -1;
    std::vector<std::pair<game::MiscAlterationTypes, float>> bonuses;
    // One entry for each of three ability indexes, all 0 at the start. Access goes through at(),
    // so an index outside 0 to 2 throws and fails the test at once.
    std::vector<int> holeActivated = std::vector<int>(3, 0);

    bool IsJustGolf() const override { return false; }
    int CurrentHole() const override { return currentHole; }
    bool TimeCrunchActive() const override { return timeCrunch; }
    int CurrentHolePar() const override { return 3; }
    game::HoleScript* CurrentHoleScript() const override { return hole; }
    void ShowFinalShotConfirmation() override {}
    bool PreviewingHole() const override { return false; }
    bool ObstacleMoveCamera() const override { return false; }
    void SetHasTakenShot() override {}
    bool LerpingCamera() const override { return false; }
    void StopLookAtHole() override {}
    void ActivateLookAtHole() override {}
    int HoleActivated(int i) const override { return holeActivated.at(static_cast<size_t>(i)); }
    void SetHoleActivated(int i, int holes) override { holeActivated.at(static_cast<size_t>(i)) = holes; }
    engine::Bounds GetCurrentHoleBounds() const override { return {}; }

    void SetTimeCrunchActive(bool active) override { timeCrunch = active; }
    // Keeps each call as its own pair in call order, with no summing, so a test can tell one bonus
    // of 2 from two of 1.
    void IncreaseMiscBonus(game::MiscAlterationTypes type, float amount) override { bonuses.emplace_back(type, amount); }
    int GetNumberOfFrozenObstacles() const override { return frozen; }
    int DebugStartHole() const override { return debugStart; }
};

/// Keeps every payload of one event name.
class Heard : public engine::Component {
public:
    std::vector<std::string> payloads;
    // An event without a payload is stored as an empty string, so count() still goes up for it.
    void OnEvent(const game::EventPayload& p) { payloads.push_back(p.value_or("")); }
    int count() const { return static_cast<int>(payloads.size()); }
};

/// One equipped ability: its asset and its resolved loadout.
struct Equip {
    Ability type = Ability::JUMP_PUTT;
    Disable disable = Disable::AFTER_STOP;
    bool useShots = true;
    int unlockIndex = 1;
    int shotCooldown = 1;
    bool ready = true;
    bool giveImmediate = false;
    /// Upgrade option k -> its value (p_k).
    std::vector<std::pair<int, float>> upgrades;
    game::BallAlterationSerializedData battle;
    game::BallAlterationSerializedData misc1;

    // Starts a chain such as Of(...).Up(0, 2.0f).Up(2, 0.0f). Of returns by value and the setters
    // return a reference to that same temporary, so store the result in an Equip by copy; a
    // reference to it would dangle after the statement.
    static Equip Of(Ability t, Disable d = Disable::AFTER_STOP) {
        Equip e;
        e.type = t;
        e.disable = d;
        return e;
    }
    // The order of calls matters: the first upgrade lands in ABILITY_UPGRADE_1 and the second in
    // the slot after it. Make accepts two at most.
    Equip& Up(int option, float value) {
        upgrades.emplace_back(option, value);
        return *this;
    }
    // Switches the recharge from shots to holes, and unlockIndex then carries the number of holes.
    Equip& ByHoles(int holes) {
        useShots = false;
        unlockIndex = holes;
        return *this;
    }
    Equip& Cooldown(int shots) {
        shotCooldown = shots;
        return *this;
    }
    Equip& NotReady() {
        ready = false;
        return *this;
    }
};

class AbilityHole : public testing_support::EngineTest {
protected:
    static constexpr float MAX_POWER = 8.0f;
    // Enough for a tee-off height of 4, as 2 x height + 1 markers are shown: height 2 shows 5,
    // height 4 would show 9.
    static constexpr int MARKERS = 9;

    AbilityCourse* course = nullptr;
    game::HoleScript* hole = nullptr;
    game::BallScript* ball = nullptr;
    game::PuttingScript* putt = nullptr;
    game::PuttingAbilities* abilities = nullptr;
    game::BallAbilityManager* bar = nullptr;
    engine::Slider* slider = nullptr;
    GameObject* aim = nullptr;
    std::vector<std::shared_ptr<game::BallAbility>> assets;
    std::string oldContent_;

    // The old content path is read before it is replaced, so TearDown can put it back. The event
    // manager exists before the hole is built and before a test can listen or trigger.
    void SetUp() override {
        EngineTest::SetUp();
        oldContent_ = engine::Application::contentPath();
        // Climbs four folders from this source file to the project root and then enters content.
        // lexically_normal folds the ".." parts as plain text, so
        // tests/game/golf/abilities/../../../../content becomes content.
        const auto content = std::filesystem::path(__FILE__).parent_path() / "../../../../content";
        engine::Application::SetContentPath(content.lexically_normal().string());
        testing_support::ClearDesignerData();
        testing_support::MakeObjectWith<game::EventManager>("EventManager");
        // A failed ASSERT ends SetUp here, and googletest then skips the test body but still calls
        // TearDown.
        ASSERT_TRUE(game::CourseModelBuilder::LoadCourseContent());
        GameObject* model = game::CourseModelBuilder::Build(*game::CourseModelBuilder::FindModel(4));
        hole = model->GetComponent<game::HoleReferenceHolderScript>()->holes[0].get();
        course = testing_support::MakeObjectWith<AbilityCourse>("Course");
        course->hole = hole;
        Step();
    }

    // The time scale, the fixed step and the ignored layer pairs are static engine settings that
    // outlive the scene. A ghost putt leaves pairs 8-9 and 8-15 ignored when a test ends in the
    // middle of it, and the next test would inherit that.
    void TearDown() override {
        engine::Time::SetTimeScale(1.0f);
        engine::Time::SetFixedDeltaTime(0.02f);
        engine::Physics::IgnoreLayerCollision(8, 9, false);
        engine::Physics::IgnoreLayerCollision(8, 15, false);
        EngineTest::TearDown();
        testing_support::ClearDesignerData();
        engine::Application::SetContentPath(oldContent_);
    }

    Vector3 Tee() const { return hole->ballSpawn->position(); }
    // The height difference is dropped before normalizing, so the direction is level even when the
    // cup lies lower. An offset of (3, -1, 4) gives (0.6, 0, 0.8).
    Vector3 TowardCup() const {
        const Vector3 d = hole->GetHolePosition() - Tee();
        return Vector3{d.x, 0.0f, d.z}.normalized();
    }
    // Signed distance from the tee along the level line to the cup, negative behind the tee.
    // Height and sideways drift do not count: with the direction (0.6, 0, 0.8), a point at tee +
    // (3, -1, 4) gives 1.8 + 3.2 = 5.
    float Along(Vector3 p) const { return Vector3::Dot(p - Tee(), TowardCup()); }

    /// The hole's scene as the golf scene makes it, with `loadout` equipped, before its first frame.
    void Make(const std::vector<Equip>& loadout, Status status = Status::PRE_SHOT) {
        // A test may call Make again after LeaveScene, and assets[i] must then match entry i of
        // the new loadout.
        assets.clear();
        GameObject* go = GameObject::Create("Ball");
        go->SetTag("Ball");
        go->SetLayer(game::CourseLayers::BALL);
        go->transform()->SetPosition(Tee());
        go->AddComponent<engine::SphereCollider>()->SetRadius(0.17f);
        go->AddComponent<engine::Rigidbody>()->SetCollisionDetectionMode(engine::CollisionDetectionMode::Continuous);
        ball = go->AddComponent<game::BallScript>();
        ball->course = course;
        ball->pos = Tee();
        // Set before any frame runs, so start-up code sees the status a reloaded scene would have,
        // for example MID_SHOT.
        ball->golfStatusFlag = status;
        for (size_t i = 0; i < loadout.size(); ++i) {
            const Equip& e = loadout[i];
            auto a = std::make_shared<game::BallAbility>();
            a->abilityType = e.type;
            a->abilityName = "Ability " + std::to_string(i);
            a->disableEvent = e.disable;
            a->useShots = e.useShots;
            a->unlockIndex = e.unlockIndex;
            a->giveImmediate = e.giveImmediate;
            assets.push_back(a);
            auto& slots = ball->ballAbilityData.BallAbilities[i];
            slots.ballAbilityCooldown = e.shotCooldown;
            // The main slot stores the index i, which is also the asset's position in the list
            // handed to the ball below.
            slots.BallAlterations[static_cast<size_t>(Slot::MAIN_BALL_ABILITY)] = {static_cast<int>(i), {}};
            slots.BallAlterations[static_cast<size_t>(Slot::BATTLE)] = e.battle;
            slots.BallAlterations[static_cast<size_t>(Slot::MISC_1)] = e.misc1;
            // A third upgrade would be written past the second upgrade slot into another
            // alteration. ASSERT macros return from the function, which is why Make has to be
            // void.
            ASSERT_LE(e.upgrades.size(), 2u) << "a loadout has two upgrade slots";
            for (size_t u = 0; u < e.upgrades.size(); ++u)
                slots.BallAlterations[static_cast<size_t>(Slot::ABILITY_UPGRADE_1) + u] = {e.upgrades[u].first, {e.upgrades[u].second}};
            // These three lists run parallel to the loadout and need one entry per ability, since
            // they are read by ability index.
            ball->ballAbilityReady.push_back(e.ready);
            ball->ballAbilityActive.push_back(false);
            ball->abilityActiveHole.push_back(false);
        }
        // The references are set up last, when both the asset list and the loadout slots are
        // filled.
        ball->BallAbilities = assets;
        ball->SetBallAbilityReferences();

        aim = GameObject::Create("Aim");
        aim->transform()->SetPosition(Tee());
        // The target is one metre away at the same height, so the aim object faces the cup without
        // tilting.
        aim->transform()->LookAt(Tee() + TowardCup());
        for (int i = 0; i < 4; ++i) {
            GameObject* a = GameObject::Create("Arrow " + std::to_string(i), aim);
            a->AddComponent<game::AimArrow>();
            ball->allAimArrows.emplace_back(a);
        }
        // The slider hangs under this panel, and LeaveScene removes both by destroying the
        // slider's parent.
        GameObject* panel = GameObject::CreateWith<engine::RectTransform>("Power Panel");
        slider = GameObject::CreateWith<engine::RectTransform>("Power", panel)->AddComponent<engine::Slider>();
        slider->SetMinValue(0.0f);
        slider->SetMaxValue(MAX_POWER);

        GameObject* puttObj = GameObject::Create("Putt");
        putt = puttObj->AddComponent<game::PuttingScript>();
        putt->bs = ball;
        putt->cs = course;
        putt->powerSlider = slider;
        putt->powerSliderPanel = panel;
        putt->forceMod = 100.0f;
        putt->aimVisualMat = std::make_shared<engine::Material>(engine::Shader::Find("Fairlune/Lit"));
        // Shares the putter's object, so destroying that object takes both components away.
        abilities = puttObj->AddComponent<game::PuttingAbilities>();
        abilities->putt = putt;
        // Both helpers write into abilities, so they have to run after it has been created.
        MakeBar();
        MakeSceneObjects();
    }

    // Makes three entries whatever the size of the loadout. Entries and bar start inactive, so
    // whatever a test later finds visible was switched on by the code under test.
    void MakeBar() {
        GameObject* barObj = GameObject::CreateWith<engine::RectTransform>("Ability Bar");
        bar = barObj->AddComponent<game::BallAbilityManager>();
        for (int i = 0; i < 3; ++i) {
            GameObject* entry = GameObject::CreateWith<engine::RectTransform>("Entry " + std::to_string(i), barObj);
            auto* holder = entry->AddComponent<game::BallAbilityUIHolder>();
            holder->BallAbilityReferenceImage = GameObject::CreateWith<engine::RectTransform>("Icon", entry)->AddComponent<engine::Image>();
            holder->VisualDisableAbilityUI = GameObject::CreateWith<engine::RectTransform>("Overlay", entry);
            holder->BallAbilityButtonUI = entry->AddComponent<engine::Button>();
            entry->SetActive(false);
            bar->BallAbilityUI.emplace_back(holder);
            bar->BallAbilityStates.emplace_back(GameObject::CreateWith<engine::RectTransform>("Lamp", barObj)->AddComponent<engine::Image>());
        }
        bar->BallAbilityName = GameObject::CreateWith<engine::RectTransform>("Name", barObj)->AddComponent<engine::Text>();
        bar->BallAbilityShotCount = GameObject::CreateWith<engine::RectTransform>("Count", barObj)->AddComponent<engine::Text>();
        bar->LookedAtBallAbility = GameObject::CreateWith<engine::RectTransform>("Marker", barObj)->GetComponent<engine::RectTransform>();
        barObj->SetActive(false);
        abilities->abilityBar = bar;
    }

    void MakeSceneObjects() {
        abilities->ConfirmationBallAbilityWindow = GameObject::CreateWith<engine::RectTransform>("Confirm");
        abilities->genericButtonPress = GameObject::CreateWith<engine::RectTransform>("Tap")->AddComponent<engine::Button>();
        abilities->genericPressPrompt = GameObject::CreateWith<engine::RectTransform>("Prompt")->AddComponent<engine::Text>();
        abilities->timeRemainingForAbility = GameObject::CreateWith<engine::RectTransform>("Countdown")->AddComponent<engine::Text>();
        // There is no field for the picker itself; tests reach it as the parent of jumpPuttAngle.
        GameObject* picker = GameObject::CreateWith<engine::RectTransform>("Angle Picker");
        abilities->jumpPuttAngle = GameObject::CreateWith<engine::RectTransform>("Angle", picker)->AddComponent<engine::Text>();
        abilities->JumpPuttPlusToggleCamera = GameObject::CreateWith<engine::RectTransform>("Jump Camera");
        for (int i = 0; i < MARKERS; ++i) abilities->TeeOffMarkerObjects.emplace_back(GameObject::Create("Marker " + std::to_string(i)));
    }

    /// The first frame, then the runner starts the hole.
    void Begin() {
        Step();
        // Overwrites the status given to Make, so a test of a scene reloaded in mid-shot or during
        // the preview calls Step in place of Begin.
        ball->golfStatusFlag = Status::PRE_SHOT;
        game::EventManager::TriggerEvent(game::AllGameEvents::GOLF_SET_PLAYER_POS);
    }

    /// Selects and confirms equipped ability i.
    void Use(int i) {
        abilities->ActivateAbility(i);
        abilities->UseBallAbilityButton();
    }

    // putt->Shoot takes no argument, so the power has to be on the slider first. Values run from 0
    // to MAX_POWER.
    void Shoot(float power) {
        slider->SetValue(power);
        putt->Shoot();
    }

    /// Frames until the ball rests (or `seconds` pass); false when it never did.
    bool UntilRest(float seconds = 12.0f) {
        // Each pass is one frame of 1/60 s, so 12 seconds is about 720 frames. The status is
        // checked before stepping: a ball that is not in MID_SHOT returns true at once, so call
        // this after Shoot.
        for (float t = 0.0f; t < seconds; t += 1.0f / 60.0f) {
            if (ball->golfStatusFlag != Status::MID_SHOT) return true;
            Step();
        }
        return false;
    }

    // Hears only what is triggered after this call, so call it before the action under test. The
    // returned pointer belongs to an object in the scene.
    Heard* Listen(const char* name) {
        auto* h = testing_support::MakeObjectWith<Heard>(std::string("Heard ") + name);
        game::EventManager::StartListening(name, game::EventHandler::Of(h, &Heard::OnEvent));
        return h;
    }

    /// A wall of `layer` across the track, `at` metres from the tee toward the cup.
    GameObject* WallAcross(float at, int layer) {
        GameObject* w = GameObject::Create("Ghost Wall " + std::to_string(layer));
        w->SetTag("Barrier");
        w->SetLayer(layer);
        w->transform()->SetPosition(Tee() + TowardCup() * at);
        // Looking along the track turns the box's local z that way, so the size below reads as 12
        // across, 3 high and 0.3 thick.
        w->transform()->LookAt(Tee() + TowardCup() * (at + 1.0f));
        w->AddComponent<engine::BoxCollider>()->SetSize({12.0f, 3.0f, 0.3f});
        return w;
    }

    /// Everything Make built, gone as when the scene is left.
    void LeaveScene() {
        // The whole list is evaluated before the first object is destroyed, so no pointer is
        // followed into a dead one. The arrows go with aim as its children. Afterwards ball, putt
        // and the rest still hold the old addresses until Make sets them again.
        for (GameObject* go : {ball->gameObject(), putt->gameObject(), bar->gameObject(), aim, slider->gameObject()->parent()})
            engine::Object::DestroyImmediate(go);
        StepFrames(1);
    }

    // Entry i of the active ability's data. An index past the end gives -99, which stands apart
    // from the 0 of a used-up timer and the -1 in unfilled entries.
    float P(size_t i) const { return i < abilities->ballAbilityActiveData.size() ? abilities->ballAbilityActiveData[i] : -99.0f; }
};

}  // namespace ability_test
