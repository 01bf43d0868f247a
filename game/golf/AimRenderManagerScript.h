#pragma once
// A pair of lines at the ball, shown when it rests with combat off and hidden at the shot.
#include "engine/core/Core.h"
#include "engine/render/LineRenderer.h"
#include "game/core/EventManager.h"

namespace game {

class AimRenderManagerScript : public engine::Component {
public:
    engine::Ref<engine::LineRenderer> lr;
    engine::Ref<engine::LineRenderer> overLR;

    void DiasbleRenderer(const EventPayload&);
    void DebugEnable(const EventPayload&);
    void EnableRenderer(const EventPayload&);

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
};

/// Keeps a projected decal at a fixed height over the floor under the ball (its grandparent).
class ProjectorHeightCorrection : public engine::Component {
public:
    static constexpr float PROBE_HEIGHT = 2.25f;
    static constexpr float PROBE_LENGTH = 10.0f;
    static constexpr float HOVER = 1.5f;
    int layerMask = 3072;

protected:
    void FixedUpdate() override;
};

}  // namespace game
