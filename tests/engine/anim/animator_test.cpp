// Animator states, parameters, poses, override sets, clip lengths and end-of-clip callbacks.
#include "engine/anim/Animator.h"
#include "engine/ui/Graphic.h"
#include "tests/support/EngineTest.h"

using namespace engine;

namespace {

// The curve is a straight line from 0 to `toX` over the clip's length, so x at time t is `toX * t
// / length`. That lets a test read the clip time back from the object's position: with Idle, x
// equals the time in seconds.
std::shared_ptr<AnimationClip> MoveClip(const std::string& name, float length, float toX, bool loop = false) {
    auto c = std::make_shared<AnimationClip>();
    c->name = name;
    c->length = length;
    c->loop = loop;
    c->floats.push_back({"", TransformChannel::PositionX, "", AnimationCurve::Linear(0, 0, length, toX)});
    return c;
}

// The controller and object are built anew for each test, so a test may swap the controller or
// destroy things without touching the next. `ends` holds clip names such as "Idle", not state
// names such as "IdleAnimation".
class AnimatorTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        controller = std::make_shared<AnimatorController>();
        controller->AddState("IdleAnimation", MoveClip("Idle", 1.0f, 1.0f, true));
        controller->AddState("DyingAnimation", MoveClip("Dying", 0.5f, -5.0f));
        controller->AddState("OnHitAnimation", MoveClip("OnHit", 0.25f, 3.0f));
        controller->AddParameter("IsDead", AnimatorParameterType::Bool);
        controller->AddTransition("IdleAnimation", {"DyingAnimation", {{"IsDead", true}}});
        // No condition here: the transition waits for normalized time 1, which for this 0.25 s
        // clip is its end.
        controller->AddTransition("OnHitAnimation", {"IdleAnimation", {}, true, 1.0f});
        go = GameObject::Create("Enemy");
        animator = go->AddComponent<Animator>();
        animator->SetController(controller);
        animator->onClipEnd.AddListener([this](const std::string& n) { ends.push_back(n); });
    }
    float X() const { return go->transform()->localPosition().x; }

    std::shared_ptr<AnimatorController> controller;
    GameObject* go = nullptr;
    Animator* animator = nullptr;
    std::vector<std::string> ends;
};

// The pose wraps but the normalized time does not. Five steps reach 0.5 s, two at half speed add
// 0.1 s, and six more reach 1.2 s, so x reads 0.2 while `normalizedTime` reads 1.2.
TEST_F(AnimatorTest, DefaultStateAdvancesInScaledTimeAndLoops) {
    EXPECT_EQ(animator->GetCurrentAnimatorStateInfo(0).name, "IdleAnimation");
    EXPECT_EQ(animator->currentClipName(), "Idle");
    StepFrames(5, 0.1f);
    EXPECT_NEAR(X(), 0.5f, 1e-4f);
    Time::SetTimeScale(0.5f);
    StepFrames(2, 0.1f);
    EXPECT_NEAR(X(), 0.6f, 1e-4f);
    Time::SetTimeScale(1.0f);
    StepFrames(6, 0.1f);  // wraps once past 1 s
    EXPECT_NEAR(X(), 0.2f, 1e-4f);
    EXPECT_EQ(ends, std::vector<std::string>{"Idle"});
    EXPECT_NEAR(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 1.2f, 1e-4f);
}

TEST_F(AnimatorTest, ALoopWhoseLengthIsNotExactInFloatsKeepsWrapping) {
    // 0.9 s: three cycles end where 2.7 / 0.9 rounds just under 3, which once looped forever.
    auto c = std::make_shared<AnimatorController>();
    c->AddState("IdleAnimation", MoveClip("Idle", 0.9f, 1.0f, true));
    animator->SetController(c);
    // Twelve updates of 0.225 s make 2.7 s, three cycles of 0.9 s. `Update` is called directly so
    // that the exact step reaches the animator without a frame loop in between.
    for (int i = 0; i < 12; ++i) animator->Update(0.225f);
    EXPECT_EQ(ends.size(), 3u) << "one end per cycle, and the advance returns";
}

// `Play` sets the state and its time, and the next update writes the pose. An update of zero
// therefore shows a chosen moment without moving on from it.
TEST_F(AnimatorTest, PlayFromStartAndUpdateZeroPutsThePoseOnAtOnce) {
    StepFrames(3, 0.1f);
    animator->Play("OnHitAnimation");
    EXPECT_EQ(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.0f);
    // The third argument is normalized time: 1.0 is the end of the 0.5 s Dying clip, where x is
    // -5.
    animator->Play("DyingAnimation", 0, 1.0f);
    animator->Update(0);
    EXPECT_NEAR(X(), -5.0f, 1e-4f);
    animator->Play("OnHitAnimation");
    animator->Update(0);
    // The second zero update checks that the time stays at the start, since OnHit would otherwise
    // move x away from 0.
    animator->Update(0);
    EXPECT_NEAR(X(), 0.0f, 1e-4f);

    // An unknown state is refused with one warning that names it, and the state already playing
    // stays current.
    animator->Play("NoSuchState");
    EXPECT_EQ(animator->GetCurrentAnimatorStateInfo(0).name, "OnHitAnimation");
    EXPECT_EQ(log().Count(LogType::Warning, "NoSuchState"), 1);
}

