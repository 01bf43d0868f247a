#include "game/scenes/GolfScene.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/DataLoader.h"
#include "engine/core/Gradient.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/TrailRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Joystick.h"
#include "game/battle/ui/XPGoldManager.h"
#include "game/scenes/BattleEndScreensBuilder.h"
#include "game/scenes/BattleScreenBuilder.h"
#include "game/battle/ui/BattleTurnBanner.h"
#include "game/battle/ui/BattleUIColorManager.h"
#include "game/scenes/BossScreenBuilder.h"
#include "game/scenes/CannonBarBuilder.h"
#include "game/scenes/EarningsScreenBuilder.h"
#include "game/scenes/FoundItemsBuilder.h"
#include "game/scenes/PotionPanelBuilder.h"
#include "game/scenes/HealthCanvasBuilder.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/audio/SoundManager.h"
#include "game/battle/AIManager.h"
#include "game/battle/BattleManager.h"
#include "game/battle/ui/PotionBattleManager.h"
#include "game/caddies/CaddieManager.h"
#include "game/caddies/CourseCompletionManager.h"
#include "game/caddies/CourseCompletionSaveLoad.h"
#include "game/core/EventManager.h"
#include "game/core/GameColors.h"
#include "game/core/ScreenPalette.h"
#include "game/scenes/GameManager.h"
#include "game/scenes/QuestScreenBuilder.h"
#include "game/golf/CourseLayers.h"
#include "game/courses/CourseModelBuilder.h"
#include "game/courses/CourseSaveLoadManager.h"
#include "game/courses/CourseScript.h"
#include "game/golf/AimArrow.h"
#include "game/golf/AimRenderManagerScript.h"
#include "game/golf/BallScript.h"
#include "game/golf/CameraJoystickScript.h"
#include "game/golf/GolfCameraPan.h"
#include "game/golf/GolfCameraRig.h"
#include "game/golf/ObstacleTriggerCallback.h"
#include "game/courses/GolfSaveLoadManager.h"
#include "game/golf/PowerSliderControl.h"
#include "game/golf/PuttingScript.h"
#include "game/golf/ScorecardUIScript.h"
#include "game/golf/abilities/PuttingAbilities.h"
#include "game/items/ItemReferenceManager.h"
#include "game/items/PlayerBattleEquipment.h"
#include "game/items/ui/ItemDescriptionPanelFiller.h"
#include "game/items/PlayerDataSaveLoad.h"
#include "game/items/PlayerInventoryManager.h"
#include "game/scenes/ScenePictures.h"
#include "game/persistence/SaveLoadManager.h"
#include "game/scenes/ErrorCatcherBuilder.h"
#include "game/scenes/SceneSound.h"
#include "game/scenes/AdManagerBuilder.h"
#include "game/live/QuestManager.h"
#include "game/live/NotificationManager.h"
#include "game/progression/AchievementManager.h"
#include "game/progression/PlayerProgressData.h"
#include "game/progression/PlayerStatManager.h"
#include "game/progression/XPGoldDropBoostManager.h"
#include "game/scenes/AbilityBarBuilder.h"
#include "game/scenes/EquippedBallLook.h"
#include "game/character/PlayerAssetLooks.h"
#include "game/ui/ButtonDisabledLook.h"
#include "game/ui/SceneWidgets.h"
#include "game/core/IsTutorial.h"
#include "game/scenes/TutorialLayerBuilder.h"
#include "game/tutorial/TutorialFixerScript.h"
#include "game/tutorial/TutorialParty.h"
#include "game/settings/SettingsManager.h"
#include "game/settings/SettingsManagerSaveLoad.h"
#include "game/settings/SettingsPanelBuilder.h"
#include "game/courses/EnvironmentManager.h"
#include "game/ui/LoadingScreenBuilder.h"
#include "game/ui/PostProcess.h"

