/*
 * Builds one canvas that holds a screen per designer tool, a row of tabs above them and a message
 * strip below. The TABS table drives it: the same rows supply the name lookup, the screens, the
 * tab buttons and the screen shown first. Each screen is built up front, and switching tabs only
 * toggles which one is active, so edits in a hidden tool stay in its widgets.
 * RegisterAuthoringScene defers the building to a callback given to the scene manager.
 */
#include "game/authoring/AuthoringScene.h"

#include <array>

#include "engine/core/Core.h"
#include "engine/core/Log.h"
#include "game/authoring/CalendarToolBuilder.h"
#include "game/authoring/GenerateCalendarDataUI.h"
#include "game/authoring/GenerateMasterShopDataUI.h"
#include "game/authoring/GenerateWeeklyBonusesUI.h"
#include "game/authoring/MasterShopToolBuilder.h"
#include "game/authoring/ToolMessages.h"
#include "game/authoring/WeekToolBuilder.h"
#include "game/core/EventManager.h"
#include "game/core/GameColors.h"
#include "game/core/ScreenPalette.h"
#include "game/live/TownOverlayManager.h"
#include "game/ui/SceneWidgets.h"

namespace game::authoring {

namespace {

using namespace scene_widgets;
using engine::Color;
using engine::GameObject;
using engine::Vector2;

constexpr float TABS_H = 110.0f;
constexpr float MESSAGES_H = 230.0f;
constexpr Color MESSAGES_BACK{0.0f, 0.0f, 0.0f, 0.45f};

// `name` is the text AuthoringToolNamed matches, while `label` is shown on the tab and starts the
// screen object's name.
struct ToolTab {
    AuthoringTool tool;
    const char* name;
    const char* label;
    GameObject* (*build)(GameObject*);
};

// The three builders return different component types, so these wrappers reduce them to one
// signature that fits the table's function pointer.
GameObject* Calendar(GameObject* s) { return BuildCalendarTool(s)->gameObject(); }
GameObject* Week(GameObject* s) { return BuildWeekTool(s)->gameObject(); }
GameObject* Shop(GameObject* s) { return BuildMasterShopTool(s)->gameObject(); }

constexpr std::array<ToolTab, 3> TABS{{
    {AuthoringTool::CALENDAR, "calendar", "Calendar", Calendar},
    {AuthoringTool::WEEK, "week", "Week", Week},
    {AuthoringTool::MASTER_SHOP, "mastershop", "Master shop", Shop},
}};

}  // namespace

const std::vector<std::string>& AuthoringToolNames() {
    // Built from TABS on the first call and kept, so the returned reference stays valid and the
    // order is the tab order.
    static const std::vector<std::string> names = [] {
        std::vector<std::string> out;
        for (const ToolTab& t : TABS) out.emplace_back(t.name);
        return out;
    }();
    return names;
}

// The match is exact, case included: "mastershop" gives MASTER_SHOP, but the label "Master shop"
// gives nullopt.
std::optional<AuthoringTool> AuthoringToolNamed(const std::string& name) {
    for (const ToolTab& t : TABS)
        if (name == t.name) return t.tool;
    return std::nullopt;
}

void BuildAuthoringScene(engine::Scene&, AuthoringTool first) {
    // The tools report through the log, and a designer must see every line of it.
    engine::Debug::SetFilter(engine::LogType::Log);
    GameObject::Create("EventManager")->AddComponent<EventManager>();
    GameObject::Create("Event Icons")->AddComponent<TownOverlayManager>();

    GameObject* canvas = OverlayCanvas("Authoring Canvas");
    Fill(FullPanel("Background", canvas), palette::PANEL, false);
    GameObject* screens = FullPanel("Screens", canvas);
    // The screens give up 230 units at the bottom and 110 at the top, which keeps them clear of
    // the messages and the tabs.
    RectOf(screens)->SetOffsetMin({0, MESSAGES_H});
    RectOf(screens)->SetOffsetMax({0, -TABS_H});
    GameObject* tabs = Panel("Tabs", canvas, {0.5f, 1.0f}, {0, -GAP}, {1080, BUTTON_H});

    std::vector<GameObject*> shown;
    std::vector<engine::Image*> tabLooks;
    for (size_t i = 0; i < TABS.size(); ++i) {
        GameObject* screen = FullPanel(std::string(TABS[i].label) + " Tool", screens);
        TABS[i].build(screen);
        shown.push_back(screen);
        engine::Button* tab = ButtonAt(TABS[i].label, tabs, {0.0f, 0.5f}, {GAP + 356.0f * static_cast<float>(i), 0}, [] {}, {344, BUTTON_H});
        tabLooks.push_back(tab->gameObject()->GetComponent<engine::Image>());
    }
    // Captures the two lists by value because the click handlers outlive this function. It must
    // therefore come after the loop that fills them, which is why the tabs are first made with an
    // empty action.
    auto show = [shown, tabLooks](size_t which) {
        for (size_t i = 0; i < shown.size(); ++i) {
            shown[i]->SetActive(i == which);
            tabLooks[i]->SetColor(i == which ? GameColors::SELECTED_TAB_GRAY : GameColors::UNSELECTED_TAB_GRAY);
        }
    };
    for (size_t i = 0; i < TABS.size(); ++i)
        tabLooks[i]->gameObject()->GetComponent<engine::Button>()->onClick.AddPersistent([show, i] { show(i); });
    for (size_t i = 0; i < TABS.size(); ++i)
        if (TABS[i].tool == first) show(i);

    GameObject* strip = Panel("Messages", canvas, {0.5f, 0.0f}, {0, GAP}, {1080 - 2 * GAP, MESSAGES_H - 2 * GAP});
    Fill(strip, MESSAGES_BACK, false);
    auto* messages = strip->AddComponent<ToolMessages>();
    messages->messages = TextAt("Text", strip, {0.5f, 0.5f}, {0, 0}, {1080 - 4 * GAP, MESSAGES_H - 4 * GAP}, "", FONT * 0.6f);
    messages->messages->SetAlignment(engine::TextAlignment::BottomLeft);
    messages->messages->SetWordWrapping(true);
}

void RegisterAuthoringScene(engine::SceneManager& scenes, AuthoringTool first) {
    // `first` is copied into the callback, which can run after this function has returned.
    scenes.Register(AUTHORING_SCENE, [first](engine::Scene& scene) { BuildAuthoringScene(scene, first); });
}

}  // namespace game::authoring
