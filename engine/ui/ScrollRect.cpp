/*
 * Moves a content rectangle inside a viewport by dragging, by wheel or by a normalized position.
 * The drag handlers place the content relative to where the drag began; LateUpdate then estimates
 * the velocity during a drag, and after it lets the content glide or spring back to the edge.
 * Limits come from CalculateOffset, which compares contentBounds with viewBounds in the viewport's
 * space. Moves from dragging, the wheel and LateUpdate pass through SetContentAnchoredPosition,
 * which calls ContentMoved at once, while listeners are told later, when LateUpdate sees that the
 * position differs from prevPosition_.
 */
#include "engine/ui/ScrollRect.h"

#include <cmath>

#include "engine/core/Time.h"
#include "engine/ui/Layout.h"

namespace engine {

namespace {

constexpr float RUBBER_FACTOR = 0.55f;
constexpr float VELOCITY_BLEND = 10.0f;
constexpr float POSITION_EPSILON = 0.01f;

float RubberDelta(float over, float viewSize) {
    if (viewSize <= 0.0f) return 0.0f;
    // The result grows ever more slowly and stays below viewSize: with a view of 400, pulling 100
    // past the edge shows about 48.
    return (1.0f - 1.0f / (std::fabs(over) * RUBBER_FACTOR / viewSize + 1.0f)) * viewSize * Mathf::Sign(over);
}

// Critically damped approach to a target, as springs in games usually are.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float dt) {
    smoothTime = std::max(0.0001f, smoothTime);
    float omega = 2.0f / smoothTime;
    float x = omega * dt;
    float e = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    float change = current - target;
    float temp = (velocity + omega * change) * dt;
    velocity = (velocity - omega * temp) * e;
    float out = target + (change + temp) * e;
    // The step went past the target, so it lands exactly on it and the velocity becomes zero. The
    // division needs a dt above zero, which LateUpdate checks before calling.
    if ((target - current > 0.0f) == (out > target)) {
        out = target;
        velocity = (out - target) / dt;
    }
    return out;
}

float Ax(const Vector2& v, int a) { return a == 0 ? v.x : v.y; }
float& Ax(Vector2& v, int a) { return a == 0 ? v.x : v.y; }

}  // namespace

RectTransform* ScrollRect::viewRect() const {
    // Without a viewport the list's own rectangle serves as one.
    if (RectTransform* v = viewport.get()) return v;
    return dynamic_cast<RectTransform*>(transform());
}

Rect ScrollRect::viewBounds() const {
    RectTransform* v = viewRect();
    return v ? v->rect() : Rect{};
}

Rect ScrollRect::contentBounds() const {
    RectTransform* c = content.get();
    RectTransform* v = viewRect();
    if (!c || !v) return {};
    Vector3 corners[4];
    c->GetWorldCorners(corners);
    // Starts inside out so that the first corner replaces both ends.
    Vector2 mn{1e30f, 1e30f}, mx{-1e30f, -1e30f};
    for (auto& w : corners) {
        Vector3 p = v->InverseTransformPoint(w);
        mn = {std::min(mn.x, p.x), std::min(mn.y, p.y)};
        mx = {std::max(mx.x, p.x), std::max(mx.y, p.y)};
    }
    Rect b = Rect::MinMax(mn, mx);
    // Content smaller than the view is treated as view-sized, placed by its pivot.
    Rect view = viewBounds();
    Vector2 piv = c->pivot();
    Vector2 size = b.size(), pos = b.center();
    for (int a = 0; a < 2; ++a) {
        float excess = Ax(view.size(), a) - Ax(size, a);
        if (excess > 0) {
            // Moves the centre so that the grown box extends away from the pivot. Content 300 high
            // with its pivot on top, in a view of 400, has an excess of 100, so the centre drops
            // by 50 and the top edge stays where it was. CalculateOffset then leaves short content
            // resting at its pivot's side.
            Ax(pos, a) -= excess * (Ax(piv, a) - 0.5f);
            Ax(size, a) = Ax(view.size(), a);
        }
    }
    return {pos.x - size.x * 0.5f, pos.y - size.y * 0.5f, size.x, size.y};
}

float ScrollRect::horizontalNormalizedPosition() const {
    Rect cb = contentBounds(), vb = viewBounds();
    // With nothing to scroll the division below would be by about zero, so the answer is just one
    // end or the other.
    if (cb.width <= vb.width + POSITION_EPSILON) return vb.x > cb.x + POSITION_EPSILON ? 1.0f : 0.0f;
    return (vb.x - cb.x) / (cb.width - vb.width);
}

