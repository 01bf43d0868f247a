/*
 * Keeps two descriptions of a rectangle in step: anchors, pivot, size and anchored position on one
 * side, the transform's local position on the other. Setters change the first and push it out
 * through ApplyPosition; OnTransformChanged works the other way when the local position was
 * written directly. The remembered local position, the remembered parent and the applying flag
 * tell these cases apart. RectChanged carries a change down to child rects and marks the layout
 * dirty.
 */
#include "engine/ui/RectTransform.h"

#include <algorithm>

#include "engine/ui/UIModule.h"

namespace engine {

namespace {
constexpr float POSITION_EPSILON = 1e-4f;
bool Near(Vector3 a, Vector3 b) {
    return std::fabs(a.x - b.x) < POSITION_EPSILON && std::fabs(a.y - b.y) < POSITION_EPSILON &&
           std::fabs(a.z - b.z) < POSITION_EPSILON;
}
}  // namespace

Rect RectTransform::ParentRect() const {
    auto* p = dynamic_cast<const RectTransform*>(parent());
    return p ? p->rect() : Rect{};
}

// The point of the anchor box that matches the pivot, in the parent's local space. For a parent
// spanning -200 to 200, anchors 0 to 1 and pivot 0.5, x is -200 + 400 * 0.5 = 0.
Vector2 RectTransform::AnchorReference() const {
    Rect pr = ParentRect();
    Vector2 a = anchorMin_ + Vector2::Scale(anchorMax_ - anchorMin_, pivot_);
    return pr.min() + Vector2::Scale(pr.size(), a);
}

// Computed afresh up the parent chain on each call, so it is never stale. A parent 400 wide,
// anchors 0.25 to 0.75 and sizeDelta 20 give a width of 220.
Rect RectTransform::rect() const {
    Rect pr = ParentRect();
    Vector2 s = Vector2::Scale(pr.size(), anchorMax_ - anchorMin_) + sizeDelta_;
    return {-pivot_.x * s.x, -pivot_.y * s.y, s.x, s.y};
}

void RectTransform::SetAnchorMin(Vector2 v) { SetAnchors(v, anchorMax_); }
void RectTransform::SetAnchorMax(Vector2 v) { SetAnchors(anchorMin_, v); }
void RectTransform::SetAnchors(Vector2 mn, Vector2 mx) {
    if (mn == anchorMin_ && mx == anchorMax_) return;
    anchorMin_ = mn;
    anchorMax_ = mx;
    ApplyPosition();
    RectChanged();
}
void RectTransform::SetPivot(Vector2 v) {
    if (v == pivot_) return;
    pivot_ = v;
    ApplyPosition();
    RectChanged();
}
void RectTransform::SetSizeDelta(Vector2 v) {
    if (v == sizeDelta_) return;
    sizeDelta_ = v;
    // The anchor reference does not depend on this rect's own size, so only the children need
    // moving.
    RectChanged();
}
void RectTransform::SetAnchoredPosition(Vector2 v) {
    anchoredPosition_ = v;
    // The size is unchanged, so the children's anchor references still hold and RectChanged is not
    // needed.
    ApplyPosition();
}

Vector2 RectTransform::offsetMin() const { return anchoredPosition_ - Vector2::Scale(sizeDelta_, pivot_); }
Vector2 RectTransform::offsetMax() const {
    return anchoredPosition_ + Vector2::Scale(sizeDelta_, Vector2::one() - pivot_);
}
// Moves the bottom-left corner and leaves the top-right in place. With pivot 0.5, moving it by 10
// turns size 100 into 90 and shifts the position by 5, so the far edge stays at 5 + 45 = 50.
void RectTransform::SetOffsetMin(Vector2 v) {
    Vector2 d = v - offsetMin();
    sizeDelta_ -= d;
    anchoredPosition_ += Vector2::Scale(d, Vector2::one() - pivot_);
    ApplyPosition();
    RectChanged();
}
void RectTransform::SetOffsetMax(Vector2 v) {
    Vector2 d = v - offsetMax();
    sizeDelta_ += d;
    anchoredPosition_ += Vector2::Scale(d, pivot_);
    ApplyPosition();
    RectChanged();
}

// Solves the formula in rect() for sizeDelta: size 250 with a parent of 400 and an anchor span of
// 0.5 stores 50.
void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
    int i = static_cast<int>(axis);
    Rect pr = ParentRect();
    Vector2 sd = sizeDelta_;
    float parentSize = i == 0 ? pr.width : pr.height;
    float span = i == 0 ? anchorMax_.x - anchorMin_.x : anchorMax_.y - anchorMin_.y;
    (i == 0 ? sd.x : sd.y) = size - parentSize * span;
    SetSizeDelta(sd);
}