// Idle has run for only 0.1 s of its 1 s when it is left, so it adds no entry to `ends`. The ten
// further steps run 1 s on a 0.5 s clip that does not loop: the pose holds at -5 and the end is
// reported once.
TEST_F(AnimatorTest, BoolDrivesTheDyingTransitionAndTheEndFiresOnce) {
    animator->SetBool("IsDead", true);
    Step(0.1f);
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("DyingAnimation"));
    StepFrames(10, 0.1f);
    EXPECT_NEAR(X(), -5.0f, 1e-4f);
    EXPECT_EQ(ends, std::vector<std::string>{"Dying"});

    // Exit-time transition back to idle after a hit.
    animator->Play("OnHitAnimation");
    // The third step crosses the 0.25 s exit time. `IsDead` is still true, so idle's own
    // transition to Dying can be taken on later frames; adding steps here may change the state the
    // next line sees.
    StepFrames(3, 0.1f);
    EXPECT_EQ(animator->GetCurrentAnimatorStateInfo(0).name, "IdleAnimation");
    EXPECT_EQ(ends.back(), "OnHit");
}

// Time spent disabled is not caught up: x goes from 0.3 to 0.4 after the animator is enabled
// again, although 0.5 s passed in between.
TEST_F(AnimatorTest, DisabledAnimatorHoldsItsPose) {
    StepFrames(3, 0.1f);
    animator->SetEnabled(false);
    StepFrames(5, 0.1f);
    EXPECT_NEAR(X(), 0.3f, 1e-4f);
    animator->SetEnabled(true);
    Step(0.1f);
    EXPECT_NEAR(X(), 0.4f, 1e-4f);
}

// The later event is added first, so the expected order can only come from the event times. The
// last event destroys the object from inside its own animator's update, and the remaining steps
// must run without it.
TEST_F(AnimatorTest, ClipEventsRunInOrderAndMayDestroyTheObject) {
    auto clip = MoveClip("Pop", 0.3f, 1.0f);
    std::vector<std::string> calls;
    clip->events.push_back({0.3f, "DeleteThis", [&](GameObject* g) {
                                calls.push_back("DeleteThis");
                                Object::DestroyImmediate(g);
                            }});
    clip->events.push_back({0.1f, "Flash", [&](GameObject*) { calls.push_back("Flash"); }});
    auto c = std::make_shared<AnimatorController>();
    c->AddState("AnimationState", clip);
    GameObject* text = GameObject::Create("HitNumber");
    // `Ref` tests false once its object is destroyed, whereas the plain `text` pointer would
    // dangle.
    Ref<GameObject> ref(text);
    text->AddComponent<Animator>()->SetController(c);
    StepFrames(5, 0.1f);
    EXPECT_EQ(calls, (std::vector<std::string>{"Flash", "DeleteThis"}));
    EXPECT_FALSE(ref);
}

TEST_F(AnimatorTest, OverrideSetSwapsAClipAndClipLengthsGoByName) {
    auto overrides = std::make_shared<AnimatorOverrideController>(controller);
    // The key is the name of the clip to replace, "OnHit", not the state that plays it.
    overrides->SetOverride("OnHit", MoveClip("ReplacementAnimation", 2.0f, 9.0f));
    animator->SetController(overrides);
    animator->Play("OnHitAnimation");
    EXPECT_EQ(animator->currentClipName(), "ReplacementAnimation");
    EXPECT_FLOAT_EQ(animator->GetClipLength("ReplacementAnimation"), 2.0f);
    EXPECT_FLOAT_EQ(animator->GetClipLength("Dying"), 0.5f);
    // With the override in place, the replaced clip's name is no longer found: the length is 0 and
    // one error is logged. "Dying" has no override and keeps its 0.5 s.
    EXPECT_FLOAT_EQ(animator->GetClipLength("OnHit"), 0.0f);
    EXPECT_EQ(log().Count(LogType::Error, "Error: Clip name not found in animator!"), 1);
    // The base is untouched.
    EXPECT_EQ(controller->ClipOf(*controller->FindState("OnHitAnimation"))->name, "OnHit");
}

TEST_F(AnimatorTest, ColourAndSpriteOfAChildImageFollowTheClip) {
    GameObject* card = GameObject::CreateWith<RectTransform>("Card");
    GameObject* art = GameObject::CreateWith<RectTransform>("Art", card);
    auto* image = art->AddComponent<Image>();
    auto first = std::make_shared<Sprite>();
    first->id = "seat-a";
    auto second = std::make_shared<Sprite>();
    second->id = "seat-b";
    auto clip = std::make_shared<AnimationClip>();
    clip->name = "Flash";
    clip->length = 1.0f;
    clip->colors.push_back({"Art", "Graphic.color", {{0.0f, Color(1, 1, 1, 1)}, {1.0f, Color(1, 0, 0, 0)}}});
    // Sprites cannot be blended, so a key holds until the next one: "seat-a" up to 0.5 s, then
    // "seat-b".
    clip->objects.push_back({"Art", "Image.sprite", {{0.0f, SpriteRef(first)}, {0.5f, SpriteRef(second)}}});
    clip->floats.push_back({"", TransformChannel::None, "RectTransform.anchoredPosition.y", AnimationCurve::Linear(0, 0, 1, 100)});
    auto c = std::make_shared<AnimatorController>();
    c->AddState("AnimationState", clip);
    card->AddComponent<Animator>()->SetController(c);
    // Two steps of 0.125 s reach 0.25 s, a quarter of the clip. Green and alpha fall from 1 to
    // 0.75 and y rises from 0 to 25. The three steps further down reach 0.625 s, past the sprite
    // key at 0.5 s.
    StepFrames(2, 0.125f);
    EXPECT_NEAR(image->color().g, 0.75f, 1e-4f);
    EXPECT_NEAR(image->color().a, 0.75f, 1e-4f);
    EXPECT_EQ(image->sprite()->id, "seat-a");
    EXPECT_NEAR(dynamic_cast<RectTransform*>(card->transform())->anchoredPosition().y, 25.0f, 1e-3f);
    StepFrames(3, 0.125f);
    EXPECT_EQ(image->sprite()->id, "seat-b");
}

}  // namespace
