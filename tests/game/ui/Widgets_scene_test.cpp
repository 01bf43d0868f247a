/*
 * Exercises small interface widgets one at a time, each on objects the test builds itself. The
 * usual pattern is to keep an object inactive while its component's fields are set, activate it so
 * that the component wakes fully configured, and then step simulated time, raise an event or call
 * a method and read the visible result. The fixture supplies only the event bus; a sound manager
 * or a tutorial marker is added by the tests that need one, because its mere presence changes how
 * widgets behave.
 */
#include <gtest/gtest.h>

#include "engine/ui/Canvas.h"
#include "game/audio/SoundManager.h"
#include "game/core/AllGameEvents.h"
#include "game/core/EventManager.h"
#include "game/core/GameColors.h"
#include "game/core/IsTutorial.h"
#include "game/ui/AtAGlanceAnimation.h"
#include "game/ui/BlockAllUIInput.h"
#include "game/ui/CurveAndColorText.h"
#include "game/ui/CustomButton.h"
#include "game/ui/DynamicCurrencyText.h"
#include "game/ui/NavigateCloudGenerationTabs.h"
#include "game/ui/RuntimeFontEffects.h"
#include "game/ui/SetAlphaHit.h"
#include "game/ui/UISpriteAnimation.h"
#include "tests/support/EngineTest.h"

using namespace game;

namespace {

// Creates the object with a RectTransform, which the unchecked casts in the animation and currency
// tests rely on.
engine::GameObject* UiObject(const std::string& name, engine::GameObject* parent = nullptr) {
    return engine::GameObject::CreateWith<engine::RectTransform>(name, parent);
}

class WidgetTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The bus exists before the test body runs, so a widget that registers for events when it
        // is enabled finds it.
        engine::GameObject::Create("Bus")->AddComponent<EventManager>();
    }
};

TEST_F(WidgetTest, CustomButtonClicksOnlyWhenItsSoundIsOnAndItIsInteractable) {
    engine::GameObject* soundGo = engine::GameObject::Create("Sound");
    // The manager is kept asleep until its effect list is filled, so that it wakes with the button
    // sound already known.
    soundGo->SetActive(false);
    auto* sound = soundGo->AddComponent<SoundManager>();
    auto click = std::make_shared<SoundEffects>();
    click->soundID = SoundEffectID::GENERIC_BUTTON;
    // The clip is generated in code, so the test needs no audio asset.
    click->clips.push_back(engine::AudioClip::CreateTone("click", 880.0f, 0.1f));
    sound->SoundEffectObjects = {click};
    soundGo->SetActive(true);

    // Each case changes one condition: no effect chosen, an effect on a button that is not
    // interactable, and both conditions met. Only the last may sound.
    struct Case { ButtonSoundEffects effect; bool interactable; size_t copies; };
    for (Case c : {Case{ButtonSoundEffects::NONE, true, 0}, Case{ButtonSoundEffects::DEFAULT_BUTTON_SFX, false, 0},
                   Case{ButtonSoundEffects::DEFAULT_BUTTON_SFX, true, 1}}) {
        auto* btn = UiObject("Button")->AddComponent<CustomButton>();
        btn->effect = c.effect;
        btn->SetInteractable(c.interactable);
        btn->PlayButtonSound();
        btn->onClick.Invoke();
        // The sound is asked for twice, by the direct call and by the click through onClick, so
        // the audible case must leave two entries and the others none.
        EXPECT_EQ(sound->SoundEffectData[SoundEffectID::GENERIC_BUTTON].size(), c.copies * 2);
        // The manager outlives the loop pass, so entries left here would be counted in the next
        // case.
        sound->SoundEffectData[SoundEffectID::GENERIC_BUTTON].clear();
    }
}

TEST_F(WidgetTest, SetAlphaHitDimsTheGroupAndStandsStillInTheTutorial) {
    engine::GameObject* root = UiObject("Group");
    root->SetActive(false);
    auto* a = UiObject("A", root);
    a->AddComponent<engine::Image>();
    auto* btnA = a->AddComponent<engine::Button>();
    auto* hit = root->AddComponent<SetAlphaHit>();
    hit->AlphaHitSet = {btnA};
    root->SetActive(true);
    // The threshold is applied to the listed buttons on activation, before any method is called.
    EXPECT_FLOAT_EQ(a->GetComponent<engine::Image>()->alphaHitTestMinimumThreshold, 0.01f);

    hit->SetButtonInteractable(false);
    EXPECT_FALSE(btnA->interactable()) << "without a canvas group each button takes the value";
    auto* cg = root->AddComponent<engine::CanvasGroup>();
    // Once a canvas group is assigned, the same call acts on the group: it dims it to 0.3 and
    // turns off both its interaction and its raycasts.
    hit->cg = cg;
    hit->SetButtonInteractable(false);
    EXPECT_FLOAT_EQ(cg->alpha, 0.3f);
    EXPECT_FALSE(cg->interactable);
    EXPECT_FALSE(cg->blocksRaycasts);

    engine::GameObject::Create("Tutorial")->AddComponent<IsTutorial>();
    // Outside a tutorial this call would undo the dimming, so an alpha still at 0.3 shows that it
    // was ignored.
    hit->SetButtonInteractable(true);
    EXPECT_FLOAT_EQ(cg->alpha, 0.3f) << "nothing changes while a tutorial runs";
}