namespace game {

namespace {

using namespace scene_widgets;
using engine::Color;
using engine::GameObject;
using engine::Vector2;
using engine::Vector3;

using Folder = SaveLoadFolderNames;
using File = SaveLoadFileNames;

constexpr float FORCE_MOD = 200.0f;
constexpr float MAX_POWER = 8.0f;
constexpr int AIM_ARROWS = 16;
constexpr float ARROW_GAP = 0.45f;
constexpr float LINE_WIDTH = 0.05f;
constexpr float TRAIL_SECONDS = 0.6f;
constexpr float TEXT_H = 80.0f;
// Above the ability bar's name and count lines, which run out under the bottom corners.
constexpr float SIDE_BUTTON_Y = 560.0f;
constexpr float CELL_W = 104.0f;
constexpr float CELL_H = 56.0f;
constexpr Color SCORECARD_BACK{0.05f, 0.07f, 0.12f, 1.0f};
constexpr Color HOLE_NUMBER_COLOR{0.75f, 0.8f, 0.9f, 1.0f};
constexpr float SCORECARD_COLUMNS = 10.0f;
constexpr float HOLE_ROW_H = 44.0f;
constexpr float CELL_FONT_MIN = 14.0f;
constexpr Color CLEAR{0, 0, 0, 0};
constexpr Color KNOB_RIM{0.10f, 0.08f, 0.12f, 1.0f};
constexpr float KNOB_RIM_W = 5.0f;
constexpr float KNOB_W = 60.0f;
constexpr Color BATTLE_BACKDROP{0.12f, 0.10f, 0.16f, 1.0f};
constexpr Color SKY_TINT{0.55f, 0.78f, 0.98f, 1.0f};
constexpr Color SKY_TINT_HARDCORE{0.78f, 0.38f, 0.72f, 1.0f};
constexpr Color FOG{0.75f, 0.85f, 0.95f, 1.0f};
constexpr Color FOG_HARDCORE{0.55f, 0.35f, 0.55f, 1.0f};
// Where the jump camera settles, beside and below the golfer anchor; it shows in a corner.
constexpr Vector3 JUMP_VIEW_SPOT{6.0f, -2.0f, 0.0f};
constexpr engine::Rect JUMP_VIEW_RECT{0.68f, 0.55f, 0.3f, 0.3f};

// The course's ambient motes and the four cup effects (placeholder art).
struct AmbientLook {
    int courseLocation;
    Color color;
};
constexpr AmbientLook kAmbient[] = {
    {4, {0.95f, 0.95f, 0.60f, 0.8f}},
    {5, {0.95f, 0.80f, 0.45f, 0.8f}},
    {6, {1.00f, 0.70f, 0.90f, 0.8f}},
};

std::shared_ptr<engine::Material> MaterialOf(const char* shader, Color c) {
    auto m = std::make_shared<engine::Material>(engine::Shader::Find(shader));
    m->SetColorMain(c);
    return m;
}

engine::ParticleSystem* Particles(GameObject* go, Color color) {
    auto* ps = go->AddComponent<engine::ParticleSystem>();
    ps->startColor = color;
    ps->SetSharedMaterial(MaterialOf("Fairlune/Particles", Color::white()));
    return ps;
}

void RegisterTemplates() {
    for (int loc = FIRST_COURSE_DROP_LOCATION; loc < FIRST_COURSE_DROP_LOCATION + COURSE_COUNT; ++loc) {
        const std::string name = CourseModelTemplate(loc);
        if (engine::Templates::Has(name)) continue;
        engine::Templates::Register(name, [loc](GameObject* parent) -> GameObject* {
            const CourseModelData* model = CourseModelBuilder::FindModel(loc);
            return model ? CourseModelBuilder::Build(*model, parent) : nullptr;
        });
    }
    for (const AmbientLook& look : kAmbient) {
        const CourseModelData* model = CourseModelBuilder::FindModel(look.courseLocation);
        if (!model || !model->course || model->course->sceneParticleSystem.empty()) continue;
        const std::string name = model->course->sceneParticleSystem;
        if (engine::Templates::Has(name)) continue;
        const Color color = look.color;
        engine::Templates::Register(name, [name, color](GameObject* parent) -> GameObject* {
            GameObject* go = GameObject::Create(name, parent);
            engine::ParticleSystem* ps = Particles(go, color);
            ps->shape = engine::ParticleShape::Box;
            ps->shapeBoxSize = {40.0f, 6.0f, 40.0f};
            ps->startSpeed = 0.3f;
            ps->startSize = 0.08f;
            ps->startLifetime = 6.0f;
            ps->rateOverTime = 12.0f;
            ps->simulationSpace = engine::SimulationSpace::World;
            return go;
        });
    }
}

std::shared_ptr<BallAbility> Shared(BallAbility* asset) {
    // The store owns its assets; the ball only shares them, so their flags are the assets' own.
    return std::shared_ptr<BallAbility>(std::shared_ptr<BallAbility>{}, asset);
}

GameObject* Backdrop(const std::string& name, GameObject* parent, Color color, bool blocks) {
    GameObject* go = FullPanel(name, parent);
    auto* image = go->AddComponent<engine::Image>();
    image->SetColor(color);
    image->raycastTarget = blocks;
    return go;
}

/// The ball: body, look, trail, aim arrows and rest lines.
BallScript* BuildBall(GameObject* golf) {
    GameObject* ballObj = GameObject::Create("Ball", golf);
    ballObj->SetTag(CourseTags::BALL);
    ballObj->SetLayer(CourseLayers::BALL);
    ballObj->AddComponent<engine::SphereCollider>()->SetRadius(BallScript::BALL_RADIUS);
    ballObj->AddComponent<engine::Rigidbody>()->SetCollisionDetectionMode(engine::CollisionDetectionMode::Continuous);
    auto* ball = ballObj->AddComponent<BallScript>();
    // The catalogue's order is the abilities' index order that loadouts name.
    if (auto* catalogue = engine::DataStore::Shared().Get<BallAbility>())
        for (const auto& entry : catalogue->entries()) ball->BallAbilities.push_back(Shared(entry.record.get()));

    GameObject* look = engine::CreatePrimitive(engine::PrimitiveType::Sphere, Color::white(), ballObj);
    look->SetName("Look");
    look->transform()->SetLocalScale(Vector3::one() * (2.0f * BallScript::BALL_RADIUS));
    ball->ms = look->GetComponent<engine::MeshRenderer>();
    auto plain = std::make_shared<BallCosmeticData>();
    plain->CommonColor = Color::white();
    plain->NormalColor = Color::white();
    plain->TrailColor = engine::Gradient({{Color::white(), 0.0f}, {Color::white(), 1.0f}}, {{0.8f, 0.0f}, {0.0f, 1.0f}});
    plain->StaticMat = MaterialOf("Fairlune/Lit", Color::white());
    ball->plainLook = plain;

    GameObject* trailObj = GameObject::Create("Trail", ballObj);
    auto* trail = trailObj->AddComponent<engine::TrailRenderer>();
    trail->time = TRAIL_SECONDS;
    trail->startWidth = 2.0f * BallScript::BALL_RADIUS;
    trail->endWidth = 0.0f;
    trail->SetSharedMaterial(MaterialOf("Fairlune/Unlit", Color::white()));
    ball->ballTrail = trailObj;
    ball->bt = trail;

    auto* line = ballObj->AddComponent<engine::LineRenderer>();
    line->startWidth = line->endWidth = LINE_WIDTH;
    line->SetSharedMaterial(MaterialOf("Fairlune/Unlit", Color::white()));
    line->SetEnabled(false);
    return ball;
}

/// The arrows ahead of the ball share one material whose colour shows the power.
std::shared_ptr<engine::Material> BuildAim(BallScript* ball) {
    auto aimMat = MaterialOf("Fairlune/Unlit", Color::white());
    GameObject* aim = GameObject::Create("Aim", ball->gameObject());
    for (int i = 0; i < AIM_ARROWS; ++i) {
        GameObject* arrow = engine::CreatePrimitive(engine::PrimitiveType::Cube, Color::white(), aim);
        arrow->SetName("Aim Arrow " + std::to_string(i));
        arrow->transform()->SetLocalPosition({0.0f, 0.0f, ARROW_GAP * static_cast<float>(i + 1)});
        arrow->transform()->SetLocalScale({0.15f, 0.02f, 0.3f});
        arrow->GetComponent<engine::MeshRenderer>()->SetSharedMaterial(aimMat);
        arrow->AddComponent<AimArrow>();
        if (i > 0) arrow->SetActive(false);
        ball->allAimArrows.emplace_back(arrow);
    }
    GameObject* restLinesObj = GameObject::Create("Rest Lines", aim);
    auto* restLine = restLinesObj->AddComponent<engine::LineRenderer>();
    restLine->startWidth = restLine->endWidth = LINE_WIDTH;
    restLine->SetSharedMaterial(aimMat);
    restLine->SetEnabled(false);
    restLinesObj->AddComponent<AimRenderManagerScript>();
    return aimMat;
}

/// One cell of the scorecard: column `col` of ten, `top` down from the card's top edge. Cells
/// take a tenth of the card's width each, so the card fits any window's width; texts shrink to fit.
engine::Text* Cell(const std::string& name, GameObject* card, int col, float top, float height, const std::string& text = "") {
    GameObject* go = GameObject::CreateWith<engine::RectTransform>(name, card);
    engine::RectTransform* rt = RectOf(go);
    rt->SetAnchors({static_cast<float>(col) / SCORECARD_COLUMNS, 1.0f}, {static_cast<float>(col + 1) / SCORECARD_COLUMNS, 1.0f});
    rt->SetPivot({0.5f, 1.0f});
    rt->SetOffsetMin({0.0f, -top - height});
    rt->SetOffsetMax({0.0f, -top});
    engine::Text* t = Label(go, text);
    t->SetAutoSizing(true, CELL_FONT_MIN, FONT);
    return t;
}

// Per nine: the hole numbers, the pars and the scores; then the totals, each with its label.
constexpr float NINE_H = HOLE_ROW_H + 2 * CELL_H;
constexpr float CARD_H = 2 * GAP + 2 * NINE_H + GAP + CELL_H;
/// Height of the scorecard's centre over the screen's.
constexpr float CARD_Y = 120;

ScorecardUIScript* BuildScorecard(GameObject* parent) {
    GameObject* card = Panel("Scorecard", parent, {0.5f, 0.5f}, {0, CARD_Y}, {10 * CELL_W + 2 * GAP, CARD_H});
    // Across the screen less a margin, so every window's width holds all ten columns.
    RectOf(card)->SetAnchors({0.0f, 0.5f}, {1.0f, 0.5f});
    RectOf(card)->SetPivot({0.5f, 0.5f});
    RectOf(card)->SetOffsetMin({GAP, CARD_Y - CARD_H / 2});
    RectOf(card)->SetOffsetMax({-GAP, CARD_Y + CARD_H / 2});
    // Opaque: the flag and the ball must not show through the figures.
    card->AddComponent<engine::Image>()->SetColor(SCORECARD_BACK);
    auto* script = card->AddComponent<ScorecardUIScript>();
    GameObject* cells = FullPanel("Cells", card);
    RectOf(cells)->SetOffsetMin({GAP, GAP});
    RectOf(cells)->SetOffsetMax({-GAP, -GAP});
    for (int nine = 0; nine < 2; ++nine) {
        const float top = static_cast<float>(nine) * NINE_H;
        Cell("Par Title", cells, 0, top + HOLE_ROW_H, CELL_H, "Par");
        Cell("Score Title", cells, 0, top + HOLE_ROW_H + CELL_H, CELL_H, "Score");
        for (int i = 0; i < 9; ++i) {
            const int hole = nine * 9 + i;
            Cell("Hole " + std::to_string(hole + 1), cells, i + 1, top, HOLE_ROW_H, std::to_string(hole + 1))->SetColor(HOLE_NUMBER_COLOR);
            script->HoleParsText.emplace_back(Cell("Par " + std::to_string(hole + 1), cells, i + 1, top + HOLE_ROW_H, CELL_H));
            script->HoleScoreText.emplace_back(Cell("Score " + std::to_string(hole + 1), cells, i + 1, top + HOLE_ROW_H + CELL_H, CELL_H));
        }
    }
    const float totals = 2 * NINE_H + GAP;
    Cell("Total Score Title", cells, 0, totals, CELL_H, "Score");
    script->TotalPlayerScore = Cell("Total Score", cells, 1, totals, CELL_H);
    Cell("Total Par Title", cells, 7, totals, CELL_H, "Par");
    script->TotalParScore = Cell("Total Par", cells, 8, totals, CELL_H);
    card->SetActive(false);
    return script;
}

/// A roll button of the pan view: the roll runs while the button is held.
class PanRollButton : public engine::Component, public engine::IPointerDownHandler, public engine::IPointerUpHandler {
public:
    engine::Ref<GolfCameraPan> pan;
    int idx = 0;

