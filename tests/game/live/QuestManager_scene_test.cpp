// The daily quests: nothing counts before the first quests, the first time check draws at once and
// sets the next UTC midnight, generation rules, progress that overshoots or goes negative, the
// scaled gold goal, resets and their charges, collection with its rewards, the tracker settings,
// the stored record and the remaining-work sentence.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <set>

#include "engine/ui/Canvas.h"
#include "game/core/AllGameEvents.h"
#include "game/core/EventManager.h"
#include "game/core/IsTutorial.h"
#include "game/core/RandomNumber.h"
#include "game/items/ItemCatalogueContent.h"
#include "game/items/MasterShopContent.h"
#include "game/items/MasterShopTradeItemSO.h"
#include "game/items/PlayerInventoryManager.h"
#include "game/items/RewardContent.h"
#include "game/items/ui/MoreItemsPopUpScript.h"
#include "game/live/EnergyManager.h"
#include "game/live/QuestContent.h"
#include "game/live/QuestManager.h"
#include "game/live/QuestProgressUI.h"
#include "game/live/QuestUIManager.h"
#include "game/settings/SettingsManager.h"
#include "tests/game/items/ItemTestCatalogue.h"
#include "tests/support/EngineTest.h"

using namespace game;
using engine::DateTime;
using P = PlayerProgressDataTypes;
using Q = QuestTypes;

namespace {

// Lets a test choose the furthest unlocked course through `index`; the hardcore and under-par
// answers stay false, so they cannot vary a result.
class Course : public EnergyCourseSource {
public:
    int index = 0;
    int currentMaxCourseUnlocked() const override { return index; }
    bool isHardcore() const override { return false; }
    bool UnderParredCurrentCourse() const override { return false; }
};

// Seconds are fixed at zero and the kind is set to UTC, so the check-in times compared below
// differ by whole minutes and share one kind.
DateTime Utc(int y, int mo, int d, int h, int mi) { return DateTime(y, mo, d, h, mi, 0).SpecifyKind(engine::DateTimeKind::Utc); }

// Gives each test an awake QuestManager with a small catalogue of known goals, a course source and
// charge bonus the test can change, and a count of the notifications heard. No quests are placed
// here: a test draws them with UpdateQuestDataTime or ResetQuests, or writes them itself with
// Slot.
class Quests : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        catalogue.InstallWithCurrencies();
        testing_support::MakeObjectWith<EventManager>("Events");
        settings = testing_support::MakeObjectWith<SettingsManager>("Settings");
        engine::GameObject* canvas = engine::GameObject::CreateWith<engine::RectTransform>("Canvas");
        canvas->AddComponent<engine::Canvas>();
        engine::BuildObject([&] { return MoreItemsPopUpScript::Build(canvas)->gameObject(); });
        // Listening starts before the manager exists, so `notices` also counts anything sent while
        // it wakes.
        EventManager::StartListening(AllGameEvents::TOWN_BOARD_NOTIFICATION_CHANGE, EventHandler::Of(this, &Quests::Heard));

        // Every type's tier k asks for k + 3 of its own counter; EARN_GOLD for 2 course runs' gold.
        const P counters[QUEST_TYPE_COUNT] = {P::MAX_CADDIE_LEVELS, P::ENEMY_KILLS, P::MINI_BOSS_KILLS, P::BOSS_KILLS, P::COMPLETED_HOLES,
                                              P::COMPLETED_HOLES_UNDER_PAR, P::HOLE_IN_ONES, P::SCRAPPED_ITEMS, P::POTIONS_USED,
                                              P::GOLFING_DISTANCE, P::GOLD_EARNED, P::HIRE_CADDIES, P::CRITS, P::EVADE, P::MISSES,
                                              P::RARE_ITEMS_OWNED, P::CADDIE_ABILITIES_USED};
        // The outer index is the quest type and the inner one the tier. Sizing the outer list
        // first makes the indexing below valid, and pushing k in ascending order puts TIER1 at
        // position 0.
        catalogueQuests.resize(QUEST_TYPE_COUNT);
        for (int t = 0; t < QUEST_TYPE_COUNT; ++t)
            for (int k = 0; k < QUEST_TIER_COUNT; ++k) {
                auto q = std::make_unique<QuestDataObject>();
                q->questType = static_cast<Q>(t);
                q->questTier = static_cast<QuestTier>(k);
                q->progressType = counters[t];
                q->amountToComplete = t == static_cast<int>(Q::EARN_GOLD) ? 2.0f : static_cast<float>(k + 3);
                // The name encodes both indices, so the tracker test can recognise its entry:
                // KILL_ENEMIES is type 1 and TIER1 is 0, which gives "Quest 1.0".
                q->QuestName = "Quest " + std::to_string(t) + "." + std::to_string(k);
                catalogueQuests[static_cast<size_t>(t)].QuestObject.push_back(q.get());
                // Moving the unique_ptr hands over ownership without moving the quest object, so
                // the raw pointer just stored in the catalogue stays valid.
                owned.push_back(std::move(q));
            }

