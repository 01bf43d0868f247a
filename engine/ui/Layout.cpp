/*
 * Computes and applies automatic layout one axis at a time. A pass visits each active object from
 * the root down, running its fitters, then its groups, then its children, so a rect is settled
 * before anything below it is. Row and column groups that control their children ask LayoutUtility
 * for sizes, which queries the components on each child; a nested group answers by asking its own
 * children in turn. Results are written through RectTransform, and enabling a layout component
 * marks the layout dirty through UIModule.
 */
#include "engine/ui/Layout.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/Graphic.h"
#include "engine/ui/UIModule.h"

namespace engine {

namespace {

float Get(Vector2 v, Axis a) { return a == Axis::Horizontal ? v.x : v.y; }
void Put(Vector2& v, Axis a, float x) { (a == Axis::Horizontal ? v.x : v.y) = x; }

enum class Property { Min, Preferred, Flexible };

// The value of a layout property on an object: the highest-priority source that has one wins;
// equal priorities take the largest.
float LayoutProperty(const RectTransform* rt, Axis axis, Property p, float fallback) {
    if (!rt || !rt->gameObject()) return fallback;
    const GameObject* go = rt->gameObject();
    float best = fallback;
    int bestPriority = -1000000;
    auto offer = [&](float v, int priority) {
        // Negative means "no value" and is dropped before priorities are compared, so an unset
        // field never hides another source. An element offering 50 at priority 1 beats a group
        // offering 80 at 0; at equal priority the 80 would win.
        if (v < 0) return;
        if (priority > bestPriority) {
            best = v;
            bestPriority = priority;
        } else if (priority == bestPriority && v > best) {
            best = v;
        }
    };
    for (auto& c : go->components()) {
        if (!c->alive() || !c->enabled()) continue;
        if (auto* le = dynamic_cast<const LayoutElement*>(c.get())) {
            // An element that opts out of layout gives no sizes either; other components on the
            // object still can.
            if (le->ignoreLayout) continue;
            float v = p == Property::Min ? (axis == Axis::Horizontal ? le->minWidth : le->minHeight)
                    : p == Property::Preferred ? (axis == Axis::Horizontal ? le->preferredWidth : le->preferredHeight)
                                               : (axis == Axis::Horizontal ? le->flexibleWidth : le->flexibleHeight);
            offer(v, le->layoutPriority);
        } else if (auto* g = dynamic_cast<const LayoutGroup*>(c.get())) {
            // Groups and graphics offer at priority 0, so a LayoutElement at its default priority
            // of 1 overrides them for the values it sets.
            offer(p == Property::Min ? g->MinSize(axis) : p == Property::Preferred ? g->PreferredSize(axis) : g->FlexibleSize(axis), 0);
        } else if (auto* gr = dynamic_cast<const Graphic*>(c.get())) {
            // A graphic has a preferred size and a minimum of 0, and offers nothing for flexible
            // size.
            if (p == Property::Preferred) offer(axis == Axis::Horizontal ? gr->preferredWidth() : gr->preferredHeight(), 0);
            else if (p == Property::Min) offer(0.0f, 0);
        }
    }
    return best;
}

// One enabled element with the flag is enough to take the object out; a disabled element has no
// say.
bool IgnoresLayout(const GameObject* go) {
    for (auto* le : go->GetComponents<LayoutElement>())
        if (le->enabled() && le->ignoreLayout) return true;
    return false;
}

// The order inside a pass matters. A group reads its own rect to place children, so fitters must
// size that rect first, and the children come last because their rects depend on this one. An
// inactive object ends the descent for its whole subtree.
void RunPass(RectTransform* rt, Axis axis) {
    GameObject* go = rt->gameObject();
    if (!go || !go->activeInHierarchy()) return;
    // Self-sizing first, then the placing of children.
    for (auto* f : go->GetComponents<ContentSizeFitter>())
        if (f->enabled()) f->SetLayout(axis);
    // Runs after ContentSizeFitter, so where both write the same axis the aspect ratio has the
    // last word.
    for (auto* f : go->GetComponents<AspectRatioFitter>())
        if (f->enabled()) f->SetLayout(axis);
    for (auto* g : go->GetComponents<LayoutGroup>())
        if (g->enabled()) g->SetLayout(axis);
    for (auto& ch : go->children())
        if (auto* crt = dynamic_cast<RectTransform*>(ch->transform())) RunPass(crt, axis);
}

}  // namespace

// --- utility -----------------------------------------------------------------------------------

float LayoutUtility::GetMinSize(const RectTransform* r, Axis a) { return LayoutProperty(r, a, Property::Min, 0.0f); }
// A preferred size never reports below the minimum: minimum 60 with preferred 40 gives 60.
float LayoutUtility::GetPreferredSize(const RectTransform* r, Axis a) {
    return std::max(GetMinSize(r, a), LayoutProperty(r, a, Property::Preferred, 0.0f));
}
float LayoutUtility::GetFlexibleSize(const RectTransform* r, Axis a) { return LayoutProperty(r, a, Property::Flexible, 0.0f); }

// The whole subtree gets its widths before any vertical work starts. A flexible grid, for one,
// derives its row count from its width, so swapping the passes would use stale columns.
void LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform* root) {
    if (!root) return;
    RunPass(root, Axis::Horizontal);
    RunPass(root, Axis::Vertical);
}

