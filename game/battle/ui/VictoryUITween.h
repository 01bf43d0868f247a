#pragma once
// The victory panel's opening: the glow and its spinning ring grow from nothing, the ring turns
// forever, two pairs of confetti cross-fade back and forth, and the header rises before the gold
// and XP panel shows. Restarts each time the panel shows; presentation only.
#include <memory>

#include "engine/core/Core.h"
#include "engine/tween/Sequence.h"
#include "engine/ui/Graphic.h"

namespace game {

class VictoryUITween : public engine::Component {
public:
    engine::Ref<engine::GameObject> Glow;
    engine::Ref<engine::GameObject> GlowSpin;
    /// Seconds per turn of the ring.
    float GlowRotationSpeed = 1.0f;
    /// Seconds for the glow to grow.
    float GlowGrowSpeed = 1.0f;
    engine::Ref<engine::Image> ConfettiLeft;
    engine::Ref<engine::Image> ConfettiRight;
    engine::Ref<engine::Image> ConfettiLeft1;
    engine::Ref<engine::Image> ConfettiRight1;
    float confettiFadeDuration = 0.5f;
    engine::Color clearColor = engine::Color::white();
    engine::Ref<engine::GameObject> headerText;
    float RiseDuration = 0.5f;
    float RiseDelayedStart = 0.2f;
    float RiseYOffset = 350.0f;
    engine::Ref<engine::GameObject> GoldXPRef;

    std::shared_ptr<engine::Sequence> victorySpinGlow;
    std::shared_ptr<engine::Sequence> victoryGlow;
    std::shared_ptr<engine::Sequence> victoryText;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void StartLoops();
    void StopAll();
};

}  // namespace game