        engine::GameObject* obj = engine::GameObject::Create("Quests");
        // Inactive while its fields are filled, so the manager wakes at SetActive(true) below with
        // its catalogue, course source, bonus and screen already in place.
        obj->SetActive(false);
        manager = obj->AddComponent<QuestManager>();
        // The manager gets the same QuestDataObject pointers the fixture holds. A test can
        // therefore change a quest after SetUp, as the collecting test does with its rewards, and
        // the manager sees it.
        manager->AllQuests = catalogueQuests;
        manager->csc = &course;
        // Captures the fixture and reads `bonus` at each call, so a test can change the town bonus
        // between two time checks.
        manager->questChargesBonus = [this] { return bonus; };
        // Asleep, as the town's screens start: awake it would look for the manager before it is.
        engine::GameObject* screenObj = engine::GameObject::Create("Quest Screen");
        screenObj->SetActive(false);
        screen = screenObj->AddComponent<QuestUIManager>();
        // Generation depends on this reference: with it set to null, a time check that would
        // otherwise draw leaves the slots empty.
        manager->questUI = screen;
        obj->SetActive(true);
        // A constant seed makes the draws repeat from run to run, so a failure in a randomised
        // test can be reproduced.
        RandomNumber::SetSeedSource([](const std::string&) { return 11u; });
    }
    void TearDown() override {
        // The seed source is set on RandomNumber itself and not on this fixture, so it is cleared
        // here to keep the constant seed from reaching later tests.
        RandomNumber::SetSeedSource({});
        EngineTest::TearDown();
    }
    void Heard(const EventPayload&) { ++notices; }
    /// Puts a quest of that type in a slot, open, with the given goal.
    void Slot(int i, Q type, int64_t goal, QuestTier tier = QuestTier::TIER1) {
        RuntimeQuestData& q = manager->CurrentQuestData[static_cast<size_t>(i)];
        // Starting from a default record clears old progress and the completed and collected
        // flags. The tracker test reuses slot 0 after completing it and would otherwise find a
        // closed quest.
        q = RuntimeQuestData{};
        q.questType = type;
        q.questTier = tier;
        q.questGoal = goal;
    }
    // Returns a reference into the manager's own array, so it reads the present state; copy what
    // has to outlast the next draw.
    const RuntimeQuestData& At(int i) const { return manager->CurrentQuestData[static_cast<size_t>(i)]; }
    int64_t Progress(int i) const { return At(i).questProgress; }
    int64_t Goal(int i) const { return At(i).questGoal; }
    // Returns a copy, so a snapshot taken before a reset can be compared with the slots after it.
    std::array<Q, 4> Types() const { return {At(0).questType, At(1).questType, At(2).questType, At(3).questType}; }
    // Attaches a new panel to the manager in place of any earlier one. Tests that don't call this
    // run without a tracker.
    QuestProgressUI* Tracker() {
        engine::GameObject* panel = engine::GameObject::CreateWith<engine::RectTransform>("Tracker");
        auto* t = panel->AddComponent<QuestProgressUI>();
        t->PanelTransform = panel->GetComponent<engine::RectTransform>();
        t->PanelTransform->SetSizeDelta({400, 120});
        manager->progressUI = t;
        return t;
    }

    itemtest::TestCatalogue catalogue;
    // Keeps the quest objects alive for the raw pointers in `catalogueQuests` and in the manager.
    std::vector<std::unique_ptr<QuestDataObject>> owned;
    std::vector<AllQuestObjectData> catalogueQuests;
    Course course;
    // What questChargesBonus returns. The default of 1 is why a first time check leaves one charge
    // in the resetting test.
    float bonus = 1.0f;
    int notices = 0;
    SettingsManager* settings = nullptr;
    QuestManager* manager = nullptr;
    QuestUIManager* screen = nullptr;
};

