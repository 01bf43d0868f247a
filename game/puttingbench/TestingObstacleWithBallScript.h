#pragma once
// A coloured projectile for cannon tests: named, coloured and launched by the cannon, it may
// drop its body at the first contact and tells whoever listens.
#include <functional>
#include <string>

#include "engine/core/Color.h"
#include "engine/core/Core.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshRenderer.h"

namespace game {

class TestingObstacleWithBallScript : public engine::Component {
public:
    using CollisionCallback = std::function<void(TestingObstacleWithBallScript* hit)>;

    engine::Ref<engine::MeshRenderer> mr;
    engine::Ref<engine::Rigidbody> rb;
    CollisionCallback collisionCallback;
    bool destroyRBOnCollision = false;

    void InitForCannonObstacle(engine::Color clr, const std::string& nme, engine::Vector3 force);
    void SetColor(engine::Color clr);
    void OnCollisionEnter(const engine::Collision& collision) override;
};

}  // namespace game
