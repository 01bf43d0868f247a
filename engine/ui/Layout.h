#pragma once
// Automatic layout: layout elements report minimum, preferred and flexible sizes; layout groups
// place their children; fitters size their own rect.
//
// A rebuild of a subtree runs the horizontal pass top-down, then the vertical one (so a text's
// height is measured at its final width). Sizes are canvas units; -1 means "no value".
// Layouts settle by themselves once a frame (before hit tests and before drawing); call
// LayoutRebuilder::ForceRebuildLayoutImmediate to settle a subtree now (it may be called any number
// of times in a frame).
#include "engine/core/Object.h"
#include "engine/ui/RectTransform.h"

namespace engine {

/// Overrides the sizes a rect reports to layout groups.
class LayoutElement : public Component {
public:
    bool ignoreLayout = false;
    float minWidth = -1, minHeight = -1;
    float preferredWidth = -1, preferredHeight = -1;
    float flexibleWidth = -1, flexibleHeight = -1;
    int layoutPriority = 1;

protected:
    void OnEnable() override;
    void OnDisable() override;
};

struct RectOffset {
    int left = 0, right = 0, top = 0, bottom = 0;
    int horizontal() const { return left + right; }
    int vertical() const { return top + bottom; }
};

enum class TextAnchor { UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight, LowerLeft, LowerCenter, LowerRight };

class LayoutGroup : public Component {
public:
    RectOffset padding;
    TextAnchor childAlignment = TextAnchor::UpperLeft;

    RectTransform* rectTransform() const { return dynamic_cast<RectTransform*>(transform()); }
    /// The children that take part: active, with a rect, not ignoring layout.
    std::vector<RectTransform*> rectChildren() const;
    virtual float MinSize(Axis axis) const = 0;
    virtual float PreferredSize(Axis axis) const = 0;
    virtual float FlexibleSize(Axis axis) const = 0;
    virtual void SetLayout(Axis axis) = 0;

protected:
    void OnEnable() override;
    void OnDisable() override;
    float StartOffset(Axis axis, float requiredWithoutPadding) const;
    static void SetChildAlongAxis(RectTransform* child, Axis axis, float pos, float size);
    static void SetChildAlongAxis(RectTransform* child, Axis axis, float pos);
    float AlignmentOnAxis(Axis axis) const;
};

/// Children in a row (horizontal) or column (vertical).
class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
public:
    float spacing = 0.0f;
    bool childForceExpandWidth = true;
    bool childForceExpandHeight = true;
    /// The group sets its children's sizes from their layout sizes.
    bool childControlWidth = false;
    bool childControlHeight = false;

    float MinSize(Axis axis) const override;
    float PreferredSize(Axis axis) const override;
    float FlexibleSize(Axis axis) const override;
    void SetLayout(Axis axis) override;

protected:
    explicit HorizontalOrVerticalLayoutGroup(bool vertical) : vertical_(vertical) {}

private:
    struct Totals { float min, preferred, flexible; };
    Totals Calc(Axis axis) const;
    void ChildSizes(RectTransform* child, Axis axis, float& mn, float& pref, float& flex) const;
    bool vertical_;
};

class HorizontalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
public:
    HorizontalLayoutGroup() : HorizontalOrVerticalLayoutGroup(false) {}
};

class VerticalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
public:
    VerticalLayoutGroup() : HorizontalOrVerticalLayoutGroup(true) {}
};

/// Children in cells of a fixed size, filled row by row from the top-left.
class GridLayoutGroup : public LayoutGroup {
public:
    enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };
    Vector2 cellSize{100, 100};
    Vector2 spacing;
    Constraint constraint = Constraint::Flexible;
    int constraintCount = 2;

    /// Columns the grid uses at its current width.
    int ColumnCount() const;
    float MinSize(Axis axis) const override;
    float PreferredSize(Axis axis) const override;
    float FlexibleSize(Axis) const override { return -1.0f; }
    void SetLayout(Axis axis) override;
};

/// Sizes its own rect to its content's minimum or preferred size.
class ContentSizeFitter : public Component {
public:
    enum class FitMode { Unconstrained, MinSize, PreferredSize };
    FitMode horizontalFit = FitMode::Unconstrained;
    FitMode verticalFit = FitMode::Unconstrained;
    void SetLayout(Axis axis);

protected:
    void OnEnable() override;
    void OnDisable() override;
};

/// Keeps its rect at an aspect ratio (width / height).
class AspectRatioFitter : public Component {
public:
    enum class AspectMode { None, WidthControlsHeight, HeightControlsWidth, FitInParent, EnvelopeParent };
    AspectMode aspectMode = AspectMode::None;
    float aspectRatio = 1.0f;
    void SetLayout(Axis axis);

protected:
    void OnEnable() override;
};

class LayoutUtility {
public:
    static float GetMinSize(const RectTransform* rect, Axis axis);
    /// At least the minimum size.
    static float GetPreferredSize(const RectTransform* rect, Axis axis);
    static float GetFlexibleSize(const RectTransform* rect, Axis axis);
    static float GetPreferredWidth(const RectTransform* r) { return GetPreferredSize(r, Axis::Horizontal); }
    static float GetPreferredHeight(const RectTransform* r) { return GetPreferredSize(r, Axis::Vertical); }
};

class LayoutRebuilder {
public:
    /// Settles the layout of `root` and everything below it now.
    static void ForceRebuildLayoutImmediate(RectTransform* root);
    /// Asks for a settle pass before the next hit test or drawing.
    static void MarkLayoutForRebuild(RectTransform* rect);
};

}  // namespace engine
