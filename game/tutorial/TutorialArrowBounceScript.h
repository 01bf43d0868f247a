#pragma once
// The bouncing arrow that points at a tutorial step's target: placed beside the target by its
// anchor, turned to face it, and swung outward slowly and back quickly without end.
#include "engine/core/Core.h"
#include "engine/core/Coroutine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/tutorial/TutorialEnums.h"

namespace game {

/// Where the arrow stands and how it is turned, in the tutorial canvas's units and degrees.
struct TutorialArrowPlacement {
    engine::Vector2 position;
    float angle = 0.0f;
};

/// The arrow beside a target centred at `targetCentre`: the two half sizes apart along the
/// anchor's axes, turned so its tip faces the target.
TutorialArrowPlacement PlaceTutorialArrow(engine::Vector2 targetCentre, engine::Vector2 targetSize, engine::Vector2 arrowSize,
                                          TutorialArrowAnchor anchor);

class TutorialArrowBounceScript : public engine::Component {
public:
    static constexpr float DEFAULT_BOUNCE_SECONDS = 0.5f;

    engine::RectTransform* bouncingArrowTransform = nullptr;
    engine::Canvas* tutorialCanvas = nullptr;
    /// Seconds per return stroke.
    float fastBounceSpeed = DEFAULT_BOUNCE_SECONDS;
    /// Seconds per outward stroke.
    float slowBounceSpeed = DEFAULT_BOUNCE_SECONDS;
    /// Time spent in the running stroke, seconds.
    float currentBounceSpeed = 0.0f;
    /// Stroke length in the tutorial canvas's units.
    float movementOffset = 0.0f;

    /// Points the arrow at `newObject`; none hides the arrow (and so stops its bounce).
    void InitArrow(engine::RectTransform* newObject, TutorialArrowAnchor newAnchor);

protected:
    void OnDisable() override { StopAllCoroutines(); }
    void LateUpdate() override;

private:
    /// How far the target may move, in the tutorial canvas's units, before the arrow follows it.
    static constexpr float FOLLOW_TOLERANCE = 0.5f;

    engine::Vector2 TargetCentre(const engine::RectTransform& target) const;
    /// Shows or hides the arrow's art (its children), leaving the arrow itself running.
    void SetArtShown(bool shown);

    engine::Ref<engine::RectTransform> target_;
    TutorialArrowAnchor anchor_ = TutorialArrowAnchor::LEFT;
    engine::Vector2 targetCentre_;
    bool artShown_ = true;
    engine::Routine BounceArrow(engine::Vector2 newPos, engine::Vector2 currentPos, bool isSlowBounce);
};

}  // namespace game
