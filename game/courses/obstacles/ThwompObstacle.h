#pragma once
// A heavy block that rises, waits at the top, drops and waits at the bottom, endlessly. A ball in
// play that is under the block as it comes down is flattened, held, and popped upward.
#include "engine/physics/Collider.h"
#include "game/courses/obstacles/BaseObstacleScript.h"
#include "game/courses/obstacles/ObstacleBuilders.h"
#include "game/courses/obstacles/ObstaclePlayerDetection.h"

namespace game {

class BallScript;

class ThwompObstacle : public BaseObstacleScript {
public:
    enum Stage : int { INITIAL_DELAY = 0, RISING = 1, AT_TOP = 2, DROPPING = 3, AT_BOTTOM = 4 };

    void Start() override;
    void Update() override;
    void OnDisable() override;
    void MovePieces() override;
    void LoadObstacleData(const ObstacleAndChildrenSaveLoad* obstacleData) override;
    std::optional<ObstacleAndChildrenSaveLoad> SaveObstacleData() override;
    /// Once: takes the bottom height and places the block by its stage.
    void InitializeObstacle();
    /// The crushing volume's callback.
    void SquishCallback(bool squished);
    bool IsSquishing() const { return SquishingBall.running(); }

    static BaseObstacleScript* Build(engine::GameObject* obj, const nlohmann::json& parameters, const ObstacleBuildContext& context);

    bool startThwompOnTop = false;
    float thwompMaxHeight = 3.0f;
    float thwompInitialDelay = 0.0f;
    float thwompTimeToRise = 1.5f;
    float thwompTimeToWaitAtPeak = 0.0f;
    float thwompTimeToDrop = 0.75f;
    float thwompTimeToWaitAtBottom = 0.0f;
    float ballYScaleSquished = 0.1f;
    float timeToStaySquished = 1.5f;
    float timeToUnsquishAndBounce = 0.5f;
    float bounceDistanceUpward = 2.5f;
    engine::Ref<ObstaclePlayerDetection> CrushingPlayerDetection;
    engine::Ref<ObstaclePlayerDetection> BallUnderThwompDetection;
    engine::Ref<engine::Collider> thwompCollider;
    engine::Ref<BallScript> bs;
    float ballPositionOffsetAfterScale = 0.1f;
    int currentStage = INITIAL_DELAY;
    float currentTime = 0.0f;
    float startYPos = 2.0f;
    bool inited = false;
    engine::CoroutineHandle SquishingBall;
    float movingUpStart = 0.0f;

private:
    engine::Routine SquishBall();
    void SetHeight(float y);
    /// The ball lies under the block waiting for its shot or a battle.
    bool BallRestsUnder() const;
    bool BallInPlay() const;
    /// The ball is within the floor area under the block, at any height.
    bool BallOverFootprint() const;
    /// A squish was running when the state was saved.
    bool resumeSquish_ = false;
    /// Set when a squish has popped the ball up; the block then stays at the top until that ball is out from under it.
    bool waitForPoppedBall_ = false;
};

}  // namespace game