// A blank record loads as four NONE slots, so a report that does carry quest updates finds no
// quest to advance.
TEST_F(Quests, AFreshRecordIgnoresProgressUntilTheFirstQuests) {
    manager->LoadQuestData(QuestSaveData{});
    PlayerProgressData::Instance()->UpdateIndividualValue(P::ENEMY_KILLS, 5, true);
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(At(i).questType, Q::NONE);
        EXPECT_EQ(Progress(i), 0);
    }
    EXPECT_EQ(manager->GetChargeCount(), 1);
}

TEST_F(Quests, TheFirstTimeCheckDrawsAtOnceAndTheNextResetIsTheNextUtcMidnight) {
    // Differs from the default of 1, so the count of 3 below can only come from the bonus.
    bonus = 3.0f;
    manager->UpdateQuestDataTime(Utc(2026, 3, 4, 15, 20));
    // Despite its name, GetLastCheckIn returns the moment of the next reset: a check on 4 March at
    // 15:20 stores 5 March 00:00.
    EXPECT_EQ(manager->GetLastCheckIn(), Utc(2026, 3, 5, 0, 0));
    EXPECT_EQ(manager->GetChargeCount(), 3);
    EXPECT_EQ(notices, 1);
    const auto first = Types();
    for (Q t : first) EXPECT_NE(t, Q::NONE);

    // 5 differs from the bonus of 3, so a reset that happened too early would show in the charge
    // count as well as in the types.
    manager->resetChargesLeft = 5;
    manager->UpdateQuestDataTime(Utc(2026, 3, 4, 23, 59));
    EXPECT_EQ(Types(), first) << "before the reset moment the quests stay";
    EXPECT_EQ(manager->GetChargeCount(), 5);

    bonus = 2.0f;
    // The reset moment itself already counts as reached, one minute after the check that changed
    // nothing. The stored moment then moves on by one day.
    manager->UpdateQuestDataTime(Utc(2026, 3, 5, 0, 0));
    EXPECT_EQ(manager->GetLastCheckIn(), Utc(2026, 3, 6, 0, 0));
    // Adding would give 5 + 2 = 7; unused charges do not carry over the daily reset.
    EXPECT_EQ(manager->GetChargeCount(), 2) << "the charges are set to the town bonus, not added to";
    for (int i = 0; i < 4; ++i) EXPECT_NE(At(i).questType, first[static_cast<size_t>(i)]);
}

TEST_F(Quests, GenerationDrawsFourDifferentNewTypesAtTheSlotsTiers) {
    // Each ResetQuests spends a charge, so 100 covers the 60 rounds below.
    manager->resetChargesLeft = 100;
    std::set<int> tiersSeen[4];
    for (int round = 0; round < 60; ++round) {
        // In the first round the slots are still NONE; from the second on this holds real types,
        // which is when the comparison below tests that a slot changes.
        const auto before = Types();
        manager->ResetQuests();
        std::set<Q> types;
        for (int i = 0; i < 4; ++i) {
            const RuntimeQuestData& q = At(i);
            types.insert(q.questType);
            EXPECT_NE(q.questType, Q::NONE);
            EXPECT_NE(q.questType, before[static_cast<size_t>(i)]) << "a slot never keeps its type";
            const int tier = static_cast<int>(q.questTier);
            // The slot number sets the difficulty: slot 0 draws TIER1 or TIER2 (0 or 1) and slot 3
            // draws TIER4 or TIER5 (3 or 4), so the highest draw still lies within the five tiers.
            EXPECT_TRUE(tier == i || tier == i + 1);
            tiersSeen[i].insert(tier);
            EXPECT_EQ(static_cast<int64_t>(q.questProgress), 0);
            EXPECT_FALSE(q.isCompleted || q.isCollected);
        }
        // A set drops duplicates, so a size of 4 means that no two slots share a type.
        EXPECT_EQ(types.size(), 4u);
    }
    // Guards against a generator that stays within the allowed range but sticks to one of the two
    // tiers.
    for (int i = 0; i < 4; ++i) EXPECT_EQ(tiersSeen[i].size(), 2u) << "both tiers of slot " << i << " are drawn";
}

