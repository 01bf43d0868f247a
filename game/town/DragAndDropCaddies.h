#pragma once
// A party slot card (and a room's card): a member's body and, where the card has one, its four
// stats. A short tap reports a click; a press held for `timeBeforeDrag` lifts the card, which then
// follows the pointer, and the release reports a drop with the pointer event so the owner can
// hit-test what lies below. The card decides nothing about what a drop means.
#include <functional>

#include "engine/anim/Animator.h"
#include "engine/core/Coroutine.h"
#include "engine/core/Core.h"
#include "engine/ui/EventData.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"

namespace game {

class FriendlyObject;
class FriendlySpriteLayering;
class FriendlyStatUIDisplay;

class DragAndDropCaddies : public engine::Component,
                           public engine::IPointerDownHandler,
                           public engine::IPointerUpHandler,
                           public engine::IPointerExitHandler,
                           public engine::IBeginDragHandler,
                           public engine::IDragHandler,
                           public engine::IEndDragHandler {
public:
    using DragBeginCallback = std::function<void(bool player)>;
    using DragEndCallback = std::function<void(engine::PointerEventData& pointer, FriendlyObject* obj, int idx)>;
    using OnClickCallback = std::function<void(FriendlyObject* obj, int idx)>;

    static constexpr float DEFAULT_TIME_BEFORE_DRAG = 0.35f;
    static constexpr const char* DEFAULT_STATE = "DefaultState";
    /// The card's sibling place in its slot, above the slot's own backdrop.
    static constexpr int HOME_SIBLING = 1;

    engine::Ref<FriendlySpriteLayering> fsl;
    engine::Ref<engine::RectTransform> rect;
    engine::Ref<engine::GameObject> glowImage;
    engine::Ref<engine::Transform> draggingTransform;
    engine::Ref<engine::Animator> anim;
    engine::Ref<FriendlyStatUIDisplay> statDisplay;
    float timeBeforeDrag = DEFAULT_TIME_BEFORE_DRAG;
    engine::Vector2 originOffset{0, 26};
    engine::Ref<engine::ScrollRect> parentScroll;
    FriendlyObject* tempObject = nullptr;
    engine::Ref<engine::Transform> originalTransform;
    int positionIndex = -1;
    bool isPlayer = false;
    bool isDragging = false;
    bool isHovering = false;
    bool isDisabled = false;
    engine::CoroutineHandle clickTimer;
    DragBeginCallback dragCallback;
    DragEndCallback dragendCallback;
    OnClickCallback onclickCallback;

    void SetCallbacks(DragBeginCallback drag, DragEndCallback dragend, OnClickCallback onclick);
    /// Shows a member; none clears the card.
    void SetNewPlayer(FriendlyObject* entity, bool newPlayer);
    void ClearUIData();
    void EnableUIData();
    void ResetAnimation();
    void ForceClickCallback();
    bool GetIsPlayer() const { return isPlayer; }
    int GetIndex() const { return positionIndex; }
    void SetIndex(int idx) { positionIndex = idx; }
    void SetEnabled(bool enabled) { isDisabled = !enabled; }

    void OnPointerDown(engine::PointerEventData& e) override;
    void OnPointerUp(engine::PointerEventData& e) override;
    void OnPointerExit(engine::PointerEventData& e) override;
    void OnBeginDrag(engine::PointerEventData& e) override;
    void OnDrag(engine::PointerEventData& e) override;
    void OnEndDrag(engine::PointerEventData& e) override;

protected:
    void Awake() override;
    void Update() override;

private:
    engine::Routine HoldTimer();
    void ReturnHome();
    engine::Vector2 pointer_;
};

}  // namespace game
