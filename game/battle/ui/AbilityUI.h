#pragma once
// One button of the ability bar. It tells a press, a release, a second tap and a hold apart and
// reports them to the battle as "AbilityFirstClick", "AbilitySecondClick" and "AbilityHoldClick"
// with its index as the payload. Drags that start on it scroll the bar.
#include <string>

#include "engine/core/Core.h"
#include "engine/ui/EventData.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "game/ui/ScrollSnap.h"

namespace game {

class AbilityUI : public engine::Component,
                  public engine::IPointerDownHandler,
                  public engine::IPointerUpHandler,
                  public engine::IPointerExitHandler,
                  public engine::IBeginDragHandler,
                  public engine::IDragHandler,
                  public engine::IEndDragHandler {
public:
    /// Seconds a press must last to count as a hold.
    static constexpr float DEFAULT_TIME_FOR_A_HOLD = 0.5f;
    /// A release after a press shorter than this was a same-frame tap or followed a hold.
    static constexpr float NO_PRESS_TIME = 0.00001f;
    /// A first press must last longer than this for its release to count as the first click.
    static constexpr float MIN_CLICK_TIME = 0.0001f;
    /// Presses raise the first click with this added to the index.
    static constexpr int PRESS_OFFSET = 100;
    /// The hold timer a simulated tutorial tap leaves before its release.
    static constexpr float TUTORIAL_TAP_TIME = 0.5f;

    engine::Ref<engine::Image> AbilityImage;
    engine::Ref<engine::Text> AbilityManaCost;
    engine::Ref<ScrollSnap> ParentScroll;
    engine::Ref<engine::ScrollRect> ParentRect;
    /// Shown over the button when the member lacks the mana.
    engine::Ref<engine::GameObject> disableImage;
    float timeForAHold = DEFAULT_TIME_FOR_A_HOLD;
    engine::Ref<engine::RectTransform> DescriptionAnchorPoint;
    bool isHeldDown = false;
    int numberOfButtonClicks = 0;
    int abilityUISiblingIndex = 0;
    bool hasEnoughMana = false;
    float lastButtonClickTime = 0.0f;
    std::string abilityUISiblingString;

    void SetNewData(const std::string& sprite, const std::string& manaText, bool enoughMana);
    void ResetButtonInfo();
    engine::RectTransform* GetDescriptionAnchor() const { return DescriptionAnchorPoint.get(); }
    void ForceAClickNotAHold();
    /// A tutorial step's simulated tap.
    void TutorialOnClick();

    void OnPointerDown(engine::PointerEventData& e) override;
    void OnPointerUp(engine::PointerEventData& e) override;
    void OnPointerExit(engine::PointerEventData& e) override;
    void OnBeginDrag(engine::PointerEventData& e) override;
    void OnDrag(engine::PointerEventData& e) override;
    void OnEndDrag(engine::PointerEventData& e) override;

    /// The press and release steps, also for callers that are not pointers.
    void Press();
    void Release();

protected:
    void Awake() override;
    void Update() override;
};

}  // namespace game
