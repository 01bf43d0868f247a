#include "game/scenes/TutorialLayerBuilder.h"

#include <string>

#include "engine/core/Core.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Mask.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/caddies/CaddieManager.h"
#include "game/character/PlayerAssetLooks.h"
#include "game/core/ScreenPalette.h"
#include "game/items/PlayerInventoryManager.h"
#include "game/items/PlayerObject.h"
#include "game/golf/CameraJoystickScript.h"
#include "game/golf/PowerSliderControl.h"
#include "game/golf/PuttingScript.h"
#include "game/core/GameColors.h"
#include "game/persistence/SaveLoadManager.h"
#include "game/town/AfterActionReportScript.h"
#include "game/town/AfterActionReportUI.h"
#include "game/tutorial/TutorialContent.h"
#include "game/tutorial/TutorialEventTriggerManager.h"
#include "game/tutorial/TutorialFixerScript.h"
#include "game/tutorial/TutorialLoadSection.h"
#include "game/tutorial/TutorialManagerScript.h"
#include "game/tutorial/TutorialParty.h"
#include "game/ui/SceneWidgets.h"

namespace game::tutorial_layer {

namespace {

using namespace scene_widgets;
using engine::Color;
using engine::GameObject;

/// Above the scene's own screens, below the settings and the loading overlay.
constexpr int TUTORIAL_CANVAS_ORDER = 50;
constexpr Color TEXT_BACK{0.05f, 0.07f, 0.12f, 0.97f};
constexpr Color ARROW_COLOR{1.0f, 0.85f, 0.1f, 1.0f};
constexpr engine::Vector2 ARROW_SIZE{90.0f, 90.0f};
/// How far the arrow swings out and back, in canvas units.
constexpr float ARROW_STROKE = 30.0f;
constexpr float TEXT_BOX_H = 260.0f;
constexpr float TEXT_BOX_MARGIN = 40.0f;
/// Room around a step's text inside its box: the text's inset and a line's breathing space.
constexpr float TEXT_BOX_PADDING = 4 * GAP;
/// The golf screen's top rows (Home, the hole and its par, Items) and the fight's buttons and turn
/// prompt stay readable above a step's text at the top.
constexpr float GOLF_TOP_ROWS = 3 * BUTTON_H + 3 * GAP;
constexpr engine::Vector2 POTION_HINT_SIZE{820.0f, 150.0f};
/// Below the battle's top row of buttons.
constexpr float POTION_HINT_Y = -200.0f;
constexpr const char* POTION_HINT_TEXT = "Potions help in a pinch. Tap Potions, choose a potion, then tap Cath to give it to her.";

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

/// Dresses the tutorial's player asset in the look of the player record loaded.
class TutorialPlayerDressing : public engine::Component {
public:
    PlayerObject* player = nullptr;

protected:
    void Awake() override {
        if (player) DressPlayerAsset(*player, *PlayerInventoryManager::Instance());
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
    // The art points up at no turn: the arrow under its target faces it unturned. A stem under a
    // square stood on its corner.
    GameObject* stem = Panel("Stem", arrowObj, {0.5f, 0.0f}, {0, 0}, {ARROW_SIZE.x * 0.3f, ARROW_SIZE.y * 0.6f});
    Fill(stem, ARROW_COLOR, false);
    GameObject* head = Panel("Head", arrowObj, {0.5f, 0.5f}, {0, ARROW_SIZE.y * 0.12f}, {ARROW_SIZE.x * 0.55f, ARROW_SIZE.x * 0.55f});
    RectOf(head)->SetPivot({0.5f, 0.5f});
    RectOf(head)->SetLocalEulerAngles({0.0f, 0.0f, 45.0f});
    Fill(head, ARROW_COLOR, false);
    auto* arrow = arrowObj->AddComponent<TutorialArrowBounceScript>();
    arrow->bouncingArrowTransform = RectOf(arrowObj);
    arrow->tutorialCanvas = canvas->GetComponent<engine::Canvas>();
    arrow->movementOffset = ARROW_STROKE;
    arrowObj->SetActive(false);
    return arrow;
}

TutorialTextBoxScript* BuildTextBox(GameObject* canvas, float topClearance, float centreRaise) {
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
    RectOf(textObj)->SetSizeDelta({-4 * GAP, -2 * GAP});
    engine::Text* text = Label(textObj, "");
    text->raycastTarget = false;
    script->DescriptionText = text;
    script->AnchorPoints = rect;
    script->ExitPanel = back;
    script->topClearance = topClearance;
    script->centreRaise = centreRaise;
    script->textPadding = TEXT_BOX_PADDING;
    box->SetActive(false);
    return script;
}

/// The exit controls: offered once the record says the tutorial was completed, with a prompt.
void BuildExitControls(GameObject* canvas, TutorialManagerScript* manager) {
    GameObject* holder = Panel("Tutorial Exit", canvas, {1.0f, 0.0f}, {0, 0}, {BUTTON_W, BUTTON_H});
    // A row up from the corner, clear of the town's shortcuts and the battle's Auto along the bottom.
    GameObject* place = Panel("Exit Place", canvas, {1.0f, 0.0f}, {-BUTTON_W / 2 - GAP, 3 * BUTTON_H / 2 + 2 * GAP}, {BUTTON_W, BUTTON_H});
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
SaveData Build(SaveLoadManager* saves, const char* content, TutorialSceneLinks links, float topClearance, float centreRaise) {
    GameObject* canvas = OverlayCanvas("Tutorial Canvas", nullptr, TUTORIAL_CANVAS_ORDER);
    canvas->SetActive(false);
    GameObject* managerObj = GameObject::Create("Tutorial Manager");
    managerObj->SetActive(false);
    auto* manager = managerObj->AddComponent<TutorialManagerScript>();
    manager->saveManager = saves;
    GameObject* catcher = FullPanel("Catch All Clicks", canvas);
    Fill(catcher, palette::CLEAR);
    auto* catchButton = catcher->AddComponent<engine::Button>();
    catchButton->onClick.AddPersistent([manager] { manager->TutorialOnClickCallback(); });
    manager->CatchAllClicks = catchButton;
    manager->TutorialCanvas = canvas->GetComponent<engine::GraphicRaycaster>();
    manager->text = BuildTextBox(canvas, topClearance, centreRaise);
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
    engine::Image* image = Fill(blocker, palette::CLEAR);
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

SaveData BuildTown(SaveLoadManager* saves, float centreRaise) { return Build(saves, TOWN_CONTENT, {}, 0.0f, centreRaise); }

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
    SaveData row = Build(saves, GOLF_CONTENT, std::move(links), GOLF_TOP_ROWS, 0.0f);
    // Without steps nothing would ever lift the gate and the hole could not be played.
    auto* manager = static_cast<TutorialManagerScript*>(row.ScriptToSaveLoadTo.get());
    if (gate && manager->AllTutorialData.empty()) gate->SetCompleteControlOfGame(true);
    return row;
}

namespace {

constexpr engine::Vector2 REPLAY_BOX{900.0f, 1400.0f};
constexpr float ENTRY_H = 80.0f;
constexpr float LIST_W = 400.0f;
constexpr float LIST_H = 1000.0f;
constexpr float PREVIEW = 360.0f;
// Placeholder pictures: one colour per tutorial scene.
constexpr Color TOWN_PICTURE{0.36f, 0.66f, 0.32f, 1.0f};
constexpr Color GOLF_PICTURE{0.55f, 0.78f, 0.98f, 1.0f};

}  // namespace

TutorialFixerScript* BuildGolfPotionLesson(GameObject* battleCanvas, engine::Button* potionButton) {
    if (!battleCanvas || !potionButton) {
        engine::Debug::LogError("The golf tutorial has no battle screen or potion button for its potion lesson");
        return nullptr;
    }
    GameObject* hint = Panel("Use Potion Lesson", battleCanvas, {0.5f, 1.0f}, {0, POTION_HINT_Y}, POTION_HINT_SIZE);
    Fill(hint, TEXT_BACK, false);
    engine::Text* text = Label(hint, POTION_HINT_TEXT);
    text->raycastTarget = false;
    text->SetWordWrapping(true);
    hint->SetActive(false);
    // Outside a tutorial the turn flow lets the button be pressed; here the lesson opens it.
    potionButton->SetInteractable(false);
    // The hint has been followed once the panel opens.
    potionButton->onClick.AddPersistent([hint] { hint->SetActive(false); });
    auto* fixer = GameObject::Create("Tutorial Fixer")->AddComponent<TutorialFixerScript>();
    fixer->PotionButton = potionButton;
    fixer->UsePotionOnCathArea = hint;
    if (const TutorialParty* party = UseTutorialParty(); party) {
        fixer->player = party->player;
        fixer->cathAbility = party->cathAbility;
        fixer->cath = party->cath;
    }
    return fixer;
}

TutorialFixerScript* BuildReportCards(AfterActionReportScript* report) {
    const TutorialParty* party = TutorialParty::Shared();
    AfterActionReportUI* ui = report ? report->afterActionUI.get() : nullptr;
    AfterActionXPScript* cards = ui ? ui->XPObject.get() : nullptr;
    if (!party || !cards) {
        engine::Debug::LogError("The tutorial town has no tutorial party or report cards to show it on");
        return nullptr;
    }
    // The run the report follows was the tutorial party's own, so its cards show that party, the
    // tutorial's player in the player's own look.
    GameObject* owner = GameObject::Create("Tutorial Fixer");
    owner->SetActive(false);
    owner->AddComponent<TutorialPlayerDressing>()->player = party->player;
    auto* fixer = owner->AddComponent<TutorialFixerScript>();
    fixer->player = party->player;
    fixer->cathAbility = party->cathAbility;
    fixer->cath = party->cath;
    fixer->CaddieScript = cards->CaddieCards;
    return fixer;
}

const TutorialParty* UseTutorialParty() {
    const TutorialParty* party = TutorialParty::Shared();
    if (!party) {
        engine::Debug::LogError("The golf tutorial could not load its party; it plays with the player's own");
        return nullptr;
    }
    // The scene's party record names the tutorial's caddie in the tutorial's lists, and its
    // player is the tutorial's asset, dressed in the player's look once the records load.
    CaddieManager* caddies = CaddieManager::Instance();
    caddies->EnsureReady();
    caddies->CaddieList = party->lists();
    caddies->PlayerSOReference = party->player;
    return party;
}

TutorialLoadSection* BuildReplay(GameObject* overlay, GameObject* settingsPanel) {
    std::vector<TutorialReplayEntry> entries;
    if (engine::LoadResult loaded = LoadTutorialReplayEntries(REPLAY_CONTENT, entries); !loaded) {
        engine::Debug::LogError("The tutorial replay could not load its list: " + loaded.message);
        return nullptr;
    }
    GameObject* panel = FullPanel("Tutorial Replay", overlay);
    Fill(panel, palette::SHADE);
    panel->SetActive(false);
    auto* replay = panel->AddComponent<TutorialLoadSection>();
    GameObject* box = Panel("Box", panel, {0.5f, 0.5f}, {0, 0}, REPLAY_BOX);
    Fill(box, TEXT_BACK);
    TextAt("Title", box, {0.5f, 1.0f}, {0, -GAP}, {REPLAY_BOX.x - 2 * GAP, BUTTON_H}, "Tutorials", FONT * 1.3f);

    GameObject* view = Panel("List", box, {0.0f, 1.0f}, {GAP, -BUTTON_H - 2 * GAP}, {LIST_W, LIST_H});
    Fill(view, {0, 0, 0, 0.2f});
    view->AddComponent<engine::RectMask2D>();
    GameObject* content = Panel("Entries", view, {0.5f, 1.0f}, {0, 0}, {LIST_W, ENTRY_H * static_cast<float>(entries.size())});
    auto* scroll = view->AddComponent<engine::ScrollRect>();
    scroll->horizontal = false;
    scroll->content = RectOf(content);
    scroll->viewport = RectOf(view);
    auto* rows = content->AddComponent<engine::VerticalLayoutGroup>();
    rows->childForceExpandHeight = false;
    rows->childForceExpandWidth = false;
    for (const TutorialReplayEntry& e : entries) {
        engine::Button* button = ButtonAt(e.TutorialButtonName, content, {0.5f, 1.0f}, {0, 0}, [] {}, {LIST_W, ENTRY_H});
        GameObject* row = button->gameObject();
        auto* entry = row->AddComponent<TutorialSingleSection>();
        entry->tutorialSection = e.tutorialSection;
        entry->tutorialScene = e.tutorialScene;
        entry->TutorialButtonName = e.TutorialButtonName;
        entry->tutorialDescription = e.tutorialDescription;
        entry->tutorialSelectionButton = button;
        entry->ButtonText = row->GetComponentInChildren<engine::Text>();
        GameObject* picture = Panel("Picture", row, {0.0f, 0.5f}, {0, 0}, {1, 1});
        picture->SetActive(false);
        entry->tutorialPreview =
            Fill(picture, e.tutorialScene == TutorialSceneNames::GOLF_TUTORIAL ? GOLF_PICTURE : TOWN_PICTURE, false);
        replay->TutorialData.emplace_back(entry);
    }

    const float right = LIST_W + 2 * GAP;
    const float side = REPLAY_BOX.x - right - GAP;
    GameObject* preview = Panel("Preview", box, {0.0f, 1.0f}, {right + (side - PREVIEW) / 2, -BUTTON_H - 2 * GAP}, {PREVIEW, PREVIEW});
    replay->tutorialPreview = Fill(preview, TOWN_PICTURE, false);
    replay->tutorialName = TextAt("Name", box, {0.0f, 1.0f}, {right, -BUTTON_H - 3 * GAP - PREVIEW}, {side, BUTTON_H}, "", FONT * 1.1f);
    replay->tutorialDesc =
        TextAt("Description", box, {0.0f, 1.0f}, {right, -2 * BUTTON_H - 4 * GAP - PREVIEW}, {side, 4 * BUTTON_H}, "", FONT * 0.8f);
    ButtonAt("Play tutorial", box, {0.0f, 0.0f}, {GAP, GAP}, [replay] { replay->AttemptToLoadTutorialSection(); }, {2 * BUTTON_W, BUTTON_H});
    ButtonAt("Close", box, {1.0f, 0.0f}, {-GAP, GAP}, [replay] { replay->ToggleSettingsUI(false); });

    GameObject* confirm = FullPanel("Confirm Replay", panel);
    Fill(confirm, palette::SHADE);
    GameObject* question = Panel("Box", confirm, {0.5f, 0.5f}, {0, 0}, {2 * BUTTON_W + 3 * GAP, 3 * BUTTON_H});
    Fill(question, TEXT_BACK);
    TextAt("Question", question, {0.5f, 1.0f}, {0, -GAP}, {2 * BUTTON_W, BUTTON_H}, "Replay this tutorial?");
    ButtonAt("Yes", question, {0.0f, 0.0f}, {GAP, GAP}, [replay] { replay->ConfirmLoading(true); });
    ButtonAt("No", question, {1.0f, 0.0f}, {-GAP, GAP}, [replay] { replay->ConfirmLoading(false); });
    confirm->SetActive(false);

    replay->tutorialPanel = panel;
    replay->tutorialConfirmPanel = confirm;
    replay->tutorialScroll = scroll;
    replay->tutorialContent = RectOf(content);
    if (settingsPanel)
        ButtonAt("Tutorials", settingsPanel, {0.5f, 0.0f}, {0, GAP}, [replay] { replay->ToggleSettingsUI(true); }, {2 * BUTTON_W, BUTTON_H});
    return replay;
}

}  // namespace game::tutorial_layer
