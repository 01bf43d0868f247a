/*
 * Puts together a bench for trying putts on any hole of three courses without a course run or a
 * battle. The scene builder creates the event manager and content first, then the ball with its
 * aim, the cameras, the putt controller and finally the interface, because each later part is
 * given pointers to earlier ones. The hole switcher replaces the course model, resets the ball and
 * announces the new position through an event, and the buttons call the switcher or the controller
 * directly. A separate panel exercises the save system and wakes only when its manager is ready.
 */
#include "game/scenes/TestPuttingScene.h"

#include <functional>
#include <memory>
#include <string>

#include "engine/assets/DataLoader.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSettings.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Layout.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "game/core/AllGameEvents.h"
#include "game/core/EventManager.h"
#include "game/core/GameColors.h"
#include "game/courses/CourseModelBuilder.h"
#include "game/courses/HoleReferenceHolderScript.h"
#include "game/golf/AimArrow.h"
#include "game/golf/AimRenderManagerScript.h"
#include "game/golf/CameraJoystickScript.h"
#include "game/golf/CourseLayers.h"
#include "game/golf/HoleScript.h"
#include "game/golf/abilities/BallAbilityManager.h"
#include "game/persistence/SaveLoadManager.h"
#include "game/progression/CourseRunView.h"
#include "game/puttingbench/TestBall.h"
#include "game/puttingbench/TestObject1Script.h"
#include "game/puttingbench/TestPutting.h"
#include "game/scenes/AbilityBarBuilder.h"
#include "game/scenes/ErrorCatcherBuilder.h"
#include "game/ui/SceneWidgets.h"

namespace game {

namespace {

using namespace scene_widgets;
using engine::GameObject;
using engine::Vector2;
using engine::Vector3;

constexpr int FIRST_COURSE = 4;  // course locations of the three courses
constexpr int LAST_COURSE = 6;
constexpr int HOLES = 18;
constexpr float FORCE_MOD = 100.0f;
constexpr float MAX_POWER = 8.0f;
constexpr float BALL_RADIUS = 0.17f;
constexpr float CAMERA_HEIGHT = 4.0f;
constexpr float CAMERA_BACK = 5.0f;
// Ids and captions are parallel arrays: entry i of the names is the button text for entry i of the
// ids, so a change to one needs the same change in the other.
constexpr const char* BENCH_ABILITIES[] = {"jump_putt", "smash_putt", "ghost_putt"};
constexpr const char* BENCH_NAMES[] = {"Jump", "Smash", "Ghost"};
constexpr const char* STRUCT_ROW_TEMPLATE = "TestPuttingStructRow";
constexpr float ROW_H = 70.0f;
constexpr float SLIDER_HANDLE_W = 40.0f;
// The column of fixed abilities ends above the ability bar and its name line.
constexpr float COLUMN_BOTTOM = 500.0f;
constexpr float COLUMN_GAP = 8.0f;
constexpr float COLUMN_ROW_MIN_H = 30.0f;
constexpr float COLUMN_FONT_MIN = 14.0f;
constexpr int AIM_ARROWS = 4;
constexpr float ARROW_GAP = 0.45f;
constexpr float LINE_WIDTH = 0.05f;
// Where the jump camera settles, beside and below the golfer anchor; it shows in a corner.
constexpr float JUMP_VIEW_SIDE = 6.0f;
// Negative is down. Show() puts the anchor 4 above the tee, so this spot ends up 2 above it.
constexpr float JUMP_VIEW_DROP = -2.0f;
// Fractions of the screen: 0.68 + 0.3 = 0.98, so the view stops just short of the right edge.
constexpr engine::Rect JUMP_VIEW_RECT{0.68f, 0.55f, 0.3f, 0.3f};

/// The runner the bench's obstacles look for on "Course": the hole on show, never a time crunch.
class TestPuttingCourse : public CourseRunView {
public:
    // Zero-based, and written by TestPuttingHoles::Show() when a hole is put on show.
    int hole = 0;
    int CurrentHole() const override { return hole; }
    bool TimeCrunchActive() const override { return false; }
};

/// Which course and hole the bench shows; rebuilding puts the ball on that hole's tee.
class TestPuttingHoles : public engine::Component {
public:
    // A course location from 4 to 6, not an index; hole, below, is an index from 0 to 17.
    int course = FIRST_COURSE;
    int hole = 0;
    engine::Ref<TestPuttingCourse> runner;
    engine::Ref<TestBall> ball;
    engine::Ref<engine::Text> label;
    // The model built by the last Show(), kept so that the next one can destroy it.
    engine::Ref<GameObject> model;

