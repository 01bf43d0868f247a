#pragma once
// One pressure plate of a set: the ball presses it by rolling over it; it sinks, its glow and
// beam go out and its crystal pillars turn off. Its state is saved by the set's manager.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/LineRenderer.h"
#include "engine/render/MeshRenderer.h"
#include "game/courses/obstacles/BaseObstacleScript.h"

namespace game {

class PressurePlateObstacle : public BaseObstacleScript {
public:
    static constexpr float DEFAULT_FINAL_Y_SCALE = 0.1f;
    static constexpr float DEFAULT_TIME_TO_SINK = 0.5f;
    /// Seconds the press effect lives.
    static constexpr float PRESS_EFFECT_LIFETIME = 1.0f;
    static constexpr float HARDCORE_HSV_SHIFT = 180.0f;

    void Start() override;
    void Update() override;
    void MovePieces() override {}
    void LoadObstacleData(const ObstacleAndChildrenSaveLoad*) override {}
    std::optional<ObstacleAndChildrenSaveLoad> SaveObstacleData() override { return std::nullopt; }
    void OnTriggerEnter(engine::Collider& other) override;

    void InitLineRenderer(engine::Vector3 endPoint);
    void SetLineRendererColor(engine::Color color);
    void LoadPressurePlateState(const ObstacleSaveData& row);
    void TogglePillarActive(bool on);
    bool HasBeenActivated() const { return isTriggered; }

    engine::Ref<engine::GameObject> spawnPressurePlatePSHere;
    float finalYScale = DEFAULT_FINAL_Y_SCALE;
    /// Template name of the press effect.
    std::string ps;
    engine::Ref<engine::GameObject> glow;
    float timeToSink = DEFAULT_TIME_TO_SINK;
    /// Run when pressed; wired to the set's manager.
    std::function<void()> callback;
    std::shared_ptr<engine::Material> crystalOnMat;
    std::shared_ptr<engine::Material> crystalOffMat;
    std::vector<engine::Ref<engine::MeshRenderer>> crystalPillarRenderers;
    engine::Ref<engine::GameObject> CrystalPos;
    engine::Ref<engine::LineRenderer> lr;

    bool isTriggered = false;
    float currentTimer = 0.0f;
};

}  // namespace game
