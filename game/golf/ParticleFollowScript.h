#pragma once
// A particle emitter that follows an object with a fixed offset; in golf scenes it plays or
// stops with the ball-particle setting.
#include "engine/core/Core.h"
#include "engine/render/ParticleSystem.h"
#include "game/core/EventManager.h"

namespace game {

class ParticleFollowScript : public engine::Component {
public:
    engine::Vector3 offset;
    engine::Ref<engine::Transform> toFollow;
    engine::Ref<engine::ParticleSystem> ps;
    bool isGolfing = false;

    void Init(engine::Transform* t);
    void ToggleBallEmitter(const EventPayload& emptyEvent);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;
};

}  // namespace game
