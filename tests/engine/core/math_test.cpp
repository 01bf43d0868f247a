/*
 * Pins the conventions of the engine's rotation and scalar maths: the order of Euler angles, the
 * form they read back in, look rotations, slerp and rounding. The parameterised suites each take a
 * table row from GetParam, build the quaternion and check its effect on vectors or its angle to an
 * expected rotation. That way two quaternions or angle triples that describe the same turn count
 * as equal, except where a test asks for an exact value.
 */
#include <gtest/gtest.h>

#include "engine/core/Math.h"

using namespace engine;

namespace {

// Compares by component, so a failure names the axis that is off; what tells the calls within one
// test apart.
void ExpectNear(Vector3 a, Vector3 b, float tol, const std::string& what) {
    EXPECT_NEAR(a.x, b.x, tol) << what;
    EXPECT_NEAR(a.y, b.y, tol) << what;
    EXPECT_NEAR(a.z, b.z, tol) << what;
}

float AngleBetween(Quaternion a, Quaternion b) { return Quaternion::Angle(a, b); }

TEST(EulerAngles, ApplyRollThenPitchThenYaw) {
    // Pitch first would leave the yawed forward where it is; z-x-y turns it straight down.
    ExpectNear(Quaternion::Euler(90, 90, 0) * Vector3::forward(), {0, -1, 0}, 1e-5f, "pitch then yaw");
    // Roll takes up to (-1, 0, 0), then yaw takes that to (0, 0, 1). Yaw first would leave up
    // alone, and the roll would end at (-1, 0, 0).
    ExpectNear(Quaternion::Euler(0, 90, 90) * Vector3::up(), {0, 0, 1}, 1e-5f, "roll then yaw");
    ExpectNear(Quaternion::Euler(0, 90, 0) * Vector3::forward(), {1, 0, 0}, 1e-5f, "yaw");
}

struct EulerCase {
    Vector3 in;
    // Differs from in when the input is outside the range read back or has an equivalent form, as
    // pitch 100 does.
    Vector3 readBack;
};

class EulerReadBack : public ::testing::TestWithParam<EulerCase> {};

TEST_P(EulerReadBack, ReadsBackInZeroTo360) {
    const EulerCase& c = GetParam();
    Quaternion q = Quaternion::Euler(c.in);
    Vector3 e = q.eulerAngles();
    for (float v : {e.x, e.y, e.z}) {
        // The range is half open: a full turn has to read back as 0, not 360.
        EXPECT_GE(v, 0.0f);
        EXPECT_LT(v, 360.0f);
    }
    ExpectNear(e, c.readBack, 2e-3f, "read back");
    // Rebuilding from the angles shows they still name the same turn, even in rows where they
    // differ from the input.
    EXPECT_LT(AngleBetween(Quaternion::Euler(e), q), 0.05f) << "same rotation";
}

// Out-of-range angles wrap: -10 + 360 = 350 and 725 - 720 = 5. At pitch 270 the roll adds to the
// yaw, 30 + 20 = 50; at pitch 90 it subtracts, 40 - 10 = 30.
INSTANTIATE_TEST_SUITE_P(
    Table, EulerReadBack,
    ::testing::Values(EulerCase{{0, 0, 0}, {0, 0, 0}}, EulerCase{{30, 45, 60}, {30, 45, 60}},
                      EulerCase{{-10, -20, -30}, {350, 340, 330}}, EulerCase{{9, 70, 0}, {9, 70, 0}},
                      EulerCase{{71, 200, 5}, {71, 200, 5}}, EulerCase{{300, 120, 45}, {300, 120, 45}},
                      EulerCase{{270.5f, 15, 0}, {270.5f, 15, 0}}, EulerCase{{0, 725, 0}, {0, 5, 0}},
                      // Pitch past straight down or up reads back as the equivalent pitch with yaw and
                      // roll turned half round.
                      EulerCase{{100, 0, 0}, {80, 180, 180}}, EulerCase{{269.5f, 15, 0}, {270.5f, 195, 180}},
                      // At straight up or down the roll folds into the yaw.
                      EulerCase{{270, 30, 0}, {270, 30, 0}}, EulerCase{{90, 40, 0}, {90, 40, 0}},
                      EulerCase{{270, 30, 20}, {270, 50, 0}}, EulerCase{{90, 40, 10}, {90, 30, 0}}));

TEST(EulerAngles, PitchOfExactly270ReadsBackAsExactly270) {
    for (float yaw : {0.0f, 33.0f, 180.0f, 359.0f}) {
        Vector3 e = Quaternion::Euler(270.0f, yaw, 0.0f).eulerAngles();
        // Compared without a tolerance, so a pitch one rounding step away from 270 fails.
        EXPECT_EQ(e.x, 270.0f) << "yaw " << yaw;
    }
    Vector3 e = Quaternion::Euler(-90.0f, 0.0f, 0.0f).eulerAngles();
    EXPECT_EQ(e.x, 270.0f);
}

struct LookCase {
    Vector3 forward;
    Vector3 up;
};

class LookRotation : public ::testing::TestWithParam<LookCase> {};

TEST_P(LookRotation, FacesForwardWithUpAsCloseAsPossible) {
    const LookCase& c = GetParam();
    Quaternion q = Quaternion::LookRotation(c.forward, c.up);
    ExpectNear(q * Vector3::forward(), c.forward.normalized(), 1e-5f, "forward");
    Vector3 up = q * Vector3::up();
    // The resulting up is square to forward, not equal to the up passed in. For forward (1, 1, 0)
    // and up (0, 1, 0) it is about (-0.71, 0.71, 0).
    EXPECT_NEAR(Vector3::Dot(up, c.forward.normalized()), 0.0f, 1e-5f);
    EXPECT_NEAR(std::sqrt(Quaternion::Dot(q, q)), 1.0f, 1e-5f);
    // When forward and up are parallel, as in the last two rows, the cross product is zero and up
    // says nothing about the roll, so only the checks above apply.
    if (Vector3::Cross(c.forward, c.up).sqrMagnitude() > 1e-6f) {
        EXPECT_GT(Vector3::Dot(up, c.up), 0.0f);
        EXPECT_NEAR(Vector3::Dot(q * Vector3::right(), c.up), 0.0f, 1e-5f) << "right stays level";
    }
}

INSTANTIATE_TEST_SUITE_P(Table, LookRotation,
                         ::testing::Values(LookCase{{0, 0, 1}, {0, 1, 0}}, LookCase{{1, 0, 0}, {0, 1, 0}},
                                           LookCase{{0, 0, -1}, {0, 1, 0}}, LookCase{{-1, 0, -0.001f}, {0, 1, 0}},
                                           LookCase{{1, 1, 0}, {0, 1, 0}}, LookCase{{0.3f, -0.5f, 0.8f}, {0, 1, 0}},
                                           LookCase{{0, 0, 1}, {1, 1, 0}}, LookCase{{0, 1, 0}, {0, 1, 0}},
                                           LookCase{{0, -1, 0}, {0, 1, 0}}));

TEST(LookRotation, KnownAnglesAndZeroForward) {
    ExpectNear(Quaternion::LookRotation({1, 0, 0}).eulerAngles(), {0, 90, 0}, 1e-3f, "east");
    ExpectNear(Quaternion::LookRotation({0, -1, 0}, {0, 0, 1}).eulerAngles(), {90, 0, 0}, 1e-3f, "down");
    // A zero forward has no direction to face and gives the identity, compared exactly.
    EXPECT_EQ(Quaternion::LookRotation(Vector3::zero()), Quaternion::identity());
}

struct SlerpCase {
    Quaternion a, b;
    float t;
    Quaternion expected;
};

class SlerpTable : public ::testing::TestWithParam<SlerpCase> {};

TEST_P(SlerpTable, FollowsTheShortArc) {
    const SlerpCase& c = GetParam();
    Quaternion r = Quaternion::Slerp(c.a, c.b, c.t);
    // Measured as an angle because the result may come out with either sign and still be the right
    // rotation.
    EXPECT_LT(AngleBetween(r, c.expected), 0.02f);
    EXPECT_NEAR(std::sqrt(Quaternion::Dot(r, r)), 1.0f, 1e-5f);
}

const Quaternion kYaw90 = Quaternion::AngleAxis(90, Vector3::up());
// Negating all four components gives the same rotation. A slerp that did not flip the sign would
// take the long way, and halfway from the identity would land at yaw -135 instead of 45.
const Quaternion kYaw90Negated = {-kYaw90.x, -kYaw90.y, -kYaw90.z, -kYaw90.w};

// From yaw 10 to 350 the short arc passes through 0, not 180. A t of 1.5 or -1 is clamped to the
// nearer end. Equal ends make the sine of the angle between them zero, which the plain slerp
// formula would divide by.
INSTANTIATE_TEST_SUITE_P(
    Table, SlerpTable,
    ::testing::Values(SlerpCase{Quaternion::identity(), kYaw90, 0.5f, Quaternion::AngleAxis(45, Vector3::up())},
                      SlerpCase{Quaternion::identity(), kYaw90, 0.25f, Quaternion::AngleAxis(22.5f, Vector3::up())},
                      SlerpCase{Quaternion::identity(), kYaw90Negated, 0.5f, Quaternion::AngleAxis(45, Vector3::up())},
                      SlerpCase{Quaternion::AngleAxis(10, Vector3::up()), Quaternion::AngleAxis(350, Vector3::up()), 0.5f,
                                Quaternion::identity()},
                      SlerpCase{Quaternion::identity(), kYaw90, 1.5f, kYaw90},
                      SlerpCase{Quaternion::identity(), kYaw90, -1.0f, Quaternion::identity()},
                      SlerpCase{kYaw90, kYaw90, 0.5f, kYaw90},
                      SlerpCase{Quaternion::identity(), Quaternion::AngleAxis(0.01f, Vector3::right()), 0.5f,
                                Quaternion::AngleAxis(0.005f, Vector3::right())}));

TEST(Quaternions, RotateTowardsAndInverse) {
    Quaternion r = Quaternion::RotateTowards(Quaternion::identity(), kYaw90, 30.0f);
    EXPECT_NEAR(Quaternion::Angle(Quaternion::identity(), r), 30.0f, 1e-2f);
    // The target is 90 degrees away and the limit is 120, so the result stops at the target
    // exactly and does not overshoot.
    EXPECT_EQ(Quaternion::RotateTowards(Quaternion::identity(), kYaw90, 120.0f), kYaw90);
    ExpectNear(Quaternion::Inverse(kYaw90) * (kYaw90 * Vector3{1, 2, 3}), {1, 2, 3}, 1e-5f, "inverse");
}

TEST(Mathf, RoundingIsHalfToEvenAndHelpersKeepTheirConventions) {
    // Rounding halves away from zero would give 3 and -3 for the 2.5 cases; 3.5 gives 4 either
    // way.
    EXPECT_EQ(Mathf::RoundToInt(2.5f), 2);
    EXPECT_EQ(Mathf::RoundToInt(3.5f), 4);
    EXPECT_EQ(Mathf::RoundToInt(-2.5f), -2);
    // Fmod keeps the sign of the dividend, -7 = -2 * 3 - 1, while Repeat below wraps a negative
    // value into the range.
    EXPECT_FLOAT_EQ(Mathf::Fmod(-7.0f, 3.0f), -1.0f);
    EXPECT_FLOAT_EQ(Mathf::Sign(0.0f), 1.0f);
    // 10 - 350 = -340, and one full turn more gives the short way, 20.
    EXPECT_FLOAT_EQ(Mathf::DeltaAngle(350.0f, 10.0f), 20.0f);
    EXPECT_FLOAT_EQ(Mathf::Repeat(-1.0f, 360.0f), 359.0f);
    // A vector this short normalises to zero, not to a unit vector.
    EXPECT_EQ(Vector3(1e-7f, 0, 0).normalized(), Vector3::zero());
}

}  // namespace