TEST_F(WidgetTest, BlockerFollowsTheEventOnlyWhileActive) {
    engine::GameObject* go = UiObject("Blocker");
    go->SetActive(false);
    engine::GameObject* image = UiObject("Image", go);
    auto* block = go->AddComponent<BlockAllUIInput>();
    block->blockerImageRef = image;
    go->SetActive(true);
    EXPECT_FALSE(image->activeSelf()) << "hidden when created";
    // The image is already hidden, so a "false" that leaves it hidden shows that the payload sets
    // the state instead of flipping it.
    EventManager::TriggerEvent(AllGameEvents::TOGGLE_BLOCK_ALL_INPUT, "false");
    EXPECT_FALSE(image->activeSelf());
    EventManager::TriggerEvent(AllGameEvents::TOGGLE_BLOCK_ALL_INPUT, "true");
    EXPECT_TRUE(image->activeSelf());
    block->SetEnabled(false);
    // A heard "false" would hide the image, so its staying visible shows that disabling the
    // component ends the listening.
    EventManager::TriggerEvent(AllGameEvents::TOGGLE_BLOCK_ALL_INPUT, "false");
    EXPECT_TRUE(image->activeSelf()) << "not heard while inactive";
}

TEST_F(WidgetTest, AtAGlanceDriftsFadesAndLoops) {
    engine::GameObject* go = UiObject("Glance");
    go->SetActive(false);
    auto* img = go->AddComponent<engine::Image>();
    // The drift is measured from this authored position: y = 20 is the rest height that the later
    // checks compare with.
    static_cast<engine::RectTransform*>(go->transform())->SetAnchoredPosition({10, 20});
    auto* anim = go->AddComponent<AtAGlanceAnimation>();
    anim->srcImg = img;
    anim->SetAnimationParams(1.0f, true);
    go->SetActive(true);
    world().StepSeconds(0.375f);
    // At 0.375 s the image has risen 2.5 units above its rest height and its alpha is half of the
    // starting 1.0.
    EXPECT_NEAR(img->rectTransform()->anchoredPosition().y, 22.5f, 0.2f);
    EXPECT_NEAR(img->color().a, 0.5f, 0.03f);
    world().StepSeconds(0.45f);
    EXPECT_NEAR(img->rectTransform()->anchoredPosition().y, 20.0f, 0.5f) << "back at rest for the next cycle";

    // The parameters are changed while the animation is already running, and a full second is
    // allowed for them to take effect.
    anim->SetAnimationParams(0.0f, false);
    world().StepSeconds(1.0f);
    EXPECT_FLOAT_EQ(img->color().a, 0.0f) << "a starting alpha of 0 stays invisible";
}

TEST_F(WidgetTest, SpriteAnimationHoldsEachFrameForItsDuration) {
    // Each sprite carries only an id, which is all the test needs to tell the frames apart.
    auto sprite = [](const char* id) {
        auto s = std::make_shared<engine::Sprite>();
        s->id = id;
        return engine::SpriteRef(s);
    };
    engine::GameObject* go = UiObject("Anim");
    go->SetActive(false);
    auto* img = go->AddComponent<engine::Image>();
    auto* anim = go->AddComponent<UISpriteAnimation>();
    anim->image = img;
    anim->SpriteAnimations.AnimationFrames = {{sprite("a"), 0.1f}, {sprite("b"), 0.1f}, {sprite("c"), 0.2f}};
    anim->PlayOnStart = true;
    go->SetActive(true);
    std::string seen;
    // The sprite is sampled after each 0.05 s step, so a frame of 0.1 s covers two samples and one
    // of 0.2 s covers four.
    for (int i = 0; i < 60; ++i) {
        Step(0.05f);
        seen += img->sprite()->id;
    }
    // The first sample is taken at 0.05 s and the second at 0.10 s, when "b" is already due, so
    // the opening "a" appears once. Later cycles show the full pattern of two, two and four.
    EXPECT_EQ(seen.substr(0, 16), "abbccccaabbcccca") << "the third frame lasts twice as long";
}

