#pragma once
// The golf scene's one cannon timing bar: an arrow sweeps end to end across the "worst" bar, with
// the "average" and "best" regions drawn over it; the player's press fires the cannon with the
// arrow's place along the bar.
#include <functional>

#include "engine/core/Core.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace game {

class CannonObstacleUI : public engine::Component {
public:
    using FireCannonCallback = std::function<void(float fraction)>;

    void Update() override;

    /// Shows the bar with its regions (fractions of its width) and starts the sweep `startTime`
    /// seconds into a sweep of `sweepTime` seconds, running up (from the minimum end) or down.
    void DisplayUI(FireCannonCallback callback, float averageStart, float averageRange, float bestStart, float bestRange, float sweepTime,
                   float startTime, bool movingUp);
    void MoveArrow(float sweepTime);
    /// The player's press: fires with the arrow's place (0 at the minimum end, 1 at the maximum).
    void FireCannon();
    void InitializeUI();
    void ToggleUI(bool on) { gameObject()->SetActive(on); }
    float GetCurrentTime() const { return currentTime; }
    bool GetIsMovingUp() const { return isMovingUp; }

    engine::Ref<engine::Image> worstImage, averageImage, bestImage;
    engine::Ref<engine::RectTransform> movingArrow;

    FireCannonCallback callback;
    float minArrowPosition = 0.0f;
    float maxArrowPosition = 0.0f;
    float arrowOffset = 0.0f;
    float prevLocation = 0.0f;
    bool stillFiring = true;
    bool inited = false;
    float currentTime = 0.0f;
    float currentPos = 0.0f;
    float goalPos = 0.0f;
    bool isMovingUp = true;

private:
    float BarWidth() const;
    void PlaceRegion(engine::Image* region, float start, float range) const;
    float sweepTime_ = 1.0f;
    bool sweeping_ = false;
};

}  // namespace game