// The argument is not used: the mark goes to UIModule as a whole and is not tied to one subtree.
void LayoutRebuilder::MarkLayoutForRebuild(RectTransform*) { UIModule::MarkLayoutDirty(); }

void LayoutElement::OnEnable() { UIModule::MarkLayoutDirty(); }
void LayoutElement::OnDisable() { UIModule::MarkLayoutDirty(); }
void ContentSizeFitter::OnEnable() { UIModule::MarkLayoutDirty(); }
void ContentSizeFitter::OnDisable() { UIModule::MarkLayoutDirty(); }
void AspectRatioFitter::OnEnable() { UIModule::MarkLayoutDirty(); }
void LayoutGroup::OnEnable() { UIModule::MarkLayoutDirty(); }
void LayoutGroup::OnDisable() { UIModule::MarkLayoutDirty(); }

// --- groups ------------------------------------------------------------------------------------

std::vector<RectTransform*> LayoutGroup::rectChildren() const {
    std::vector<RectTransform*> out;
    // The order of children() is kept, and groups place the rects in that order.
    for (auto& ch : gameObject()->children()) {
        if (!ch->alive() || !ch->activeInHierarchy() || IgnoresLayout(ch.get())) continue;
        if (auto* rt = dynamic_cast<RectTransform*>(ch->transform())) out.push_back(rt);
    }
    return out;
}

// Relies on TextAnchor listing three rows of three: value % 3 is the column and value / 3 the row,
// each halved to 0, 0.5 or 1. MiddleRight is 5, giving 1 horizontally and 0.5 vertically.
// Reordering the enum would break this.
float LayoutGroup::AlignmentOnAxis(Axis axis) const {
    int a = static_cast<int>(childAlignment);
    return axis == Axis::Horizontal ? (a % 3) * 0.5f : (a / 3) * 0.5f;
}

// Distance from the left or top edge to where the content begins; `required` excludes padding.
// With width 300, padding 10 on both sides and required 100, the surplus is 180, so centred
// content starts at 10 + 90 = 100. If the content is too big the surplus is negative, and centred
// content spills over both ends.
float LayoutGroup::StartOffset(Axis axis, float required) const {
    float pad = axis == Axis::Horizontal ? padding.horizontal() : padding.vertical();
    float available = Get(rectTransform()->rect().size(), axis);
    float surplus = available - (required + pad);
    return (axis == Axis::Horizontal ? padding.left : padding.top) + surplus * AlignmentOnAxis(axis);
}

void LayoutGroup::SetChildAlongAxis(RectTransform* child, Axis axis, float pos, float size) {
    // Both anchors sit at the parent's top-left corner, so the anchor span is zero and sizeDelta
    // is the actual size. The size is set before the position because the overload called below
    // reads it back.
    child->SetAnchors({0, 1}, {0, 1});
    Vector2 sd = child->sizeDelta();
    Put(sd, axis, size);
    child->SetSizeDelta(sd);
    SetChildAlongAxis(child, axis, pos);
}

