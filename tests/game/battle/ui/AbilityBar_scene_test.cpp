// The ability bar's buttons: which of press, release and hold raise which events, and the bar's
// filling, prompt and description texts.
#include <gtest/gtest.h>

#include "game/battle/NormalAbility.h"
#include "game/battle/ui/AbilityUIManager.h"
#include "game/core/AllGameConstants.h"
#include "game/core/AllGameEvents.h"
#include "game/core/EventManager.h"
#include "game/core/GameColors.h"
#include "tests/support/EngineTest.h"

using namespace game;

namespace {

/// The three button events in the order raised, as "first:100", "second:0", "hold:-1".
class ClickRecorder : public engine::Component {
public:
    std::vector<std::string> events;
    // The payload is optional; an event raised without one is recorded as "first:" with nothing
    // after the colon.
    void First(const EventPayload& p) { events.push_back("first:" + p.value_or("")); }
    void Second(const EventPayload& p) { events.push_back("second:" + p.value_or("")); }
    void Hold(const EventPayload& p) { events.push_back("hold:" + p.value_or("")); }

protected:
    void OnEnable() override {
        namespace E = AllGameEvents;
        EventManager::Listen(true, this,
                             {{E::ABILITY_FIRST_CLICK, &ClickRecorder::First},
                              {E::ABILITY_SECOND_CLICK, &ClickRecorder::Second},
                              {E::ABILITY_HOLD_CLICK, &ClickRecorder::Hold}});
    }
};

// Exact in binary, so four frames are exactly one hold.
constexpr float FRAME = 0.125f;

class AbilityButton : public testing_support::EngineTest {
protected:
    ClickRecorder* rec = nullptr;
    AbilityUI* button = nullptr;