TEST_F(WidgetTest, TabsSwitchPagesAndIgnoreTheSelectedOne) {
    auto* tabs = UiObject("Tabs")->AddComponent<NavigateCloudGenerationTabs>();
    std::vector<engine::Image*> images;
    std::vector<engine::GameObject*> pages;
    for (int i = 0; i < 3; ++i) {
        images.push_back(UiObject("Tab")->AddComponent<engine::Image>());
        pages.push_back(UiObject("Page"));
        // Images and pages are paired by position, so both lists must be filled in the same order.
        tabs->NavigationImages.push_back(images.back());
        tabs->NavigationTabs.push_back(pages.back());
    }
    tabs->UpdateIndex(0);
    // The image keeps its default white because selecting the current index returns without
    // touching any colour or page.
    EXPECT_EQ(images[0]->color(), engine::Color(1, 1, 1, 1)) << "0 counts as already selected";
    tabs->UpdateIndex(2);
    // The previously selected tab is greyed and its page hidden in the same call that shows the
    // new one.
    EXPECT_EQ(images[0]->color(), GameColors::UNSELECTED_TAB_GRAY);
    EXPECT_FALSE(pages[0]->activeSelf());
    EXPECT_EQ(images[2]->color(), GameColors::SELECTED_TAB_GRAY);
    EXPECT_TRUE(pages[2]->activeSelf());
}

TEST_F(WidgetTest, CurrencyTextWrapsANamedGradient) {
    engine::GameObject* go = UiObject("Cost");
    auto* label = go->AddComponent<engine::Text>();
    auto* cost = go->AddComponent<DynamicCurrencyText>();
    cost->costText = label;
    cost->rect = static_cast<engine::RectTransform*>(go->transform());
    cost->DisableCurrencyUI();
    EXPECT_FALSE(go->activeSelf());
    // The object was hidden just before, so this call must both show it again and write the text.
    cost->SetCostAndGradientString("1,200", "Gold");
    EXPECT_TRUE(go->activeSelf());
    EXPECT_EQ(label->text(), "<gradient=Gold>1,200</gradient>");
    cost->SetCostAndColor("5", GameColors::DAMAGE);
    // The new text replaces the gradient tags altogether; the colour goes on the label itself.
    EXPECT_EQ(label->text(), "5");
    EXPECT_EQ(label->color(), GameColors::DAMAGE);
}

TEST_F(WidgetTest, CurveTextWithOneColourFadesToItAndStays) {
    engine::GameObject* go = UiObject("Title");
    go->SetActive(false);
    auto* text = go->AddComponent<engine::Text>();
    text->SetText("Fairlune");
    auto* curve = go->AddComponent<CurveAndColorText>();
    curve->TextToCurve = text;
    // With a single entry, the fade after the first has the same colour as its target, so the text
    // must stay red instead of moving on.
    curve->LerpColors = {engine::Color(1, 0, 0, 1)};
    curve->TimeToSwitchColors = 0.5f;
    go->SetActive(true);
    world().StepSeconds(0.6f);
    EXPECT_NEAR(text->color().g, 0.0f, 0.05f) << "the last frame of a fade lands within a frame of its colour";
    world().StepSeconds(0.6f);
    // After 1.2 s, more than two periods of 0.5 s, the colour has settled, which allows a tighter
    // tolerance than the first check.
    EXPECT_NEAR(text->color().r, 1.0f, 0.01f);
    EXPECT_NEAR(text->color().g, 0.0f, 0.01f);
}

TEST_F(WidgetTest, FontEffectsGoOnTheTextsOwnMaterialCopy) {
    auto* text = UiObject("Label")->AddComponent<engine::Text>();
    auto shared = std::make_shared<engine::UIMaterial>();
    // Switched on beforehand to show that an effect nobody asked for is cleared on the copy, while
    // the shared material keeps it.
    shared->EnableKeyword("UNDERLAY_INNER");
    text->material = shared;
    engine::GameObject* go = UiObject("Effects");
    go->SetActive(false);
    auto* fx = go->AddComponent<RuntimeFontEffects>();
    fx->NewFont = text;
    // The flags are indexed by the enum's numeric value, hence the cast.
    fx->FontEffects[static_cast<size_t>(FontEffect::GLOW)] = true;
    fx->FontEffects[static_cast<size_t>(FontEffect::BEVEL)] = true;
    go->SetActive(true);
    Step();
    // Compares the pointers, not the contents. It stops the test on failure because the checks
    // below only mean something on a separate copy.
    ASSERT_NE(text->material, shared);
    EXPECT_TRUE(text->material->IsKeywordEnabled("GLOW_ON"));
    EXPECT_TRUE(text->material->IsKeywordEnabled("BEVEL_ON"));
    EXPECT_FALSE(text->material->IsKeywordEnabled("UNDERLAY_ON"));
    EXPECT_FALSE(text->material->IsKeywordEnabled("UNDERLAY_INNER"));
    // The bevel needs a strength as well as its keyword, so the value is checked too.
    EXPECT_FLOAT_EQ(text->material->GetFloat("_Bevel"), 0.5f);
    EXPECT_TRUE(shared->IsKeywordEnabled("UNDERLAY_INNER")) << "the shared material is untouched";
}

}  // namespace