// `pos` is the distance from the parent's left or top edge to the child's near edge, turned here
// into a pivot position. For pos 20, size 50 and pivot 0.5 the result is 45 horizontally and -45
// vertically, negative because y points up.
void LayoutGroup::SetChildAlongAxis(RectTransform* child, Axis axis, float pos) {
    child->SetAnchors({0, 1}, {0, 1});
    Vector2 ap = child->anchoredPosition();
    float size = Get(child->sizeDelta(), axis);
    float piv = Get(child->pivot(), axis);
    Put(ap, axis, axis == Axis::Horizontal ? pos + size * piv : -pos - size * (1.0f - piv));
    child->SetAnchoredPosition(ap);
}

void HorizontalOrVerticalLayoutGroup::ChildSizes(RectTransform* c, Axis axis, float& mn, float& pref, float& flex) const {
    bool control = axis == Axis::Horizontal ? childControlWidth : childControlHeight;
    bool expand = axis == Axis::Horizontal ? childForceExpandWidth : childForceExpandHeight;
    if (control) {
        mn = LayoutUtility::GetMinSize(c, axis);
        pref = LayoutUtility::GetPreferredSize(c, axis);
        flex = LayoutUtility::GetFlexibleSize(c, axis);
    } else {
        // A child the group does not control has a fixed size, so minimum and preferred are equal
        // and squeezing the group cannot shrink it.
        mn = pref = Get(c->sizeDelta(), axis);
        flex = 0.0f;
    }
    // Force expand gives at least one share of spare space. For an uncontrolled child this widens
    // its slot, not the child.
    if (expand) flex = std::max(flex, 1.0f);
}

// Along the stacking axis sizes add up; across it the largest child decides. Preferred sizes 50
// and 30 with spacing 10 and total padding 10 give 100 along and 60 across.
HorizontalOrVerticalLayoutGroup::Totals HorizontalOrVerticalLayoutGroup::Calc(Axis axis) const {
    float pad = axis == Axis::Horizontal ? padding.horizontal() : padding.vertical();
    bool along = (axis == Axis::Vertical) == vertical_;
    Totals t{pad, pad, 0.0f};
    auto children = rectChildren();
    for (size_t i = 0; i < children.size(); ++i) {
        float mn, pref, flex;
        ChildSizes(children[i], axis, mn, pref, flex);
        if (along) {
            // Gaps lie only between children, so the first adds none.
            float gap = i > 0 ? spacing : 0.0f;
            t.min += mn + gap;
            t.preferred += pref + gap;
            t.flexible += flex;
        } else {
            t.min = std::max(mn + pad, t.min);
            t.preferred = std::max(pref + pad, t.preferred);
            t.flexible = std::max(flex, t.flexible);
        }
    }
    t.preferred = std::max(t.min, t.preferred);
    return t;
}

float HorizontalOrVerticalLayoutGroup::MinSize(Axis a) const { return Calc(a).min; }
float HorizontalOrVerticalLayoutGroup::PreferredSize(Axis a) const { return Calc(a).preferred; }
float HorizontalOrVerticalLayoutGroup::FlexibleSize(Axis a) const { return Calc(a).flexible; }

