// The battle log's rows as a player opens and taps them, and the wording of its lines.
#include <string>
#include <vector>

#include "engine/ui/Text.h"
#include "game/battle/EntityBaseHiddenStats.h"
#include "game/battle/ui/BattleLog.h"
#include "game/battle/ui/InDepthBattleUIEntitySelection.h"
#include "tests/support/EngineTest.h"

namespace {

using game::BattleLog;
using game::BattleLogEntry;
using game::InDepthBattleUIEntitySelection;

constexpr const char* ROW = "Test Battle Log Row";

// Builds the smallest row that BattleLogEntry can work with: text, button and size fitter all sit
// on one object. The cast of the transform holds because CreateWith makes the object with a
// RectTransform.
engine::GameObject* MakeRow(engine::GameObject* parent) {
    auto* go = engine::GameObject::CreateWith<engine::RectTransform>("Row", parent);
    auto* entry = go->AddComponent<BattleLogEntry>();
    entry->containerRect = static_cast<engine::RectTransform*>(go->transform());
    entry->EntryData = go->AddComponent<engine::Text>();
    entry->btn = go->AddComponent<game::CustomButton>();
    entry->content = go->AddComponent<engine::ContentSizeFitter>();
    return go;
}

class BattleLogTest : public testing_support::EngineTest {
protected:
    BattleLog* log = nullptr;
    engine::GameObject* panel = nullptr;

