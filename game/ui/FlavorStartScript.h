#pragma once
// Pans the town picture back and forth between the golf cart and the clubhouse while the town's
// title overlay shows; the title tap swings it back to the start of the picture, once.
#include "engine/core/Coroutine.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"

namespace game {

class FlavorStartScript : public engine::Component {
public:
    static constexpr float DEFAULT_SCROLL_TO_UI_SPEED = 0.65f;
    /// The pan after the title tap is quicker.
    static constexpr float GAME_SCROLL_SPEED = 0.5f;
    /// Seconds after start before the first pan.
    static constexpr float START_DELAY = 0.35f;
    /// A pan ends this close to its target, horizontally (normalised units).
    static constexpr float ARRIVED_WITHIN = 0.01f;

    /// The scroll view's rectangle.
    engine::Ref<engine::RectTransform> mScrollTransform;
    /// The horizontal scroll view over the town picture, and its content.
    engine::Ref<engine::ScrollRect> TownScrollObject;
    engine::Ref<engine::RectTransform> TownScrollContent;
    /// The visible window.
    engine::Ref<engine::RectTransform> maskTransform;
    /// Seconds per pan.
    float ScrollToUISpeed = DEFAULT_SCROLL_TO_UI_SPEED;
    /// The two points of interest in the picture.
    engine::Ref<engine::RectTransform> ClubHouseRect;
    engine::Ref<engine::RectTransform> GolfCartRect;
    /// The running pan.
    engine::CoroutineHandle looping;
    bool fromStart = true;
    bool endLoop = false;

    /// Starts the swing, unless a pan already runs or the object is inactive.
    void StartMovement();
    /// One pan that centres `target` in the visible window; none pans to the picture's start.
    engine::Routine ScrollToObject(engine::Ref<engine::RectTransform> target);
    /// The title tap: the swing stops after one last pan to the start of the picture.
    void StartGameScroll();
    /// The normalised position that centres `target` in the visible window, from where the view is.
    engine::Vector2 PanTarget(engine::RectTransform* target) const;

    /// The world position of a rectangle's centre, through its parent.
    static engine::Vector3 GetWidgetWorldPoint(const engine::RectTransform& target);
    /// A world point in a rectangle's local frame.
    static engine::Vector3 GetWorldPointInWidget(const engine::RectTransform& target, engine::Vector3 worldPoint);

protected:
    void Start() override;

private:
    engine::Routine StartAfterDelay();
    /// Where a pan that ended goes next.
    void PanEnded();
    engine::RectTransform* ScrollFrame() const;
    engine::CoroutineHandle StartPan(engine::RectTransform* target);
};

}  // namespace game