    // The EventManager is made before the recorder, because the recorder registers its listeners
    // as it is enabled.
    void SetUp() override {
        EngineTest::SetUp();
        testing_support::MakeObjectWith<EventManager>("EventManager");
        rec = testing_support::MakeObjectWith<ClickRecorder>("Recorder");
        auto* bar = engine::GameObject::Create("Bar");
        // Takes sibling index 0, so the button under test gets index 1 and its payload cannot be
        // mistaken for a default of 0.
        engine::GameObject::Create("Other", bar);
        button = testing_support::MakeObjectWith<AbilityUI>("Button", bar);
        // An AbilityUI hides its own object when it is made, so it has to be shown again before it
        // can be pressed and stepped.
        button->gameObject()->SetActive(true);
    }
    /// Plays a script: 'P' press, 'R' release, 'f' one frame, 'H' four frames (a full hold).
    void Play(const std::string& script) {
        for (char c : script) {
            if (c == 'P') button->Press();
            else if (c == 'R') button->Release();
            else if (c == 'f') Step(FRAME);
            else if (c == 'H') StepFrames(4, FRAME);
        }
    }
};

// The bar already holds "Other" and the button, so the fresh one is its third child and takes
// index 2. It is left hidden here, unlike the fixture's button.
TEST_F(AbilityButton, HidesItselfAndTakesItsSiblingIndexAsPayload) {
    auto* fresh = testing_support::MakeObjectWith<AbilityUI>("Fresh", button->transform()->parent()->gameObject());
    EXPECT_FALSE(fresh->gameObject()->activeSelf());
    EXPECT_EQ(button->abilityUISiblingString, "1");
    EXPECT_EQ(fresh->abilityUISiblingString, "2");
}

TEST_F(AbilityButton, PressReleaseAndHoldRaiseTheEventsInOrder) {
    struct Case {
        const char* name;
        bool enoughMana;
        const char* script;
        std::vector<std::string> expected;
    };
    // The adjacent literals join into one script; the gap just parts the first tap from the
    // second. A first press raises "first:101", which is 100 plus the sibling index 1. With mana,
    // its release after a frame raises "first:1", and the second release raises "second:1".
    // Without mana the press is not counted, so the next press is a first press again. "hold:1"
    // shows the description and "hold:-1" hides it.
    const std::vector<Case> cases = {
        {"two taps preview, then choose", true, "PfR" "PfR", {"first:101", "first:1", "second:1"}},
        {"a tap without mana counts no press", false, "PfR" "PfR", {"first:101", "first:101"}},
        {"a hold without mana shows and hides the description", false, "PHR", {"first:101", "hold:1", "hold:-1"}},
        {"same-frame taps hide the description, the second still chooses", true, "PR" "PR",
         {"first:101", "hold:-1", "hold:-1", "second:1"}},
        {"a held first press gives no click; a held second one chooses", true, "PHR" "PHR",
         {"first:101", "hold:1", "hold:-1", "hold:1", "hold:-1", "second:1"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one button, so its mana flag and click count are set afresh. The
        // recorder is cleared last, so that nothing raised by the reset is counted in the case.
        button->SetNewData("", "5", c.enoughMana);
        button->ResetButtonInfo();
        rec->events.clear();
        Play(c.script);
        EXPECT_EQ(rec->events, c.expected);
    }
}

TEST_F(AbilityButton, TheFirstReleaseLeavesTheHoldTimerRunning) {
    button->SetNewData("", "0", true);
    // This tap lasts one frame, and the hold timer it started is still running when the second
    // press comes. One frame plus the three below makes four, 0.5 s, so the hold fires. Had the
    // release stopped the timer, three frames would be 0.375 s and raise nothing.
    Play("PfR");
    rec->events.clear();
    button->Press();
    StepFrames(3, FRAME);  // one frame short of a fresh hold
    EXPECT_EQ(rec->events, std::vector<std::string>{"hold:1"});
    button->Release();
    EXPECT_EQ(rec->events, (std::vector<std::string>{"hold:1", "hold:-1", "second:1"}));
}

TEST_F(AbilityButton, LeavingTheButtonStopsAHold) {
    button->SetNewData("", "0", true);
    button->Press();
    Step(FRAME);
    engine::PointerEventData e;
    button->OnPointerExit(e);
    // Eight frames are 1 s, twice a full hold, so a timer still running after the pointer left
    // would have raised "hold:1" by now.
    StepFrames(8, FRAME);
    EXPECT_EQ(rec->events, std::vector<std::string>{"first:101"});
}

class AbilityBar : public testing_support::EngineTest {
protected:
    AbilityUIManager* bar = nullptr;
    // Keeps the abilities alive for the whole test, since the lists given to the bar hold plain
    // pointers to them.
    std::vector<std::unique_ptr<PlayerAbility>> owned;

    // Builds a bar with four buttons, more than the tests fill, so that the hiding of spare
    // buttons can be seen. Each button gets its own disableImage, which the bar turns on for an
    // ability that costs too much.
    void SetUp() override {
        EngineTest::SetUp();
        testing_support::MakeObjectWith<EventManager>("EventManager");
        bar = testing_support::MakeObjectWith<AbilityUIManager>("Bar");
        for (int i = 0; i < 4; ++i) {
            auto* b = testing_support::MakeObjectWith<AbilityUI>("Button", bar->gameObject());
            b->disableImage = engine::GameObject::Create("Disabled", b->gameObject());
            bar->AbilityHolders.emplace_back(b);
        }
    }
    // Makes a damage ability by default. The healing flag changes its type, and the buff flag adds
    // one default entry to BuffDebuffList, which is enough to make it count as a buff or debuff.
    PlayerAbility* Ability(const std::string& name, int cost, bool healing = false, bool buff = false) {
        auto a = std::make_unique<PlayerAbility>();
        a->AbilityName = name;
        a->ManaCost = cost;
        a->mTypeOfAbility = healing ? AbilityType::HEALING : AbilityType::DAMAGE;
        a->mWhoIsEffected = EffectType::SELECTED;
        if (buff) a->BuffDebuffList.push_back({});
        a->Init();
        // Moving the unique_ptr leaves the ability where it is, so the returned pointer stays
        // valid when the vector grows.
        owned.push_back(std::move(a));
        return owned.back().get();
    }
};

TEST_F(AbilityBar, ShowsOneButtonPerAbilityGreyingWhatTheMemberCannotPay) {
    std::vector<WeaponNormalAbilitiesAndWeights> list = {{Ability("Jab", 0), "", AdditiveWeights::NONE}, {Ability("Smash", 30), "", AdditiveWeights::NONE}};
    // With 20 mana, Jab at 0 can be paid and Smash at 30 cannot. Smash still keeps its button,
    // greyed out, while the third and fourth holders have no ability to show.
    bar->AllocateNewAbilities(list, 20);
    EXPECT_EQ(bar->activeAbilityCount, 2);
    EXPECT_TRUE(bar->AbilityHolders[0]->gameObject()->activeSelf());
    EXPECT_TRUE(bar->AbilityHolders[1]->gameObject()->activeSelf());
    EXPECT_FALSE(bar->AbilityHolders[2]->gameObject()->activeSelf()) << "a weapon with fewer abilities hides the extra buttons";
    EXPECT_FALSE(bar->AbilityHolders[0]->disableImage->activeSelf());
    EXPECT_TRUE(bar->AbilityHolders[1]->disableImage->activeSelf());
    EXPECT_FALSE(bar->AbilityHolders[1]->hasEnoughMana);

    // Stands in for a real press. Button 0 is then named as the pressed one and button 1 after it,
    // which must clear the count of button 0.
    bar->AbilityHolders[0]->numberOfButtonClicks = 1;
    bar->ResetAbilityUIButtonInfo(0);
    bar->ResetAbilityUIButtonInfo(1);
    EXPECT_EQ(bar->AbilityHolders[0]->numberOfButtonClicks, 0) << "pressing another button resets the previous one";
    EXPECT_EQ(bar->currentButtonIndex, 1);

    bar->CleanUp();
    EXPECT_FALSE(bar->AbilityHolders[0]->gameObject()->activeSelf());
    EXPECT_EQ(bar->activeAbilityCount, 0);
}

TEST_F(AbilityBar, TheTargetPromptNamesSideAndVerbInTheKindsColour) {
    // The kind is an index into the glow colours: 0 heal, 1 attack, 2 buff, 3 debuff.
    const auto hex = [](int kind) { return GameColors::ICON_GLOW()[static_cast<size_t>(kind)].ToHexRGB(); };
    EXPECT_EQ(AbilityUIManager::SelectableEntityText(*Ability("Jab", 0)), "Select an enemy to <color=#" + hex(1) + ">attack</color>");
    EXPECT_EQ(AbilityUIManager::SelectableEntityText(*Ability("Mend", 0, true)), "Select a friendly to <color=#" + hex(0) + ">heal</color>");
    // An entry in BuffDebuffList decides the verb and the ability type decides the side: healing
    // with a buff reads "buff" on a friendly, damage with one reads "debuff" on an enemy.
    EXPECT_EQ(AbilityUIManager::SelectableEntityText(*Ability("Rally", 0, true, true)), "Select a friendly to <color=#" + hex(2) + ">buff</color>");
    EXPECT_EQ(AbilityUIManager::SelectableEntityText(*Ability("Hex", 0, false, true)), "Select an enemy to <color=#" + hex(3) + ">debuff</color>");
}

TEST_F(AbilityBar, TheDescriptionRangeScalesOffElementAbilities) {
    PlayerAbility* a = Ability("Jab", 0);
    a->AbilityLowerBound = 0.8f;
    a->AbilityUpperBound = 1.2f;
    const std::string fire = "<gradient=FireGradient>fire</gradient> ";
    // The bounds give 100 * 0.8 = 80 and 100 * 1.2 = 120. A non-elemental ability under a fire
    // element keeps three quarters of that, 60 to 90. A physical element or an elemental ability
    // leaves the range whole.
    EXPECT_EQ(AbilityDescriptionUIHelper::DamageRangeText(*a, 100, fire), "<gradient=DamageGradient>60-90</gradient>");
    EXPECT_EQ(AbilityDescriptionUIHelper::DamageRangeText(*a, 100, AllGameConstants::PHYSICAL_ELEMENTAL),
              "<gradient=DamageGradient>80-120</gradient>");
    a->isElemental = true;
    EXPECT_EQ(AbilityDescriptionUIHelper::DamageRangeText(*a, 100, fire), "<gradient=DamageGradient>80-120</gradient>");
    // An ability that carries buffs shows a word in place of a damage range, whatever the base
    // damage and element are.
    EXPECT_EQ(AbilityDescriptionUIHelper::DamageRangeText(*Ability("Rally", 0, true, true), 100, fire), "<gradient=BuffGradient>Buff</gradient>");
}

}  // namespace