    void SetUp() override {
        EngineTest::SetUp();
        // The template registry is shared between tests, so the row is registered just the first
        // time.
        if (!engine::Templates::Has(ROW)) engine::Templates::Register(ROW, &MakeRow);
        // The log gets its spawn point and row template inside the build step, and the panel is
        // left closed. Lines added from then on wait in EntryQ until the panel is opened.
        panel = engine::BuildObject([&] {
            auto* go = engine::GameObject::CreateWith<engine::RectTransform>("Battle Log");
            auto* content = engine::GameObject::CreateWith<engine::RectTransform>("Content", go);
            log = go->AddComponent<BattleLog>();
            log->contentSpawn = content;
            log->entryTemplate = ROW;
            go->SetActive(false);
            return go;
        });
    }
    // Closes the panel first, so that opening is a real change even when it is already open.
    // Activating an active object would not bring the queued lines in.
    void Open() {
        panel->SetActive(false);
        panel->SetActive(true);
    }
    // Row 0 is the top one and holds the newest line.
    std::string Row(int i) const { return log->Entries[i]->GetEntry(); }
    bool Shown(int i) const { return log->Entries[i]->gameObject()->activeSelf(); }
};

TEST_F(BattleLogTest, FortyFiveLinesWhileClosedShowTheLastThirtyNewestOnTop) {
    for (int i = 1; i <= 45; ++i) log->AddNewEntry("line " + std::to_string(i));
    EXPECT_EQ(log->EntryQ.size(), 30u);
    Open();
    ASSERT_EQ(log->Entries.size(), 30u);
    EXPECT_EQ(Row(0), "line 45");
    EXPECT_EQ(Row(29), "line 16");
    EXPECT_EQ(log->usedEntries, 30);
    EXPECT_TRUE(log->EntryQ.empty());
}

TEST_F(BattleLogTest, NewLinesPushOlderRowsDownAndUnusedRowsStayHidden) {
    for (int i = 1; i <= 28; ++i) log->AddNewEntry("old " + std::to_string(i));
    Open();
    // 28 lines fill rows 0 to 27, so rows 28 and 29 exist but stay hidden.
    EXPECT_EQ(log->usedEntries, 28);
    EXPECT_TRUE(Shown(27));
    EXPECT_FALSE(Shown(28));
    for (int i = 1; i <= 5; ++i) log->AddNewEntry("new " + std::to_string(i));
    Open();
    // 28 old and 5 new lines make 33, and the count stops at the 30 rows there are.
    EXPECT_EQ(log->usedEntries, 30);
    EXPECT_EQ(Row(0), "new 5");
    EXPECT_EQ(Row(4), "new 1");
    // Old rows 0 to 24 moved to 5 to 29; the three oldest fell off the end.
    EXPECT_EQ(Row(5), "old 28");
    EXPECT_EQ(Row(29), "old 4");
    EXPECT_TRUE(Shown(29));
}

TEST_F(BattleLogTest, TappingExpandsOneRowAtATimeAndReopeningCollapses) {
    for (int i = 0; i < 3; ++i) log->AddNewEntry("x");
    Open();
    // A tap goes through the row's button, so this also proves that the log has tied each click to
    // the right row index. The later direct calls to ExpandEntry do the same without the button.
    log->Entries[1]->btn->onClick.Invoke();
    EXPECT_EQ(log->currentExpandedEntry, 1);
    EXPECT_TRUE(log->Entries[1]->IsExpanded());
    log->Entries[2]->btn->onClick.Invoke();
    EXPECT_FALSE(log->Entries[1]->IsExpanded());
    EXPECT_TRUE(log->Entries[2]->IsExpanded());
    // Expanding the row that is already open closes it, and -1 then means that no row is expanded.
    log->ExpandEntry(2);
    EXPECT_FALSE(log->Entries[2]->IsExpanded());
    EXPECT_EQ(log->currentExpandedEntry, -1);
    // Leaves a row expanded on purpose, so that reopening has something to collapse.
    log->ExpandEntry(0);
    Open();
    EXPECT_FALSE(log->Entries[0]->IsExpanded());
    EXPECT_EQ(log->currentExpandedEntry, -1);
    EXPECT_FLOAT_EQ(log->Entries[0]->containerRect->rect().height, BattleLogEntry::COLLAPSED_HEIGHT);
}

// Adds the writer that words the lines. The panel is not opened in these tests, so what the writer
// sends stays in EntryQ, where it can be read back as raw text.
class BattleLogLinesTest : public BattleLogTest {
protected:
    InDepthBattleUIEntitySelection* writer = nullptr;
    void SetUp() override {
        BattleLogTest::SetUp();
        writer = testing_support::MakeObjectWith<InDepthBattleUIEntitySelection>("In Depth");
        writer->battleLog = log;
    }
    // Reads the newest queued line. The queue must hold at least one, since back() on an empty
    // container is undefined.
    std::string Last() const { return log->EntryQ.back(); }
};

TEST_F(BattleLogLinesTest, TargetListsReadAsASentence) {
    EXPECT_EQ(InDepthBattleUIEntitySelection::JoinTargets({}), "");
    EXPECT_EQ(InDepthBattleUIEntitySelection::JoinTargets({"A"}), "A");
    // The comma stays before "and" even with two names, and the lines expected below depend on
    // that wording.
    EXPECT_EQ(InDepthBattleUIEntitySelection::JoinTargets({"A", "B"}), "A, and B");
    EXPECT_EQ(InDepthBattleUIEntitySelection::JoinTargets({"A", "B", "C"}), "A, B, and C");
}

TEST_F(BattleLogLinesTest, AbilityLinesCarryTheirNumbersAndSkipEmptyBonuses) {
    // The bonus of "0" leaves out its whole line, while the critical flag and the ailment each add
    // one. The heal below is the opposite case: a bonus of "6" is shown, and with no critical
    // there is no strike line.
    writer->EntityDamageAbility("Hero", {"Slime", "Bat"}, "Cleave", "120", "0", true, "<gradient=BurnGradient>burn</gradient>", "15");
    EXPECT_EQ(Last(),
              "<color=#FFEC00>Hero</color> targeted <color=#FDFF71>Slime, and Bat</color> with <gradient=DamageGradient>Cleave</gradient>.\n\n"
              "<gradient=CriticalGradient>Critical </gradient> Strike!\n<gradient=DamageGradient>120</gradient> Base Damage\n"
              "Applied ailment <gradient=BurnGradient>burn</gradient> for <gradient=DamageGradient>15</gradient> damage");
    writer->EntityHealAbility("Mia", {"Hero"}, "Mend", "40", "6", false);
    EXPECT_EQ(Last(),
              "<color=#FFEC00>Mia</color> targeted <color=#FDFF71>Hero</color> with <gradient=HealGradient>Mend</gradient>.\n\n"
              "<gradient=HealGradient>40</gradient> Base Healing\n<gradient=HealGradient>6</gradient> Bonus Healing\n");
    // 0.125 is shown as 12.5%. The same list serves both calls: the debuff puts a minus sign
    // before the figure and uses the damage colours, and the buff shows it plain in the healing
    // colours.
    std::vector<game::BuffDebuffInfo> list{{2, {game::HiddenStat::ACCURACY, 0.125f}}};
    writer->EntityDebuffAbility(list, "Slime", {"Hero"}, "Goo");
    const std::string stat = game::EntityBaseHiddenStats::Name(game::HiddenStat::ACCURACY);
    // Looks for just the stat line, so the wording around it can change without breaking this
    // check. On failure the full line is printed.
    EXPECT_NE(Last().find("\n\n<gradient=DamageGradient>-12.5%</gradient> " + stat + "\n"), std::string::npos) << Last();
    writer->EntityBuffAbility(list, "Mia", {"Hero"}, "Focus");
    EXPECT_NE(Last().find("with <gradient=BuffGradient>Focus</gradient>.\n\n<gradient=HealGradient>12.5%</gradient> " + stat), std::string::npos);
}

TEST_F(BattleLogLinesTest, DamageTakenNamesWhatChangedTheHit) {
    struct Case {
        bool pierced, aegis, evaded, deflected;
        std::string damage, reduced, tail;
    };
    // The opening is the same in all the cases, so the table holds just what follows it, starting
    // with the damage figure.
    const std::string head = "<color=#FFEC00>Bat</color> took <gradient=DamageGradient>";
    // The reduction text picks the last line by its sign. "20" reads as reduced by 20%, "-15" as
    // boosted by 15% with the minus dropped, and an empty text adds nothing. An evaded or
    // deflected hit still reports its 0 damage before the reason. Pierced and Aegis can appear
    // together, one straight after the other.
    const std::vector<Case> cases = {
        {false, false, true, false, "0", "", "0</gradient> damage.\n\n\nDamage <gradient=EvadeGradient>Evaded</gradient>!"},
        {false, false, false, true, "0", "", "0</gradient> damage.\n\n\nDamage <gradient=RedirectGradient>Deflected</gradient>!"},
        {true, true, false, false, "90", "",
         "90</gradient> damage.\n\nDefenses <gradient=PierceGradient>Pierced</gradient>!Offensive bonus removed by "
         "<gradient=AegisGradient>Aegis</gradient>!"},
        {false, false, false, false, "50", "20", "50</gradient> damage.\n\nDamage reduced by <gradient=DamageReductionGradient>20%</gradient>"},
        {false, false, false, false, "70", "-15", "70</gradient> damage.\n\nDamage boosted by <gradient=DamageBonusGradient>15%</gradient>"},
        {false, false, false, false, "60", "", "60</gradient> damage.\n\n"},
    };
    for (const auto& c : cases) {
        writer->EntityReceiveDamage("Bat", c.pierced, c.aegis, c.damage, c.reduced, c.evaded, c.deflected);
        EXPECT_EQ(Last(), head + c.tail);
    }
}

TEST_F(BattleLogLinesTest, TicksPassivesPotionsAndDirectLines) {
    // The ailment name arrives with its colour tags already on it and is put into the line
    // unchanged, and the same goes for the potion's gain below.
    writer->EntityReceiveAilment("Bat", "<gradient=PosionGradient>poison</gradient>", "7");
    EXPECT_EQ(Last(), "<color=#FFEC00>Bat</color> took <gradient=DamageGradient>7</gradient> <gradient=PosionGradient>poison</gradient> damage.");
    writer->EntityReceiveHealing("Hero", "12");
    EXPECT_EQ(Last(), "<color=#FFEC00>Hero</color> received <gradient=HealGradient>12</gradient> healing.");
    writer->TriggerPassive("Hero", "Second Wind", "Heals when low.");
    EXPECT_EQ(Last(), "<color=#FFEC00>Hero</color> triggered <color=#41B2FF>Second Wind</color>.\n\n\nHeals when low.");
    writer->UsePotion("Hero", "Health Potion", "<gradient=HealGradient>50</gradient> health");
    EXPECT_EQ(Last(), "<color=#FFEC00>Hero</color> drank a Health Potion and gained <gradient=HealGradient>50</gradient> health.");
    writer->DirectlySendLog("as it stands");
    EXPECT_EQ(Last(), "as it stands");
    // With no log attached, a line is dropped without an error. Last still reads the fixture's own
    // log, so finding the earlier text there shows that nothing was added.
    writer->battleLog = {};
    writer->DirectlySendLog("nowhere");
    EXPECT_EQ(Last(), "as it stands");
}

}  // namespace
