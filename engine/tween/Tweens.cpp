/*
 * Builds ready-made tweens for transforms out of a getter and a setter, and hands them to the
 * manager through To. Positions and scales are interpolated directly. Rotations run a plain number
 * instead, and the getter stores the starting pose in shared memory for the setter to turn from.
 */
#include "engine/tween/Tweens.h"

namespace engine {

namespace {
// Tweens of a rotation run a progress value 0..1 whose getter captures the start pose when the
// tween first plays, so the rotation is read after any delay, not when the tween was made.
Tweens::FloatTween Progress(Transform* t, std::function<float()> capture, std::function<void(float)> apply, float duration) {
    // The first t is the key for Kill and the second is the guard. The lambdas keep a bare
    // pointer, so the guard must end the tween before they would touch a destroyed transform.
    return Tweens::To<float>(std::move(capture), std::move(apply), 1.0f, duration, t, t);
}
}  // namespace

Tweens::Vector3Tween Tweens::Move(Transform* t, Vector3 to, float duration) {
    return To<Vector3>([t] { return t->position(); }, [t](Vector3 v) { t->SetPosition(v); }, to, duration, t, t);
}

Tweens::Vector3Tween Tweens::LocalMove(Transform* t, Vector3 to, float duration) {
    return To<Vector3>([t] { return t->localPosition(); }, [t](Vector3 v) { t->SetLocalPosition(v); }, to, duration, t, t);
}

Tweens::FloatTween Tweens::Rotate(Transform* t, Quaternion to, float duration) {
    // Shared because the two lambdas are separate objects: the first writes the start rotation,
    // the second reads it on each step.
    auto from = std::make_shared<Quaternion>();
    return Progress(
        t, [t, from] { *from = t->rotation(); return 0.0f; },
        [t, from, to](float p) { t->SetRotation(Quaternion::SlerpUnclamped(*from, to, p)); }, duration);
}

Tweens::FloatTween Tweens::Rotate(Transform* t, Vector3 euler, float duration) {
    return Rotate(t, Quaternion::Euler(euler), duration);
}

Tweens::FloatTween Tweens::LocalRotate(Transform* t, Vector3 euler, float duration) {
    auto from = std::make_shared<Quaternion>();
    Quaternion to = Quaternion::Euler(euler);
    return Progress(
        t, [t, from] { *from = t->localRotation(); return 0.0f; },
        [t, from, to](float p) { t->SetLocalRotation(Quaternion::SlerpUnclamped(*from, to, p)); }, duration);
}

// Drives an angle in degrees, because a start and end rotation alone could not tell a full turn
// from none. With incremental loops of 90 degrees, loop 2 runs from 180 to 270.
Tweens::FloatTween Tweens::RotateBy(Transform* t, Vector3 axis, float degrees, float duration, Space space) {
    auto base = std::make_shared<Quaternion>();
    auto tw = To<float>(
        [t, base, space] {
            *base = space == Space::Self ? t->localRotation() : t->rotation();
            return 0.0f;
        },
        [t, base, axis, space](float angle) {
            // The order of the product picks the axis: the turn on the right is about the
            // transform's own axis, on the left about the world's.
            if (space == Space::Self)
                t->SetLocalRotation(*base * Quaternion::AngleAxis(angle, axis));
            else
                t->SetRotation(Quaternion::AngleAxis(angle, axis) * *base);
        },
        degrees, duration, t, t);
    tw->SetRelative();
    return tw;
}

Tweens::FloatTween Tweens::LocalRotateZ(Transform* t, float degrees, float duration) {
    struct Pose {
        Vector3 euler;
        float turn = 0.0f;
    };
    auto pose = std::make_shared<Pose>();
    return Progress(
        t,
        [t, pose, degrees] {
            pose->euler = t->localEulerAngles();
            // The signed short way: from 350 to 10 the turn is +20, so halfway the angle is 360.
            pose->turn = Mathf::DeltaAngle(pose->euler.z, degrees);
            return 0.0f;
        },
        [t, pose](float p) {
            // x and y are written back from the captured pose, so changes made to them elsewhere
            // during the tween are lost.
            Vector3 e = pose->euler;
            t->SetLocalEulerAngles({e.x, e.y, e.z + pose->turn * p});
        },
        duration);
}

Tweens::Vector3Tween Tweens::Scale(Transform* t, Vector3 to, float duration) {
    return To<Vector3>([t] { return t->localScale(); }, [t](Vector3 v) { t->SetLocalScale(v); }, to, duration, t, t);
}

Tweens::Vector3Tween Tweens::Scale(Transform* t, float to, float duration) { return Scale(t, Vector3{to, to, to}, duration); }

// The sequence is already in the manager while still empty. With no length it would complete on
// its first advance, so it has to be filled before the frame's AfterUpdate.
std::shared_ptr<Sequence> Tweens::NewSequence() {
    auto s = std::make_shared<Sequence>();
    TweenManager::Get().Add(s);
    return s;
}

}  // namespace engine
