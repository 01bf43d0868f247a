// An entity's floating texts: the rhythm of a burst, the look of a kind, the setting and hiding.
#include <vector>

#include "engine/ui/Text.h"
#include "game/battle/ui/CombatTextManager.h"
#include "game/progression/XPGoldDropBoostManager.h"
#include "game/settings/SettingsManager.h"
#include "tests/support/EngineTest.h"

namespace {

using game::CombatTextManager;
using game::CombatTextTypes;

constexpr const char* TEXT = "Test Combat Text";

// The template comes with auto-sizing between 10 and 40, so a test can tell when a kind switches
// it off and sets a size outside that range.
engine::GameObject* MakeText(engine::GameObject* parent) {
    auto* go = engine::GameObject::CreateWith<engine::RectTransform>("Combat Text", parent);
    auto* script = go->AddComponent<game::CombatTextScript>();
    script->CombatTextRef = go->AddComponent<engine::Text>();
    script->CombatTextRef->SetAutoSizing(true, 10.0f, 40.0f);
    return go;
}

// Gives one slot a manager whose texts are placed on a separate canvas. The tests count and read
// the texts as children of that canvas.
class CombatTextTest : public testing_support::EngineTest {
protected:
    CombatTextManager* manager = nullptr;
    engine::GameObject* canvas = nullptr;
    engine::GameObject* slot = nullptr;

