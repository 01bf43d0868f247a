/*
 * Builds the widget tree of the weekly events editor and hands its parts to one
 * GenerateWeeklyBonusesUI. BuildWeekTool adds that component to the given screen, fills its fields
 * as the widgets are made and calls Init last. DayPanel runs during the build, once per day, while
 * EventPanel is only stored as a function that serves as the row template. The buttons and the
 * paste row call back through a captured pointer to the component, so it has to live as long as
 * they do.
 */
#include "game/authoring/WeekToolBuilder.h"

#include "engine/ui/Layout.h"
#include "game/authoring/GenerateWeeklyBonusesUI.h"
#include "game/core/GameColors.h"
#include "game/core/ScreenPalette.h"
#include "game/ui/SceneWidgets.h"

namespace game::authoring {

namespace {

using namespace scene_widgets;
using engine::Color;
using engine::GameObject;
using engine::Vector2;

constexpr Vector2 DAY{140, 330};
// Leaves 8 units between panels that are 140 wide: day 3 sits at 26 + 3 * 148 = 470.
constexpr float DAY_STEP = 148.0f;
constexpr float DAYS_TOP = -200.0f;
constexpr float EVENTS_TOP = -640.0f;
constexpr Vector2 EVENT_ROW{900, 120};
constexpr float ICON = 90.0f;
constexpr Color ROW_BACK{0.16f, 0.2f, 0.3f, 1};
constexpr Color LIST_BACK{0.07f, 0.09f, 0.14f, 0.98f};
constexpr Color REMOVE_BACK{0.69f, 0.21f, 0.2f, 1};
constexpr Color ADD_BACK{0.2f, 0.45f, 0.3f, 1};

DailyEventScheduleUI* DayPanel(GameObject* parent, int k) {
    GameObject* go = Panel("Day " + std::to_string(k), parent, {0.0f, 1.0f}, {26 + DAY_STEP * static_cast<float>(k), DAYS_TOP}, DAY);
    auto* day = go->AddComponent<DailyEventScheduleUI>();
    day->DayBackground = Fill(go, GameColors::UNSELECTED_TAB_GRAY);
    // The button goes on the panel object itself, beside its fill, so the whole day column is the
    // button and not just a child of it.
    day->panelOnclickButton = go->AddComponent<engine::Button>();
    day->DayName = TextAt("Name", go, {0.5f, 1.0f}, {0, -4}, {DAY.x - 4, 50});
    day->DayState = TextAt("State", go, {0.5f, 0.0f}, {0, 4}, {DAY.x - 4, 44}, "", FONT * 0.7f);
    // Preview tiles are 64 high and step by 72, so event 1 sits at -132, 8 units below event 0.
    for (int i = 0; i < GenerateWeeklyBonuses::MAX_EVENTS_PER_DAY; ++i)
        day->EventPreviewImages.emplace_back(
            Fill(Panel("Event " + std::to_string(i), go, {0.5f, 1.0f}, {0, -60.0f - 72.0f * static_cast<float>(i)}, {64, 64}), Color::white(), false));
    return day;
}

GenerateWeeklyBonusPanel* EventPanel(GameObject* parent) {
    GameObject* go = Panel("Event", parent, {0.5f, 1.0f}, {0, 0}, EVENT_ROW);
    Fill(go, ROW_BACK);
    auto* panel = go->AddComponent<GenerateWeeklyBonusPanel>();
    GameObject* icon = Panel("Icon", go, {0.0f, 0.5f}, {GAP, 0}, {ICON, ICON});
    panel->img = Fill(icon, Color::white(), false);
    panel->imgLabel = Readable(Label(icon, "", FONT * 0.5f));
    panel->kindName = TextAt("Kind", go, {0.0f, 0.5f}, {ICON + 2 * GAP, 0}, {330, ICON}, "", FONT * 0.8f);
    panel->kindName->SetAlignment(engine::TextAlignment::Left);
    // The name before it ends at ICON + 2 * GAP + 330, which leaves GAP + 20 units before this
    // field; widening the name means moving the field too.
    panel->input = MakeField("Effectiveness", go, {0.0f, 0.5f}, {ICON + 350 + 3 * GAP, 0}, {190, ICON}, "0.01");
    // Made with an empty action; the button is reached later through removeBtn.
    engine::Button* remove = ButtonAt("Remove", go, {1.0f, 0.5f}, {-GAP, 0}, [] {}, {200, ICON});
    remove->gameObject()->GetComponent<engine::Image>()->SetColor(REMOVE_BACK);
    panel->removeBtn = remove;
    return panel;
}

}  // namespace

GenerateWeeklyBonusesUI* BuildWeekTool(GameObject* screen) {
    auto* ui = screen->AddComponent<GenerateWeeklyBonusesUI>();
    TextAt("Title", screen, {0.5f, 1.0f}, {0, 0}, {1000, 80}, "Daily events: the week", FONT * 1.2f);
    ui->loadJSONInput = MakePasteRow(screen, -90, [ui](const std::string& text) { ui->SetCloudData(text); });
    for (int k = 0; k < 7; ++k) ui->WeeklyEventNavigation.emplace_back(DayPanel(screen, k));
    ui->CurrentDay = TextAt("Current Day", screen, {0.5f, 1.0f}, {0, -550}, {900, 70}, "", FONT * 1.1f);

    // High enough for four rows with their gaps; the add row takes one of these places, since it
    // is a child of the same column.
    GameObject* events = Panel("Events", screen, {0.5f, 1.0f}, {0, EVENTS_TOP}, {EVENT_ROW.x, 4 * (EVENT_ROW.y + GAP)});
    auto* column = events->AddComponent<engine::VerticalLayoutGroup>();
    column->spacing = GAP;
    column->childForceExpandWidth = column->childForceExpandHeight = false;
    column->childAlignment = engine::TextAnchor::UpperCenter;
    ui->AddBonusScrollContent = events;
    ui->bonusPanelPrefab = EventPanel;

    GameObject* add = Panel("Add Bonus", events, {0.5f, 1.0f}, {0, 0}, {EVENT_ROW.x, EVENT_ROW.y});
    ui->AddBonusPanel = add;
    // Its own fade group says whether it can be used, so it is not a stock button that fades itself.
    GameObject* addButton = Panel("Add event", add, {0.5f, 0.5f}, {0, 0}, {EVENT_ROW.x, 100});
    Fill(addButton, ADD_BACK);
    Label(addButton, "Add event");
    addButton->AddComponent<engine::Button>()->onClick.AddPersistent([ui] { ui->AttemptToAddNewBonus(true); });
    ui->addNewBonusCg = addButton->AddComponent<engine::CanvasGroup>();

    GameObject* list = ModalCover("Add Bonus List", screen);
    Fill(list, palette::SHADE);
    // Four cells need only three gaps between them, so the width has room to spare; the extra 200
    // in height holds the title and the Close button.
    GameObject* box = Panel("Box", list, {0.5f, 0.5f}, {0, 0}, {4 * (CHOICE_SIZE.x + GAP) + 3 * GAP, 2 * (CHOICE_SIZE.y + GAP) + 200});
    Fill(box, LIST_BACK);
    TextAt("Title", box, {0.5f, 1.0f}, {0, -GAP}, {800, 60}, "Add an event of kind", FONT);
    GameObject* kinds = Panel("Kinds", box, {0.5f, 1.0f}, {0, -90}, {4 * (CHOICE_SIZE.x + GAP), 2 * (CHOICE_SIZE.y + GAP)});
    auto* grid = kinds->AddComponent<engine::GridLayoutGroup>();
    grid->cellSize = CHOICE_SIZE;
    grid->spacing = {GAP, GAP};
    grid->constraint = engine::GridLayoutGroup::Constraint::FixedColumnCount;
    grid->constraintCount = 4;
    ui->AddBonusContent = kinds;
    ui->addNewBonusPrefab = MakeChoiceButton;
    ButtonAt("Close", box, {0.5f, 0.0f}, {0, GAP}, [ui] { ui->AttemptToAddNewBonus(false); });
    list->SetActive(false);
    ui->AddBonusScrollPanel = list;

    // Created after the list, so it would come later among the siblings; that is why the list is
    // moved to the end below.
    ButtonAt("Generate JSON", screen, {0.5f, 0.0f}, {0, GAP}, [ui] { ui->GenerateJSONData(); }, {460, BUTTON_H});
    // The list covers the whole screen while it is open.
    list->transform()->SetAsLastSibling();
    // Has to stay last: the fields, templates and panels set above must be in place before the
    // component starts to work with them.
    ui->Init();
    return ui;
}

}  // namespace game::authoring