// Makes the same first check that draws at once in the earlier test, so the missing screen is the
// one thing that holds the draw back.
TEST_F(Quests, WithoutTheQuestScreenNothingIsGenerated) {
    manager->questUI = nullptr;
    manager->UpdateQuestDataTime(Utc(2026, 3, 4, 15, 20));
    EXPECT_EQ(At(0).questType, Q::NONE);
}

TEST_F(Quests, AnEarnGoldGoalIsScaledByTheFurthestCoursesAverageGold) {
    course.index = 1;
    manager->resetChargesLeft = 100;
    bool seen = false;
    // Which types come up is left to the draw, so the loop resets until an EARN_GOLD quest
    // appears, for at most 100 rounds, matching the charges given above.
    for (int round = 0; round < 100 && !seen; ++round) {
        manager->ResetQuests();
        for (int i = 0; i < 4; ++i)
            if (At(i).questType == Q::EARN_GOLD) {
                // The catalogue amount is 2 course runs, and at course index 1 a run averages
                // 31500 gold, so the goal is 2 × 31500 = 63000. The tier plays no part, as the
                // fixture gives EARN_GOLD the same amount at each tier.
                EXPECT_EQ(Goal(i), 63000);
                seen = true;
            } else {
                // Other types take the catalogue amount unscaled: a TIER4 quest has tier value 3
                // and so a goal of 6.
                EXPECT_EQ(Goal(i), static_cast<int>(At(i).questTier) + 3);
            }
    }
    // Without this the test would pass even if no EARN_GOLD quest had come up and the scaling was
    // not exercised.
    EXPECT_TRUE(seen);
}

// Slot 0 is the one driven here. The other three listen to different counters, so they show
// whether kill reports spill over.
TEST_F(Quests, ProgressOvershootingCompletesOnceAndNeverGoesBelowZero) {
    Slot(0, Q::KILL_ENEMIES, 5);
    Slot(1, Q::COMPLETE_HOLES, 3);
    Slot(2, Q::CRIT, 4);
    Slot(3, Q::EVADE, 4);
    PlayerProgressData* counters = PlayerProgressData::Instance();
    counters->UpdateIndividualValue(P::ENEMY_KILLS, 3, false);
    EXPECT_EQ(Progress(0), 0) << "a report without quest updates leaves the quests";
    counters->UpdateIndividualValue(P::ENEMY_KILLS, 3, true);
    // 3 - 5 would be -2; the progress stops at 0 instead.
    counters->UpdateIndividualValue(P::ENEMY_KILLS, -5, true);
    EXPECT_EQ(Progress(0), 0);
    counters->UpdateIndividualValue(P::ENEMY_KILLS, 9, true);
    // The report of 9 goes past the goal of 5, and the progress is cut to the goal.
    EXPECT_EQ(Progress(0), 5);
    EXPECT_TRUE(At(0).isCompleted);
    // The earlier reports sent nothing; the single notification comes with the completion.
    EXPECT_EQ(notices, 1);
    EXPECT_TRUE(manager->HasUncollectedQuest());
    // If a completed quest still listened, these two reports would take it from 5 to 3 and back to
    // 5, completing it a second time. The unchanged notice count rules that out where the progress
    // alone could not.
    counters->UpdateIndividualValue(P::ENEMY_KILLS, -2, true);
    counters->UpdateIndividualValue(P::ENEMY_KILLS, 4, true);
    EXPECT_EQ(Progress(0), 5) << "a completed quest hears nothing more";
    EXPECT_EQ(notices, 1);
    EXPECT_EQ(Progress(1), 0);
}