    void OnPointerDown(engine::PointerEventData&) override {
        if (pan) pan->ClickRotation(idx);
    }
    void OnPointerUp(engine::PointerEventData&) override {
        if (pan) pan->LiftRotation(idx);
    }
};

/// Sits on the Look at hole button: the pan view's switch shows exactly when that button does, and
/// hiding it leaves the pan view, so the camera is never left above the hole with no way back.
class PanSwitchFollower : public engine::Component {
public:
    engine::Ref<GameObject> panSwitch;
    engine::Ref<GameObject> pan;

protected:
    void OnEnable() override {
        if (panSwitch) panSwitch->SetActive(true);
    }
    void OnDisable() override {
        if (pan) pan->SetActive(false);
        if (panSwitch) panSwitch->SetActive(false);
    }
};

/// A golf button that takes no touches while a jump putt is aimed looks faded meanwhile, as a
/// disabled button does.
class UntouchableLook : public engine::Component {
public:
    engine::Ref<engine::Image> image;
    engine::Ref<engine::CanvasGroup> fade;

    static void AddTo(engine::Image* image) {
        auto* look = image->gameObject()->AddComponent<UntouchableLook>();
        look->image = image;
        look->fade = image->gameObject()->AddComponent<engine::CanvasGroup>();
    }

protected:
    void OnEnable() override { Apply(); }
    void Update() override { Apply(); }

private:
    void Apply() {
        if (!image || !fade) return;
        const float alpha = image->raycastTarget ? 1.0f : ButtonDisabledLook::DISABLED_ALPHA;
        if (fade->alpha != alpha) fade->alpha = alpha;
    }
};

struct GolfHalf {
    GameObject* root = nullptr;
    engine::Camera* camera = nullptr;
    CourseScript* course = nullptr;
    BallScript* ball = nullptr;
    PuttingScript* putt = nullptr;
};

/// The golf interface: the drag pad, the shot controls, the ability bar, the hole texts, the
/// run's buttons and panels, and the full-screen fade.
// The controls the abilities show when they apply: the screen-wide tap of the smash and float putts
// with its prompt, the countdown of a timed ability, and the jump putt's angle and camera buttons.
void BuildAbilityControls(GameObject* golfUi, PuttingScript* putt, PuttingAbilities* abilities) {
    GameObject* tap = FullPanel("Ability Tap", golfUi);
    Fill(tap, Color{0, 0, 0, 0});
    abilities->genericButtonPress = tap->AddComponent<engine::Button>();
    abilities->genericPressPrompt = Readable(TextAt("Prompt", tap, {0.5f, 0.5f}, {0, 3 * TEXT_H}, {4 * BUTTON_W, TEXT_H}));
    tap->SetActive(false);
    // Below the Items button, whose row the line would run under.
    abilities->timeRemainingForAbility =
        Readable(TextAt("Ability Countdown", golfUi, {0.5f, 1.0f}, {0, -GAP - 4 * TEXT_H}, {4 * BUTTON_W, TEXT_H}));
    abilities->timeRemainingForAbility->gameObject()->SetActive(false);
    // The angle's text is the picker's label: the abilities show and hide its parent.
    engine::Button* angle = ButtonAt("", golfUi, {1.0f, 0.0f}, {-GAP, SIDE_BUTTON_Y + BUTTON_H + GAP},
                                     [abilities] { abilities->JumpPuttAngleChangeCallback(); }, {1.5f * BUTTON_W, BUTTON_H});
    abilities->jumpPuttAngle = angle->GetComponentInChildren<engine::Text>(true);
    angle->gameObject()->SetActive(false);
    GameObject* camera = ButtonAt("Jump camera", golfUi, {0.0f, 0.0f}, {GAP, SIDE_BUTTON_Y + BUTTON_H + GAP},
                                  [putt] { putt->ToggleJumpPuttCamera(); })->gameObject();
    camera->SetActive(false);
    abilities->JumpPuttPlusToggleCamera = camera;
}

// The top-down pan view: its object carries the pan camera and holds its controls, so they show
// exactly while the view is on; its switch sits left of Look at hole. Built after the shot controls
// and before the corner buttons. Returns the switch.
GameObject* BuildCameraPan(GameObject* golfUi, GolfHalf& h, GameObject* lookAtHole) {
    constexpr float PAD = 300.0f;
    constexpr float CONTROLS_Y = SIDE_BUTTON_Y + 2 * (BUTTON_H + GAP);
    GameObject* panObj = FullPanel("Camera Pan", golfUi);
    // A clear cover over the shot controls and the ability bar below it: a shot taken while the
    // camera looks straight down would fly along the wrong view. The buttons built after it stay on top.
    Fill(panObj, CLEAR);
    auto* pan = panObj->AddComponent<GolfCameraPan>();
    pan->ball = h.ball->gameObject();
    pan->mainCam = h.camera;
    pan->cs = h.course;
    pan->lookAtHoleGroup = lookAtHole->AddComponent<engine::CanvasGroup>();

    GameObject* pad = Panel("Pan Joystick", panObj, {0.0f, 0.0f}, {GAP, CONTROLS_Y}, {PAD, PAD});
    Fill(pad, Color{1, 1, 1, 0.15f});
    auto* joystick = pad->AddComponent<engine::Joystick>();
    GameObject* knob = Panel("Knob", pad, {0.5f, 0.5f}, {0, 0}, {PAD / 3, PAD / 3});
    Fill(knob, Color{1, 1, 1, 0.6f}, false);
    joystick->handle = RectOf(knob);
    pan->joystick = joystick;

    GameObject* zoomObj = Panel("Zoom Slider", panObj, {1.0f, 0.0f}, {-GAP, CONTROLS_Y}, {BUTTON_H * 0.6f, PAD});
    zoomObj->AddComponent<engine::Image>()->SetColor(GameColors::UNSELECTED_TAB_GRAY);
    auto* zoom = zoomObj->AddComponent<engine::Slider>();
    zoom->direction = engine::Slider::Direction::BottomToTop;
    GameObject* zoomArea = FullPanel("Handle Area", zoomObj);
    // As wide as the track, so at the top it stays on the screen.
    GameObject* zoomHandle = Panel("Handle", zoomArea, {0.5f, 0.5f}, {0, 0}, {BUTTON_H * 0.6f, 40});
    zoomHandle->AddComponent<engine::Image>()->SetColor(Color::white());
    zoom->handleRect = RectOf(zoomHandle);
    zoom->SetMinValue(0.0f);
    zoom->SetMaxValue(static_cast<float>(pan->zoomValues.size() - 1));
    zoom->SetWholeNumbers(true);
    zoom->SetValueWithoutNotify(0.0f);
    engine::Ref<GolfCameraPan> panRef(pan);
    zoom->onValueChanged.AddListener([panRef](float) {
        if (panRef) panRef->ZoomChanged();
    });
    pan->sldr = zoom;

    // Roll buttons left of the zoom slider, one above the other; 1 rolls one way, 2 the other.
    const std::pair<const char*, int> rolls[] = {{"Roll left", 2}, {"Roll right", 1}};
    for (int i = 0; i < 2; ++i) {
        GameObject* b = Panel(rolls[i].first, panObj, {1.0f, 0.0f},
                              {-2 * GAP - BUTTON_H * 0.6f, CONTROLS_Y + static_cast<float>(1 - i) * (BUTTON_H + GAP)}, {BUTTON_W * 0.8f, BUTTON_H});
        Fill(b, GameColors::UNSELECTED_TAB_GRAY);
        Label(b, rolls[i].first);
        auto* roll = b->AddComponent<PanRollButton>();
        roll->pan = pan;
        roll->idx = rolls[i].second;
    }
    panObj->SetActive(false);
    h.putt->CameraPanObj = panObj;

    engine::Ref<GameObject> panHandle(panObj);
    GameObject* panSwitch = ButtonAt("Pan view", golfUi, {1.0f, 0.0f}, {-2 * GAP - BUTTON_W, SIDE_BUTTON_Y}, [panHandle] {
        if (panHandle) panHandle->SetActive(!panHandle->activeSelf());
    })->gameObject();
    panSwitch->SetActive(false);
    auto* follower = lookAtHole->AddComponent<PanSwitchFollower>();
    follower->panSwitch = panSwitch;
    follower->pan = panObj;
    return panSwitch;
}

void BuildGolfInterface(GameObject* canvas, GolfHalf& h, PuttingAbilities* abilities, ReturnHomeScript* home) {
    CourseScript* cs = h.course;
    PuttingScript* putt = h.putt;

    GameObject* pad = FullPanel("Camera Drag Pad", canvas);
    pad->AddComponent<engine::Image>()->SetColor(CLEAR);
    auto* js = pad->AddComponent<CameraJoystickScript>();
    js->jsContainer = RectOf(pad);
    js->golfCamera = h.camera;
    putt->js = js;

    GameObject* blockClick = Backdrop("Block Click", canvas, CLEAR, true);
    blockClick->SetActive(false);
    cs->blockClickPanel = blockClick;

    // The golf interface group; the putt controller shows the shot controls' grandparent.
    GameObject* golfUi = FullPanel("Golf UI", canvas);
    GameObject* shotControls = FullPanel("Shot Controls", golfUi);
    GameObject* powerPanel = Panel("Power", shotControls, {0.5f, 0.0f}, {0, 60}, {3 * BUTTON_W, BUTTON_H});
    GameObject* sliderObj = Panel("Power Slider", powerPanel, {0.5f, 0.5f}, {0, 0}, {3 * BUTTON_W, BUTTON_H * 0.6f});
    sliderObj->AddComponent<engine::Image>()->SetColor(GameColors::UNSELECTED_TAB_GRAY);
    auto* slider = sliderObj->AddComponent<engine::Slider>();
    // The knob's centre runs over a handle area inset by half its width, so it stays on the track
    // at either end and a finger that grabs it keeps its place on it.
    GameObject* area = FullPanel("Handle Area", sliderObj);
    RectOf(area)->SetOffsetMin({KNOB_W / 2, 0});
    RectOf(area)->SetOffsetMax({-KNOB_W / 2, 0});
    // A dark rim around the white face, so the knob reads over white wall tops as over the track.
    GameObject* handle = Panel("Handle", area, {0.0f, 0.5f}, {0, 0}, {KNOB_W, BUTTON_H});
    RectOf(handle)->SetPivot({0.5f, 0.5f});
    handle->AddComponent<engine::Image>()->SetColor(KNOB_RIM);
    GameObject* face = FullPanel("Face", handle);
    RectOf(face)->SetOffsetMin({KNOB_RIM_W, KNOB_RIM_W});
    RectOf(face)->SetOffsetMax({-KNOB_RIM_W, -KNOB_RIM_W});
    Fill(face, Color::white(), false);
    slider->handleRect = RectOf(handle);
    slider->SetMinValue(0.0f);
    slider->SetMaxValue(MAX_POWER);
    auto* control = sliderObj->AddComponent<PowerSliderControl>();
    control->putt = putt;
    control->js = js;
    putt->powerSlider = slider;
    putt->powerSliderPanel = powerPanel;

    const AbilityBarParts bar = BuildAbilityBar(golfUi, abilities);
    abilities->abilityBar = bar.bar;
    abilities->ConfirmationBallAbilityWindow = bar.confirmation;
    putt->bam = bar.bar;
    putt->BallAbilityUI = bar.barObject;
    BuildAbilityControls(golfUi, putt, abilities);

    cs->holeUI = Readable(TextAt("Hole Text", golfUi, {0.5f, 1.0f}, {0, -GAP}, {3 * BUTTON_W, TEXT_H}, "", FONT * 1.4f));
    cs->parUI = Readable(TextAt("Par Text", golfUi, {0.5f, 1.0f}, {0, -GAP - TEXT_H}, {3 * BUTTON_W, TEXT_H}, "", FONT * 1.2f));

    GameObject* lookAtHole = ButtonAt("Look at hole", golfUi, {1.0f, 0.0f}, {-GAP, SIDE_BUTTON_Y}, [cs] { cs->LookAtHole(); })->gameObject();
    lookAtHole->SetActive(false);
    cs->lookAtHoleButton = lookAtHole;
    GameObject* panSwitch = BuildCameraPan(golfUi, h, lookAtHole);
    GameObject* mulligan = ButtonAt("Mulligan", golfUi, {0.0f, 0.0f}, {GAP, SIDE_BUTTON_Y}, [cs] { cs->WatchAdForMuligan(); })->gameObject();
    mulligan->SetActive(false);
    cs->MulliganButton = mulligan;
    // An aimed jump putt owns the camera until the shot: the buttons that move the camera or the
    // ball take no touches meanwhile.
    for (GameObject* button : {mulligan, lookAtHole, panSwitch}) {
        auto* image = button->GetComponent<engine::Image>();
        abilities->GolfButtons.emplace_back(image);
        UntouchableLook::AddTo(image);
    }

    ButtonAt("Home", golfUi, {0.0f, 1.0f}, {GAP, -GAP}, [home] { home->ToggleReturnHome(); });
    GameObject* homeCover = ModalCover("Return Home", golfUi);
    GameObject* homePanel = Panel("Box", homeCover, {0.5f, 0.5f}, {0, 0}, {2 * BUTTON_W + 3 * GAP, 3 * BUTTON_H});
    homePanel->AddComponent<engine::Image>()->SetColor(palette::PANEL);
    TextAt("Question", homePanel, {0.5f, 1.0f}, {0, -GAP}, {2 * BUTTON_W, BUTTON_H}, "Return to town?");
    ButtonAt("Yes", homePanel, {0.0f, 0.0f}, {GAP, GAP}, [home] { home->LoadTownScene(); });
    ButtonAt("No", homePanel, {1.0f, 0.0f}, {-GAP, GAP}, [home] { home->ToggleReturnHome(); });
    homeCover->SetActive(false);
    home->returnHomePanel = homeCover;

    cs->scoreCardUI = BuildScorecard(golfUi);
    GameObject* cont = ButtonAt("Continue", golfUi, {0.5f, 0.5f}, {0, -260}, [cs] { cs->SetNextHole(); })->gameObject();
    cont->SetActive(false);
    cs->continueUI = cont;

    GameObject* winnerGroup = FullPanel("Course Complete", golfUi);
    // Under the last hole's scorecard, which shows with it.
    GameObject* winner = Panel("Winner Panel", winnerGroup, {0.5f, 0.5f}, {0, CARD_Y - CARD_H / 2 - GAP - 1.5f * BUTTON_H},
                               {3 * BUTTON_W, 3 * BUTTON_H});
    winner->AddComponent<engine::Image>()->SetColor(palette::PANEL);
    TextAt("Title", winner, {0.5f, 1.0f}, {0, -GAP}, {3 * BUTTON_W, BUTTON_H}, "Course complete!", FONT * 1.3f);
    ButtonAt("Return to town", winner, {0.5f, 0.0f}, {0, GAP}, [home] { home->LoadTownScene(); }, {2 * BUTTON_W, BUTTON_H});
    winner->SetActive(false);
    cs->winnerPanel = winner;

    GameObject* warning = Readable(TextAt("Final Shot Warning", golfUi, {0.5f, 0.5f}, {0, 300}, {4 * BUTTON_W, TEXT_H},
                                          "<color=red>Last shot before the stroke limit!</color>"))->gameObject();
    warning->SetActive(false);
    cs->finalShotWarningText = warning;
    GameObject* confirmation = Readable(TextAt("Final Shot Confirmation", golfUi, {0.5f, 0.5f}, {0, 300}, {4 * BUTTON_W, TEXT_H},
                                               "Stroke limit reached: the ball is placed in the cup"))->gameObject();
    confirmation->SetActive(false);
    cs->finalShotConfirmationText = confirmation;

    GameObject* skip = ButtonAt("Skip", canvas, {1.0f, 0.0f}, {-GAP, GAP}, [cs] { cs->SkipPreview(); })->gameObject();
    skip->SetActive(false);
    cs->skipButton = skip;

    GameObject* fade = Backdrop("Fade Panel", canvas, CLEAR, false);
    cs->fadePanel = fade->GetComponent<engine::Image>();
    GameObject* blockAll = Backdrop("Block Every Input", canvas, CLEAR, true);
    blockAll->SetActive(false);
    cs->blockEveryInput = blockAll;
}

GolfHalf BuildGolfHalf(GameObject* root) {
    GolfHalf h;
    h.root = root;
    GameObject* player = GameObject::Create("Player", root);
    GameObject* rig = GameObject::Create("Camera Rig", player);
    auto* cameraRig = rig->AddComponent<GolfCameraRig>();
    GameObject* camObj = GameObject::Create("Main Camera", rig);
    camObj->SetTag("MainCamera");
    h.camera = camObj->AddComponent<engine::Camera>();
    h.camera->fieldOfView = BallScript::NORMAL_FOV;
    auto* pass = camObj->AddComponent<PostProcess>();
    pass->mainCamera = true;
    pass->pixelDensity = GameManager::FULL_PICTURE_DENSITY;

    GameObject* courseObj = GameObject::Create("Course", root);
    h.course = courseObj->AddComponent<CourseScript>();
    cameraRig->cs = h.course;
    h.ball = BuildBall(root);
    h.ball->course = h.course;
    h.course->bs = h.ball;
    auto aimMat = BuildAim(h.ball);

    GameObject* effects = GameObject::Create("Cup Effects", courseObj);
    const std::pair<engine::Ref<engine::ParticleSystem>*, Color> cups[] = {
        {&h.course->inHolePS, {1.0f, 1.0f, 1.0f, 1}},
        {&h.course->inHoleUnderPS, {0.3f, 1.0f, 0.4f, 1}},
        {&h.course->inHoleOverPS, {1.0f, 0.4f, 0.3f, 1}},
        {&h.course->inHoleHoleInOnePS, {1.0f, 0.85f, 0.2f, 1}},
    };
    for (auto& [slot, color] : cups) {
        GameObject* go = GameObject::Create("Cup Effect", effects);
        engine::ParticleSystem* ps = Particles(go, color);
        ps->playOnAwake = false;
        ps->loop = false;
        ps->duration = 2.0f;
        ps->startLifetime = 1.5f;
        ps->startSpeed = 4.0f;
        ps->startSize = 0.12f;
        ps->gravityModifier = 0.6f;
        ps->rateOverTime = 0.0f;
        ps->bursts = {{0.0f, 60}};
        ps->shapeAngle = 35.0f;
        go->transform()->SetRotation(engine::Quaternion::Euler(-90.0f, 0.0f, 0.0f));
        *slot = ps;
    }

    GameObject* puttObj = GameObject::Create("Putt", root);
    h.putt = puttObj->AddComponent<PuttingScript>();
    auto* abilities = puttObj->AddComponent<PuttingAbilities>();
    abilities->putt = h.putt;
    // Counts what a ghost putt passes and the sand a time crunch skips.
    abilities->obstacleTriggerChecker = ObstacleTriggerCallback::Create(root, h.ball->transform(), BallScript::BALL_RADIUS);
    h.putt->bs = h.ball;
    h.putt->cs = h.course;
    h.putt->player = player->transform();
    h.putt->forceMod = FORCE_MOD;
    h.putt->aimVisualMat = aimMat;
    GameObject* jumpCamObj = GameObject::Create("Jump Camera", rig);
    auto* jumpCam = jumpCamObj->AddComponent<engine::Camera>();
    jumpCam->depth = 1.0f;
    jumpCam->rect = JUMP_VIEW_RECT;
    jumpCam->SetEnabled(false);
    h.putt->secondaryCamera = jumpCam;
    GameObject* spots = GameObject::Create("Jump Camera Spots", rig);
    GameObject::Create("Beside", spots)->transform()->SetLocalPosition(JUMP_VIEW_SPOT);
    h.putt->specialCameraLocations = spots->transform();
    h.putt->PSSpawnPoint = GameObject::Create("Ambient", root)->transform();

    auto* home = root->AddComponent<ReturnHomeScript>();
    GameObject* canvas = OverlayCanvas("Golf Canvas", root);
    // Before the course is built: health obstacles take their bars from it when they wake.
    health_canvas::Build(root);
    cannon_bar::Build(root);
    BuildGolfInterface(canvas, h, abilities, home);
    return h;
}

// The battle screen with both sides' slots, which the player commands, the screens that end a
// fight (giving up ends the run), and the AI that plays the enemies (and the party in automatic mode).
battle_screen::BattleScreenParts BuildBattleSides(GameObject* battleRoot, BattleManager* bm, GameManager* gm, CourseScript* course) {
    battle_screen::BattleScreenParts screen = battle_screen::Build(battleRoot, bm);
    screen.colors->cs = course;
    boss_screen::Build(screen, bm);
    battle_end::Build(battleRoot, bm, [gm] { gm->SetFailConditional(); });
    auto* ai = GameObject::Create("AI Manager", battleRoot)->AddComponent<AIManager>();
    ai->bm = bm;
    bm->aiManager = ai;
    bm->playerEquipmentSource = [] { return PlayerBattleEquipment(PlayerInventoryManager::Instance()->PlayerEquipment); };
    return screen;
}

void BuildGolfScene(bool tutorial) {
    GameObject::Create("EventManager")->AddComponent<EventManager>();
    if (tutorial) {
        GameObject::Create("Tutorial")->AddComponent<IsTutorial>();
        // The lesson starts from the tutorial's own party, whatever the last one did to it.
        TutorialParty::ReadForNewScene();
    }
    if (!CourseModelBuilder::LoadCourseContent()) engine::Debug::LogError("The golf scene could not load the courses");
    if (!engine::DataStore::Shared().Get<BallAbility>()) engine::LoadCatalogue<BallAbility>("abilities/ball_abilities.json");
    RegisterTemplates();

    GameObject* settingsObj = GameObject::Create("Settings");
    auto* settings = settingsObj->AddComponent<SettingsManager>();
    settings->isGolfScene = true;
    auto* settingsRow = settingsObj->AddComponent<SettingsManagerSaveLoad>();
    BuildSceneSound(false);
    GameObject* managers = GameObject::Create("Run Managers");
    managers->AddComponent<XPGoldDropBoostManager>();
    managers->AddComponent<CourseCompletionManager>();
    managers->AddComponent<CaddieManager>();
    managers->AddComponent<ItemReferenceManager>();
    managers->AddComponent<PlayerInventoryManager>();
    AddGolfPictureWarmUp(managers);
    // The run's quest progress is saved with the run's scene change, for the town to see.
    auto* quests = managers->AddComponent<QuestManager>();
    auto* questRow = managers->AddComponent<QuestSaveLoad>();
    // The run's deeds and feats are the lifetime records' own, kept with the run's scene change.
    managers->AddComponent<PlayerProgressData>();
    managers->AddComponent<AchievementManager>();
    auto* progressRow = managers->AddComponent<PlayerProgressDataSaveLoad>();
    auto* achievementRow = managers->AddComponent<AchievementSaveLoad>();

    GameObject* sun = GameObject::Create("Sun");
    sun->SetTag(EnvironmentManager::SUN_TAG);
    sun->transform()->SetRotation(engine::Quaternion::Euler(50.0f, -30.0f, 0.0f));
    sun->AddComponent<engine::Light>();

    auto* gm = GameObject::Create("Game Manager")->AddComponent<GameManager>();
    for (int loc = FIRST_COURSE_DROP_LOCATION; loc < FIRST_COURSE_DROP_LOCATION + COURSE_COUNT; ++loc) {
        const CourseModelData* model = CourseModelBuilder::FindModel(loc);
        gm->courseInfo.push_back({CourseModelTemplate(loc), model ? model->course.get() : nullptr});
    }

    GameObject* golfRoot = GameObject::Create("Golf");
    GolfHalf golf = BuildGolfHalf(golfRoot);
    auto* environment = GameObject::Create("Environment", golfRoot)->AddComponent<EnvironmentManager>();
    environment->SkyboxMat = std::make_shared<engine::Material>(engine::Shader::Find("Fairlune/Sky"));
    environment->skyboxSkyTintColor = SKY_TINT;
    environment->skyboxSkyTintColorHC = SKY_TINT_HARDCORE;
    environment->normalFogColor = FOG;
    environment->hcFogColor = FOG_HARDCORE;

    GameObject* battleRoot = GameObject::Create("Battle");
    battleRoot->SetActive(false);
    GameObject* battleCamObj = GameObject::Create("Battle Camera", battleRoot);
    auto* battleCam = battleCamObj->AddComponent<engine::Camera>();
    battleCam->clearFlags = engine::CameraClearFlags::SolidColor;
    battleCam->backgroundColor = BATTLE_BACKDROP;
    battleCam->cullingMask = 0;
    auto* battlePass = battleCamObj->AddComponent<PostProcess>();
    battlePass->mainCamera = false;
    battlePass->pixelDensity = GameManager::FULL_PICTURE_DENSITY;
    auto* bm = GameObject::Create("Battle Manager", battleRoot)->AddComponent<BattleManager>();
    const battle_screen::BattleScreenParts screen = BuildBattleSides(battleRoot, bm, gm, golf.course);
    found_items::Build(battleRoot, golfRoot, bm);
    // A victory's earnings; their Continue is the way back to golf.
    XPGoldManager* earnings = earnings_screen::Build(battleRoot, golf.course, [bm] { bm->GoBackToGolfing(); });
    bm->goldXpManager = earnings;
    // The earnings' Continue is the way back; the battle screen's own would be a second one.
    screen.banner->ContinueButton = {};
    gm->itemDescriptionPanel = ItemDescriptionPanelFiller::Build(earnings->gameObject(), ItemDescriptionPanelFiller::TOOLTIP_SCALE);
    bm->cs = golf.course;
    golf.course->bm = bm;
    settings->mainCam = golf.camera;
    settings->secondCam = golf.putt->secondaryCamera;

    gm->GolfScene = golfRoot;
    gm->BattleUI = battleRoot;
    gm->BattleManagerRef = bm;
    auto* potions = GameObject::Create("Potion Manager", battleRoot)->AddComponent<PotionBattleManager>();
    potions->battleManagerRef = bm;
    engine::Transform* battleCanvas = battleRoot->transform()->Find("Battle Canvas");
    engine::Button* potionButton = potion_panel::Build(battleCanvas ? battleCanvas->gameObject() : nullptr, potions, bm);
    if (tutorial)
        if (TutorialFixerScript* fixer = tutorial_layer::BuildGolfPotionLesson(battleCanvas ? battleCanvas->gameObject() : nullptr, potionButton))
            gm->tutorialBallAbility = fixer->cathAbility;
    gm->bs = golf.ball;
    golf.ball->gameObject()->AddComponent<EquippedBallLook>()->ball = golf.ball;
    gm->battleCamera = battleCam;
    gm->coursePrefab = golf.course;
    gm->ps = golf.putt;

    GameObject* overlay = OverlayCanvas("Overlay Canvas", nullptr, 100);
    SettingsPanelBuilder::Build(overlay, *settings);
    LoadingScreenBuilder::Build(overlay);
    BuildQuestTracker(overlay, quests);

    // The save rows in load order: the party before the run record, whose loadout the party
    // build would otherwise empty; the golf save last, so the hole's phase is the saved one.
    GameObject* saves = GameObject::Create("Save Manager");
    saves->SetActive(false);
    auto* manager = saves->AddComponent<SaveLoadManager>();
    error_catcher::Build(manager);
    auto* courseRows = saves->AddComponent<CourseSaveLoadManager>();
    courseRows->cs = golf.course;
    courseRows->gm = gm;
    auto* playerRows = saves->AddComponent<PlayerDataSaveLoad>();
    auto* caddieRows = saves->AddComponent<CaddieManagerSaveLoad>();
    auto* masteryRows = saves->AddComponent<CourseCompletionSaveLoad>();
    // The player's stat points and total: the party's fights are built on them. The tutorial
    // plays with its own, a new game's, read from no record: without a manager of the scene's
    // own, one made bare would outlive the scene and carry the player's points into every later
    // tutorial fight.
    saves->AddComponent<PlayerStatManager>();
    PlayerStatSaveLoad* statRows = tutorial ? nullptr : saves->AddComponent<PlayerStatSaveLoad>();
    auto* golfRows = saves->AddComponent<GolfSaveLoadManager>();
    golfRows->ps = golf.putt;
    golfRows->cs = golf.course;
    golfRows->bs = golf.ball;
    auto row = [](RequiresSaveLoad* owner, Folder folder, File file, bool save, bool load, bool cloud) {
        SaveData d;
        d.ScriptToSaveLoadTo = owner;
        d.FolderName = folder;
        d.FileName = file;
        d.shouldSaveData = save;
        d.shouldLoadData = load;
        d.shouldSaveToCloud = cloud;
        return d;
    };
    manager->AllSceneSaveLoadData = {
        row(settingsRow, Folder::PERSISTENT_DATA_FOLDER, File::SETTINGS_SAVE_DATA, true, true, false),
        row(gm, Folder::PERSISTENT_DATA_FOLDER, File::IN_SESSIONS_DATA, true, true, false),
        // A replayed tutorial must not blank the player's quests.
        row(questRow, Folder::PERSISTENT_DATA_FOLDER, File::QUEST_DATA, !tutorial, true, false),
        // Before anything counts a deed; a tutorial counts none, so it has nothing to write.
        row(progressRow, Folder::PERSISTENT_DATA_FOLDER, File::PLAYER_PROGRESS_DATA, !tutorial, true, false),
        row(achievementRow, Folder::PERSISTENT_DATA_FOLDER, File::ACHIEVEMENT_DATA, !tutorial, true, false),
        // The caddies' contracts and levels before the party folds their trees; the player's
        // record gives the equipment (the town writes both). The tutorial's caddie is not the
        // player's: no record of theirs applies to her.
        row(caddieRows, Folder::PERSISTENT_DATA_FOLDER, File::CADDIE_SAVE_DATA, false, !tutorial, false),
        // Course mastery gives the run's boosts; only the town changes it.
        row(masteryRows, Folder::PERSISTENT_DATA_FOLDER, File::COURSE_CADDIE_PROGRESS, false, true, false),
        row(gm, Folder::TEMP_DATA_FOLDER, File::PLAYER_PARTY, false, true, false),
        row(playerRows, Folder::PERSISTENT_DATA_FOLDER, File::PLAYER_SAVE_DATA, false, true, false),
        row(gm, Folder::PERSISTENT_DATA_FOLDER, File::PLAYER_SAVE_DATA, false, true, false),
        // The run's battle record after the party and the player: it restores what they build,
        // and a record of its own replaces the stat points the town's record gave.
        row(bm, Folder::TEMP_DATA_FOLDER, File::BATTLE_SAVE_DATA, true, true, false),
        // The town's potion bonuses become the run's boosts; the stock is the battle's to spend.
        row(potions, Folder::PERSISTENT_DATA_FOLDER, File::TIME_SAVE_DATA, false, true, false),
        // The tutorial's potions are its own, so a lesson spends none of the player's.
        row(potions, Folder::PERSISTENT_DATA_FOLDER, File::POTIONS_SAVE_DATA, !tutorial, true, false),
        row(gm, Folder::TEMP_DATA_FOLDER, File::COURSE_SAVE_TEMP, false, true, false),
        row(courseRows, Folder::TEMP_DATA_FOLDER, File::COURSE_SAVE_TEMP, true, true, false),
        row(golfRows, Folder::TEMP_DATA_FOLDER, File::GOLF_SAVE_DATA, true, true, false),
    };
    if (statRows) {
        // Read only, before the run's battle record: the town alone writes the player's points.
        auto& rows = manager->AllSceneSaveLoadData;
        const auto battle = std::find_if(rows.begin(), rows.end(), [](const SaveData& d) { return d.FileName == File::BATTLE_SAVE_DATA; });
        rows.insert(battle, row(statRows, Folder::PERSISTENT_DATA_FOLDER, File::PLAYER_STAT_DATA, false, true, false));
    }
    if (tutorial) manager->AllSceneSaveLoadData.push_back(tutorial_layer::BuildGolf(manager, golf.putt));
    // The fight draws the player, and the ball wears its look, as the loaded record dresses them.
    saves->AddComponent<PlayerAssetDressing>();
    saves->SetActive(true);
    // The mulligan is paid for with a rewarded advert.
    AdManagerBuilder::Build();
    GameObject::Create("Notifications")->AddComponent<NotificationManager>();
}

}  // namespace

std::string CourseModelTemplate(int courseLocation) { return "Course Model " + std::to_string(courseLocation); }

void BuildGolfPrototypeScene(engine::Scene&) { BuildGolfScene(false); }
void BuildGolfTutorialScene(engine::Scene&) { BuildGolfScene(true); }

}  // namespace game
