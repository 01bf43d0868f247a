#pragma once
// A volume that puts a ball that left the course back at a recovery point (speed unchanged).
#include "engine/core/Core.h"

namespace game {

class ReturnToCourseScript : public engine::Component {
public:
    void OnTriggerEnter(engine::Collider& other) override;

    engine::Ref<engine::GameObject> recoveryPoint;
};

}  // namespace game