TEST_F(Quests, ResettingSpendsAChargeAndDrawsNewTypes) {
    manager->UpdateQuestDataTime(Utc(2026, 3, 4, 15, 20));
    ASSERT_EQ(manager->GetChargeCount(), 1);
    const auto before = Types();
    // The return value is false although the draw took place: the reset has just used up the last
    // charge. Callers must not read it as a failed reset.
    EXPECT_FALSE(manager->ResetQuests());
    EXPECT_EQ(manager->GetChargeCount(), 0);
    EXPECT_FALSE(manager->HasChargesLeft());
    for (int i = 0; i < 4; ++i) EXPECT_NE(At(i).questType, before[static_cast<size_t>(i)]);
    manager->IncreaseChargeCount();
    EXPECT_TRUE(manager->HasChargesLeft());
}

TEST_F(Quests, CollectingPaysTheRewardsOnceAndCountsTheQuest) {
    RewardItemObject gold;
    gold.rType = RewardType::GOLD;
    MasterShopTradeItemSO offer;
    // Three different items, so the three chest draws may give one to three rows in the pop-up,
    // depending on how many draws hit the same item.
    offer.RewardList = {{catalogue.materials[0], 1}, {catalogue.materials[1], 1}, {catalogue.potion, 1}};
    ChestReward chest;
    chest.rType = RewardType::CHEST;
    chest.ChestRewards = {&offer};
    QuestDataObject* quest = catalogueQuests[static_cast<size_t>(Q::KILL_ENEMIES)].QuestObject[0];
    // Each entry pairs an amount with a reward: 2 of gold and 3 of the chest. The rewards are
    // locals of this test and the quest keeps plain pointers to them, so the quest must not be
    // collected after the test ends.
    quest->QuestRewards = {{2.0f, &gold}, {3.0f, &chest}};
    Slot(0, Q::KILL_ENEMIES, 3);
    // Reaches the goal of 3 exactly; a quest has to be completed before its reward can be
    // collected.
    PlayerProgressData::Instance()->UpdateIndividualValue(P::ENEMY_KILLS, 3, true);

    PlayerInventoryManager* wallet = PlayerInventoryManager::Instance();
    // The checks below compare differences, so they hold whatever gold and counters the wallet
    // starts with.
    const int64_t goldBefore = wallet->GetGold();
    const int64_t questsBefore = PlayerProgressData::Instance()->GetIndividualProgrssData(P::QUESTS_COMPLETED);
    manager->CollectQuestReward(0);
    // The reward amount is multiplied and not paid as it stands: 2 × 3500 = 7000 gold.
    EXPECT_EQ(wallet->GetGold() - goldBefore, 7000);
    const std::vector<ItemDataHolder>& shown = MoreItemsPopUpScript::Instance()->itemData;
    ASSERT_GE(shown.size(), 2u);
    // Rows are merged by item: three equal draws give the gold plus one row, three different draws
    // the gold plus three.
    ASSERT_LE(shown.size(), 4u) << "the gold and up to three chest entries";
    int64_t chestItems = 0;
    bool goldShown = false;
    for (const ItemDataHolder& s : shown)
        if (s.GetItem() == ItemReferenceManager::Instance()->GoldReference)
            goldShown = s.GetCount() == 7000;
        else
            chestItems += s.GetCount();
    EXPECT_TRUE(goldShown);
    // The counts add up to the chest amount of 3 however the draws were merged, which keeps the
    // check independent of the draw.
    EXPECT_EQ(chestItems, 3);
    EXPECT_EQ(PlayerProgressData::Instance()->GetIndividualProgrssData(P::QUESTS_COMPLETED) - questsBefore, 1);
    EXPECT_TRUE(At(0).isCollected);
    EXPECT_FALSE(manager->HasUncollectedQuest());

    // The second call finds the slot marked as collected, so neither the wallet nor the
    // QUESTS_COMPLETED counter moves.
    manager->CollectQuestReward(0);
    EXPECT_EQ(wallet->GetGold() - goldBefore, 7000) << "a collected quest pays nothing more";
    EXPECT_EQ(PlayerProgressData::Instance()->GetIndividualProgrssData(P::QUESTS_COMPLETED) - questsBefore, 1);
}