void HorizontalOrVerticalLayoutGroup::SetLayout(Axis axis) {
    RectTransform* rt = rectTransform();
    if (!rt) return;
    float size = Get(rt->rect().size(), axis);
    bool control = axis == Axis::Horizontal ? childControlWidth : childControlHeight;
    bool along = (axis == Axis::Vertical) == vertical_;
    float pad = axis == Axis::Horizontal ? padding.horizontal() : padding.vertical();
    float align = AlignmentOnAxis(axis);
    auto children = rectChildren();
    if (!along) {
        float inner = size - pad;
        for (auto* c : children) {
            float mn, pref, flex;
            ChildSizes(c, axis, mn, pref, flex);
            // Across the stacking axis each child is fitted alone. With size 200, padding 20,
            // minimum 30 and preferred 80, a child gets 80, or the full inner 180 if it has any
            // flexible size.
            float required = Mathf::Clamp(inner, mn, flex > 0 ? size : pref);
            float start = StartOffset(axis, required);
            // An uncontrolled child keeps its size and is only shifted within its slot: 80 centred
            // in a slot of 180 moves by 50.
            if (control)
                SetChildAlongAxis(c, axis, start, required);
            else
                SetChildAlongAxis(c, axis, start + (required - Get(c->sizeDelta(), axis)) * align);
        }
        return;
    }
    Totals t = Calc(axis);
    float pos = axis == Axis::Horizontal ? padding.left : padding.top;
    float flexMultiplier = 0.0f;
    float surplus = size - t.preferred;
    if (surplus > 0) {
        // With no flexible child the spare space moves the whole block according to the alignment.
        // Padding is taken off the total first because StartOffset adds it back itself. Otherwise
        // the space is shared by weight: 100 spare over weights 1 and 3 gives 25 and 75.
        if (t.flexible == 0)
            pos = StartOffset(axis, t.preferred - pad);
        else
            flexMultiplier = surplus / t.flexible;
    }
    // Between the two totals every child shrinks by the same fraction: minimum 100, preferred 200
    // and size 150 give 0.5, halfway for each. Below the minimum the fraction stays 0 and the
    // children overflow. Equal totals are handled apart to avoid dividing by zero.
    float minMaxLerp = t.min != t.preferred ? Mathf::Clamp01((size - t.min) / (t.preferred - t.min)) : 0.0f;
    for (auto* c : children) {
        float mn, pref, flex;
        ChildSizes(c, axis, mn, pref, flex);
        float childSize = Mathf::LerpUnclamped(mn, pref, minMaxLerp) + flex * flexMultiplier;
        if (control)
            SetChildAlongAxis(c, axis, pos, childSize);
        else
            SetChildAlongAxis(c, axis, pos + (childSize - Get(c->sizeDelta(), axis)) * align);
        pos += childSize + spacing;
    }
}

int GridLayoutGroup::ColumnCount() const {
    int n = static_cast<int>(rectChildren().size());
    if (constraint == Constraint::FixedColumnCount) return std::max(1, constraintCount);
    if (constraint == Constraint::FixedRowCount) {
        int rows = std::max(1, constraintCount);
        // Rounds up so that all children fit in the given rows: 7 children in 3 rows need (7 + 2)
        // / 3 = 3 columns.
        return std::max(1, (n + rows - 1) / rows);
    }
    float width = rectTransform()->rect().width;
    float cell = cellSize.x + spacing.x;
    // Columns have one gap fewer than cells, so one spacing is added to the width before dividing:
    // width 320, cell 100 and spacing 10 give 330 / 110 = 3. The small extra term keeps an exact
    // fit from losing a column to float rounding.
    int cols = cell > 0 ? static_cast<int>(std::floor((width - padding.horizontal() + spacing.x + 0.001f) / cell)) : 1;
    return std::max(1, cols);
}

float GridLayoutGroup::MinSize(Axis axis) const {
    if (axis == Axis::Horizontal) {
        // A flexible grid can wrap down to a single column, so that is its minimum width.
        int cols = constraint == Constraint::Flexible ? 1 : ColumnCount();
        return padding.horizontal() + cellSize.x * cols + spacing.x * (cols - 1);
    }
    return PreferredSize(Axis::Vertical);
}

float GridLayoutGroup::PreferredSize(Axis axis) const {
    int n = static_cast<int>(rectChildren().size());
    if (axis == Axis::Horizontal) {
        // Aims for a roughly square grid without looking at the current width: 5 children ask for
        // 3 columns.
        int cols = constraint == Constraint::Flexible ? std::max(1, static_cast<int>(std::ceil(std::sqrt(static_cast<float>(n)))))
                                                      : ColumnCount();
        return padding.horizontal() + cellSize.x * cols + spacing.x * (cols - 1);
    }
    // The height follows from the columns that fit the current width, so in flexible mode the
    // width must already be settled. With no children there are 0 rows and only padding remains.
    int cols = ColumnCount();
    int rows = (n + cols - 1) / cols;
    return padding.vertical() + cellSize.y * rows + spacing.y * std::max(0, rows - 1);
}