void RectTransform::GetLocalCorners(Vector3 out[4]) const {
    Rect r = rect();
    out[0] = {r.x, r.y, 0};
    out[1] = {r.x, r.yMax(), 0};
    out[2] = {r.xMax(), r.yMax(), 0};
    out[3] = {r.xMax(), r.y, 0};
}

void RectTransform::GetWorldCorners(Vector3 out[4]) const {
    GetLocalCorners(out);
    for (int i = 0; i < 4; ++i) out[i] = TransformPoint(out[i]);
}

Vector3 RectTransform::worldCenter() const {
    Vector2 c = rect().center();
    return TransformPoint({c.x, c.y, 0});
}

Rect RectTransform::worldRect() const {
    Vector3 c[4];
    GetWorldCorners(c);
    Vector2 mn{c[0].x, c[0].y}, mx = mn;
    for (auto& p : c) {
        mn = {std::min(mn.x, p.x), std::min(mn.y, p.y)};
        mx = {std::max(mx.x, p.x), std::max(mx.y, p.y)};
    }
    return Rect::MinMax(mn, mx);
}

bool RectTransform::ScreenPointToLocalPointInRectangle(const RectTransform* rt, Vector2 screen, const Component*,
                                                       Vector2& local) {
    if (!rt) return false;
    Vector3 s = rt->lossyScale();
    // A zero scale cannot be inverted; `local` is then left untouched.
    if (s.x == 0.0f || s.y == 0.0f) return false;
    Vector3 p = rt->InverseTransformPoint({screen.x, screen.y, rt->position().z});
    local = {p.x, p.y};
    return true;
}

bool RectTransform::RectangleContainsScreenPoint(const RectTransform* rt, Vector2 screen, const Component* cam) {
    Vector2 local;
    if (!ScreenPointToLocalPointInRectangle(rt, screen, cam, local)) return false;
    Rect r = rt->rect();
    // Edges count as inside, so a point on the shared edge of two tiles hits one of them.
    return local.x >= r.x && local.y >= r.y && local.x <= r.xMax() && local.y <= r.yMax();
}

void RectTransform::ApplyPosition() {
    Vector2 ref = AnchorReference();
    Vector3 lp = localPosition();
    Vector3 want{ref.x + anchoredPosition_.x, ref.y + anchoredPosition_.y, lp.z};
    lastParent_ = parent();
    if (Near(lp, want)) {
        lastLocal_ = lp;
        return;
    }
    // The flag and the remembered position are set before the write, so OnTransformChanged takes
    // it for our own and does not recompute the anchored position from it.
    applying_ = true;
    lastLocal_ = want;
    SetLocalPosition(want);
    applying_ = false;
}

void RectTransform::ApplyLayout() {
    ApplyPosition();
    RectChanged();
}

void RectTransform::RectChanged() {
    UIModule::MarkLayoutDirty();
    if (!gameObject()) return;
    for (auto& ch : gameObject()->children())
        if (auto* rt = dynamic_cast<RectTransform*>(ch->transform())) {
            // The child's position is corrected before its own children are visited, since anchors
            // refer to the parent's rect at every level.
            rt->ApplyPosition();
            rt->RectChanged();
        }
}

void RectTransform::Awake() {
    lastParent_ = parent();
    ApplyPosition();
    UIModule::MarkLayoutDirty();
}
void RectTransform::OnEnable() { UIModule::MarkLayoutDirty(); }
void RectTransform::OnDisable() { UIModule::MarkLayoutDirty(); }

void RectTransform::OnTransformChanged() {
    if (applying_) return;
    Vector3 lp = localPosition();
    // Checked before the parent, so a reparent that altered the local position, as keeping the
    // world position usually does, recomputes the anchored position against the new parent instead
    // of moving the rect.
    if (!Near(lp, lastLocal_)) {
        // Someone wrote the position directly: the anchored position follows it.
        Vector2 ref = AnchorReference();
        anchoredPosition_ = {lp.x - ref.x, lp.y - ref.y};
        lastLocal_ = lp;
        if (parent() != lastParent_) {
            lastParent_ = parent();
            RectChanged();
        }
        UIModule::MarkLayoutDirty();
        return;
    }
    if (parent() != lastParent_) {
        // Reparented keeping local values: anchors hold under the new parent.
        ApplyLayout();
        return;
    }
    // Sibling order decides where groups place children, so a change of index alone also needs a
    // new layout.
    int sibling = GetSiblingIndex();
    if (sibling != lastSibling_) {
        lastSibling_ = sibling;
        UIModule::MarkLayoutDirty();
    }
}

}  // namespace engine