// With QUEUED each report adds an entry. With NEWEST a plain report replaces the waiting one, but
// a completion is added beside it, giving 1 and then 2. COMPLETION lets just the completing report
// through, and NONE queues nothing.
TEST_F(Quests, TheTrackerSettingDecidesWhichReportsAreQueued) {
    struct Case {
        QuestUpdateSettings setting;
        size_t afterPlainReports;  // after three plain reports
        size_t afterCompletion;    // after the report that completes the quest
    };
    for (const Case& c : {Case{QuestUpdateSettings::QUEUED, 3, 4}, Case{QuestUpdateSettings::NEWEST, 1, 2},
                          Case{QuestUpdateSettings::COMPLETION, 0, 1}, Case{QuestUpdateSettings::NONE, 0, 0}}) {
        SCOPED_TRACE(static_cast<int>(c.setting));
        Tracker();
        // Entries left by the previous setting would be counted in this case.
        manager->QuestProgress.clear();
        settings->questSetting = c.setting;
        Slot(0, Q::KILL_ENEMIES, 10);
        // Calls UpdateQuests directly, without going through PlayerProgressData, so the saved
        // counters stay out of this test.
        for (int i = 0; i < 3; ++i) manager->UpdateQuests(P::ENEMY_KILLS, 1);
        EXPECT_EQ(manager->QuestProgress.size(), c.afterPlainReports);
        // 3 + 20 = 23 overshoots the goal of 10, so this report completes the quest and its entry
        // shows "10", the capped progress.
        manager->UpdateQuests(P::ENEMY_KILLS, 20);
        EXPECT_EQ(manager->QuestProgress.size(), c.afterCompletion);
        // Skips the NONE case, where the queue is empty and back() would be undefined.
        if (c.afterCompletion) {
            EXPECT_TRUE(manager->QuestProgress.back().isCompleted);
            EXPECT_EQ(manager->QuestProgress.back().questProgress, "10");
        }
    }
    manager->UpdateQuestSettings(QuestUpdateSettings::NONE);
    EXPECT_TRUE(manager->QuestProgress.empty()) << "choosing NONE empties the queue";
}

TEST_F(Quests, QueuedEntriesShowOneAfterAnotherAndThePanelLeavesAfterTheLast) {
    QuestProgressUI* tracker = Tracker();
    // Starts hidden, to show that the first queued report turns the panel on.
    tracker->gameObject()->SetActive(false);
    settings->questSetting = QuestUpdateSettings::QUEUED;
    Slot(0, Q::KILL_ENEMIES, 10);
    for (int i = 0; i < 3; ++i) manager->UpdateQuests(P::ENEMY_KILLS, 1);
    EXPECT_TRUE(tracker->gameObject()->activeSelf());
    EXPECT_EQ(tracker->titleString, "Quest 1.0");
    // Each entry slides in (0.5 s) and stays 1.25 s before the next.
    world().StepSeconds(1.0f);
    // An entry takes 0.5 + 1.25 = 1.75 s and stays in the queue while it is shown, so after 1 s
    // there are still three.
    EXPECT_EQ(manager->QuestProgress.size(), 3u);
    world().StepSeconds(1.0f);
    // At 2 s the first entry's 1.75 s are over and the second is on show.
    EXPECT_EQ(manager->QuestProgress.size(), 2u);
    world().StepSeconds(3.6f);
    // Now at 5.6 s, past the 3 × 1.75 = 5.25 s that the three entries take together.
    EXPECT_TRUE(manager->QuestProgress.empty());
    EXPECT_TRUE(tracker->gameObject()->activeSelf()) << "the last entry slides out first";
    // Brings the clock to 6.3 s, by which time the slide out has finished and the panel has
    // switched itself off.
    world().StepSeconds(0.7f);
    EXPECT_FALSE(tracker->gameObject()->activeSelf());
}

