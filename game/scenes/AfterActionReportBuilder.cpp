#include "game/scenes/AfterActionReportBuilder.h"

#include <string>

#include "engine/ui/Graphic.h"
#include "game/battle/ui/AfterActionGolfMilestones.h"
#include "game/battle/ui/AfterActionReportScript.h"
#include "game/battle/ui/AfterActionReportUI.h"
#include "game/core/GameColors.h"
#include "game/scenes/CourseSelectionBuilder.h"
#include "game/ui/SceneWidgets.h"

namespace game {

namespace {

using namespace scene_widgets;
using engine::Color;
using engine::GameObject;
using engine::Vector2;

constexpr Color BACK{0.05f, 0.07f, 0.12f, 0.95f};
constexpr float CELL = 44.0f;


std::vector<engine::Ref<engine::Text>> Row(const std::string& name, GameObject* parent, float y) {
    GameObject* row = Panel(name, parent, {0.5f, 1.0f}, {0, y}, {18 * CELL, CELL});
    std::vector<engine::Ref<engine::Text>> cells;
    for (int h = 0; h < HOLES_PER_COURSE; ++h)
        cells.emplace_back(TextAt(std::to_string(h + 1), row, {0.0f, 0.5f}, {CELL * static_cast<float>(h), 0}, {CELL, CELL}, "-", FONT * 0.6f));
    return cells;
}


}  // namespace

AfterActionReportScript* BuildAfterActionReport(GameObject* canvas) {
    GameObject* screen = FullPanel("After Action Report", canvas);
    Fill(screen, Color{0, 0, 0, 0.6f});
    auto* ui = screen->AddComponent<AfterActionReportUI>();
    GameObject* panel = Panel("Panel", screen, {0.5f, 0.5f}, {0, 0}, {940, 1300});
    Fill(panel, BACK);
    TextAt("Title", panel, {0.5f, 1.0f}, {0, -GAP}, {900, BUTTON_H}, "Course Report", FONT * 1.3f);

    const char* tabNames[] = {"Party", "Items", "Course"};
    for (int t = 0; t < 3; ++t) {
        engine::Button* tab = ButtonAt(tabNames[t], panel, {0.5f, 1.0f}, {-300.0f + 300.0f * static_cast<float>(t), -110},
                                       [ui, t] { ui->SwapTabs(t); }, {280, 80});
        ui->ImageObjects.emplace_back(tab->gameObject()->GetComponent<engine::Image>());
        GameObject* marker = Panel("New", tab->gameObject(), {1.0f, 1.0f}, {-4, -4}, {30, 30});
        Fill(marker, GameColors::IMPROVED_COLOR, false);
        marker->SetActive(false);
        ui->TabIndicators.emplace_back(marker);
        GameObject* page = Panel(std::string(tabNames[t]) + " Page", panel, {0.5f, 1.0f}, {0, -210}, {900, 960});
        ui->TabObjects.emplace_back(page);
    }

    // Party page: the gold lines and the party cards.
    GameObject* party = ui->TabObjects[0].get();
    auto* xp = party->AddComponent<AfterActionXPScript>();
    ui->XPObject = xp;
    const std::pair<const char*, engine::Ref<engine::Text>*> lines[] = {
        {"Gold before", &xp->PreviousGold}, {"Earned", &xp->EarnedGold},      {"Golf bonus", &xp->BonusGold},
        {"Advert", &xp->AdGold},            {"Rehired", &xp->AutoRehireGold}, {"Gold now", &xp->NewTotalGold},
    };
    for (size_t i = 0; i < std::size(lines); ++i) {
        const float y = -GAP - 64.0f * static_cast<float>(i);
        TextAt(std::string(lines[i].first) + " Label", party, {0.0f, 1.0f}, {GAP, y}, {420, 56}, lines[i].first);
        *lines[i].second = TextAt(lines[i].first, party, {1.0f, 1.0f}, {-GAP, y}, {420, 56});
    }
    for (int slot = 0; slot < 4; ++slot) {
        GameObject* cardObj = Panel("Card " + std::to_string(slot), party, {0.0f, 0.0f}, {GAP + 222.0f * static_cast<float>(slot), 120}, {210, 300});
        Fill(cardObj, Color{0.12f, 0.14f, 0.2f, 1}, false);
        auto* card = cardObj->AddComponent<AfterActionFriendlyXPCard>();
        GameObject* filled = FullPanel("Member", cardObj);
        card->PermCaddieOrPlayerInfo = filled;
        card->CaddieName = TextAt("Name", filled, {0.5f, 1.0f}, {0, -GAP}, {200, 50}, "", FONT * 0.8f);
        card->OldNewLevel = TextAt("Level", filled, {0.5f, 0.5f}, {0, 0}, {200, 60}, "", FONT * 0.6f);
        GameObject* empty = FullPanel("Empty", cardObj);
        Label(empty, "Empty", FONT * 0.7f);
        card->EmptySlotObject = empty;
        card->InitEmpty();
        xp->CaddieCards.emplace_back(card);
    }
    engine::Button* doubler = ButtonAt("Double gold", party, {0.5f, 0.0f}, {0, GAP}, [] {}, {2 * BUTTON_W, BUTTON_H});

    // Items page.
    GameObject* items = ui->TabObjects[1].get();
    auto* inventory = items->AddComponent<AfterActionInventoryScript>();
    inventory->ScrollContent = RectOf(Panel("Content", items, {0.5f, 1.0f}, {0, 0}, {900, 900}));
    inventory->slotTemplate = [](GameObject* content) {
        const int n = content->transform()->childCount();
        GameObject* slot = Panel("Item " + std::to_string(n), content, {0.0f, 1.0f},
                                 {GAP + 296.0f * static_cast<float>(n % 3), -GAP - 76.0f * static_cast<float>(n / 3)}, {288, 68});
        Fill(slot, Color{0.15f, 0.18f, 0.25f, 1}, false);
        Label(slot, "", FONT * 0.6f);
        return slot;
    };
    ui->InventoryObject = inventory;

    // Course page.
    GameObject* course = ui->TabObjects[2].get();
    auto* scores = course->AddComponent<AfterActionCourseScript>();
    scores->CourseTitle = TextAt("Course Title", course, {0.5f, 1.0f}, {0, -GAP}, {880, 60}, "", FONT * 1.1f);
    TextAt("Run Label", course, {0.0f, 1.0f}, {GAP, -80}, {440, 50}, "This run:", FONT * 0.8f);
    scores->HoleTotalPrev = TextAt("Run Total", course, {1.0f, 1.0f}, {-GAP, -80}, {420, 50});
    TextAt("All Label", course, {0.0f, 1.0f}, {GAP, -130}, {440, 50}, "Best of every hole:", FONT * 0.8f);
    scores->HoleTotalAll = TextAt("Best Overall", course, {1.0f, 1.0f}, {-GAP, -130}, {420, 50});
    TextAt("Single Label", course, {0.0f, 1.0f}, {GAP, -180}, {440, 50}, "Best single run:", FONT * 0.8f);
    scores->HoleTotalSingle = TextAt("Best Single", course, {1.0f, 1.0f}, {-GAP, -180}, {420, 50});
    scores->HolePars = Row("Pars", course, -240);
    scores->RunScores = Row("Run Scores", course, -290);
    scores->BestScores = Row("Best Scores", course, -340);
    scores->BeatHoleNine = MilestoneRow("Hole 9", course, -410);
    scores->BeatCourse = MilestoneRow("Beat the course", course, -530);
    scores->BeatUnderPar = MilestoneRow("Every hole under par", course, -650);
    GameObject* hc = Panel("Hardcore", course, {1.0f, 1.0f}, {-GAP, -GAP}, {60, 60});
    Fill(hc, GameColors::HARDCORE, false);
    scores->hcIcon = hc;
    GameObject* normal = Panel("Normal", course, {1.0f, 1.0f}, {-GAP, -GAP}, {60, 60});
    Fill(normal, GameColors::NORMAL, false);
    scores->normalIcon = normal;
    ui->CourseObject = scores;

    GameObject* reportObj = engine::GameObject::Create("After Action Report Script");
    reportObj->SetActive(false);
    auto* report = reportObj->AddComponent<AfterActionReportScript>();
    report->afterActionUI = ui;
    report->DoubleGoldButton = doubler;
    doubler->onClick.AddPersistent([report] { report->AttemptToDoubleGold(); });
    ButtonAt("Close", panel, {0.5f, 0.0f}, {0, GAP}, [report] { report->ExitUI(); });
    for (size_t t = 1; t < ui->TabObjects.size(); ++t) ui->TabObjects[t]->SetActive(false);
    screen->SetActive(false);
    return report;
}

}  // namespace game
