// The battle backdrop's blur and colour shift, and the victory panel's opening.
#include <gtest/gtest.h>

#include "engine/core/Scene.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Layout.h"
#include "game/battle/BattleManager.h"
#include "game/battle/ui/BackgroundBlurManager.h"
#include "game/battle/ui/BattleUIColorManager.h"
#include "game/battle/ui/VictoryUITween.h"
#include "game/core/AllGameEvents.h"
#include "game/core/EventManager.h"
#include "game/courses/CourseScript.h"
#include "tests/support/EngineTest.h"

namespace {

using namespace game;
using engine::GameObject;

// The returned image belongs to the new object, so callers keep the pointer without deleting it.
engine::Image* ImageOn(const std::string& name, GameObject* parent, engine::Color c) {
    auto* image = GameObject::Create(name, parent)->AddComponent<engine::Image>();
    image->SetColor(c);
    return image;
}

class BattleBackdrop : public testing_support::EngineTest {
protected:
    // BattleManager and CourseScript are given the address of this course, so it lives in the
    // fixture and outlasts the test body.
    Courses course;
    GameObject* half = nullptr;
    BackgroundBlurManager* blur = nullptr;

    void SetUp() override {
        EngineTest::SetUp();
        GameObject::Create("EventManager")->AddComponent<EventManager>();
        course.BattleBackground = "battle_bg_test";
        // The flag decides whether a layer gets an AspectRatioFitter: the first layer must have
        // one and the second must not.
        course.BattleForegrounds = {{"battle_fg_test_a", true}, {"battle_fg_test_b", false}};
        course.courseHSVGenericShift.normalGroup = {20.0f, 0.9f, 1.1f};
        course.courseHSVGenericShift.hcGroup = {180.0f, 0.5f, 1.5f};
        // Templates outlive a single test, so the registration is skipped when an earlier test has
        // already made it.
        if (!engine::Templates::Has("Test Foreground"))
            engine::Templates::Register("Test Foreground", [](GameObject* parent) { return ImageOn("Layer", parent, engine::Color::white())->gameObject(); });
        half = GameObject::Create("Battle");
        // Inactive while it is being wired up, so that the components start with their fields
        // filled in when a test activates it.
        half->SetActive(false);
        auto* bm = half->AddComponent<BattleManager>();
        bm->playerSessionType = TypeOfPlay::JUST_GOLF;  // the backdrop alone, no fight
        bm->currentCourse = &course;
        blur = half->AddComponent<BackgroundBlurManager>();
        blur->battle = bm;
        blur->foregroundLayerTemplate = "Test Foreground";
        blur->BackgroundBlurColor = {0.5f, 0.5f, 0.5f, 1.0f};
        blur->BackgroundImage = ImageOn("Background", half, engine::Color::white());
        // Both blur images start at alpha 0, which is the cleared state that the timings in the
        // test are measured from.
        blur->BackgroundBlur = ImageOn("Background Blur", half, {1, 1, 1, 0});
        blur->ForegroundBlur = ImageOn("Foreground Blur", half, {1, 1, 1, 0});
        blur->ForegroundSpawnPoint = GameObject::Create("Foregrounds", half);
    }
    float BlurAlpha() const { return blur->BackgroundBlur->color().a; }
};

TEST_F(BattleBackdrop, BlurringFromWhereverItStandsTakesTheRemainingShareOfTheTime) {
    half->SetActive(true);
    ASSERT_EQ(blur->ForegroundSpawnPoint->childCount(), 2) << "one layer per foreground of the course";
    EXPECT_NE(blur->ForegroundSpawnPoint->GetChild(0)->GetComponent<engine::AspectRatioFitter>(), nullptr);
    EXPECT_EQ(blur->ForegroundSpawnPoint->GetChild(1)->GetComponent<engine::AspectRatioFitter>(), nullptr);
    ASSERT_NE(blur->BackgroundImage->sprite(), nullptr);

    EventManager::TriggerEvent(AllGameEvents::BLUR_BACKGROUND);
    // A full blur takes 0.8 s, so 0.4 s brings the alpha near 0.5. The tolerance leaves room for
    // the length of a frame.
    world().StepSeconds(0.4f);
    EXPECT_NEAR(BlurAlpha(), 0.5f, 0.05f) << "half of the 0.8 s";
    // A clear halfway takes the half it has to undo: 0.4 s.
    EventManager::TriggerEvent(AllGameEvents::UNBLUR_BACKGROUND);
    // At 0.3 s of the 0.4 s some blur must be left. The next 0.15 s make 0.45 s in all, just past
    // the end, so the alpha must be exactly 0. A clear that took the full 0.8 s would still show
    // some blur there.
    world().StepSeconds(0.3f);
    EXPECT_GT(BlurAlpha(), 0.05f);
    world().StepSeconds(0.15f);
    EXPECT_FLOAT_EQ(BlurAlpha(), 0.0f);
    EXPECT_EQ(blur->BackgroundImage->color(), engine::Color::white());

    // The earnings blur it fully; a second blur then changes nothing, not even the tint.
    EventManager::TriggerEvent(AllGameEvents::DISPLAY_GOLD_XP);
    world().StepSeconds(1.0f);
    EXPECT_FLOAT_EQ(BlurAlpha(), 1.0f);
    // Puts the tint back by hand. If the second blur ran at all, it would move the colour towards
    // BackgroundBlurColor, and the last check would see it.
    blur->BackgroundImage->SetColor(engine::Color::white());
    EventManager::TriggerEvent(AllGameEvents::BLUR_BACKGROUND);
    EXPECT_FALSE(blur->IsChanging());
    world().StepSeconds(0.5f);
    EXPECT_EQ(blur->BackgroundImage->color(), engine::Color::white());
}

TEST_F(BattleBackdrop, TheCourseColourShiftFollowsTheDifficulty) {
    // Each pass builds its own course object and colour manager, so the second does not inherit
    // materials or values from the first.
    for (bool hardcore : {false, true}) {
        SCOPED_TRACE(hardcore ? "hardcore" : "normal");
        auto* cs = GameObject::Create("Course")->AddComponent<CourseScript>();
        cs->courseScriptable = &course;
        cs->isHardcore = hardcore;
        GameObject* battle = GameObject::Create("Colours");
        // The manager goes active after its course, background and layers are set, so that it does
        // not start on empty references.
        battle->SetActive(false);
        auto* colors = battle->AddComponent<BattleUIColorManager>();
        colors->cs = cs;
        colors->background = ImageOn("Background", battle, engine::Color::white());
        colors->foregroundParent = GameObject::Create("Foregrounds", battle);
        engine::Image* layers[] = {ImageOn("A", colors->foregroundParent.get(), engine::Color::white()),
                                   ImageOn("B", colors->foregroundParent.get(), engine::Color::white())};
        battle->SetActive(true);
        // Gives the manager one frame to put its values on the layers before their materials are
        // read.
        Step();
        const engine::Vector3 want = hardcore ? course.courseHSVGenericShift.hcGroup : course.courseHSVGenericShift.normalGroup;
        EXPECT_EQ(colors->GetHSVValues(), want);
        for (engine::Image* layer : layers) {
            ASSERT_NE(layer->material, nullptr);
            // Of the three group values, x goes to the shift and z to the brightness: 20 and 1.1
            // in normal, 180 and 1.5 in hardcore. The y value is compared just through
            // GetHSVValues.
            EXPECT_FLOAT_EQ(layer->material->GetFloat("_HsvShift"), want.x);
            EXPECT_FLOAT_EQ(layer->material->GetFloat("_HsvBright"), want.z);
        }
    }
}

TEST_F(BattleBackdrop, TheVictoryPanelRestartsItsOpeningEachTimeItShows) {
    GameObject* panel = GameObject::Create("Victory");
    panel->SetActive(false);
    auto* tween = panel->AddComponent<VictoryUITween>();
    tween->Glow = GameObject::Create("Glow", panel);
    tween->GlowSpin = GameObject::Create("Spin", panel);
    tween->headerText = GameObject::Create("Header", panel);
    tween->GoldXPRef = GameObject::Create("Gold", panel);
    // Starts fully opaque, so the alpha of 0 expected at the end can come only from the panel
    // applying clearColor.
    tween->ConfettiLeft = ImageOn("Confetti", panel, engine::Color::white());
    tween->clearColor = {1, 1, 1, 0};
    panel->SetActive(true);
    // Long enough for the whole opening to play out, so the checks below see its end state.
    world().StepSeconds(2.5f);
    EXPECT_FLOAT_EQ(tween->GlowSpin->transform()->localScale().x, 1.0f);
    EXPECT_FLOAT_EQ(tween->headerText->transform()->localPosition().y, tween->RiseYOffset);
    EXPECT_TRUE(tween->GoldXPRef->activeSelf()) << "the gold and XP show once the header has risen";

    panel->SetActive(false);
    // No time is stepped after this, so the checks prove that showing the panel resets it at once.
    // A reset left to the next frame would flash the finished state of the last opening.
    panel->SetActive(true);
    EXPECT_FLOAT_EQ(tween->GlowSpin->transform()->localScale().x, 0.0f);
    EXPECT_FLOAT_EQ(tween->Glow->transform()->localScale().x, 0.0f);
    EXPECT_FLOAT_EQ(tween->headerText->transform()->localPosition().y, 0.0f);
    EXPECT_FALSE(tween->GoldXPRef->activeSelf());
    EXPECT_FLOAT_EQ(tween->ConfettiLeft->color().a, 0.0f);
}

}  // namespace
