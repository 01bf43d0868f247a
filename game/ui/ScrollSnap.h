#pragma once
// A dragged row or column of items that comes to rest with one item centred. Without hasNoPadding
// (and without isInfiniteScroll) the first and last items are hidden padding that let the first
// and last real items reach the centre; they are never candidates.
#include <vector>

#include "engine/core/Coroutine.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"

namespace game {

inline constexpr int SCROLL_SNAP_BASE_COUNT = 4;
inline constexpr float SCROLL_SNAP_TIME_TO_SCROLL = 0.1f;
/// Length of a glide asked for by index without a speed (seconds).
inline constexpr float SCROLL_SNAP_MOVE_TO_INDEX_TIME = 0.5f;
/// The tutorial step a finished glide signals.
inline constexpr const char* SCROLL_SNAP_TUTORIAL_STEP = "13";

class ScrollSnap : public engine::Component {
public:
    /// The moving content; the scroll view sits on its parent.
    engine::Ref<engine::RectTransform> scrollPnl;
    std::vector<engine::Ref<engine::GameObject>> buttons;
    /// Where an item comes to rest.
    engine::Ref<engine::RectTransform> centerPivot;
    std::vector<float> distances;
    int minButtonNum = 0;
    int numberButtonsActive = 0;
    bool centerOnImage = false;
    bool isVertical = false;
    bool initOnStart = false;
    bool isInfiniteScroll = false;
    bool hasNoPadding = false;
    int baseCount = SCROLL_SNAP_BASE_COUNT;
    float widthOfImage = 0.0f;
    float timeToScroll = SCROLL_SNAP_TIME_TO_SCROLL;
    std::vector<engine::Ref<engine::RectTransform>> ObjectRectTransforms;
    /// The running glide's sequence (it lingers a frame after landing to signal the tutorial).
    engine::CoroutineHandle scroll;
    bool isInit = false;

    /// A glide is in progress.
    bool gliding() const { return gliding_; }

    void Init();
    void ResetScroll();
    void ToggleScroll(bool toggle);
    void AddNewButton(engine::GameObject* newButton);
    void ClearAllButtons();
    void StartDrag();
    void EndDrag();
    void ResetScrollPosition();
    void MoveToSpecificIndex(int idx, float speed);
    void MoveToSpecificIndex(int idx) { MoveToSpecificIndex(idx, SCROLL_SNAP_MOVE_TO_INDEX_TIME); }
    /// The centred item among the real ones.
    int GetCurrentLookedAtButton() const;

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    /// Deactivation ends the glide with the sequence.
    void OnDisable() override { gliding_ = false; }

private:
    bool EveryItemCounts() const { return isInfiniteScroll || hasNoPadding; }
    engine::ScrollRect* ScrollView() const;
    float AxisOf(engine::Vector3 v) const { return isVertical ? v.y : v.x; }
    void SetNormalizedAlongAxis(float v);
    void RebuildContent();
    void StartGlide(float duration);
    engine::Routine Glide(float duration);
    bool gliding_ = false;
};

}  // namespace game
