/*
 * Breaks a pot once when an object tagged as the ball enters its trigger, then reports a random
 * heal or mana amount through a battle event. The exploded flag ties the parts together: it blocks
 * a second break, is what gets saved, and on loading brings back the broken look without repeating
 * the sound, shards or reward. Build assembles the pot with its shards inactive, and Break
 * switches them on and pushes them. CheckParameters tests the same JSON fields that Build reads.
 */
#include "game/courses/obstacles/PotBoost.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/JsonRead.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/ParticleSystem.h"
#include "game/audio/SoundManager.h"
#include "game/core/AllGameEvents.h"
#include "game/core/EventManager.h"
#include "game/core/RandomNumber.h"
#include "game/courses/obstacles/ObstacleBall.h"
#include "game/golf/CourseLayers.h"
#include "game/golf/abilities/EnhancedBattleAbilityEvent.h"

namespace game {

namespace {

// Loading treats any state other than this one as broken.
constexpr int NO_ROW_STATE = 0;
constexpr int BROKEN_STATE = 1;
// Fills the time slot of the saved row; LoadObstacleData does not read it.
constexpr float SAVED_TIME = -1.0f;
constexpr float POT_RADIUS = 0.45f;
// Serves as the particles' duration and lifetime, and as the delay before removal when their
// object has no ParticleSystem.
constexpr float BREAK_PARTICLE_SECONDS = 1.0f;

}  // namespace

void PotBoost::Awake() { SceneBall(bs); }

void PotBoost::OnTriggerEnter(engine::Collider& other) {
    // The pot's trigger stays in place after the break, so the flag is what stops a second reward.
    if (exploded || other.gameObject()->tag() != CourseTags::BALL) return;
    Break();
}

// Sets the flag first, then swaps the whole pot for its shards, pushes them and sends the reward.
// Missing visual parts are skipped, so the reward does not depend on them.
void PotBoost::Break() {
    exploded = true;
    const engine::Vector3 at = transform()->position();
    if (auto* sm = SoundManager::Existing()) sm->PlaySoundEffect(SoundEffectID::POT_BREAK, at);
    // The shards' parent was built inactive and is switched on before the forces are applied
    // below.
    if (breakableParent) breakableParent->SetActive(true);
    if (mr) mr->SetEnabled(false);
    if (potGlow) potGlow->SetActive(false);
    if (breakParticleTemplate)
        if (engine::GameObject* particles = breakParticleTemplate(gameObject())) {
            auto* ps = particles->GetComponent<engine::ParticleSystem>();
            engine::Object::Destroy(particles, ps ? ps->duration : BREAK_PARTICLE_SECONDS);
        }

    BallScript* ball = SceneBall(bs);
    const engine::Vector3 vel = ball ? ball->vel : engine::Vector3{};
    // Steps back from the ball by one velocity vector, so the shards fly mostly along its path. A
    // ball at z 0 moving at 3 along z gives an origin at z -3. Without a ball the origin is the
    // pot's own position and the shards spread outwards.
    const engine::Vector3 origin = (ball ? ball->transform()->position() : at) - vel;
    // With the defaults, speed 3 gives force 6, speed 0.5 gives 1 and is raised to 2, and speed 25
    // gives 50 and is cut to 40.
    const float force = std::clamp(vel.magnitude() * explosionForceMultiplier, minExplosiveForce, maxExplosiveForce);
    for (const auto& shard : BreakablePotPieces)
        if (shard) shard->AddForce((shard->transform()->position() - origin).normalized() * force, explosiveForceType);

    EnhancedBattleAbilityEvent effect;
    effect.eat = boostType;
    // healInfo carries the amount for both kinds of pot; boostType tells the receiver which one is
    // meant.
    effect.healInfo = RandomNumber::Instance()->GetRandomFloat(RANDOM_KEY, minHealingOrMana, maxHealingOrMana);
    EventManager::TriggerEvent(AllGameEvents::BATTLE_ENHANCED_ABILITY, effect.ToJson());

    // Removes just the shards, after 2.0 + 0.5 = 2.5 seconds by default. The PotBoost object
    // remains, so the broken state can still be saved.
    if (breakableParent) engine::Object::Destroy(breakableParent.get(), explosionDuration + afterExplosionDuration);
}

std::optional<ObstacleAndChildrenSaveLoad> PotBoost::SaveObstacleData() {
    ObstacleAndChildrenSaveLoad data;
    data.ObstacleData.emplace_back(engine::Vector3{}, exploded ? BROKEN_STATE : NO_ROW_STATE, SAVED_TIME);
    return data;
}

// Restores the flag and the look directly instead of calling Break, which would grant the reward
// again. Null or empty data changes nothing.
void PotBoost::LoadObstacleData(const ObstacleAndChildrenSaveLoad* obstacleData) {
    if (!obstacleData || obstacleData->ObstacleData.empty()) return;
    exploded = obstacleData->ObstacleData[0].stateIdx != NO_ROW_STATE;
    if (exploded) {
        // The shards stay inactive: a pot broken before the restart is simply gone.
        if (mr) mr->SetEnabled(false);
        if (potGlow) potGlow->SetActive(false);
    } else if (potGlow) {
        potGlow->SetActive(true);
    }
}

// Throws std::invalid_argument on a bad type or range. Bounds left out count as 0, so 0 to 0
// passes, while a minimum of 5 with a maximum of 3 does not. A negative maximum fails too, as it
// lies below any permitted minimum.
void PotBoost::CheckParameters(const nlohmann::json& parameters) {
    const std::string type = parameters.value("boostType", std::string());
    if (type != "HEAL" && type != "MANA_HEAL") throw std::invalid_argument("boostType must be HEAL or MANA_HEAL, not \"" + type + "\"");
    const float lo = engine::JsonMemberOr(parameters, "minHealingOrMana", 0.0f);
    const float hi = engine::JsonMemberOr(parameters, "maxHealingOrMana", 0.0f);
    if (lo < 0.0f || hi < lo) throw std::invalid_argument("minHealingOrMana and maxHealingOrMana must satisfy 0 <= min <= max");
}

BaseObstacleScript* PotBoost::Build(engine::GameObject* obj, const nlohmann::json& parameters, const ObstacleBuildContext& context) {
    auto* pot = obj->AddComponent<PotBoost>();
    // Any text other than MANA_HEAL builds a heal pot; rejecting unknown types is left to
    // CheckParameters.
    const bool mana = parameters.value("boostType", std::string()) == "MANA_HEAL";
    pot->boostType = mana ? BallAbility::EnhancedAbilityType::MANA_HEAL : BallAbility::EnhancedAbilityType::HEAL;
    ReadObstacleParameter(parameters, "minHealingOrMana", pot->minHealingOrMana);
    ReadObstacleParameter(parameters, "maxHealingOrMana", pot->maxHealingOrMana);

    // Red pots heal, blue pots restore mana; the rim takes the course's colour.
    const engine::Color body = mana ? engine::Color(0.25f, 0.45f, 0.95f, 1) : engine::Color(0.90f, 0.25f, 0.25f, 1);
    engine::GameObject* whole = MakeObstaclePart("Pot", engine::PrimitiveType::Sphere, body, obj, {0, POT_RADIUS, 0},
                                                 {2 * POT_RADIUS, 2 * POT_RADIUS * 1.1f, 2 * POT_RADIUS});
    MakeObstaclePart("Rim", engine::PrimitiveType::Cube, ObstacleCourseColor(context.courseNumber), whole, {0, 0.5f, 0}, {0.6f, 0.12f, 0.6f});
    pot->mr = whole->GetComponent<engine::MeshRenderer>();
    pot->potGlow = MakeObstaclePart("Glow", engine::PrimitiveType::Sphere, engine::Color(1.0f, 0.95f, 0.5f, 1), obj, {0, 2 * POT_RADIUS + 0.25f, 0},
                                    {0.2f, 0.2f, 0.2f});

    engine::GameObject* shards = MakeObstacleNode("Shards", obj);
    for (int i = 0; i < SHARD_COUNT; ++i) {
        // Spaces the six shards 60 degrees apart on a circle of radius 0.25; shard 1 stands at
        // about x 0.125, z 0.217.
        const float a = 6.2831853f * static_cast<float>(i) / SHARD_COUNT;
        engine::GameObject* shard = MakeObstaclePart("Shard", engine::PrimitiveType::Cube, body, shards,
                                                     {0.25f * std::cos(a), POT_RADIUS, 0.25f * std::sin(a)}, {0.2f, 0.25f, 0.08f});
        shard->AddComponent<engine::BoxCollider>();
        pot->BreakablePotPieces.emplace_back(shard->AddComponent<engine::Rigidbody>());
    }
    // Keeps the shards hidden and out of play until Break.
    shards->SetActive(false);
    pot->breakableParent = shards;
    // Captures the colour by value, because the function runs at break time, long after Build has
    // returned.
    pot->breakParticleTemplate = [body](engine::GameObject* parent) {
        engine::GameObject* go = MakeObstacleNode("Pot Break Particles", parent, {0, POT_RADIUS, 0});
        auto* ps = go->AddComponent<engine::ParticleSystem>();
        ps->loop = false;
        ps->duration = BREAK_PARTICLE_SECONDS;
        ps->startLifetime = BREAK_PARTICLE_SECONDS;
        ps->startColor = body;
        ps->startSize = 0.15f;
        // With no steady rate, the particles come from the single burst at time 0.
        ps->rateOverTime = 0.0f;
        ps->bursts.push_back({0.0f, 20});
        ps->shape = engine::ParticleShape::Sphere;
        ps->shapeRadius = POT_RADIUS;
        return go;
    };

    // Sits on the same object as PotBoost, whose OnTriggerEnter handles the contact.
    auto* trigger = obj->AddComponent<engine::SphereCollider>();
    trigger->SetRadius(POT_RADIUS);
    trigger->SetCenter({0, POT_RADIUS, 0});
    trigger->SetIsTrigger(true);
    return pot;
}

}  // namespace game
