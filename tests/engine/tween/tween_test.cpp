/*
 * Builds tweens on transforms, plain variables and sequences, steps the engine a fixed number of
 * frames, then compares the tweened value with the one worked out for that moment. Progress comes
 * from the stepped frames, so the frame counts in a test add up to its clock. The ease curves are
 * checked separately through EaseValue, without an engine, and the timing tests mostly use
 * Ease::Linear to keep their sums simple. Later tests end tweens early, by kill, destroyed object
 * or scene change, and check which completion callbacks ran.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/tween/Tweens.h"
#include "tests/support/EngineTest.h"

using namespace engine;
using testing_support::EngineTest;

namespace {

// Frames of exactly 1/8 s keep the expected times free of rounding.
constexpr float kFrame = 0.125f;

// One sample of a curve: t is the fraction of the time gone, expected the eased fraction. Back and
// Elastic rows go below 0 or above 1, so expected is not held to that range.
struct EaseCase {
    Ease ease;
    float t;
    float expected;
};

class EaseTable : public ::testing::TestWithParam<EaseCase> {};

TEST_P(EaseTable, ValueAtSamplePoint) {
    const EaseCase& c = GetParam();
    EXPECT_NEAR(EaseValue(c.ease, c.t), c.expected, 1e-5f) << EaseName(c.ease) << " at " << c.t;
}

// InOut rows are sampled at 0.25 or 0.75, because at 0.5 a curve made of two mirrored halves gives
// 0.5 whatever its shape. The values can be worked by hand: InOutQuad at 0.25 is 2 * 0.25 * 0.25 =
// 0.125, and InBounce at 0.5 is 1 minus OutBounce at 0.5, so 1 - 0.765625 = 0.234375.
INSTANTIATE_TEST_SUITE_P(
    Samples, EaseTable,
    ::testing::Values(EaseCase{Ease::Linear, 0.25f, 0.25f}, EaseCase{Ease::InQuad, 0.5f, 0.25f},
                      EaseCase{Ease::OutQuad, 0.5f, 0.75f}, EaseCase{Ease::InOutQuad, 0.25f, 0.125f},
                      EaseCase{Ease::InOutQuad, 0.75f, 0.875f}, EaseCase{Ease::InCubic, 0.5f, 0.125f},
                      EaseCase{Ease::OutCubic, 0.5f, 0.875f}, EaseCase{Ease::InOutCubic, 0.25f, 0.0625f},
                      EaseCase{Ease::InOutCubic, 0.75f, 0.9375f}, EaseCase{Ease::InQuart, 0.5f, 0.0625f},
                      EaseCase{Ease::OutQuart, 0.5f, 0.9375f}, EaseCase{Ease::InOutQuart, 0.25f, 0.03125f},
                      EaseCase{Ease::InQuint, 0.5f, 0.03125f}, EaseCase{Ease::OutQuint, 0.5f, 0.96875f},
                      EaseCase{Ease::InOutQuint, 0.25f, 0.015625f}, EaseCase{Ease::InSine, 0.5f, 0.2928932f},
                      EaseCase{Ease::OutSine, 0.5f, 0.7071068f}, EaseCase{Ease::InOutSine, 0.25f, 0.1464466f},
                      EaseCase{Ease::InExpo, 0.5f, 0.03125f}, EaseCase{Ease::OutExpo, 0.5f, 0.96875f},
                      EaseCase{Ease::InOutExpo, 0.25f, 0.015625f}, EaseCase{Ease::InOutExpo, 0.75f, 0.984375f},
                      EaseCase{Ease::InCirc, 0.5f, 0.1339746f}, EaseCase{Ease::OutCirc, 0.5f, 0.8660254f},
                      EaseCase{Ease::InOutCirc, 0.25f, 0.0669873f}, EaseCase{Ease::InBack, 0.5f, -0.0876975f},
                      EaseCase{Ease::OutBack, 0.5f, 1.0876975f}, EaseCase{Ease::InOutBack, 0.25f, -0.0996818f},
                      EaseCase{Ease::InOutBack, 0.75f, 1.0996818f}, EaseCase{Ease::InElastic, 0.5f, -0.015625f},
                      EaseCase{Ease::OutElastic, 0.25f, 0.9116117f}, EaseCase{Ease::InOutElastic, 0.25f, 0.0119694f},
                      EaseCase{Ease::InOutElastic, 0.75f, 0.9880306f}, EaseCase{Ease::OutBounce, 0.5f, 0.765625f},
                      EaseCase{Ease::InBounce, 0.5f, 0.234375f}, EaseCase{Ease::InOutBounce, 0.25f, 0.1171875f}));

TEST(Ease, EveryEaseStartsAtZeroEndsAtOneAndRoundTripsItsName) {
    // The loop needs the enum to run without gaps from 0 to InOutBounce. An ease added after
    // InOutBounce would not be reached until this bound is moved.
    for (int i = 0; i <= static_cast<int>(Ease::InOutBounce); ++i) {
        auto e = static_cast<Ease>(i);
        EXPECT_FLOAT_EQ(EaseValue(e, 0.0f), 0.0f) << EaseName(e);
        EXPECT_FLOAT_EQ(EaseValue(e, 1.0f), 1.0f) << EaseName(e);
        EXPECT_FLOAT_EQ(EaseValue(e, -1.0f), 0.0f) << "clamped below";
        EXPECT_EQ(EaseFromName(EaseName(e)), e);
    }
    // An unknown name gives an empty optional and not some default ease, so a caller can tell a
    // misspelling from a real curve.
    EXPECT_FALSE(EaseFromName("OutWobble").has_value());
}

class TweenTest : public EngineTest {
protected:
    Transform* MakeTransform(const std::string& name = "Target") { return GameObject::Create(name)->transform(); }
    // Eight frames make one unscaled second, which is the conversion behind the frame counts in
    // the tests below.
    void Frames(int n) { StepFrames(n, kFrame); }
};

TEST_F(TweenTest, MovesOverGameSecondsAndCompletesOnce) {
    Transform* t = MakeTransform();
    int completions = 0;
    // With a linear ease x is 4 times the seconds gone: 1.0 after 2 frames (0.25 s), 3.5 after 7
    // (0.875 s) and 4.0 after 8, the frame on which the callback runs.
    Tweens::LocalMove(t, {4, 0, 0}, 1.0f)->SetEase(Ease::Linear).OnComplete([&] { ++completions; });
    Frames(2);
    EXPECT_FLOAT_EQ(t->localPosition().x, 1.0f);
    Frames(5);
    EXPECT_FLOAT_EQ(t->localPosition().x, 3.5f);
    EXPECT_EQ(completions, 0);
    Frames(1);
    EXPECT_FLOAT_EQ(t->localPosition().x, 4.0f);
    EXPECT_EQ(completions, 1);
    // Frames past the end show that the callback is not repeated and that the manager no longer
    // counts the finished tween.
    Frames(4);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(TweenManager::Get().activeCount(), 0);
}

TEST_F(TweenTest, TimeScaleStretchesTweens) {
    Transform* t = MakeTransform();
    Time::SetTimeScale(0.5f);
    // Eight frames at half speed are 0.5 game seconds of a 1 s tween, so the scale is half way
    // from 1 to 3.
    Tweens::Scale(t, 3.0f, 1.0f)->SetEase(Ease::Linear);
    Frames(8);  // one unscaled second is half a game second
    EXPECT_FLOAT_EQ(t->localScale().x, 2.0f);
    Time::SetTimeScale(0.0f);
    Frames(8);
    EXPECT_FLOAT_EQ(t->localScale().x, 2.0f);
}

TEST_F(TweenTest, DelayCapturesTheStartValueWhenPlayBegins) {
    Transform* t = MakeTransform();
    auto tw = Tweens::LocalMove(t, {10, 0, 0}, 0.5f);
    // The delay takes the first two frames, and the start is read after it, at x = 6. Two more
    // frames are half of the 0.5 s move: 6 + (10 - 6) * 0.5 = 8. A start taken at creation, x = 0,
    // would give 5 instead.
    tw->SetEase(Ease::Linear).SetDelay(0.25f);
    t->SetLocalPosition({6, 0, 0});  // moved while the tween still waits
    Frames(2);
    EXPECT_FLOAT_EQ(t->localPosition().x, 6.0f);
    Frames(2);
    EXPECT_FLOAT_EQ(t->localPosition().x, 8.0f);
    EXPECT_FLOAT_EQ(tw->FullDuration(), 0.75f);
}

TEST_F(TweenTest, TweenMadeInsideAFrameCountsFromThen) {
    struct Starter : Component {
        TweenPtr made;
        void Update() override {
            // The null check keeps Update from making a new tween on later frames. SetEase returns
            // a reference, so shared_from_this is needed to get back an owning pointer that the
            // test can query after the tween ends.
            if (!made) made = Tweens::LocalMove(transform(), {1, 0, 0}, 0.25f)->SetEase(Ease::Linear).shared_from_this();
        }
    };
    auto* s = testing_support::MakeObjectWith<Starter>("Starter");
    Frames(1);  // Start, then Update makes the tween; that frame's time is not counted
    ASSERT_TRUE(s->made);
    EXPECT_FLOAT_EQ(s->transform()->localPosition().x, 0.0f);
    Frames(1);
    EXPECT_FLOAT_EQ(s->transform()->localPosition().x, 0.5f);
    EXPECT_TRUE(s->made->IsActive());
    Frames(1);
    EXPECT_TRUE(s->made->IsComplete());
}

// One loop setting and the path it should trace. The number of samples also sets how long the test
// runs, at two frames per sample.
struct LoopCase {
    const char* name;
    int loops;
    LoopType type;
    std::vector<float> xPerQuarterSecond;  // local x after each 0.25 s, duration 0.5 s, 0 -> 1 linear
    // False for an endless tween, which must still be active after the last sample and must not
    // have called OnComplete.
    bool completes;
};

class TweenLoops : public TweenTest, public ::testing::WithParamInterface<LoopCase> {};

TEST_P(TweenLoops, FollowsTheLoopShape) {
    const LoopCase& c = GetParam();
    Transform* t = MakeTransform();
    int completions = 0;
    auto tw = Tweens::LocalMove(t, {1, 0, 0}, 0.5f);
    tw->SetRelative().SetEase(Ease::Linear).SetLoops(c.loops, c.type).OnComplete([&] { ++completions; });
    for (size_t i = 0; i < c.xPerQuarterSecond.size(); ++i) {
        Frames(2);
        EXPECT_NEAR(t->localPosition().x, c.xPerQuarterSecond[i], 1e-5f) << c.name << " after " << (i + 1) * 0.25f << " s";
    }
    EXPECT_EQ(completions, c.completes ? 1 : 0) << c.name;
    EXPECT_EQ(tw->IsActive(), !c.completes) << c.name;
}

// At 0.5 s "restart twice" reads 0, not 1: with a loop left, the end of one loop is already the
// start of the next, and 1.0 shows only when the last loop ends. Incremental adds the distance
// again on each loop, so three loops end at 3. The repeated last sample in the first two cases
// checks that a finished tween stays put.
INSTANTIATE_TEST_SUITE_P(
    Shapes, TweenLoops,
    ::testing::Values(LoopCase{"yoyo twice", 2, LoopType::Yoyo, {0.5f, 1.0f, 0.5f, 0.0f, 0.0f}, true},
                      LoopCase{"restart twice", 2, LoopType::Restart, {0.5f, 0.0f, 0.5f, 1.0f, 1.0f}, true},
                      LoopCase{"incremental three", 3, LoopType::Incremental, {0.5f, 1.0f, 1.5f, 2.0f, 2.5f, 3.0f}, true},
                      LoopCase{"endless yoyo", Tween::kEndless, LoopType::Yoyo, {0.5f, 1.0f, 0.5f, 0.0f, 0.5f, 1.0f, 0.5f}, false}),
    [](const auto& info) {
        // GoogleTest accepts only letters, digits and underscores in a parameterised test name, so
        // spaces are replaced. The names must also stay different from one another.
        std::string n = info.param.name;
        for (auto& ch : n)
            if (ch == ' ') ch = '_';
        return n;
    });

TEST_F(TweenTest, EndlessIncrementalTurnContinuesFromTheLastTurn) {
    Transform* t = MakeTransform();
    t->SetLocalEulerAngles({0, 0, 10});
    // Ten frames turn 1.25 * 360 = 450 degrees from a start of 10, which is 460 and reads back as
    // 100. Two more frames add 90, giving 190.
    Tweens::RotateBy(t, Vector3::forward(), 360.0f, 1.0f)->SetEase(Ease::Linear).SetLoops(Tween::kEndless, LoopType::Incremental);
    Frames(10);  // 1.25 turns
    EXPECT_NEAR(t->localEulerAngles().z, 100.0f, 1e-3f);
    Frames(2);
    EXPECT_NEAR(t->localEulerAngles().z, 190.0f, 1e-3f);
}

TEST_F(TweenTest, RotationTweensTakeTheShortWay) {
    Transform* a = MakeTransform("A");
    Transform* b = MakeTransform("B");
    a->SetLocalEulerAngles({0, 350, 0});
    b->SetLocalEulerAngles({0, 0, 350});
    // From 350 to 10 the short way is 20 degrees through 0, so half way reads 0. Plain
    // interpolation of the numbers would pass through 180. The Z-only tween has to follow the same
    // rule.
    Tweens::LocalRotate(a, {0, 10, 0}, 0.5f)->SetEase(Ease::Linear);
    Tweens::LocalRotateZ(b, 10.0f, 0.5f)->SetEase(Ease::Linear);
    Frames(2);
    EXPECT_NEAR(a->localEulerAngles().y, 0.0f, 1e-3f);
    EXPECT_NEAR(b->localEulerAngles().z, 0.0f, 1e-3f);
    Frames(2);
    EXPECT_NEAR(a->localEulerAngles().y, 10.0f, 1e-3f);
    EXPECT_NEAR(b->localEulerAngles().z, 10.0f, 1e-3f);
}

TEST_F(TweenTest, SequenceTimingJoinAppendAndCallbacks) {
    // A 0.5 s pause joined with a first move, then a second move, as the title screen does.
    Transform* a = MakeTransform("A");
    Transform* b = MakeTransform("B");
    std::vector<std::string> events;
    auto seq = Tweens::NewSequence();
    // Join starts a tween together with the item before it, Append starts one at the end of the
    // timeline, and InsertCallback takes a time from the start. So the pause covers 0 to 0.5 s, a
    // moves from 0 to 0.25 s, b from 0.5 to 0.75 s, "mid" is at 0.3 s and "end" at 0.75 s.
    seq->AppendInterval(0.5f)
        .Join(Tweens::LocalMove(a, {1, 0, 0}, 0.25f)->SetEase(Ease::Linear).shared_from_this())
        .Append(Tweens::LocalMove(b, {2, 0, 0}, 0.25f)->SetEase(Ease::Linear).shared_from_this())
        .InsertCallback(0.3f, [&] { events.push_back("mid"); })
        .AppendCallback([&] { events.push_back("end"); });
    seq->OnComplete([&] { events.push_back("complete"); });
    EXPECT_FLOAT_EQ(seq->Duration(), 0.75f);

    Frames(2);
    EXPECT_FLOAT_EQ(a->localPosition().x, 1.0f);
    EXPECT_FLOAT_EQ(b->localPosition().x, 0.0f);
    EXPECT_TRUE(events.empty());
    // No frame lands on 0.3 s. The callback runs on the frame that passes it, which goes from 0.25
    // to 0.375 s.
    Frames(1);
    EXPECT_EQ(events, std::vector<std::string>{"mid"});
    Frames(2);
    EXPECT_FLOAT_EQ(b->localPosition().x, 1.0f);
    EXPECT_TRUE(seq->IsActive());
    Frames(1);
    EXPECT_FLOAT_EQ(b->localPosition().x, 2.0f);
    // The appended callback and the sequence's own completion fall on the same frame, and the
    // callback inside the timeline comes first.
    EXPECT_EQ(events, (std::vector<std::string>{"mid", "end", "complete"}));
    EXPECT_FALSE(seq->IsActive());
}

TEST_F(TweenTest, SequenceOfOneTargetHandsOverAndRestartsOnLoop) {
    Transform* t = MakeTransform();
    auto seq = Tweens::NewSequence();
    // The second move takes its start when its turn comes, at (1, 0), so x holds at 1 while y
    // climbs. After 3 frames (0.375 s) it is half way, with y = 1.
    seq->Append(Tweens::LocalMove(t, {1, 0, 0}, 0.25f)->SetEase(Ease::Linear).shared_from_this())
        .Append(Tweens::LocalMove(t, {1, 2, 0}, 0.25f)->SetEase(Ease::Linear).shared_from_this());
    seq->SetLoops(2, LoopType::Restart);
    Frames(3);
    EXPECT_FLOAT_EQ(t->localPosition().x, 1.0f);
    EXPECT_FLOAT_EQ(t->localPosition().y, 1.0f);
    Frames(2);  // 0.125 s into the second loop: back at the first move's half way
    EXPECT_FLOAT_EQ(t->localPosition().x, 0.5f);
    // The restart has to undo the second move as well, or y would still be 2 while the first move
    // runs again.
    EXPECT_FLOAT_EQ(t->localPosition().y, 0.0f);
    Frames(3);
    EXPECT_FLOAT_EQ(t->localPosition().y, 2.0f);
    EXPECT_TRUE(seq->IsComplete());
}

TEST_F(TweenTest, NestedSequencesAndYoyoTimeline) {
    Transform* t = MakeTransform();
    auto inner = std::make_shared<Sequence>();
    inner->Append(Tweens::LocalMove(t, {1, 0, 0}, 0.25f)->SetEase(Ease::Linear).shared_from_this());
    auto outer = Tweens::NewSequence();
    // The inner sequence fills 0.25 to 0.5 s of the outer one. After 3 frames (0.375 s) it is half
    // done. After 5 (0.625 s) the yoyo has come back from 0.5 to the same 0.375 s point, so x is
    // 0.5 again, and after 8 it is back at 0.
    outer->AppendInterval(0.25f).Append(inner);
    outer->SetLoops(2, LoopType::Yoyo);
    EXPECT_FLOAT_EQ(outer->Duration(), 0.5f);
    Frames(3);
    EXPECT_FLOAT_EQ(t->localPosition().x, 0.5f);
    Frames(2);  // turned round at 0.5 s
    EXPECT_FLOAT_EQ(t->localPosition().x, 0.5f);
    Frames(3);
    EXPECT_FLOAT_EQ(t->localPosition().x, 0.0f);
    EXPECT_TRUE(outer->IsComplete());
}

TEST_F(TweenTest, KillWithAndWithoutCompleting) {
    Transform* a = MakeTransform("A");
    Transform* b = MakeTransform("B");
    int doneA = 0, doneB = 0;
    auto ta = Tweens::LocalMove(a, {4, 0, 0}, 1.0f);
    ta->SetEase(Ease::Linear).OnComplete([&] { ++doneA; });
    auto tb = Tweens::LocalMove(b, {4, 0, 0}, 1.0f);
    tb->SetEase(Ease::Linear).SetLoops(3, LoopType::Yoyo).OnComplete([&] { ++doneB; });
    Frames(2);
    // A plain Kill leaves a where it was at 0.25 s, x = 1, and runs no callback. Kill(true) jumps
    // to the end of all loops and does run it. An odd number of yoyo loops ends at the target
    // value, an even number would end at the start.
    ta->Kill();
    tb->Kill(true);
    EXPECT_FLOAT_EQ(a->localPosition().x, 1.0f);
    EXPECT_FLOAT_EQ(b->localPosition().x, 4.0f);  // three yoyo loops end at the end value
    EXPECT_EQ(doneA, 0);
    EXPECT_EQ(doneB, 1);
    // Completing a tween that has already ended must change nothing, so doneB stays at 1.
    tb->Kill(true);
    Frames(4);
    EXPECT_FLOAT_EQ(a->localPosition().x, 1.0f);
    EXPECT_EQ(doneB, 1);
}

TEST_F(TweenTest, KillByTargetReachesIntoSequencesAndSparesOthers) {
    Transform* a = MakeTransform("A");
    Transform* b = MakeTransform("B");
    int completions = 0;
    Tweens::Scale(a, 2.0f, 1.0f)->OnComplete([&] { ++completions; });
    Tweens::LocalMove(b, {1, 0, 0}, 0.5f)->SetEase(Ease::Linear);
    auto seq = Tweens::NewSequence();
    seq->Append(Tweens::LocalMove(a, {1, 0, 0}, 0.5f)->shared_from_this());
    EXPECT_TRUE(Tweens::IsTweening(a));
    // The two are the scale tween and the move inside the sequence. No frame has run yet, so a
    // must still have its initial scale and position afterwards.
    EXPECT_EQ(Tweens::Kill(a), 2);
    Frames(4);
    EXPECT_FALSE(Tweens::IsTweening(a));
    EXPECT_EQ(a->localScale(), Vector3::one());
    EXPECT_EQ(a->localPosition(), Vector3::zero());
    EXPECT_FLOAT_EQ(b->localPosition().x, 1.0f);
    EXPECT_EQ(completions, 0);
}

TEST_F(TweenTest, DestroyedTargetOrLinkEndsTheTweenSilently) {
    GameObject* target = GameObject::Create("Target");
    GameObject* owner = GameObject::Create("Owner");
    float value = 0.0f;
    int completions = 0;
    auto move = Tweens::LocalMove(target->transform(), {1, 0, 0}, 1.0f);
    move->OnComplete([&] { ++completions; });
    // A getter and setter pair names no engine object whose end could stop the tween, so SetLink
    // ties its life to owner.
    auto linked = Tweens::To<float>([&] { return value; }, [&](float v) { value = v; }, 1.0f, 1.0f);
    linked->SetEase(Ease::Linear).SetLink(owner).OnComplete([&] { ++completions; });
    auto seq = Tweens::NewSequence();
    // The interval carries the timeline to 1 s, past the child whose target is destroyed at 0.25
    // s, so the sequence still has something to finish.
    seq->Append(Tweens::Scale(target->transform(), 2.0f, 0.5f)->shared_from_this()).AppendInterval(0.5f);
    seq->OnComplete([&] { ++completions; });
    Frames(2);
    Object::Destroy(target);
    Object::Destroy(owner);
    Frames(1);
    // The value is taken one frame after the destroy calls. The 8 frames that follow run past the
    // tween's 1 s, so a tween still alive would have moved it.
    float held = value;
    Frames(8);
    EXPECT_FALSE(move->IsActive());
    EXPECT_FALSE(linked->IsActive());
    EXPECT_FALSE(move->IsComplete());
    EXPECT_FLOAT_EQ(value, held);
    EXPECT_EQ(completions, 1);  // only the sequence: a child's dead target does not stop the timeline
    EXPECT_TRUE(seq->IsComplete());
}

TEST_F(TweenTest, GenericTargetsForOtherModulesAndSceneChangeEndsTweens) {
    Color tint = Color(1, 0, 0, 1);
    Vector2 anchored{0, 0};
    int key = 0;
    // The address of key serves only as an identity for Kill. The Vector2 tween is given none,
    // which is why Kill(&key) returns 1.
    Tweens::To<Color>([&] { return tint; }, [&](Color c) { tint = c; }, Color(0, 0, 1, 0), 0.5f, &key)->SetEase(Ease::Linear);
    Tweens::To<Vector2>([&] { return anchored; }, [&](Vector2 v) { anchored = v; }, Vector2{10, -4}, 0.5f)
        ->SetEase(Ease::Linear);
    Frames(2);
    EXPECT_FLOAT_EQ(tint.r, 0.5f);
    EXPECT_FLOAT_EQ(tint.a, 0.5f);
    EXPECT_FLOAT_EQ(anchored.x, 5.0f);
    EXPECT_EQ(Tweens::Kill(&key), 1);

    Transform* t = MakeTransform();
    auto move = Tweens::LocalMove(t, {1, 0, 0}, 1.0f);
    world().AddScene("Elsewhere", [](Scene&) {});
    engine().scenes().LoadScene("Elsewhere");
    // Two frames are 0.25 s of a 1 s move, so it cannot have run out by itself. It ends because
    // the scene changed, and does not count as complete.
    Frames(2);
    EXPECT_FALSE(move->IsActive());
    EXPECT_FALSE(move->IsComplete());
}

TEST_F(TweenTest, ThrowingCallbackIsLoggedAndOtherTweensGoOn) {
    Transform* a = MakeTransform("A");
    Transform* b = MakeTransform("B");
    // The duration is one frame, so the exception is thrown on the first step while b's tween
    // still has three frames to go.
    Tweens::LocalMove(a, {1, 0, 0}, 0.125f)->OnComplete([] { throw std::runtime_error("tween callback failed"); });
    Tweens::LocalMove(b, {1, 0, 0}, 0.5f)->SetEase(Ease::Linear);
    Frames(4);
    EXPECT_EQ(log().Count(LogType::Exception, "tween callback failed"), 1);
    EXPECT_FLOAT_EQ(b->localPosition().x, 1.0f);
}

TEST_F(TweenTest, AddingAPlayingTweenToASequenceIsRefused) {
    Transform* t = MakeTransform();
    auto playing = Tweens::LocalMove(t, {1, 0, 0}, 1.0f);
    // One frame is enough for the tween to count as playing. The refused Append leaves it outside
    // the sequence, whose duration stays 0.
    Frames(1);
    auto seq = Tweens::NewSequence();
    seq->Append(playing);
    EXPECT_EQ(log().Count(LogType::Error, "cannot be added to a sequence"), 1);
    EXPECT_FALSE(playing->inSequence());
    EXPECT_FLOAT_EQ(seq->Duration(), 0.0f);
}

}  // namespace