    void SetUp() override {
        EngineTest::SetUp();
        if (!engine::Templates::Has(TEXT)) engine::Templates::Register(TEXT, &MakeText);
        game::XPGoldDropBoostManager::Instance()->currentBattleSpeedMultiplier = 1.0f;
        game::SettingsManager::Instance()->combatTextEnabled = true;
        // The canvas is not a child of the slot, so hiding the slot leaves texts already shown in
        // place.
        canvas = engine::GameObject::CreateWith<engine::RectTransform>("Canvas");
        engine::BuildObject([&] {
            slot = engine::GameObject::Create("Slot");
            auto* anchor = engine::GameObject::Create("Anchor", slot);
            anchor->transform()->SetPosition({30, 40, 0});
            manager = slot->AddComponent<CombatTextManager>();
            manager->CombatTextTemplate = TEXT;
            manager->CombatTextAnchorPoint = anchor;
            manager->CombatTextCanvas = static_cast<engine::RectTransform*>(canvas->transform());
            // The table is indexed by the kind's enum value, so it needs an entry for each kind
            // before one is filled in. Kinds other than CRITICAL keep their defaults.
            manager->CombatTexts.resize(game::COMBAT_TEXT_TYPE_COUNT);
            auto& crit = manager->CombatTexts[static_cast<int>(CombatTextTypes::CRITICAL)];
            crit.isImportantText = true;
            crit.TextBlurb = "Critical!";
            crit.TextGradient = "CriticalGradient";
            crit.TextHorizontalLocation = game::CombatTextAnchorsHorizontal::RIGHT_ALIGNED;
            crit.TextAnchorLocation = game::CombatTextAnchors::TOP_ALIGNED;
            return slot;
        });
        // Called once the anchor stands at (30, 40), because texts are placed where the anchor was
        // found.
        manager->SetCombatTextAnchorPosition();
    }
    // Counts the canvas's children whether active or not, so a text leaves the count when it is
    // removed, not when it is merely hidden.
    int Shown() const { return canvas->transform()->childCount(); }
    engine::Text* TextAt(int i) const { return canvas->transform()->GetChild(i)->gameObject()->GetComponent<engine::Text>(); }
    // Five texts in one frame, with the important one second, so its longer hold shows up in the
    // gap before the third. The critical text is sent empty and takes its words from the table.
    void Burst() {
        manager->SpawnNewCombatText({"12", CombatTextTypes::DAMAGE});
        manager->SpawnNewCombatText({"", CombatTextTypes::CRITICAL});
        for (int i = 0; i < 3; ++i) manager->SpawnNewCombatText({"5", CombatTextTypes::HEAL});
    }
    /// Seconds until each text appeared, at frames of `dt`.
    std::vector<float> Times(float dt, float upTo) {
        // The first entry is the text shown at once, before any step, so a caller must start the
        // burst first.
        std::vector<float> at{0.0f};
        for (float t = dt; t < upTo; t += dt) {
            Step(dt);
            while (static_cast<int>(at.size()) < Shown()) at.push_back(t);
        }
        return at;
    }
};

TEST_F(CombatTextTest, ABurstShowsTheFirstAtOnceAndTheRestInRhythm) {
    Burst();
    EXPECT_EQ(Shown(), 1);
    // Steps of a millisecond keep the error from frame length far below the 0.05 s gap being
    // measured.
    const auto at = Times(0.001f, 0.4f);
    ASSERT_EQ(at.size(), 5u);
    // 0.05 s apart; the important critical text holds the next one 0.1 s longer.
    const std::vector<float> expected{0.0f, 0.05f, 0.20f, 0.25f, 0.30f};
    for (size_t i = 0; i < 5; ++i) EXPECT_NEAR(at[i], expected[i], 0.006f) << i;
}

TEST_F(CombatTextTest, TheRhythmFollowsTheBattleSpeed) {
    // The multiplier stretches the waits: 0.05 s becomes 0.10 s, and the third text moves from
    // 0.20 s to 0.40 s.
    game::XPGoldDropBoostManager::Instance()->currentBattleSpeedMultiplier = 2.0f;
    Burst();
    const auto at = Times(0.001f, 0.8f);
    ASSERT_EQ(at.size(), 5u);
    EXPECT_NEAR(at[1], 0.10f, 0.004f);
    EXPECT_NEAR(at[2], 0.40f, 0.004f);
}

TEST_F(CombatTextTest, AKindGivesItsBlurbGradientPlaceAndSize) {
    // SpawnNewText skips the queue, so both texts stand on the canvas without a step. An empty
    // string takes the kind's blurb, while a given one such as "-7" is kept.
    manager->SpawnNewText("", CombatTextTypes::CRITICAL);
    manager->SpawnNewText("-7", CombatTextTypes::POISON);
    ASSERT_EQ(Shown(), 2);
    engine::Text* crit = TextAt(0);
    EXPECT_EQ(crit->text(), "Critical!");
    EXPECT_EQ(crit->gradientPreset(), "CriticalGradient");
    EXPECT_FALSE(crit->enableAutoSizing());
    // 60 lies above the template's auto-sizing limit of 40, so the size can only hold with
    // auto-sizing off.
    EXPECT_FLOAT_EQ(crit->fontSize(), 60.0f);
    auto* rect = dynamic_cast<engine::RectTransform*>(crit->gameObject()->transform());
    // Right-aligned gives a pivot x of 1 and top-aligned a pivot y of 1.
    EXPECT_EQ(rect->pivot(), (engine::Vector2{1.0f, 1.0f}));
    EXPECT_EQ(TextAt(1)->text(), "-7");
    // Placed where the entity's anchor is, in the canvas.
    EXPECT_EQ(crit->gameObject()->transform()->localPosition(), (engine::Vector3{30, 40, 0}));
}

TEST_F(CombatTextTest, OffByTheSettingNothingIsShownOrQueued) {
    game::SettingsManager::Instance()->combatTextEnabled = false;
    Burst();
    EXPECT_EQ(Shown(), 0);
    // Texts are dropped on arrival, not held back, so switching the setting on later would not
    // release a stale burst.
    EXPECT_TRUE(manager->CombatTextQueue.empty());
    EXPECT_FALSE(manager->combatTextRoutine.running());
}

TEST_F(CombatTextTest, HidingTheBattleDropsPendingTexts) {
    Burst();
    // One of the five is already shown; the other four are still queued and are lost with the
    // hiding.
    slot->SetActive(false);
    EXPECT_TRUE(manager->CombatTextQueue.empty());
    slot->SetActive(true);
    // Long enough for the whole burst to have played out, had the queue survived.
    StepFrames(30);
    EXPECT_EQ(Shown(), 1);
    // A new text appears at once, so the interrupted routine does not block the queue after the
    // slot returns.
    manager->SpawnNewCombatText({"3", CombatTextTypes::DAMAGE});
    EXPECT_EQ(Shown(), 2);
}

TEST_F(CombatTextTest, AShownTextRemovesItselfWhenItsAnimationSwitchesItOff) {
    manager->SpawnNewText("9", CombatTextTypes::DAMAGE);
    // Switching the object off by hand does what the end of its animation would do; the removal
    // follows on the next step.
    canvas->transform()->GetChild(0)->gameObject()->SetActive(false);
    Step();
    EXPECT_EQ(Shown(), 0);
}

}  // namespace
