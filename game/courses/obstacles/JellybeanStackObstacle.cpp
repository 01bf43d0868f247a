/*
 * Takes a jellybean pile through the stages SOLID, PASSABLE and DESTROYED. The ball's collision
 * deals the first damage, its leaving turns the collider into a trigger, and its next entry deals
 * the last damage and ends the pile. The smash putt event makes the collider a trigger early and
 * adds one damage, so a single pass can do both. Saves carry the stage, from which loading
 * restores health, collider and beans.
 */
#include "game/courses/obstacles/JellybeanStackObstacle.h"

#include <stdexcept>

#include "game/core/AllGameEvents.h"
#include "game/core/GameColors.h"
#include "game/core/ListExtensions.h"
#include "game/courses/obstacles/ObstacleBall.h"
#include "game/golf/CourseLayers.h"

namespace game {

namespace {

constexpr int BEAN_ROWS = 3;
constexpr float BEAN_SIZE = 0.32f;
constexpr float STACK_WIDTH = 1.2f;
constexpr float STACK_DEPTH = 0.5f;
constexpr float PILE_BOUNCINESS = 0.8f;

}  // namespace

void JellybeanStackObstacle::Awake() {
    BaseHealthObstacleScript::Awake();
    SceneBall(bs);
}

void JellybeanStackObstacle::OnEnable() {
    BaseHealthObstacleScript::OnEnable();
    // OnDisable must name the same event and handler, or the subscription would outlive the
    // enabled state.
    EventManager::StartListening(AllGameEvents::SMASH_PUTT_OBSTACLE_HEALTH, EventHandler::Of(this, &JellybeanStackObstacle::ChangeDamageBonus));
}

void JellybeanStackObstacle::OnDisable() {
    BaseHealthObstacleScript::OnDisable();
    EventManager::StopListening(AllGameEvents::SMASH_PUTT_OBSTACLE_HEALTH, EventHandler::Of(this, &JellybeanStackObstacle::ChangeDamageBonus));
}

void JellybeanStackObstacle::Start() {
    BaseHealthObstacleScript::Start();
    const bool hardcore = IsHardcoreRun();
    // Colours are drawn at random here and not saved, so a restored pile can look different.
    for (const auto& bean : JellybeanObjects)
        if (bean) bean->SetRandomColor(ListExtensions::RandomElement(GameColors::C3_OBSTACLE_COLORS()), hardcore);
}

void JellybeanStackObstacle::Update() {
    if (IsThisHole() && currentHealth > 0) UpdateUIPosition();
}

void JellybeanStackObstacle::ChangeDamageBonus(const EventPayload& payload) {
    // Only the payload "1" turns the bonus on; a missing or different one turns it off.
    bonusDamageTaken = payload && *payload == "1" ? 1 : 0;
    // A bumped stack stays passable when the bonus ends.
    if (bCollider && (bonusDamageTaken == 1 || currentHealth >= REQUIRED_MAX_HEALTH)) bCollider->SetIsTrigger(bonusDamageTaken == 1);
}

bool JellybeanStackObstacle::IsBallOnThisHole(const engine::GameObject* other) const {
    return other && other->tag() == CourseTags::BALL && IsThisHole();
}

void JellybeanStackObstacle::OnCollisionEnter(const engine::Collision& collision) {
    if (!IsBallOnThisHole(collision.gameObject) || currentStage != SOLID) return;
    if (jellyBeanHit) jellyBeanHit->Play();
    // The stage stays SOLID until OnCollisionExit, so the collider does not turn passable while
    // the ball is still touching it.
    DealDamage(bonusDamageTaken + 1);
}

void JellybeanStackObstacle::OnCollisionExit(const engine::Collision& collision) {
    if (!IsBallOnThisHole(collision.gameObject) || currentStage != SOLID) return;
    currentStage = PASSABLE;
    if (bCollider) bCollider->SetIsTrigger(true);
}

void JellybeanStackObstacle::OnTriggerEnter(engine::Collider& other) {
    if (!IsBallOnThisHole(other.gameObject())) return;
    // A pile that is not passable can be entered only under the bonus, where the damage of 1 + 1
    // matches the full health of 2. A passable pile has 1 health left and needs no bonus.
    if (currentStage != PASSABLE && bonusDamageTaken <= 0) return;
    DealDamage(bonusDamageTaken + 1);
    currentStage = DESTROYED;
    if (bCollider) bCollider->SetEnabled(false);
}

void JellybeanStackObstacle::DeathAnimationOrParticles() {
    // Keeps the burst from running twice, which would add a second body and push to each bean.
    if (isDying) return;
    if (bCollider) bCollider->SetEnabled(false);
    BallScript* ball = SceneBall(bs);
    const engine::Vector3 vel = ball ? ball->vel : engine::Vector3{};
    // Steps back from the ball by one second of its travel, so the beans fly roughly the way it is
    // heading. A ball at z 0 moving at 5 along z gives an origin at z -5. With no ball the origin
    // is the pile itself and the speed is 0, so each bean gets its minimum force.
    const engine::Vector3 origin = (ball ? ball->transform()->position() : transform()->position()) - vel;
    for (const auto& bean : JellybeanObjects)
        if (bean) bean->ExplodeJellybeans(origin, vel.magnitude());
    currentStage = DESTROYED;
    isDying = true;
}

std::optional<ObstacleAndChildrenSaveLoad> JellybeanStackObstacle::SaveObstacleData() {
    ObstacleAndChildrenSaveLoad data;
    // Health is left out because the stage implies it: PASSABLE means 1 and DESTROYED means 0.
    data.ObstacleData.emplace_back(currentStage, 0.0f);
    return data;
}

void JellybeanStackObstacle::LoadObstacleData(const ObstacleAndChildrenSaveLoad* obstacleData) {
    if (!obstacleData || obstacleData->ObstacleData.empty()) return;
    currentStage = obstacleData->ObstacleData[0].stateIdx;
    if (currentStage == DESTROYED) {
        currentHealth = 0;
        // Marks the burst as already done, so a pile restored as destroyed cannot burst again.
        isDying = true;
        if (bCollider) bCollider->SetEnabled(false);
        for (const auto& bean : JellybeanObjects)
            if (bean) bean->DisableObject();
    } else if (currentStage == PASSABLE) {
        // One of the 2 health points went with the bump that made the pile passable.
        currentHealth = 1;
        if (bCollider) bCollider->SetIsTrigger(true);
    }
}

void JellybeanStackObstacle::CheckParameters(const nlohmann::json& parameters) {
    // A missing key counts as 2 and passes; a different number throws.
    if (parameters.value("maxHealth", REQUIRED_MAX_HEALTH) != REQUIRED_MAX_HEALTH)
        throw std::invalid_argument("maxHealth must be 2 (one bump, one pass)");
}

BaseObstacleScript* JellybeanStackObstacle::Build(engine::GameObject* obj, const nlohmann::json& parameters, const ObstacleBuildContext& context) {
    auto* stack = obj->AddComponent<JellybeanStackObstacle>();
    // Set from the constant and not from the parameters, since the stages work only with this
    // value.
    stack->maxHealth = REQUIRED_MAX_HEALTH;
    stack->HealthOffset = {0, 1.6f, 0};

    // A pyramid of beans across the track; the beans' colours are drawn at the start step.
    engine::GameObject* pile = MakeObstacleNode("Jellybeans", obj);
    for (int row = 0; row < BEAN_ROWS; ++row) {
        // Gives rows of 4, 3 and 2 beans, each two deep, so 18 in all.
        const int count = BEAN_ROWS + 1 - row;
        for (int i = 0; i < count; ++i)
            for (int k = 0; k < 2; ++k) {
                // Centres the row on the pile: 4 beans sit at -0.48, -0.16, 0.16 and 0.48.
                const float x = (static_cast<float>(i) - 0.5f * static_cast<float>(count - 1)) * BEAN_SIZE;
                // Rows sit at heights 0.16, 0.448 and 0.736; the factor 0.9 sinks each a little
                // into the one below.
                const float y = BEAN_SIZE * 0.5f + static_cast<float>(row) * BEAN_SIZE * 0.9f;
                const float z = (static_cast<float>(k) - 0.5f) * BEAN_SIZE * 0.9f;
                engine::GameObject* go = MakeObstaclePart("Jellybean", engine::PrimitiveType::Sphere, ObstacleCourseColor(context.courseNumber),
                                                          pile, {x, y, z}, {BEAN_SIZE, BEAN_SIZE * 0.75f, BEAN_SIZE * 0.75f});
                auto* bean = go->AddComponent<IndividualJellybean>();
                bean->mr = go->GetComponent<engine::MeshRenderer>();
                stack->JellybeanObjects.emplace_back(bean);
            }
    }
    engine::GameObject* hit = MakeObstacleNode("Jellybean Hit", obj, {0, 0.5f, 0});
    auto* ps = hit->AddComponent<engine::ParticleSystem>();
    // The particles wait for the Play call in OnCollisionEnter, and with a rate of 0 they come
    // from the burst alone.
    ps->playOnAwake = false;
    ps->loop = false;
    ps->duration = 0.5f;
    ps->startLifetime = 0.5f;
    ps->rateOverTime = 0.0f;
    ps->bursts.push_back({0.0f, 15});
    ps->startSize = 0.1f;
    ps->startColor = ObstacleCourseColor(context.courseNumber);
    stack->jellyBeanHit = ps;

    auto* box = obj->AddComponent<engine::BoxCollider>();
    box->SetSize({STACK_WIDTH + 0.2f, static_cast<float>(BEAN_ROWS) * BEAN_SIZE, STACK_DEPTH});
    // Half the box's height of 0.96 lifts its centre to 0.48, so its bottom rests at the
    // obstacle's own level.
    box->SetCenter({0, 0.5f * static_cast<float>(BEAN_ROWS) * BEAN_SIZE, 0});
    // Springy, so a bumped ball rolls back off and the pile turns passable behind it.
    box->material().bounciness = PILE_BOUNCINESS;
    // Maximum takes the larger bounciness of the two touching materials, so a dull ball cannot
    // lower the pile's 0.8.
    box->material().bounceCombine = engine::PhysicMaterialCombine::Maximum;
    stack->bCollider = box;
    (void)parameters;
    return stack;
}

}  // namespace game
