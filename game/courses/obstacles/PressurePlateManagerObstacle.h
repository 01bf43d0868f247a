#pragma once
// A set of pressure plates with a death sphere and a statue: once every plate is pressed, or the
// hole's stroke cap is hit, the sphere goes and the statue takes its completed look. The set's
// state is saved with the course run; the activity window and the time crunch do not apply.
#include <array>
#include <memory>
#include <vector>

#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "game/core/EventManager.h"
#include "game/courses/obstacles/BaseObstacleScript.h"
#include "game/courses/obstacles/ObstacleBuilders.h"
#include "game/courses/obstacles/PressurePlateObstacle.h"

namespace game {

class PressurePlateManagerObstacle : public BaseObstacleScript {
public:
    static constexpr int DEFAULT_PLATE_COUNT = 3;
    static constexpr const char* HSV_SHIFT = "_HsvShift";

    void Start() override;
    void MovePieces() override {}
    void LoadObstacleData(const ObstacleAndChildrenSaveLoad* obstacleData) override;
    std::optional<ObstacleAndChildrenSaveLoad> SaveObstacleData() override;
    void TriggeredPressurePlateCallback();
    void HitMaxShotCount(const EventPayload& payload);
    void UpdateRaStatueMaterial(bool isCompleted);
    bool IsDone() const;

    static BaseObstacleScript* Build(engine::GameObject* obj, const nlohmann::json& parameters, const ObstacleBuildContext& context);

    std::vector<engine::Ref<PressurePlateObstacle>> PressurePlates;
    std::array<std::shared_ptr<engine::Material>, 2> RaStatueMaterials;
    engine::Ref<engine::GameObject> deathSphere;
    engine::Ref<engine::ParticleSystem> deathSpherePS;
    engine::Ref<engine::GameObject> laserEndPoint;
    engine::Ref<engine::MeshRenderer> raStatueMr;
    std::array<engine::Color, 2> BeamColors{engine::Color(1, 1, 1, 1), engine::Color(1, 1, 1, 1)};
    std::array<engine::Color, 2> DeathSphereColor{engine::Color(1, 1, 1, 1), engine::Color(1, 1, 1, 1)};

    int pressurePlatesActivated = 0;
    bool hitMaxShotCount = false;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void CompleteTheSet();
};

}  // namespace game