    // Moves by the given steps and wraps at both ends. The inner remainder can be negative in C++,
    // hence the added size and second remainder: from course 4 a step of -1 gives -1, then 2, so
    // course 6. From hole index 17 a step of 1 gives 18 % 18 = 0.
    void Step(int courses, int holes) {
        course = FIRST_COURSE + ((course - FIRST_COURSE + courses) % 3 + 3) % 3;
        hole = ((hole + holes) % HOLES + HOLES) % HOLES;
        Show();
    }

    void Show() {
        // Destroyed at once rather than later, so the old course's colliders and objects are gone
        // before the new model is built and the ball is placed.
        if (model) engine::Object::DestroyImmediate(model.get());
        const CourseModelData* data = CourseModelBuilder::FindModel(course);
        if (!data) return;
        model = CourseModelBuilder::Build(*data);
        auto* holder = model->GetComponent<HoleReferenceHolderScript>();
        // A missing holder, an index past the model's holes or an empty entry all give null, and
        // the next line then leaves the ball and the label untouched.
        HoleScript* h = holder && static_cast<size_t>(hole) < holder->holes.size() ? holder->holes[static_cast<size_t>(hole)].get() : nullptr;
        if (!h || !h->ballSpawn || !ball) return;
        if (runner) runner->hole = hole;
        const Vector3 tee = h->ballSpawn->position();
        ball->transform()->SetPosition(tee);
        // The rigid body keeps its own position, so it is moved along with the transform. Freezing
        // it keeps the ball still on the tee.
        if (ball->rb) {
            ball->rb->SetPosition(tee);
            ball->rb->SetConstraints(engine::RB_FREEZE_ALL);
        }
        ball->ZeroOutVelocity();
        // Both remembered positions move to the new tee, so nothing can send the ball back to a
        // spot on the previous hole.
        ball->startPos = tee;
        ball->lastValidPos = tee;
        ball->shotCount = 0;
        ball->isInHole = false;
        ball->finishedHole = false;
        ball->hitOutOfBounds = false;
        // Switched on again in case the collider was disabled on the last hole.
        if (auto* c = ball->GetComponent<engine::SphereCollider>()) c->SetEnabled(true);
        ball->golfStatusFlag = TestBall::GolfBallStatus::PRE_SHOT;
        // Clears the flags in place and keeps the vector's size, which matches the list of
        // abilities.
        for (size_t i = 0; i < ball->abilityActiveHole.size(); ++i) ball->abilityActiveHole[i] = false;
        // The label counts from one: course 5 with hole index 0 reads "Course 2  Hole 1".
        if (label) label->SetText("Course " + std::to_string(course - FIRST_COURSE + 1) + "  Hole " + std::to_string(hole + 1));
        // Sent after the ball has its new position and state, so listeners read the new tee.
        EventManager::TriggerEvent(AllGameEvents::GOLF_SET_PLAYER_POS);
        // Start behind the ball looking down the hole; the drag pad orbits from there.
        if (engine::Camera* cam = engine::Camera::main()) {
            const Vector3 d = h->GetHolePosition() - tee;
            // Height is dropped so that a raised or sunken hole does not change the camera's
            // distance. With the tee at the origin and the hole at (0, 2, 10), back is (0, 0, 5)
            // and the camera goes to (0, 4, -5).
            const Vector3 back = Vector3{d.x, 0.0f, d.z}.normalized() * CAMERA_BACK;
            // The camera rides on the golfer anchor, which follows the ball: the anchor comes to
            // the new tee first, or the camera would keep the old hole's distance from it.
            if (engine::Transform* anchor = cam->transform()->parent()) anchor->SetPosition(tee + Vector3{0.0f, CAMERA_HEIGHT, 0.0f});
            cam->transform()->SetPosition(tee + Vector3{0.0f, CAMERA_HEIGHT, 0.0f} - back);
            // Comes after the move, since the rotation depends on where the camera stands.
            cam->transform()->LookAt(tee);
        }
    }

