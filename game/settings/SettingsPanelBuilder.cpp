/*
 * Builds the settings panel as a tree of UI objects and gives the manager the references it needs
 * to run it. Build registers the row and option factories first, then makes the tab strip, an
 * empty scroll view and the credits panel, and fills the manager's fields before it hides the
 * panel. No setting rows are made here: the manager receives the tab contents, the parent for the
 * rows and the template name, so that rows can be made later through BuildRow. Sizes and offsets
 * depend on one another, so a change to one constant usually moves its neighbours.
 */
#include "game/settings/SettingsPanelBuilder.h"

#include "engine/core/Scene.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "game/core/GameColors.h"
#include "game/settings/IndividualSettingData.h"
#include "game/settings/SettingsManager.h"

namespace game {

namespace {

constexpr float PANEL_WIDTH = 900.0f;
constexpr float PANEL_HEIGHT = 1400.0f;
constexpr float TAB_HEIGHT = 110.0f;
/// The strip at the panel's foot that the list leaves to the Tutorials button.
constexpr float FOOT_HEIGHT = 120.0f;
// Five options take 5 × 164 + 4 × 8 = 852 of these 860, so a wider option or gap needs a wider
// row.
constexpr float ROW_WIDTH = 860.0f;
// A row has two halves of 75: the name is centred at +37.5 and the control at -37.5, so a control
// 70 high fits without touching the name.
constexpr float ROW_HEIGHT = 150.0f;
constexpr float LABEL_FONT = 34.0f;
// Five options and their gaps fit a row (the frame rate has five).
constexpr float OPTION_WIDTH = 164.0f;
constexpr float OPTION_HEIGHT = 70.0f;
constexpr float ROW_SPACING = 8.0f;
constexpr float WIDGET_WIDTH = 520.0f;
constexpr float WIDGET_HEIGHT = 70.0f;
constexpr float TOGGLE_SIZE = 70.0f;

engine::GameObject* Rect(const std::string& name, engine::GameObject* parent, engine::Vector2 size,
                         engine::Vector2 pos = {}) {
    // Created with a RectTransform from the start, which is what makes the cast of transform()
    // below valid.
    engine::GameObject* go = engine::GameObject::CreateWith<engine::RectTransform>(name, parent);
    auto* rt = static_cast<engine::RectTransform*>(go->transform());
    rt->SetSizeDelta(size);
    rt->SetAnchoredPosition(pos);
    return go;
}

engine::Text* Label(const std::string& name, engine::GameObject* parent, engine::Vector2 size, engine::Vector2 pos,
                    const std::string& text) {
    auto* t = Rect(name, parent, size, pos)->AddComponent<engine::Text>();
    t->SetFontSize(LABEL_FONT);
    t->SetAlignment(engine::TextAlignment::Center);
    // Labels take no pointer hits, so a press on the text reaches the button or tab under it.
    t->raycastTarget = false;
    t->SetText(text);
    return t;
}

// The text starts empty; the button and label are stored in SettingSelectableChoice so that
// whoever spawns the option can fill them in.
engine::GameObject* BuildOption(engine::GameObject* parent) {
    engine::GameObject* go = Rect("Option", parent, {OPTION_WIDTH, OPTION_HEIGHT});
    go->AddComponent<engine::Image>()->SetColor(GameColors::UNSELECTED_TAB_GRAY);
    auto* btn = go->AddComponent<CustomButton>();
    btn->effect = ButtonSoundEffects::DEFAULT_BUTTON_SFX;
    auto* choice = go->AddComponent<SettingSelectableChoice>();
    choice->btn = btn;
    choice->optionName = Label("Label", go, {OPTION_WIDTH, OPTION_HEIGHT}, {}, "");
    // One line: a long option ("Completion") shrinks a little rather than break in two.
    choice->optionName->SetWordWrapping(false);
    // The font may shrink to 34 × 0.7 = 23.8 and no further.
    choice->optionName->SetAutoSizing(true, LABEL_FONT * 0.7f, LABEL_FONT);
    return go;
}

// One template serves toggles, sliders and choices, so a row holds all three control groups, each
// stored in its own field. The groups overlap in the lower half, so a row should show one at a
// time; none is hidden here.
engine::GameObject* BuildRow(engine::GameObject* parent) {
    engine::GameObject* go = Rect("SettingRow", parent, {ROW_WIDTH, ROW_HEIGHT});
    // Gives the list's layout and its size fitter a height to count for this row.
    go->AddComponent<engine::LayoutElement>()->preferredHeight = ROW_HEIGHT;
    auto* row = go->AddComponent<IndividualSettingData>();
    row->settingName = Label("Name", go, {ROW_WIDTH, ROW_HEIGHT / 2}, {0, ROW_HEIGHT / 4}, "");
    row->selectableTemplate = SETTING_OPTION_TEMPLATE;

    engine::GameObject* options = Rect("Options", go, {ROW_WIDTH, OPTION_HEIGHT}, {0, -ROW_HEIGHT / 4});
    auto* layout = options->AddComponent<engine::HorizontalLayoutGroup>();
    layout->spacing = ROW_SPACING;
    layout->childAlignment = engine::TextAnchor::MiddleCenter;
    layout->childForceExpandWidth = false;
    layout->childForceExpandHeight = false;
    // The same object is both the part to show or hide and the parent for spawned options, which
    // its horizontal layout then centres.
    row->selectableUI = options;
    row->selectableSpawnPoint = options;

    engine::GameObject* sliderGroup = Rect("SliderGroup", go, {ROW_WIDTH, WIDGET_HEIGHT}, {0, -ROW_HEIGHT / 4});
    // Shifted left by 82 to leave room for the value: the bar spans -342 to 178 and the value
    // label 219 to 383, within the row's 430 on either side.
    engine::GameObject* sliderGo = Rect("Slider", sliderGroup, {WIDGET_WIDTH, WIDGET_HEIGHT / 2}, {-OPTION_WIDTH / 2, 0});
    sliderGo->AddComponent<engine::Image>()->SetColor(GameColors::UNSELECTED_TAB_GRAY);
    engine::GameObject* fill = Rect("Fill", sliderGo, {0, 0});
    auto* fillRt = static_cast<engine::RectTransform*>(fill->transform());
    // Anchored to the left edge over the full height with no width of its own, so the bar starts
    // empty.
    fillRt->SetAnchors({0, 0}, {0, 1});
    fill->AddComponent<engine::Image>()->SetColor(GameColors::SELECTED_TAB_GRAY);
    auto* slider = sliderGo->AddComponent<engine::Slider>();
    slider->fillRect = fillRt;
    row->slider = slider;
    row->sliderValue = Label("Value", sliderGroup, {OPTION_WIDTH, WIDGET_HEIGHT}, {WIDGET_WIDTH / 2 + OPTION_WIDTH / 4, 0}, "");
    row->sliderUI = sliderGroup;

    engine::GameObject* toggleGroup = Rect("ToggleGroup", go, {ROW_WIDTH, WIDGET_HEIGHT}, {0, -ROW_HEIGHT / 4});
    engine::GameObject* toggleGo = Rect("Toggle", toggleGroup, {TOGGLE_SIZE, TOGGLE_SIZE});
    toggleGo->AddComponent<engine::Image>()->SetColor(GameColors::UNSELECTED_TAB_GRAY);
    engine::GameObject* check = Rect("Check", toggleGo, {TOGGLE_SIZE * 0.6f, TOGGLE_SIZE * 0.6f});
    auto* checkImg = check->AddComponent<engine::Image>();
    checkImg->SetColor(GameColors::SELECTED_TAB);
    // Lets a press on the 42-wide mark through to the 70-wide background behind it.
    checkImg->raycastTarget = false;
    auto* toggle = toggleGo->AddComponent<engine::Toggle>();
    toggle->graphic = checkImg;
    row->toggle = toggle;
    row->toggleUI = toggleGroup;
    return go;
}

// Toggles and sliders have no option labels, so the last field is an empty list.
SettingData Toggle(SettingCallback c, const char* name) { return {SettingTypes::TOGGLE, c, name, {}}; }
SettingData Slider(SettingCallback c, const char* name) { return {SettingTypes::SLIDER, c, name, {}}; }
SettingData Choice(SettingCallback c, const char* name, std::vector<std::string> options) {
    return {SettingTypes::SELECTABLE, c, name, std::move(options)};
}

}  // namespace

// Each list goes into the slot of its SettingTabs value, so those values must stay below
// SETTING_TAB_COUNT and match the order of TAB_NAMES in Build. The lists hold 6, 3, 2, 7 and 8
// settings, 26 in all; a new setting needs an entry here to reach the panel's data.
std::vector<SettingTabInfo> SettingsPanelBuilder::DefaultSettingTabs() {
    using C = SettingCallback;
    // Choice takes its options by value, so both graphics settings get their own copy.
    std::vector<std::string> levels = {"Low", "Medium", "High"};
    std::vector<SettingTabInfo> tabs(SETTING_TAB_COUNT);
    tabs[static_cast<size_t>(SettingTabs::GENERAL)].AllSettings = {
        Choice(C::QUEST_FREQUENCY, "Quest Tracker", {"Queued", "Newest", "Completion", "None"}),
        Toggle(C::AUTO_REHIRE_TEAM, "Auto Rehire Team"),
        Toggle(C::ENERGY_NOTIFICATION, "Energy Notifications"),
        Toggle(C::DAILY_NOTIFICATION, "Daily Notifications"),
        Toggle(C::TOGGLE_RATE_APP_POP_UP, "Rate App Pop-up"),
        Choice(C::OPT_IN_PERSONALIZED_ADS, "Personalised Ads", {"No", "Yes"}),
    };
    tabs[static_cast<size_t>(SettingTabs::GRAPHICS)].AllSettings = {
        Choice(C::BATTERY_SAVER, "Battery Saver", levels),
        Choice(C::RENDER_DISTANCE, "Render Distance", levels),
        Choice(C::FRAMERATE, "Frame Rate", {"30", "60", "90", "120", "Detect"}),
    };
    tabs[static_cast<size_t>(SettingTabs::AUDIO)].AllSettings = {
        Slider(C::MUSIC_VOLUME, "Music Volume"),
        Slider(C::SFX_VOLUME, "Effects Volume"),
    };
    tabs[static_cast<size_t>(SettingTabs::GOLF)].AllSettings = {
        Slider(C::CAMERA_SEN, "Camera Sensitivity"),
        Toggle(C::TOGGLE_HOLE_PREVIEW, "Hole Preview"),
        Toggle(C::TOGGLE_AIM_RENDER, "Always Show Aim"),
        Toggle(C::TOGGLE_SMART_CAMERA, "Smart Camera"),
        Toggle(C::INVERT_CAM_X, "Invert Camera X"),
        Toggle(C::INVERT_CAM_Y, "Invert Camera Y"),
        Toggle(C::TOGGLE_BALL_EMITTER, "Ball Trail"),
    };
    tabs[static_cast<size_t>(SettingTabs::BATTLE)].AllSettings = {
        Toggle(C::TOGGLE_ANIMATION, "Battle Animations"),
        Toggle(C::TOGGLE_SINGLE_CLICK, "One-Tap Abilities"),
        Toggle(C::TOGGLE_COMBAT_TEXT, "Combat Text"),
        Toggle(C::TOGGLE_AUTO_PAUSE_RARE, "Pause Auto For Rare Items"),
        Toggle(C::TOGGLE_AUTO_PAUSE_LEVEL, "Pause Auto On Level Up"),
        Choice(C::TOGGLE_AUTO_PAUSE_LEVEL_STAT, "Auto Level Stat", {"Health", "Damage", "Mana"}),
        Toggle(C::TOGGLE_AUTO_START_IMMEDIATE, "Start Battles In Auto"),
        Choice(C::BOSS_LORE_PREFERENCE, "Boss Lore", {"First", "Every", "Never"}),
    };
    return tabs;
}

// Rows and options are looked up by name, so settingTemplate and selectableTemplate must hold the
// same constants that are registered here.
void SettingsPanelBuilder::RegisterTemplates() {
    engine::Templates::Register(SETTING_ROW_TEMPLATE, BuildRow);
    engine::Templates::Register(SETTING_OPTION_TEMPLATE, BuildOption);
}

engine::GameObject* SettingsPanelBuilder::Build(engine::GameObject* canvas, SettingsManager& manager) {
    RegisterTemplates();
    engine::GameObject* panel = Rect("SettingsPanel", canvas, {PANEL_WIDTH, PANEL_HEIGHT});
    panel->AddComponent<engine::Image>()->SetColor(GameColors::BUTTON_UNSELECTED);

    // A larger SETTING_TAB_COUNT needs another name here; a slot without one would be a null
    // pointer, which cannot become the std::string that Rect takes.
    static const char* TAB_NAMES[SETTING_TAB_COUNT] = {"General", "Graphics", "Audio", "Golf", "Battle"};
    engine::GameObject* tabs = Rect("Tabs", panel, {PANEL_WIDTH, TAB_HEIGHT}, {0, PANEL_HEIGHT / 2 - TAB_HEIGHT / 2});
    auto* tabLayout = tabs->AddComponent<engine::HorizontalLayoutGroup>();
    tabLayout->childControlWidth = true;
    tabLayout->childControlHeight = true;
    // Cleared so that settingTabs[i] stays the graphic of tab i when a panel is built again for
    // the same manager.
    manager.settingTabs.clear();
    engine::Ref<SettingsManager> self(&manager);
    for (int i = 0; i < SETTING_TAB_COUNT; ++i) {
        engine::GameObject* tab = Rect(TAB_NAMES[i], tabs, {PANEL_WIDTH / SETTING_TAB_COUNT, TAB_HEIGHT});
        auto* img = tab->AddComponent<engine::Image>();
        img->SetColor(GameColors::UNSELECTED_TAB_GRAY);
        auto* btn = tab->AddComponent<CustomButton>();
        btn->effect = ButtonSoundEffects::DEFAULT_BUTTON_SFX;
        // The index is captured by value, so each tab keeps its own number, and the reference is
        // tested at click time in case the manager is gone.
        btn->onClick.AddPersistent(self, [self, i] {
            if (self) self->SelectTab(i);
        });
        Label("Label", tab, {PANEL_WIDTH / SETTING_TAB_COUNT, TAB_HEIGHT}, {}, TAB_NAMES[i]);
        manager.settingTabs.push_back(img);
    }

    // 1400 - 220 - 120 = 1060. The space between strip and foot is 1170 high, so centring the view
    // there, at y = (120 - 110) / 2 = 5, leaves 55 free above and below.
    float viewHeight = PANEL_HEIGHT - TAB_HEIGHT * 2 - FOOT_HEIGHT;
    engine::GameObject* view = Rect("Scroll", panel, {PANEL_WIDTH, viewHeight}, {0, (FOOT_HEIGHT - TAB_HEIGHT) / 2});
    view->AddComponent<engine::Image>()->SetColor(engine::Color(0, 0, 0, 0.2f));
    view->AddComponent<engine::RectMask2D>();
    engine::GameObject* content = Rect("Content", view, {PANEL_WIDTH, viewHeight});
    auto* contentRt = static_cast<engine::RectTransform*>(content->transform());
    // Pinned to the view's top edge with the pivot at its own top, so the list grows downwards as
    // rows are added and its first row stays at the top.
    contentRt->SetAnchors({0, 1}, {1, 1});
    contentRt->SetPivot({0.5f, 1});
    // With the width stretched between anchors, the size is a difference from the view's: 0 means
    // equally wide, while the 900 given at creation would be added to it.
    contentRt->SetSizeDelta({0, viewHeight});
    auto* rows = content->AddComponent<engine::VerticalLayoutGroup>();
    rows->spacing = ROW_SPACING;
    rows->childAlignment = engine::TextAnchor::UpperCenter;
    rows->childForceExpandHeight = false;
    rows->childForceExpandWidth = false;
    auto* fitter = content->AddComponent<engine::ContentSizeFitter>();
    // The height follows the rows. The eight Battle rows need 8 × 150 + 7 × 8 = 1256 against a
    // view of 1060 and so scroll; the six General rows need 940 and fit.
    fitter->verticalFit = engine::ContentSizeFitter::FitMode::PreferredSize;
    auto* scroll = view->AddComponent<engine::ScrollRect>();
    scroll->content = contentRt;
    scroll->horizontal = false;

    engine::GameObject* credits = Rect("Credits", panel, {PANEL_WIDTH, viewHeight}, {0, -TAB_HEIGHT / 2});
    credits->AddComponent<engine::Image>()->SetColor(GameColors::BUTTON_UNSELECTED);
    Label("Text", credits, {PANEL_WIDTH, viewHeight}, {}, "Fairlune");
    credits->SetActive(false);

    // The manager works through these fields, so they are all set before the panel is hidden and
    // returned.
    manager.settingsData = DefaultSettingTabs();
    manager.SettingSpawnPoint = content;
    manager.SettingScroll = scroll;
    manager.settingTemplate = SETTING_ROW_TEMPLATE;
    manager.CreditObject = credits;
    manager.settingsAdjustments = panel;
    panel->SetActive(false);
    return panel;
}

}  // namespace game
