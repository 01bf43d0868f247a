#include "game/scenes/TutorialLayerBuilder.h"

#include <string>

#include "engine/core/Core.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/golf/CameraJoystickScript.h"
#include "game/golf/PowerSliderControl.h"
#include "game/golf/PuttingScript.h"
#include "game/persistence/SaveLoadManager.h"
#include "game/tutorial/TutorialContent.h"
#include "game/tutorial/TutorialEventTriggerManager.h"
#include "game/tutorial/TutorialManagerScript.h"
#include "game/ui/SceneWidgets.h"

namespace game::tutorial_layer {

namespace {

using namespace scene_widgets;
using engine::Color;
using engine::GameObject;

/// Above the scene's own screens, below the settings and the loading overlay.
constexpr int TUTORIAL_CANVAS_ORDER = 50;
constexpr Color CLEAR{0, 0, 0, 0};
constexpr Color TEXT_BACK{0.05f, 0.07f, 0.12f, 0.9f};
constexpr Color ARROW_COLOR{1.0f, 0.85f, 0.1f, 1.0f};
constexpr engine::Vector2 ARROW_SIZE{90.0f, 90.0f};
/// How far the arrow swings out and back, in canvas units.
constexpr float ARROW_STROKE = 30.0f;
constexpr float TEXT_BOX_H = 260.0f;
constexpr float TEXT_BOX_MARGIN = 40.0f;
constexpr const char* ARROW_GLYPH = "\u25B2";

/// The shot slider as one behaviour for the gate: its drag moves the slider, and its press and
/// release reach the slider and the putt's power control, as a direct touch would.
class ShotSliderTouches : public engine::Component, public engine::IPointerDownHandler, public engine::IPointerUpHandler,
                          public engine::IDragHandler, public engine::IInitializePotentialDragHandler {
public:
    engine::Ref<engine::Slider> slider;
    engine::Ref<PowerSliderControl> power;

    void OnPointerDown(engine::PointerEventData& e) override {
        if (slider) slider->OnPointerDown(e);
        if (power) power->OnPointerDown(e);
    }
    void OnPointerUp(engine::PointerEventData& e) override {
        if (slider) slider->OnPointerUp(e);
        if (power) power->OnPointerUp(e);
    }
    void OnDrag(engine::PointerEventData& e) override {
        if (slider) slider->OnDrag(e);
    }
    void OnInitializePotentialDrag(engine::PointerEventData& e) override {
        if (slider) slider->OnInitializePotentialDrag(e);
    }
};

RequiresSaveLoad* RowOwner(SaveLoadManager* saves, SaveLoadFileNames file) {
    if (!saves) return nullptr;
    for (const SaveData& row : saves->AllSceneSaveLoadData)
        if (row.FileName == file && row.ScriptToSaveLoadTo) return row.ScriptToSaveLoadTo.get();
    return nullptr;
}

TutorialArrowBounceScript* BuildArrow(GameObject* canvas) {
    GameObject* arrowObj = Panel("Tutorial Arrow", canvas, {0.5f, 0.5f}, {0, 0}, ARROW_SIZE);
    // The art points up at no turn: the arrow under its target faces it unturned.
    engine::Text* glyph = Readable(Label(arrowObj, ARROW_GLYPH, ARROW_SIZE.y));
    glyph->SetColor(ARROW_COLOR);
    glyph->raycastTarget = false;
    auto* arrow = arrowObj->AddComponent<TutorialArrowBounceScript>();
    arrow->bouncingArrowTransform = RectOf(arrowObj);
    arrow->tutorialCanvas = canvas->GetComponent<engine::Canvas>();
    arrow->movementOffset = ARROW_STROKE;
    arrowObj->SetActive(false);
    return arrow;
}

TutorialTextBoxScript* BuildTextBox(GameObject* canvas) {
    GameObject* box = Panel("Tutorial Text", canvas, {0.5f, 1.0f}, {0, 0}, {0, TEXT_BOX_H});
    engine::RectTransform* rect = RectOf(box);
    rect->SetAnchorMin({0.0f, 1.0f});
    rect->SetAnchorMax({1.0f, 1.0f});
    rect->SetPivot({0.5f, 1.0f});
    rect->SetSizeDelta({-2 * TEXT_BOX_MARGIN, TEXT_BOX_H});
    auto* script = box->AddComponent<TutorialTextBoxScript>();
    // Taps on the box fall through to the catcher behind it.
    GameObject* back = FullPanel("Backdrop", box);
    Fill(back, TEXT_BACK, false);
    GameObject* textObj = FullPanel("Description", box);
    engine::Text* text = Readable(Label(textObj, ""));
    text->raycastTarget = false;
    script->DescriptionText = text;
    script->AnchorPoints = rect;
    script->ExitPanel = back;
    box->SetActive(false);
    return script;
}

/// The exit controls: offered once the record says the tutorial was completed, with a prompt.
void BuildExitControls(GameObject* canvas, TutorialManagerScript* manager) {
    GameObject* holder = Panel("Tutorial Exit", canvas, {1.0f, 0.0f}, {0, 0}, {BUTTON_W, BUTTON_H});
    GameObject* place = Panel("Exit Place", canvas, {1.0f, 0.0f}, {-BUTTON_W / 2 - GAP, BUTTON_H / 2 + GAP}, {BUTTON_W, BUTTON_H});
    GameObject* prompt = Panel("Exit Prompt", canvas, {0.5f, 0.5f}, {0, 0}, {2 * BUTTON_W + 3 * GAP, 3 * BUTTON_H});
    Fill(prompt, TEXT_BACK);
    TextAt("Question", prompt, {0.5f, 1.0f}, {0, -GAP}, {2 * BUTTON_W, BUTTON_H}, "Leave the tutorial?");
    ButtonAt("Yes", prompt, {0.0f, 0.0f}, {GAP, GAP}, [manager] { manager->ExitTutorial(); });
    ButtonAt("No", prompt, {1.0f, 0.0f}, {-GAP, GAP}, [prompt] { prompt->SetActive(false); });
    prompt->SetActive(false);
    engine::Button* exit = ButtonAt("Exit tutorial", holder, {0.5f, 0.5f}, {0, 0}, [prompt] { prompt->SetActive(true); });
    exit->gameObject()->SetActive(false);
    manager->exitHolder = RectOf(holder);
    manager->characterHolder = RectOf(place);
    manager->exitPrompt = prompt;
    manager->ExitTutorialButton = exit;
}

/// The canvas, its catcher, arrow, text box and exit controls, and the manager with the
/// scene's sections; the sections are read once the scene's objects all exist.
SaveData Build(SaveLoadManager* saves, const char* content, TutorialSceneLinks links) {
    GameObject* canvas = OverlayCanvas("Tutorial Canvas", nullptr, TUTORIAL_CANVAS_ORDER);
    canvas->SetActive(false);
    GameObject* managerObj = GameObject::Create("Tutorial Manager");
    managerObj->SetActive(false);
    auto* manager = managerObj->AddComponent<TutorialManagerScript>();
    GameObject* catcher = FullPanel("Catch All Clicks", canvas);
    Fill(catcher, CLEAR);
    auto* catchButton = catcher->AddComponent<engine::Button>();
    catchButton->onClick.AddPersistent([manager] { manager->TutorialOnClickCallback(); });
    manager->CatchAllClicks = catchButton;
    manager->TutorialCanvas = canvas->GetComponent<engine::GraphicRaycaster>();
    manager->text = BuildTextBox(canvas);
    manager->arrow = BuildArrow(canvas);
    BuildExitControls(canvas, manager);

    links.saveComponent = [saves](SaveLoadFileNames file) { return RowOwner(saves, file); };
    if (engine::LoadResult loaded = LoadTutorialSections(content, links, manager->AllTutorialData); !loaded)
        engine::Debug::LogError("The tutorial could not load its steps: " + loaded.message);
    managerObj->SetActive(true);

    SaveData row;
    row.ScriptToSaveLoadTo = manager;
    row.FolderName = SaveLoadFolderNames::PERSISTENT_DATA_FOLDER;
    row.FileName = SaveLoadFileNames::TUTORIAL_PROGRESS_DATA;
    row.shouldSaveToCloud = true;
    return row;
}

TutorialEventTriggerManager* BuildGate(PuttingScript* putt) {
    engine::Slider* slider = putt ? putt->powerSlider.get() : nullptr;
    CameraJoystickScript* js = putt ? putt->js.get() : nullptr;
    auto* golfCanvas = slider ? slider->gameObject()->GetComponentInParent<engine::Canvas>(true) : nullptr;
    if (!slider || !js || !golfCanvas) {
        engine::Debug::LogError("The golf tutorial has no camera pad or power slider to gate");
        return nullptr;
    }
    // Over every golf control: while the gate is in force it decides which touches reach them.
    GameObject* blocker = FullPanel("Tutorial Input Gate", golfCanvas->gameObject());
    blocker->SetActive(false);
    engine::Image* image = Fill(blocker, CLEAR);
    auto* touches = GameObject::Create("Shot Slider Touches", blocker)->AddComponent<ShotSliderTouches>();
    touches->slider = slider;
    touches->power = slider->GetComponent<PowerSliderControl>();
    auto* gate = blocker->AddComponent<TutorialEventTriggerManager>();
    gate->playerCameraScript = js;
    gate->playerSliderScript = touches;
    gate->GolfSlider = slider->handleRect;
    gate->GolfCanvas = golfCanvas->GetComponent<engine::GraphicRaycaster>();
    gate->BlockAllPlayerInput = image;
    blocker->SetActive(true);
    return gate;
}

}  // namespace

SaveData BuildTown(SaveLoadManager* saves) { return Build(saves, TOWN_CONTENT, {}); }

SaveData BuildGolf(SaveLoadManager* saves, PuttingScript* putt) {
    TutorialEventTriggerManager* gate = BuildGate(putt);
    TutorialSceneLinks links;
    if (gate) {
        links.actions = {
            {"SetMoveCamera", [gate](bool on) { gate->SetMoveCamera(on); }},
            {"SetCanShootBall", [gate](bool on) { gate->SetCanShootBall(on); }},
            {"SetCompleteControlOfGame", [gate](bool on) { gate->SetCompleteControlOfGame(on); }},
        };
    }
    SaveData row = Build(saves, GOLF_CONTENT, std::move(links));
    // Without steps nothing would ever lift the gate and the hole could not be played.
    auto* manager = static_cast<TutorialManagerScript*>(row.ScriptToSaveLoadTo.get());
    if (gate && manager->AllTutorialData.empty()) gate->SetCompleteControlOfGame(true);
    return row;
}

}  // namespace game::tutorial_layer