float ScrollRect::verticalNormalizedPosition() const {
    Rect cb = contentBounds(), vb = viewBounds();
    if (cb.height <= vb.height + POSITION_EPSILON) return vb.y > cb.y + POSITION_EPSILON ? 1.0f : 0.0f;
    // 0 is the bottom and 1 the top: content of 1000 in a view of 400 hides 600, and at the top
    // all 600 lie below the view.
    return (vb.y - cb.y) / (cb.height - vb.height);
}

void ScrollRect::SetNormalizedPosition(Vector2 v) {
    SetNormalizedAxis(v.x, 0);
    SetNormalizedAxis(v.y, 1);
}

void ScrollRect::SetNormalizedAxis(float value, int a) {
    RectTransform* c = content.get();
    if (!c) return;
    // Settle first so the bounds are this frame's.
    LayoutRebuilder::ForceRebuildLayoutImmediate(c);
    Rect cb = contentBounds(), vb = viewBounds();
    float hidden = Ax(cb.size(), a) - Ax(vb.size(), a);
    // A value of 0.25 with 600 hidden puts the content's lower edge 150 before the view's. The
    // value is not clamped here.
    float targetMin = Ax(vb.min(), a) - value * hidden;
    // Content moves in the viewport's space; convert the shift into the content parent's space.
    float shift = targetMin - Ax(cb.min(), a);
    Vector2 p = c->anchoredPosition();
    RectTransform* v = viewRect();
    Vector3 worldShift = v->TransformVector(a == 0 ? Vector3{shift, 0, 0} : Vector3{0, shift, 0});
    Transform* cp = c->parent();
    Vector3 localShift = cp ? cp->InverseTransformVector(worldShift) : worldShift;
    p.x += localShift.x;
    p.y += localShift.y;
    if (std::fabs(Ax(p, a) - Ax(c->anchoredPosition(), a)) > POSITION_EPSILON) {
        c->SetAnchoredPosition(p);
        Ax(velocity_, a) = 0.0f;
        // Recorded now so that LateUpdate does not see this move as new and notify a second time.
        prevPosition_ = c->anchoredPosition();
        ContentMoved();
        Notify();
    }
}

void ScrollRect::SetContentAnchoredPosition(Vector2 p) {
    RectTransform* c = content.get();
    if (!c) return;
    Vector2 cur = c->anchoredPosition();
    // An axis that is switched off keeps its present coordinate, whatever the caller worked out.
    if (!horizontal) p.x = cur.x;
    if (!vertical) p.y = cur.y;
    if (p == cur) return;
    c->SetAnchoredPosition(p);
    ContentMoved();
}

// Returns the shift that would bring the content back to the view's edge if it were first moved by
// delta, or zero when it still covers the view. A left edge that ends up 30 inside the view gives
// an x of -30.
Vector2 ScrollRect::CalculateOffset(Vector2 delta) const {
    Vector2 offset;
    if (movementType == MovementType::Unrestricted) return offset;
    Rect cb = contentBounds(), vb = viewBounds();
    Vector2 mn = cb.min() + delta, mx = cb.max() + delta;
    if (horizontal) {
        if (mn.x > vb.x) offset.x = vb.x - mn.x;
        else if (mx.x < vb.xMax()) offset.x = vb.xMax() - mx.x;
    }
    if (vertical) {
        if (mx.y < vb.yMax()) offset.y = vb.yMax() - mx.y;
        else if (mn.y > vb.y) offset.y = vb.y - mn.y;
    }
    return offset;
}

void ScrollRect::Notify() {
    Vector2 n = normalizedPosition();
    lastNotified_ = n;
    onValueChanged.Invoke(n);
}

void ScrollRect::OnEnable() {
    // Takes the present position as the baseline, so a move made while disabled is not reported as
    // a change.
    if (RectTransform* c = content.get()) prevPosition_ = c->anchoredPosition();
}

void ScrollRect::OnDisable() {
    dragging_ = false;
    velocity_ = Vector2::zero();
}

void ScrollRect::OnInitializePotentialDrag(PointerEventData& e) {
    if (e.button != InputButton::Left) return;
    // A press halts gliding content at once, even if no drag follows.
    velocity_ = Vector2::zero();
}

void ScrollRect::OnBeginDrag(PointerEventData& e) {
    if (e.button != InputButton::Left || !isActiveAndEnabled() || !content) return;
    // From the press, so the content stays under the finger once the drag threshold is passed.
    pointerStartLocal_ = Vector2::zero();
    RectTransform::ScreenPointToLocalPointInRectangle(viewRect(), e.pressPosition, e.pressEventCamera.get(), pointerStartLocal_);
    contentStart_ = content->anchoredPosition();
    dragging_ = true;
    onBeginDrag.Invoke(e);
}

