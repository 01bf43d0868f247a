#pragma once
// Interactive widgets: the shared base (interactable flag and colour tint) and the button.
//
// A selectable is interactable when its own flag is on and no canvas group above it says
// otherwise. Its target graphic is tinted by state (normal, highlighted, pressed, selected,
// disabled) over colors.fadeDuration unscaled seconds.
#include "engine/core/Event.h"
#include "engine/ui/EventData.h"
#include "engine/ui/Graphic.h"

namespace engine {

struct ColorBlock {
    Color normalColor{1, 1, 1, 1};
    Color highlightedColor{0.9607843f, 0.9607843f, 0.9607843f, 1};
    Color pressedColor{0.7843137f, 0.7843137f, 0.7843137f, 1};
    Color selectedColor{0.9607843f, 0.9607843f, 0.9607843f, 1};
    Color disabledColor{0.7843137f, 0.7843137f, 0.7843137f, 0.5f};
    float colorMultiplier = 1.0f;
    float fadeDuration = 0.1f;
};

enum class Transition { None, ColorTint };

class Selectable : public Component, public IPointerDownHandler, public IPointerUpHandler,
                   public IPointerEnterHandler, public IPointerExitHandler, public ISelectHandler,
                   public IDeselectHandler {
public:
    enum class SelectionState { Normal, Highlighted, Pressed, Selected, Disabled };

    bool interactable() const { return interactable_; }
    void SetInteractable(bool on);
    /// Own flag and every canvas group above.
    bool IsInteractable() const;
    /// The graphic tinted by state (the graphic on this object unless set).
    Ref<Graphic> targetGraphic;
    Transition transition = Transition::ColorTint;
    ColorBlock colors;
    SelectionState currentSelectionState() const;
    bool isPointerInside() const { return pointerInside_; }
    bool isPointerDown() const { return pointerDown_; }
    /// Makes this the event system's selected object.
    void Select();

    void OnPointerDown(PointerEventData& e) override;
    void OnPointerUp(PointerEventData& e) override;
    void OnPointerEnter(PointerEventData& e) override;
    void OnPointerExit(PointerEventData& e) override;
    void OnSelect(BaseEventData& e) override;
    void OnDeselect(BaseEventData& e) override;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void ApplyTransition(bool instant);

private:
    bool interactable_ = true;
    bool pointerInside_ = false;
    bool pointerDown_ = false;
    bool hasSelection_ = false;
    Color tintFrom_{1, 1, 1, 1};
    Color tintTo_{1, 1, 1, 1};
    float tintElapsed_ = 0.0f;
    bool lastInteractable_ = true;
};

class Button : public Selectable, public IPointerClickHandler {
public:
    /// Authored bindings (AddPersistent) run first, then run-time listeners.
    Event<> onClick;
    /// A press from code: runs the click handlers when active and interactable.
    void Press();
    void OnPointerClick(PointerEventData& e) override;
};

}  // namespace engine
