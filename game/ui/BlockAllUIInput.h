#pragma once
// A full-screen touch blocker shown and hidden by "BlockUIInput" ("true" or "false") while active.
#include "game/core/EventManager.h"

namespace game {

class BlockAllUIInput : public engine::Component {
public:
    engine::Ref<engine::GameObject> blockerImageRef;

    void OnBlockUIInput(const EventPayload& payload);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace game