void GridLayoutGroup::SetLayout(Axis axis) {
    auto children = rectChildren();
    int cols = ColumnCount();
    // Only columns in use count for alignment: 2 children in a grid with room for 5 are centred as
    // a block of 2.
    int used = std::min(cols, static_cast<int>(children.size()));
    int rows = children.empty() ? 0 : (static_cast<int>(children.size()) + cols - 1) / cols;
    float required = axis == Axis::Horizontal ? cellSize.x * used + spacing.x * std::max(0, used - 1)
                                              : cellSize.y * rows + spacing.y * std::max(0, rows - 1);
    float start = StartOffset(axis, required);
    for (size_t i = 0; i < children.size(); ++i) {
        // Cells fill left to right, then down: with 3 columns, index 4 lands in column 1 of row 1.
        int cx = static_cast<int>(i) % cols, cy = static_cast<int>(i) / cols;
        if (axis == Axis::Horizontal)
            SetChildAlongAxis(children[i], axis, start + (cellSize.x + spacing.x) * cx, cellSize.x);
        else
            SetChildAlongAxis(children[i], axis, start + (cellSize.y + spacing.y) * cy, cellSize.y);
    }
}

// --- fitters -----------------------------------------------------------------------------------

void ContentSizeFitter::SetLayout(Axis axis) {
    auto* rt = dynamic_cast<RectTransform*>(transform());
    FitMode mode = axis == Axis::Horizontal ? horizontalFit : verticalFit;
    if (!rt || mode == FitMode::Unconstrained) return;
    // The size comes from the other components on this same object, such as a group or a graphic.
    // If none offers a value the result is 0 and the rect collapses on that axis.
    float size = mode == FitMode::MinSize ? LayoutUtility::GetMinSize(rt, axis) : LayoutUtility::GetPreferredSize(rt, axis);
    rt->SetSizeWithCurrentAnchors(axis, size);
}

void AspectRatioFitter::SetLayout(Axis axis) {
    auto* rt = dynamic_cast<RectTransform*>(transform());
    if (!rt || aspectMode == AspectMode::None || aspectRatio <= 0.0f) return;
    Rect r = rt->rect();
    switch (aspectMode) {
    case AspectMode::WidthControlsHeight:
        // Acts only in the vertical pass, when the width it reads has been settled by the
        // horizontal one.
        if (axis == Axis::Vertical) rt->SetSizeWithCurrentAnchors(Axis::Vertical, r.width / aspectRatio);
        break;
    case AspectMode::HeightControlsWidth:
        if (axis == Axis::Horizontal) rt->SetSizeWithCurrentAnchors(Axis::Horizontal, r.height * aspectRatio);
        break;
    case AspectMode::FitInParent:
    case AspectMode::EnvelopeParent: {
        auto* parent = dynamic_cast<RectTransform*>(rt->parent());
        if (!parent) break;
        Vector2 ps = parent->rect().size();
        if (ps.x <= 0 || ps.y <= 0) break;
        // True means the size is taken from the parent's height. For a 400 x 200 parent and ratio
        // 1, fitting gives 200 x 200 and enveloping gives 400 x 400.
        bool widthLimits = (ps.y * aspectRatio < ps.x) == (aspectMode == AspectMode::FitInParent);
        Vector2 size = widthLimits ? Vector2{ps.y * aspectRatio, ps.y} : Vector2{ps.x, ps.x / aspectRatio};
        rt->SetAnchors(Vector2::zero(), Vector2::one());
        rt->SetAnchoredPosition(Vector2::zero());
        // With the anchors stretched over the parent, sizeDelta is the difference from the
        // parent's size: 200 x 200 inside 400 x 200 stores (-200, 0).
        rt->SetSizeDelta(size - ps);
        break;
    }
    case AspectMode::None: break;
    }
}

}  // namespace engine