void ScrollRect::OnDrag(PointerEventData& e) {
    if (!dragging_ || e.button != InputButton::Left || !isActiveAndEnabled() || !content) return;
    Vector2 local;
    if (!RectTransform::ScreenPointToLocalPointInRectangle(viewRect(), e.position, e.pressEventCamera.get(), local)) return;
    // Pointer movement in the viewport's units, carried into the content parent's units.
    Vector2 d = local - pointerStartLocal_;
    Vector3 world = viewRect()->TransformVector({d.x, d.y, 0});
    Transform* cp = content->parent();
    Vector3 inParent = cp ? cp->InverseTransformVector(world) : world;
    // Measured from the start of the drag rather than added up event by event, so errors do not
    // build up.
    Vector2 pos = contentStart_ + Vector2{inParent.x, inParent.y};
    Vector2 offset = CalculateOffset(pos - content->anchoredPosition());
    pos += offset;
    if (movementType == MovementType::Elastic) {
        Rect vb = viewBounds();
        // The offset has already pulled pos back to the edge; subtracting the damped amount lets
        // it go past again by a shorter distance.
        if (offset.x != 0) pos.x -= RubberDelta(offset.x, vb.width);
        if (offset.y != 0) pos.y -= RubberDelta(offset.y, vb.height);
    }
    SetContentAnchoredPosition(pos);
    onDrag.Invoke(e);
}

void ScrollRect::OnEndDrag(PointerEventData& e) {
    if (e.button != InputButton::Left) return;
    // The velocity is left as it is, so LateUpdate can carry the movement on.
    dragging_ = false;
    onEndDrag.Invoke(e);
}

void ScrollRect::OnScroll(PointerEventData& e) {
    if (!isActiveAndEnabled() || !content) return;
    Vector2 delta = e.scrollDelta;
    // A positive y moves content up, while a positive wheel delta should bring it down.
    delta.y *= -1.0f;
    if (vertical && !horizontal) {
        // On a list with one scrolling axis the stronger of the two deltas drives it, so a
        // sideways wheel still scrolls a vertical list.
        if (std::fabs(delta.x) > std::fabs(delta.y)) delta.y = delta.x;
        delta.x = 0;
    }
    if (horizontal && !vertical) {
        if (std::fabs(delta.y) > std::fabs(delta.x)) delta.x = delta.y;
        delta.y = 0;
    }
    Vector2 pos = content->anchoredPosition() + delta * scrollSensitivity;
    // Elastic content may be scrolled past the edge here, and LateUpdate springs it back.
    if (movementType == MovementType::Clamped) pos += CalculateOffset(pos - content->anchoredPosition());
    SetContentAnchoredPosition(pos);
}

void ScrollRect::LateUpdate() {
    RectTransform* c = content.get();
    if (!c) return;
    // Unscaled time keeps the list moving when the game's time scale is zero.
    float dt = Time::unscaledDeltaTime();
    Vector2 offset = CalculateOffset(Vector2::zero());
    if (!dragging_ && dt > 0.0f && (offset != Vector2::zero() || velocity_ != Vector2::zero())) {
        Vector2 pos = c->anchoredPosition();
        for (int a = 0; a < 2; ++a) {
            if (movementType == MovementType::Elastic && Ax(offset, a) != 0.0f) {
                float speed = Ax(velocity_, a);
                float smooth = elasticity;
                Ax(pos, a) = SmoothDamp(Ax(pos, a), Ax(pos, a) + Ax(offset, a), speed, smooth, dt);
                if (std::fabs(speed) < STOP_SPEED) speed = 0.0f;
                Ax(velocity_, a) = speed;
            } else if (inertia) {
                // Raising the rate to dt makes the slowdown independent of the frame rate: at a
                // rate of 0.1, a speed of 1000 falls to 100 after one second in however many
                // frames.
                Ax(velocity_, a) *= std::pow(decelerationRate, dt);
                if (std::fabs(Ax(velocity_, a)) < STOP_SPEED) Ax(velocity_, a) = 0.0f;
                Ax(pos, a) += Ax(velocity_, a) * dt;
            } else {
                Ax(velocity_, a) = 0.0f;
            }
        }
        if (movementType == MovementType::Clamped) pos += CalculateOffset(pos - c->anchoredPosition());
        SetContentAnchoredPosition(pos);
    }
    if (dragging_ && inertia && dt > 0.0f) {
        Vector2 v = (c->anchoredPosition() - prevPosition_) / dt;
        // Blends towards the latest speed, by 20% at a dt of 0.02, so one uneven frame does not
        // decide the release speed. It must run before prevPosition_ is overwritten below.
        velocity_ = Vector2::Lerp(velocity_, v, dt * VELOCITY_BLEND);
    }
    if (c->anchoredPosition() != prevPosition_) {
        prevPosition_ = c->anchoredPosition();
        Notify();
    }
}

}  // namespace engine