    /// After the putt controller's first frame, whose camera placement it refines.
    int ExecutionOrder() const override { return 120; }

protected:
    // Waits for Start because the scene builder fills in the runner, ball and label only after
    // adding this component.
    void Start() override { Show(); }
};

/// Shows the rest lines whenever the bench's ball rests: the bench never hands over to a battle.
class BenchRestLines : public engine::Component {
public:
    // Set after the component is added, so Show() checks it before use.
    engine::Ref<AimRenderManagerScript> lines;

    void Show(const EventPayload& p) {
        if (lines) lines->EnableRenderer(p);
    }

protected:
    // The start and stop calls name the same event and handler, so switching the object off and on
    // leaves exactly one subscription.
    void OnEnable() override { EventManager::StartListening(AllGameEvents::GOLF_BALL_STOP, EventHandler::Of(this, &BenchRestLines::Show)); }
    void OnDisable() override { EventManager::StopListening(AllGameEvents::GOLF_BALL_STOP, EventHandler::Of(this, &BenchRestLines::Show)); }
};

// Uses shared_ptr's aliasing constructor with an empty owner: the result points at the asset but
// counts no references, so dropping the last copy deletes nothing. The asset has to outlive every
// copy.
std::shared_ptr<BallAbility> Shared(BallAbility* asset) {
    // The store owns its assets; the ball only shares them, so their flags are the assets' own.
    return std::shared_ptr<BallAbility>(std::shared_ptr<BallAbility>{}, asset);
}

void BuildAbilityBar(GameObject* canvas, TestPutting* putt) {
    // The captions are listed by index, so a fourth bench ability would have to be added here too.
    const AbilityBarParts parts = scene_widgets::BuildAbilityBar(canvas, putt, {BENCH_NAMES[0], BENCH_NAMES[1], BENCH_NAMES[2]});
    putt->abilityBar = parts.bar;
    putt->BallAbilityUI = parts.barObject;
    putt->ConfirmationBallAbilityWindow = parts.confirmation;
}

void BuildBenchControls(GameObject* canvas, TestPutting* putt, TestPuttingHoles* holes) {
    // The fixed abilities, each with the shared "enhanced" switch. The column shares the height
    // between the top edge and the ability bar, so it fits a landscape window too.
    GameObject* column = GameObject::CreateWith<engine::RectTransform>("Bench Abilities", canvas);
    // Anchored to the full height of the left edge; the offsets then cut 500 from the bottom and
    // one gap from the top, so the column's height follows the window.
    RectOf(column)->SetAnchors({0.0f, 0.0f}, {0.0f, 1.0f});
    RectOf(column)->SetPivot({0.0f, 1.0f});
    RectOf(column)->SetOffsetMin({GAP, COLUMN_BOTTOM});
    RectOf(column)->SetOffsetMax({GAP + BUTTON_W, -GAP});
    auto* stack = column->AddComponent<engine::VerticalLayoutGroup>();
    stack->spacing = COLUMN_GAP;
    stack->childControlWidth = true;
    stack->childControlHeight = true;
    // Without this, spare height would be shared out and stretch the rows past their preferred
    // size.
    stack->childForceExpandHeight = false;
    // Lets a row shrink from the button height down to 30, with its text shrinking to match. The
    // column has 13 rows, so at the smallest it needs 13 * 30 + 12 * 8 = 486.
    auto fitRow = [](GameObject* go) {
        auto* e = go->AddComponent<engine::LayoutElement>();
        e->minHeight = COLUMN_ROW_MIN_H;
        e->preferredHeight = BUTTON_H;
        if (auto* t = go->GetComponentInChildren<engine::Text>()) t->SetAutoSizing(true, COLUMN_FONT_MIN, FONT);
    };
    GameObject* enhancedObj = Panel("Enhanced", column, {0.0f, 1.0f}, {0, 0}, {BUTTON_W, BUTTON_H});
    enhancedObj->AddComponent<engine::Image>()->SetColor(GameColors::UNSELECTED_TAB_GRAY);
    auto* enhanced = enhancedObj->AddComponent<engine::Toggle>();
    Label(enhancedObj, "Enhanced");
    fitRow(enhancedObj);
    const std::pair<const char*, void (TestPutting::*)(bool)> abilities[] = {
        {"Jump", &TestPutting::JumpPutt},         {"Smash", &TestPutting::SmashPutt},   {"Light", &TestPutting::LightPutt},
        {"Ghostly", &TestPutting::GhostlyPutt},   {"Float", &TestPutting::FloatingPutt}, {"Tele", &TestPutting::TelePutt},
        {"Par Down", &TestPutting::ParDown},      {"Par Down+", &TestPutting::ParDownPlus}, {"Gamble", &TestPutting::ParGamble},
        {"Stealth", &TestPutting::StealthPutt},
    };
    for (auto& [name, op] : abilities) {
        // Copied to a plain local because C++17 does not allow a lambda to capture a structured
        // binding. The switch is read at the click, so one toggle serves all ten buttons.
        auto method = op;
        fitRow(ButtonAt(name, column, {0.0f, 1.0f}, {0, 0}, [putt, method, enhanced] { (putt->*method)(enhanced->isOn()); })->gameObject());
    }
    fitRow(ButtonAt("Stop Float", column, {0.0f, 1.0f}, {0, 0}, [putt] { putt->HardStopFloat(); })->gameObject());
    fitRow(ButtonAt("Jump Camera", column, {0.0f, 1.0f}, {0, 0}, [putt] { putt->ToggleCameraUsed(); })->gameObject());

    ButtonAt("Course <", canvas, {1.0f, 1.0f}, {-(BUTTON_W + 2 * GAP), -GAP}, [holes] { holes->Step(-1, 0); });
    ButtonAt("Course >", canvas, {1.0f, 1.0f}, {-GAP, -GAP}, [holes] { holes->Step(1, 0); });
    ButtonAt("Hole <", canvas, {1.0f, 1.0f}, {-(BUTTON_W + 2 * GAP), -(BUTTON_H + 2 * GAP)}, [holes] { holes->Step(0, -1); });
    ButtonAt("Hole >", canvas, {1.0f, 1.0f}, {-GAP, -(BUTTON_H + 2 * GAP)}, [holes] { holes->Step(0, 1); });
    // As wide as the two button columns above it plus the gap between them. Starts empty; Show()
    // writes the text.
    holes->label = Readable(Label(Panel("Where", canvas, {1.0f, 1.0f}, {-GAP, -(2 * BUTTON_H + 3 * GAP)}, {2 * BUTTON_W + GAP, BUTTON_H}), ""));

    GameObject* floatPanel = Panel("Enhanced Float", canvas, {0.5f, 1.0f}, {0, -GAP}, {BUTTON_W * 2, BUTTON_H});
    Label(floatPanel, "Enhanced float");
    floatPanel->SetActive(false);
    putt->enhancedFloatPuttUI = floatPanel;

    GameObject* powerPanel = Panel("Power", canvas, {0.5f, 0.0f}, {0, GAP}, {3 * BUTTON_W, BUTTON_H});
    // The slider stops a gap short of Putt; its handle stays inside the track at either end.
    GameObject* sliderObj = Panel("Power Slider", powerPanel, {0.0f, 0.5f}, {0, 0}, {2 * BUTTON_W - GAP, BUTTON_H / 2});
    sliderObj->AddComponent<engine::Image>()->SetColor(GameColors::UNSELECTED_TAB_GRAY);
    auto* slider = sliderObj->AddComponent<engine::Slider>();
    GameObject* handleArea = FullPanel("Handle Area", sliderObj);
    // Half the handle's width, 20, is taken off each end, so with its centre at the end of the
    // travel the 40-wide handle just touches the track's edge.
    RectOf(handleArea)->SetOffsetMin({SLIDER_HANDLE_W / 2, 0});
    RectOf(handleArea)->SetOffsetMax({-SLIDER_HANDLE_W / 2, 0});
    GameObject* handle = Panel("Handle", handleArea, {0.0f, 0.5f}, {0, 0}, {SLIDER_HANDLE_W, BUTTON_H});
    handle->AddComponent<engine::Image>()->SetColor(engine::Color::white());
    // The insets above are measured to the handle's centre, so the pivot has to be in the middle.
    RectOf(handle)->SetPivot({0.5f, 0.5f});
    slider->handleRect = RectOf(handle);
    slider->SetMinValue(0.0f);
    slider->SetMaxValue(MAX_POWER);
    ButtonAt("Putt", powerPanel, {1.0f, 0.5f}, {0, 0}, [putt] { putt->Shoot(); });
    putt->powerSlider = slider;
    putt->powerSliderPanel = powerPanel;
}

// Factory for one row of the save test's list. It is registered as a template, and the script asks
// for rows by that name, so everything the row's holder needs must be wired here.
GameObject* StructRow(GameObject* parent) {
    GameObject* row = GameObject::CreateWith<engine::RectTransform>("Row", parent);
    // The list's layout leaves child heights alone, so the row must bring its own size.
    RectOf(row)->SetSizeDelta({2 * BUTTON_W, ROW_H});
    auto* holder = row->AddComponent<MyStructDataHolder>();
    GameObject* toggle = Panel("Toggle", row, {0.0f, 0.5f}, {0, 0}, {ROW_H, ROW_H});
    toggle->AddComponent<engine::Image>()->SetColor(GameColors::UNSELECTED_TAB_GRAY);
    holder->toggleUI = toggle->AddComponent<engine::Toggle>();
    holder->amountText = Label(Panel("Amount", row, {0.5f, 0.5f}, {0, 0}, {BUTTON_W / 2, ROW_H}), "");
    auto small = [row](const char* text, Vector2 anchor) {
        GameObject* b = Panel(text, row, anchor, {0, 0}, {ROW_H, ROW_H});
        b->AddComponent<engine::Image>()->SetColor(GameColors::UNSELECTED_TAB_GRAY);
        Label(b, text);
        return b->AddComponent<engine::Button>();
    };
    holder->DecrementAmount = small("-", {0.7f, 0.5f});
    holder->IncreaseAmount = small("+", {1.0f, 0.5f});
    return row;
}

/// The save-system test object, kept in the example row of the persistent folder.
void BuildSaveTest(GameObject* canvas) {
    // Registered before the script is given the name, so the name resolves as soon as the script
    // asks for a row.
    engine::Templates::Register(STRUCT_ROW_TEMPLATE, StructRow);
    GameObject* panel = Panel("Save Test", canvas, {1.0f, 0.5f}, {-GAP, 0}, {2 * BUTTON_W + GAP, 6 * ROW_H});
    // Off while the script's fields are filled and the save manager is set up; switched on as the
    // last step of this function.
    panel->SetActive(false);
    auto* object = panel->AddComponent<TestObject1Script>();
    object->CountUI = Readable(Label(Panel("Count", panel, {0.0f, 1.0f}, {0, 0}, {BUTTON_W, ROW_H}), ""));
    object->strUI = Readable(Label(Panel("Text", panel, {1.0f, 1.0f}, {0, 0}, {BUTTON_W, ROW_H}), ""));
    GameObject* rows = Panel("Rows", panel, {0.5f, 1.0f}, {0, -ROW_H}, {2 * BUTTON_W, 4 * ROW_H});
    auto* layout = rows->AddComponent<engine::VerticalLayoutGroup>();
    // Keeps each row at the height StructRow gave it.
    layout->childControlHeight = false;
    object->MyStructUIPrefab = STRUCT_ROW_TEMPLATE;
    object->MyStructContentParent = rows;
    object->StructScollRect = RectOf(rows);
    ButtonAt("Count +1", panel, {0.0f, 0.0f}, {0, 0}, [object] { object->SetInteger(1); });
    // "Row +" fills what "Count +1" and "Row -" leave, a gap from each.
    ButtonAt("Row +", panel, {1.0f, 0.0f}, {-(ROW_H + GAP), 0}, [object] { object->AddStructContainer(); }, {BUTTON_W - ROW_H - GAP, BUTTON_H});
    GameObject* minus = Panel("Row -", panel, {1.0f, 0.0f}, {0, 0}, {ROW_H, BUTTON_H});
    minus->AddComponent<engine::Image>()->SetColor(GameColors::UNSELECTED_TAB_GRAY);
    minus->AddComponent<engine::Button>()->onClick.AddPersistent([object] { object->RemoveStructContainer(); });
    Label(minus, "-");

    GameObject* saves = GameObject::Create("Save Manager");
    // Off until its list holds the row for the test object, so the manager does not wake to an
    // empty list.
    saves->SetActive(false);
    auto* manager = saves->AddComponent<SaveLoadManager>();
    error_catcher::Build(manager);
    SaveData row;
    row.ScriptToSaveLoadTo = object;
    manager->AllSceneSaveLoadData.push_back(row);
    // The manager wakes first and the panel second, so the test object starts with a save manager
    // already running.
    saves->SetActive(true);
    panel->SetActive(true);
}

}  // namespace

void BuildTestPuttingScene(engine::Scene&) {
    // First, because BenchRestLines starts listening as soon as it is enabled, which happens while
    // this function is still adding components.
    engine::GameObject::Create("EventManager")->AddComponent<EventManager>();
    // A failure is logged and the build goes on; Show() returns early when it finds no model for
    // the course.
    if (!CourseModelBuilder::LoadCourseContent()) engine::Debug::LogError("The putting test bench could not load the courses");
    // Loads the abilities only when the store has none, so entering the bench again does not load
    // them twice.
    if (!engine::DataStore::Shared().Get<BallAbility>()) engine::LoadCatalogue<BallAbility>("abilities/ball_abilities.json");

    GameObject* sun = GameObject::Create("Sun");
    sun->transform()->SetRotation(engine::Quaternion::Euler(50.0f, -30.0f, 0.0f));
    sun->AddComponent<engine::Light>();
    // The golfer anchor: both cameras and the jump spots are its children, and Show() moves it
    // through the main camera's parent.
    GameObject* player = GameObject::Create("Player");
    GameObject* camObj = GameObject::Create("Main Camera", player);
    camObj->SetTag("MainCamera");
    camObj->AddComponent<engine::Camera>()->fieldOfView = TestBall::REST_FOV;

    GameObject* ballObj = GameObject::Create("Ball");
    ballObj->SetTag(CourseTags::BALL);
    ballObj->SetLayer(CourseLayers::BALL);
    ballObj->AddComponent<engine::SphereCollider>()->SetRadius(BALL_RADIUS);
    // Continuous detection, because a small fast ball could otherwise pass through a thin wall
    // between two physics steps.
    ballObj->AddComponent<engine::Rigidbody>()->SetCollisionDetectionMode(engine::CollisionDetectionMode::Continuous);
    GameObject* look = engine::CreatePrimitive(engine::PrimitiveType::Sphere, engine::Color::white(), ballObj);
    // Twice the radius, 0.34, so the visible ball matches the collider.
    look->transform()->SetLocalScale(Vector3::one() * (2.0f * BALL_RADIUS));
    auto* ball = ballObj->AddComponent<TestBall>();
    auto* line = ballObj->AddComponent<engine::LineRenderer>();
    line->startWidth = line->endWidth = LINE_WIDTH;
    line->SetSharedMaterial(std::make_shared<engine::Material>(engine::Shader::Find("Fairlune/Unlit")));
    line->SetEnabled(false);
    // The aim: arrows in a row ahead of the ball, sharing one material that shows the power.
    auto aimMat = std::make_shared<engine::Material>(engine::Shader::Find("Fairlune/Unlit"));
    GameObject* aim = GameObject::Create("Aim", ballObj);
    for (int i = 0; i < AIM_ARROWS; ++i) {
        GameObject* arrow = engine::CreatePrimitive(engine::PrimitiveType::Cube, engine::Color::white(), aim);
        arrow->SetName("Aim Arrow " + std::to_string(i));
        // The arrows sit 0.45, 0.9, 1.35 and 1.8 ahead of the ball. Each is 0.3 long, which leaves
        // 0.15 between neighbours.
        arrow->transform()->SetLocalPosition({0.0f, 0.0f, ARROW_GAP * static_cast<float>(i + 1)});
        arrow->transform()->SetLocalScale({0.15f, 0.02f, 0.3f});
        arrow->GetComponent<engine::MeshRenderer>()->SetSharedMaterial(aimMat);
        arrow->AddComponent<AimArrow>();
        // Only the nearest arrow starts visible; all four go into the ball's list, nearest first.
        if (i > 0) arrow->SetActive(false);
        ball->allAimArrows.emplace_back(arrow);
    }
    // A child of the aim, so hiding the aim hides the rest lines as well. The line uses the
    // arrows' material and changes colour with them.
    GameObject* restLinesObj = GameObject::Create("Rest Lines", aim);
    auto* restLine = restLinesObj->AddComponent<engine::LineRenderer>();
    restLine->startWidth = restLine->endWidth = LINE_WIDTH;
    restLine->SetSharedMaterial(aimMat);
    restLine->SetEnabled(false);
    auto* restLines = restLinesObj->AddComponent<AimRenderManagerScript>();
    ballObj->AddComponent<BenchRestLines>()->lines = restLines;
    // Each ability found adds one entry and one flag, which keeps the two lists the same length.
    // An id the store does not know adds neither.
    for (const char* id : BENCH_ABILITIES)
        if (BallAbility* a = engine::DataStore::Shared().Find<BallAbility>(id)) {
            ball->ballAbility.push_back(Shared(a));
            ball->abilityActiveHole.push_back(false);
        }

    auto* runner = GameObject::Create("Course")->AddComponent<TestPuttingCourse>();

    GameObject* canvas = GameObject::CreateWith<engine::RectTransform>("Canvas");
    canvas->AddComponent<engine::Canvas>();
    canvas->AddComponent<engine::CanvasScaler>();
    canvas->AddComponent<engine::GraphicRaycaster>();
    // Made before the other controls, so they come later among the canvas's children and lie on
    // top of it; a drag reaches the pad only where no control covers it.
    GameObject* pad = Panel("Camera Drag Pad", canvas, {0.5f, 0.5f}, {0, 0}, {0, 0});
    RectOf(pad)->SetAnchors({0, 0}, {1, 1});
    // Fully transparent, yet still an image, which gives the raycaster something to hit.
    pad->AddComponent<engine::Image>()->SetColor(engine::Color{0, 0, 0, 0});
    auto* js = pad->AddComponent<CameraJoystickScript>();
    js->jsContainer = RectOf(pad);

    auto* putt = GameObject::Create("Test Putting")->AddComponent<TestPutting>();
    putt->bs = ball;
    putt->player = player->transform();
    putt->js = js;
    putt->forceMod = FORCE_MOD;
    // The same material object the arrows and the rest line use, so a change made by the
    // controller shows on all of them.
    putt->aimVisualMat = aimMat;
    GameObject* jumpCamObj = GameObject::Create("Jump Camera", player);
    auto* jumpCam = jumpCamObj->AddComponent<engine::Camera>();
    // A higher depth draws later, so the corner view lands on top of the main one.
    jumpCam->depth = 1.0f;
    jumpCam->rect = JUMP_VIEW_RECT;
    // Starts disabled, so only the main camera draws at first.
    jumpCam->SetEnabled(false);
    putt->secondaryCamera = jumpCam;
    GameObject* spots = GameObject::Create("Jump Camera Spots", player);
    GameObject::Create("Beside", spots)->transform()->SetLocalPosition({JUMP_VIEW_SIDE, JUMP_VIEW_DROP, 0.0f});
    putt->specialCameraLocations = spots->transform();
    // Lives on the controller's object. It is created before the controls, whose buttons capture
    // the pointer and which give it its label.
    auto* holes = putt->gameObject()->AddComponent<TestPuttingHoles>();
    holes->runner = runner;
    holes->ball = ball;
    BuildBenchControls(canvas, putt, holes);
    BuildAbilityBar(canvas, putt);
    BuildSaveTest(canvas);
}

}  // namespace game
