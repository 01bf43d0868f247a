#pragma once
// The changing room's small 3D look preview, shown through a render texture: a ball that orbits a
// centre point and spins, dressed by the rules of its rarity (tint, trail, static or animated
// material, particles), or instead the cart-only cart picture. One of the two shows at a time.
#include <vector>

#include "engine/core/Object.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/TrailRenderer.h"
#include "game/golf/BallCosmeticData.h"
#include "game/items/Item.h"

namespace game {

class PreviewCartCosmetics;

class BallCosmeticPreviewMovement : public engine::Component {
public:
    engine::Ref<engine::MeshRenderer> ms;
    engine::Ref<engine::TrailRenderer> tr;
    engine::Ref<engine::Transform> ball;
    engine::Ref<engine::Transform> center;
    /// Orbit, degrees per second.
    float speed = 90.0f;
    float radius = 1.0f;
    /// Spin about the ball's own z axis, degrees per second.
    float rotationSpeed = 10.0f;
    std::vector<BallCosmeticRotations> ballCosmeticRotationData;
    engine::Ref<PreviewCartCosmetics> cartCosmetics;
    bool isPreviewingBall = true;
    engine::Ref<engine::GameObject> currentPS;
    /// The empty ball's look, which every dressing starts from.
    BallCosmeticData emptyLook;

    void SetBallCosmeticData(const BallCosmeticData& data, Rarities rarity);
    void SetCartCosmetics(const CosmeticCartData& data);
    void ToggleBall(bool isBall);
    void ResetBallCosmeticData();

    /// A ball item's look with its materials made from its colours.
    static BallCosmeticData LookOf(const EquippableItems* ball);

protected:
    void Start() override;
    void Update() override;
    void LateUpdate() override;
};

/// Keeps the preview camera turned to its target.
class BallCosmeticCameraFollow : public engine::Component {
public:
    engine::Ref<engine::Transform> target;

protected:
    void LateUpdate() override;
};

}  // namespace game
