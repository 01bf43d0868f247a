#pragma once
// A group of buttons that take touches only where their images are opaque, enabled or dimmed
// together.
#include <vector>

#include "engine/ui/Canvas.h"
#include "engine/ui/Selectable.h"

namespace game {

inline constexpr float ALPHA_HIT_THRESHOLD = 0.01f;
/// Alpha of a dimmed group.
inline constexpr float ALPHA_HIT_DISABLED_ALPHA = 0.3f;

class SetAlphaHit : public engine::Component {
public:
    std::vector<engine::Ref<engine::Button>> AlphaHitSet;
    float AlphaHitValue = ALPHA_HIT_THRESHOLD;
    engine::Ref<engine::CanvasGroup> cg;

    /// Does nothing while a tutorial runs.
    void SetButtonInteractable(bool shouldInteract);

protected:
    void Awake() override;
};

}  // namespace game