TEST_F(Quests, TheStoredRecordKeepsItsFieldsAndOrder) {
    Slot(2, Q::SCRAP_ITEMS, 6, QuestTier::TIER3);
    manager->CurrentQuestData[2].questProgress = 4;
    manager->resetChargesLeft = 2;
    const QuestSaveData saved = manager->SaveQuestData();
    // ordered_json keeps the fields in the order they were written, while plain json would sort
    // them by name and hide a change of order.
    const nlohmann::ordered_json j = saved;
    EXPECT_EQ(j.dump().substr(0, 14), "{\"questData\":[");
    EXPECT_EQ(j["questData"][2].dump(),
              R"({"questTier":2,"questType":7,"questProgress":4,"questGoal":6,"isCompleted":false,"isCollected":false})");
    EXPECT_EQ(j["dailyResetChargesRemaining"], 2);

    QuestSaveData broken = saved;
    // 99 matches no quest type, and dropping the last element leaves three slots, so one load
    // meets both an unreadable slot and a missing one.
    broken.questData[1].questType = 99;
    broken.questData.pop_back();
    manager->LoadQuestData(broken);
    EXPECT_EQ(At(2).questType, Q::SCRAP_ITEMS);
    EXPECT_EQ(Progress(2), 4);
    EXPECT_EQ(At(1).questType, Q::COMPLETE_HOLES) << "an unreadable slot becomes an easy open quest";
    EXPECT_EQ(Goal(1), 3);
    EXPECT_EQ(At(3).questType, Q::NONE) << "a missing slot is empty";
    EXPECT_EQ(manager->GetChargeCount(), 2);

    manager->SetLastCheckIn(Utc(2026, 3, 5, 0, 0));
    const QuestTimeSaveData time = manager->SaveQuestTimeData();
    // Loads a blank time record first, which falls back to FileTimeEpoch. The reload after it then
    // has to bring the saved moment back and can't pass on a value that was left untouched.
    manager->LoadQuestTimeData(QuestTimeSaveData{});
    EXPECT_EQ(manager->GetLastCheckIn(), QuestManager::FileTimeEpoch());
    manager->LoadQuestTimeData(time);
    EXPECT_EQ(manager->GetLastCheckIn(), Utc(2026, 3, 5, 0, 0));

    // The mere presence of an IsTutorial object switches SaveQuestData to a blank record, although
    // the slots still hold quests. It comes last because each save after it would be blank.
    testing_support::MakeObjectWith<IsTutorial>("Tutorial");
    const nlohmann::ordered_json blank = manager->SaveQuestData();
    EXPECT_EQ(blank, nlohmann::ordered_json(QuestSaveData{})) << "a tutorial saves a blank record";
}

// The amount arrives as text, and "1" selects the singular form. For ITEM_COLLECTOR the tier also
// picks the rarity word, rare at TIER3 and legendary at TIER5. The trailing space belongs to the
// expected sentence.
TEST(QuestHelperText, SaysWhatIsLeftToDo) {
    struct Case {
        Q type;
        QuestTier tier;
        const char* amount;
        const char* text;
    };
    for (const Case& c : {Case{Q::KILL_ENEMIES, QuestTier::TIER1, "1", "Kill 1 enemy "}, Case{Q::KILL_ENEMIES, QuestTier::TIER2, "5", "Kill 5 enemies "},
                          Case{Q::ITEM_COLLECTOR, QuestTier::TIER3, "2", "Collect 2 rare items "},
                          Case{Q::ITEM_COLLECTOR, QuestTier::TIER5, "1", "Collect 1 legendary item "},
                          Case{Q::EARN_GOLD, QuestTier::TIER1, "1", "Earn 1 gold "}, Case{Q::HOLE_IN_ONES, QuestTier::TIER1, "2", "Make 2 hole in ones "},
                          Case{Q::NONE, QuestTier::TIER1, "3", ""}})
        EXPECT_EQ(QuestManager::GetQuestHelperText(c.type, c.tier, c.amount), c.text);
    // A value beyond the 17 known types gives an empty text, just as NONE does.
    EXPECT_EQ(QuestManager::GetQuestHelperText(static_cast<Q>(40), QuestTier::TIER1, "3"), "");
}

// Climbs from tests/game/live to the root of the source tree and into its content folder, so these
// tests need the sources in place at run time.
const std::filesystem::path kContent = std::filesystem::path(__FILE__).parent_path() / "../../../content";

