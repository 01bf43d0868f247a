/*
 * Keeps minButtonNum on the item nearest centerPivot and slides the content to it when a drag
 * ends. Update does the choosing, StartGlide checks the choice and starts the Glide coroutine, and
 * a new drag stops that coroutine. The lists buttons, distances and ObjectRectTransforms run in
 * parallel by index, so they have to grow and empty together. Init, or AddNewButton for items
 * added later, has to fill ObjectRectTransforms before anything can glide.
 */
#include "game/ui/ScrollSnap.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/core/Time.h"
#include "engine/ui/Layout.h"
#include "game/core/AllGameEvents.h"
#include "game/core/EventManager.h"
#include "game/core/IsTutorial.h"

namespace game {

// Null when scrollPnl is unset, has no parent, or the parent carries no scroll view; callers check
// for it.
engine::ScrollRect* ScrollSnap::ScrollView() const {
    if (!scrollPnl || !scrollPnl->parent()) return nullptr;
    return scrollPnl->parent()->GetComponent<engine::ScrollRect>();
}

void ScrollSnap::Awake() {
    // The list's drag begin and end follow the scroll view's.
    if (engine::ScrollRect* view = ScrollView()) {
        engine::Ref<ScrollSnap> self(this);
        view->onBeginDrag.AddPersistent(self, [self](engine::PointerEventData&) {
            if (self) self->StartDrag();
        });
        view->onEndDrag.AddPersistent(self, [self](engine::PointerEventData&) {
            if (self) self->EndDrag();
        });
    }
}

void ScrollSnap::Start() {
    if (isInfiniteScroll) return;
    if (distances.size() < buttons.size()) distances.resize(buttons.size(), 0.0f);
    if (!centerOnImage && !buttons.empty() && buttons.front()) {
        auto* first = dynamic_cast<engine::RectTransform*>(buttons.front()->transform());
        float size = first ? (isVertical ? first->rect().height : first->rect().width) : 0.0f;
        float spacing = 0.0f;
        if (engine::GameObject* parent = buttons.front()->parent())
            if (auto* group = parent->GetComponent<engine::HorizontalOrVerticalLayoutGroup>()) spacing = group->spacing;
        // Half an item plus half a gap: size 200 and spacing 20 give 110. With centerOnImage set,
        // widthOfImage keeps its configured value.
        widthOfImage = size / 2.0f + spacing / 2.0f;
    }
    if (initOnStart) Init();
}

void ScrollSnap::SetNormalizedAlongAxis(float v) {
    engine::ScrollRect* view = ScrollView();
    if (!view) return;
    if (isVertical) {
        view->SetVerticalNormalizedPosition(v);
    } else {
        view->SetHorizontalNormalizedPosition(v);
    }
}

void ScrollSnap::RebuildContent() {
    if (scrollPnl) engine::LayoutRebuilder::ForceRebuildLayoutImmediate(scrollPnl.get());
}

void ScrollSnap::Init() {
    // Set before anything else because ResetScroll calls Init while this is false; with
    // initOnStart the two would otherwise call each other endlessly.
    isInit = true;
    // These modes return before the item list is rebuilt, so here the rects and the active count
    // come from AddNewButton.
    if (EveryItemCounts()) {
        if (engine::ScrollRect* view = ScrollView()) view->SetHorizontalNormalizedPosition(0.0f);
        RebuildContent();
        return;
    }
    numberButtonsActive = 0;
    ObjectRectTransforms.clear();
    for (auto& b : buttons) {
        ObjectRectTransforms.push_back(b ? dynamic_cast<engine::RectTransform*>(b->transform()) : nullptr);
        // Update uses this count as an index bound, which fits a list whose active items come
        // first.
        if (b && b->activeSelf()) ++numberButtonsActive;
    }
    if (distances.size() < buttons.size()) distances.resize(buttons.size(), 0.0f);
    RebuildContent();
    SetNormalizedAlongAxis(0.0f);
    if (initOnStart) ResetScroll();
}

void ScrollSnap::ResetScroll() {
    if (!isInit) {
        Init();
        return;
    }
    // Index 0 is padding in the padded mode, so the first real item is 1. The zero duration makes
    // the glide land without animating.
    minButtonNum = EveryItemCounts() ? 0 : 1;
    StartGlide(0.0f);
}

void ScrollSnap::ToggleScroll(bool toggle) {
    if (engine::ScrollRect* view = ScrollView()) view->SetEnabled(toggle);
}

void ScrollSnap::AddNewButton(engine::GameObject* newButton) {
    ++numberButtonsActive;
    distances.push_back(0.0f);
    buttons.push_back(newButton);
    // A null button still gets a slot, which keeps the indices of the three lists aligned.
    ObjectRectTransforms.push_back(newButton ? dynamic_cast<engine::RectTransform*>(newButton->transform()) : nullptr);
}

void ScrollSnap::ClearAllButtons() {
    distances.clear();
    buttons.clear();
    ObjectRectTransforms.clear();
    numberButtonsActive = 0;
}

// Also stops a glide that has landed but is still waiting its last frame, in which case its
// tutorial signal is not sent.
void ScrollSnap::StartDrag() {
    if (scroll) scroll.Stop();
    scroll = engine::CoroutineHandle();
    gliding_ = false;
}

void ScrollSnap::EndDrag() {
    // A drag's start clears gliding_, so it is set here only if another glide began meanwhile, and
    // that one is left to finish.
    if (ObjectRectTransforms.empty() || gliding_) return;
    StartGlide(timeToScroll);
}

void ScrollSnap::ResetScrollPosition() { SetNormalizedAlongAxis(0.0f); }

// The index counts padding items too. Stopping the old glide first lets this one start from
// wherever the content is now.
void ScrollSnap::MoveToSpecificIndex(int idx, float speed) {
    if (idx < 0 || idx >= static_cast<int>(ObjectRectTransforms.size())) {
        engine::Debug::LogError("ScrollSnap: no item " + std::to_string(idx) + " to move to on " + gameObject()->path());
        return;
    }
    minButtonNum = idx;
    StartDrag();
    StartGlide(speed);
}

// Takes off the leading padding item, so list index 3 is real item 2; the result is -1 while
// minButtonNum is 0.
int ScrollSnap::GetCurrentLookedAtButton() const { return hasNoPadding ? minButtonNum : minButtonNum - 1; }

void ScrollSnap::Update() {
    // With baseCount 4, choosing starts at five active items; below that minButtonNum stays as
    // last set.
    if (numberButtonsActive <= baseCount || !centerPivot) return;
    minButtonNum = 0;
    int first = 0;
    int last = numberButtonsActive - 1;
    if (!EveryItemCounts()) {
        if (numberButtonsActive < 3) return;
        first = 1;
        // Skips the padding at both ends: six active items leave candidates 1 to 4.
        last = numberButtonsActive - 2;
    }
    // The active count can exceed the lists' lengths, so the bound is cut to the shorter one.
    last = std::min(last, static_cast<int>(std::min(ObjectRectTransforms.size(), distances.size())) - 1);
    float centre = AxisOf(centerPivot->position());
    float best = 0.0f;
    bool found = false;
    for (int i = first; i <= last; ++i) {
        engine::RectTransform* item = ObjectRectTransforms[static_cast<size_t>(i)].get();
        if (!item) continue;
        float d = std::fabs(centre - AxisOf(item->position()));
        distances[static_cast<size_t>(i)] = d;
        // Strictly smaller only: of two items equally near, the earlier wins.
        if (!found || d < best) {
            best = d;
            minButtonNum = i;
            found = true;
        }
    }
}

void ScrollSnap::StartGlide(float duration) {
    if (ObjectRectTransforms.empty() || !scrollPnl) return;
    // A target left over from a longer list goes to the nearest item that still exists.
    minButtonNum = std::clamp(minButtonNum, 0, static_cast<int>(ObjectRectTransforms.size()) - 1);
    if (!ObjectRectTransforms[static_cast<size_t>(minButtonNum)]) {
        engine::Debug::LogError("ScrollSnap: item " + std::to_string(minButtonNum) + " of " + gameObject()->path() +
                                " is gone");
        return;
    }
    if (scroll) scroll.Stop();
    gliding_ = true;
    scroll = StartCoroutine(Glide(duration));
}

engine::Routine ScrollSnap::Glide(float duration) {
    // Read once, so later changes of minButtonNum by Update don't redirect a glide under way.
    engine::Ref<engine::RectTransform> target = ObjectRectTransforms[static_cast<size_t>(minButtonNum)];
    engine::Vector3 itemLocal = scrollPnl->InverseTransformPoint(target->position());
    float goal = -AxisOf(itemLocal);
    float centre = centerPivot ? AxisOf(centerPivot->position()) : 0.0f;
    // The offset's sign depends on which side of the pivot the item is. For an item at local 600
    // with widthOfImage 110, the goal is -710 if the pivot's coordinate is greater, otherwise
    // -490.
    goal += centre > AxisOf(target->position()) ? -widthOfImage : widthOfImage;
    engine::Vector2 pos = scrollPnl->anchoredPosition();
    float start = isVertical ? pos.y : pos.x;
    // Rereads the position each time so that only the scroll axis changes.
    auto place = [this](float v) {
        engine::Vector2 p = scrollPnl->anchoredPosition();
        if (isVertical) {
            p.y = v;
        } else {
            p.x = v;
        }
        scrollPnl->SetAnchoredPosition(p);
    };
    float elapsed = 0.0f;
    while (elapsed < duration) {
        elapsed += engine::Time::deltaTime();
        if (scrollPnl) place(engine::Mathf::Lerp(start, goal, elapsed / duration));
        co_await engine::WaitForEndOfFrame{};
    }
    // The last step can overshoot the duration, and a zero duration skips the loop, so the exact
    // goal is set here.
    if (scrollPnl) place(goal);
    gliding_ = false;
    co_await engine::WaitForEndOfFrame{};
    if (TutorialRunning())
        EventManager::TriggerEvent(AllGameEvents::TUTORIAL_PROGRESSION_EVENT, SCROLL_SNAP_TUTORIAL_STEP);
}

}  // namespace game