// Loads the game's real content in the order of its dependencies: shops refer to items, and
// rewards refer to both. A failed ASSERT leaves SetUp before the null pointer is used, and
// GoogleTest then skips the test body.
class QuestCatalogue : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::LoadResult result;
        items = ItemCatalogueContent::LoadFrom(kContent / "items", result);
        ASSERT_TRUE(items) << result.message;
        shop = MasterShopContent::LoadFrom(kContent / "shops", *items, result);
        ASSERT_TRUE(shop) << result.message;
        rewards = RewardContent::LoadFrom(kContent / "rewards", *items, *shop, result);
        ASSERT_TRUE(rewards) << result.message;
    }
    // Members are destroyed in reverse order, so the rewards go before the shop and the items they
    // were loaded from.
    std::unique_ptr<ItemCatalogueContent> items;
    std::unique_ptr<MasterShopContent> shop;
    std::unique_ptr<RewardContent> rewards;
};

TEST_F(QuestCatalogue, TheGameContentHoldsEveryTypeWithFiveTiersAndRewards) {
    engine::LoadResult result;
    auto quests = QuestContent::LoadFrom(kContent / "quests", *rewards, result);
    ASSERT_TRUE(quests) << result.message;
    ASSERT_EQ(quests->quests().size(), static_cast<size_t>(QUEST_TYPE_COUNT));
    // Starts at 1 because type 0 is NONE, which has no need of five tiers or rewards.
    for (int t = 1; t < QUEST_TYPE_COUNT; ++t) {
        const auto& tiers = quests->quests()[static_cast<size_t>(t)].QuestObject;
        ASSERT_EQ(tiers.size(), static_cast<size_t>(QUEST_TIER_COUNT));
        for (const QuestDataObject* q : tiers) {
            // The position in the list has to equal the type, since quests are looked up by
            // indexing with it.
            EXPECT_EQ(static_cast<int>(q->questType), t);
            EXPECT_FALSE(q->QuestRewards.empty()) << q->QuestName;
        }
    }
}

TEST_F(QuestCatalogue, ABadEntryIsALoadErrorNamingFileAndQuest) {
    // Valid files begin with the NONE entry, and one tier is enough for it, so each case below
    // gets past it and fails on what follows.
    const std::string none = R"({"questType": "NONE", "tiers": [{"progressType": "ENEMY_KILLS"}]})";
    const std::string tier = R"({"progressType": "ENEMY_KILLS", "amountToComplete": 3})";
    const std::string five = "[" + tier + "," + tier + "," + tier + "," + tier + "," + tier + "]";
    // `quest` is the record id the loader must report and `says` a piece of its message.
    struct Case {
        std::string entries;
        const char* quest;
        const char* says;
    };
    // The first case skips KILL_ENEMIES, and the second gives one tier instead of five. In the
    // next two, the numbers 1 to 4 just fill the tier count to five, so the load gets as far as
    // the unknown name in the first tier. The last stops after NONE; no single quest is to blame,
    // so its record id is empty.
    const Case cases[] = {
        {none + R"(, {"questType": "KILL_MINI_BOSSES", "tiers": )" + five + "}", "KILL_MINI_BOSSES", "in order"},
        {none + R"(, {"questType": "KILL_ENEMIES", "tiers": [)" + tier + "]}", "KILL_ENEMIES", "needs 5 tiers"},
        {none + R"(, {"questType": "KILL_ENEMIES", "tiers": [{"progressType": "NAPS"}, 1, 2, 3, 4]})", "KILL_ENEMIES", "NAPS"},
        {none + R"(, {"questType": "KILL_ENEMIES", "tiers": [{"progressType": "ENEMY_KILLS", "amountToComplete": 3, "QuestRewards": [{"reward": "nope"}]}, 1, 2, 3, 4]})",
         "KILL_ENEMIES", "nope"},
        {none, "", "all 17 quest types"},
    };
    const std::filesystem::path file = world().dataDir() / "bad_quests.json";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.says);
        // The temporary stream closes at the end of this statement, so the text is on disk before
        // LoadFrom reads it. Opening it again also empties the file of the previous case.
        std::ofstream(file) << R"({"quests": [)" << c.entries << "]}";
        engine::LoadResult result;
        EXPECT_EQ(QuestContent::LoadFrom(file, *rewards, result), nullptr);
        EXPECT_EQ(result.recordId, c.quest);
        EXPECT_NE(result.message.find(file.string()), std::string::npos);
        EXPECT_NE(result.message.find(c.says), std::string::npos) << result.message;
    }
}

}  // namespace
