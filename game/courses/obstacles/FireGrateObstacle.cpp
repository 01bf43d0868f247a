/*
 * Runs a two-state cycle on one timer and turns a ball's crossing into a battle event. MovePieces
 * advances the timer and, at each switch, changes material, particles and trigger box together.
 * The trigger handlers only note whether the ball is inside; BurnThePartyOnce, called on each
 * Update, decides from that note and the ball's status. Start and LoadObstacleData may come in
 * either order, so both make sure SetUpParticles has run.
 */
#include "game/courses/obstacles/FireGrateObstacle.h"

#include "game/core/AllGameEvents.h"
#include "game/golf/BallScript.h"
#include "game/golf/CourseLayers.h"
#include "game/golf/abilities/EnhancedBattleAbilityEvent.h"

namespace game {

// Skips parentPS when it turns up in its own search result, because the parent has a different
// duration from its children.
template <class F> void FireGrateObstacle::ForEachChildSystem(F&& f) {
    if (!parentPS) return;
    for (auto* ps : parentPS->GetComponentsInChildren<engine::ParticleSystem>(true))
        if (ps != parentPS.get()) f(*ps);
}

void FireGrateObstacle::SetUpParticles() {
    initedPS = true;
    if (parentPS) parentPS->duration = static_cast<float>(burnDuration);
    ForEachChildSystem([&](engine::ParticleSystem& ps) { ps.duration = burnTriggerDuration; });
    if (grateMesh && grateMesh->sharedMaterials().size() > 1) {
        // The grate's own copy, so grates heat up apart from each other.
        auto materials = grateMesh->sharedMaterials();
        materials[1] = std::make_shared<engine::Material>(*materials[1]);
        // The list was copied into a local vector, so the new material reaches the renderer only
        // through this call. igniteMat then points at the same object, and later colour changes
        // show on the grate.
        grateMesh->SetSharedMaterials(materials);
        igniteMat = materials[1];
        igniteMat->SetColorMain(grateOffColor);
    }
}

// One index picks both the heating gradient and the flame colour, so the two always match. The
// gradient is set here and not in SetUpParticles, which may already have run during a load.
void FireGrateObstacle::Start() {
    BaseObstacleScript::Start();
    const int look = IsHardcoreRun() ? 1 : 0;
    grateOnColor = GrateOnColors[look];
    if (!initedPS) SetUpParticles();
    bs = engine::Object::FindObjectOfType<BallScript>();
    if (parentPS) parentPS->startColor = FirePSColors[look];
    ForEachChildSystem([&](engine::ParticleSystem& ps) { ps.startColor = FirePSColors[look]; });
}

void FireGrateObstacle::OnEnable() {
    if (parentPS) {
        // Burning flames are brought to the cycle's current second before they play: with the
        // timer at 1.2, they show as 1.2 seconds old instead of starting afresh.
        if (transitionStateIdx == BURNING) {
            parentPS->Simulate(currentTransitionTimer, true, true);
            parentPS->Play(true);
        } else {
            parentPS->Clear(true);
            parentPS->Stop(true);
        }
    }
    EventManager::Listen(true, this, {{AllGameEvents::START_TIME_CRUNCH, &FireGrateObstacle::PauseParticles}});
}

// Has to name the same event and handler as OnEnable, so that registration and removal stay
// paired.
void FireGrateObstacle::OnDisable() { EventManager::Listen(false, this, {{AllGameEvents::START_TIME_CRUNCH, &FireGrateObstacle::PauseParticles}}); }

// Stops only the particles. The cycle's timer stands still separately, because MovePieces returns
// early while time crunch is active.
void FireGrateObstacle::PauseParticles(const EventPayload&) {
    if (parentPS) parentPS->Pause(true);
}

void FireGrateObstacle::Update() {
    if (IsInActivityWindow()) MovePieces();
    // Tested whatever the hole: a ball flying through the flames burns the party.
    BurnThePartyOnce();
}

// The timer is tested first and advanced last, so a new state starts at one frame's time, not at
// zero. With the default durations a cycle takes about 1.5 + 2.5 = 4 seconds. While heating, the
// timer is scaled to 0..1 for the gradient: 0.75 of 1.5 seconds evaluates it at 0.5.
void FireGrateObstacle::MovePieces() {
    if (IsTimeCrunchActive()) return;
    if (transitionStateIdx == HEATING) {
        if (currentTransitionTimer <= igniteDuration) {
            if (igniteMat) igniteMat->SetColorMain(grateOnColor.Evaluate(currentTransitionTimer / igniteDuration));
        } else {
            transitionStateIdx = BURNING;
            if (igniteMat) {
                // The last heating frame usually falls short of the end, say at 1.49 of 1.5
                // seconds, so the final colour is set explicitly.
                igniteMat->SetColorMain(grateOnColor.Evaluate(1.0f));
                igniteMat->SetFloat(EMISSION, onEmission);
            }
            if (parentPS) parentPS->Play(true);
            // The box is on only while burning, so a cold or heating grate does not register a
            // ball.
            if (burnCollider) burnCollider->SetEnabled(true);
            currentTransitionTimer = 0.0f;
        }
    } else if (currentTransitionTimer > burnTriggerDuration) {
        transitionStateIdx = HEATING;
        if (burnCollider) burnCollider->SetEnabled(false);
        // Cleared by hand, so the flag does not depend on an exit event from a collider that has
        // just been switched off.
        ballInArea = false;
        currentTransitionTimer = 0.0f;
        if (parentPS) {
            parentPS->Clear(true);
            parentPS->Stop(true);
        }
        if (igniteMat) {
            igniteMat->SetFloat(EMISSION, offEmission);
            igniteMat->SetColorMain(grateOffColor);
        }
    }
    currentTransitionTimer += engine::Time::deltaTime();
}

// Needs the ball inside the box, no burn yet on this visit, and a shot in progress; a ball in any
// other status is left alone. The flag is set before the event goes out, so later frames of the
// same crossing send nothing.
void FireGrateObstacle::BurnThePartyOnce() {
    if (!ballInArea || hasBeenBurned || !bs || bs->golfStatusFlag != BallScript::GolfBallStatus::MID_SHOT) return;
    hasBeenBurned = true;
    EnhancedBattleAbilityEvent burn;
    burn.eat = BallAbility::EnhancedAbilityType::BUFF;
    burn.buffDebuffInfo = BuffDebuffInfo(burnDuration, HiddenStatData(HiddenStat::FIRE_RESISTANCE, burnAmount));
    EventManager::TriggerEvent(AllGameEvents::BATTLE_ENHANCED_ABILITY, burn.ToJson());
}

// Only takes note. Since the status is tested later on each Update, a ball that is already inside
// when it goes into mid-shot still counts.
void FireGrateObstacle::OnTriggerEnter(engine::Collider& other) {
    if (other.CompareTag(CourseTags::BALL)) ballInArea = true;
}

void FireGrateObstacle::OnTriggerExit(engine::Collider& other) {
    if (!other.CompareTag(CourseTags::BALL)) return;
    ballInArea = false;
    // Leaving ends the visit, so the next crossing can burn again.
    hasBeenBurned = false;
}

std::optional<ObstacleAndChildrenSaveLoad> FireGrateObstacle::SaveObstacleData() {
    ObstacleAndChildrenSaveLoad d;
    // The position slot carries no position: x holds the burned flag as 1 or -1, which
    // LoadObstacleData reads back as x > 0.
    d.ObstacleData.emplace_back(engine::Vector3{hasBeenBurned ? 1.0f : -1.0f, 0.0f, 0.0f}, transitionStateIdx, currentTransitionTimer);
    return d;
}

void FireGrateObstacle::LoadObstacleData(const ObstacleAndChildrenSaveLoad* obstacleData) {
    if (!obstacleData || obstacleData->ObstacleData.empty()) return;
    // Has to come before the emission is restored below, since igniteMat is null until this has
    // run.
    if (!initedPS) SetUpParticles();
    const ObstacleSaveData& row = obstacleData->ObstacleData[0];
    hasBeenBurned = row.xPos > 0.0f;
    transitionStateIdx = row.stateIdx;
    currentTransitionTimer = row.timeElapsed;
    const bool burning = transitionStateIdx == BURNING;
    if (burnCollider) burnCollider->SetEnabled(burning);
    if (burning && igniteMat) igniteMat->SetFloat(EMISSION, onEmission);
}

namespace {

// A cube whose top face is a sub-mesh of its own, so the grate's second material glows on top.
std::shared_ptr<engine::Mesh> GrateMesh() {
    // Built on first use and shared by every grate, so changing this mesh later would alter them
    // all. Only the materials differ from grate to grate.
    static std::shared_ptr<engine::Mesh> mesh = [] {
        auto m = std::make_shared<engine::Mesh>(*engine::Mesh::CreateCube());
        const std::vector<uint32_t> all = m->GetTriangles(0);
        std::vector<uint32_t> sides, top;
        for (size_t i = 0; i + 2 < all.size(); i += 3) {
            // The normal of a triangle's first vertex stands for the whole triangle. On a cube, y
            // is 1 on top, 0 on the sides and -1 below, so 0.9 separates the top clearly.
            const bool up = m->normals()[all[i]].y > 0.9f;
            for (size_t k = 0; k < 3; ++k) (up ? top : sides).push_back(all[i + k]);
        }
        m->SetSubMeshCount(2);
        m->SetTriangles(sides, 0);
        // Sub-mesh 1 is drawn with material slot 1, the one SetUpParticles copies and MovePieces
        // heats up.
        m->SetTriangles(top, 1);
        return m;
    }();
    return mesh;
}

engine::Gradient Heat(engine::Color warm, engine::Color hot) {
    return engine::Gradient({{engine::Color(0.25f, 0.25f, 0.28f, 1), 0.0f}, {warm, 0.6f}, {hot, 1.0f}}, {});
}

}  // namespace

BaseObstacleScript* FireGrateObstacle::Build(engine::GameObject* obj, const nlohmann::json& parameters, const ObstacleBuildContext&) {
    using engine::PrimitiveType;
    constexpr float size = 2.4f;
    engine::GameObject* grate = MakeObstaclePart("Fire Grate", PrimitiveType::Cube, engine::Color(0.2f, 0.2f, 0.22f, 1), obj, {0.0f, 0.015f, 0.0f}, {size, 0.03f, size});
    grate->GetComponent<engine::MeshFilter>()->SetSharedMesh(GrateMesh());
    auto* renderer = grate->GetComponent<engine::MeshRenderer>();
    auto glow = std::make_shared<engine::Material>(engine::Shader::Find("Fairlune/Lit"));
    // The second slot is required: SetUpParticles makes no glowing material for a renderer with
    // fewer than two.
    renderer->SetSharedMaterials({renderer->sharedMaterial(), glow});
    for (float x : {-0.6f, 0.0f, 0.6f})
        MakeObstaclePart("Grate Bar", PrimitiveType::Cube, engine::Color(0.12f, 0.12f, 0.12f, 1), obj, {x, 0.035f, 0.0f}, {0.08f, 0.01f, size});

    engine::GameObject* flames = MakeObstacleNode("Flames", obj, {0.0f, 0.05f, 0.0f});
    auto* main = flames->AddComponent<engine::ParticleSystem>();
    // The flames wait for MovePieces to start them at ignition.
    main->playOnAwake = false;
    main->shape = engine::ParticleShape::Box;
    main->shapeBoxSize = {size, 0.1f, size};
    main->startSpeed = 2.0f;
    main->startLifetime = 0.6f;
    main->startSize = 0.35f;
    main->rateOverTime = 40.0f;
    main->simulationSpace = engine::SimulationSpace::World;
    engine::GameObject* sparks = MakeObstacleNode("Sparks", flames);
    auto* child = sparks->AddComponent<engine::ParticleSystem>();
    // Copy first, then override; the other way round the sparks would lose their own size and
    // speed.
    child->CopySettingsFrom(*main);
    child->startSize = 0.12f;
    child->startSpeed = 3.5f;

    auto* fire = obj->AddComponent<FireGrateObstacle>();
    auto* burn = obj->AddComponent<engine::BoxCollider>();
    burn->SetSize({size, 1.5f, size});
    // Half the height, so the box stands on the floor and spans 0 to 1.5. It starts disabled to
    // match the initial HEATING state.
    burn->SetCenter({0.0f, 0.75f, 0.0f});
    burn->SetIsTrigger(true);
    burn->SetEnabled(false);
    fire->burnCollider = burn;
    fire->grateMesh = renderer;
    fire->parentPS = main;
    fire->GrateOnColors = {Heat({0.9f, 0.35f, 0.05f, 1}, {1.0f, 0.85f, 0.2f, 1}), Heat({0.55f, 0.1f, 0.8f, 1}, {0.95f, 0.4f, 1.0f, 1})};
    fire->FirePSColors = {engine::Color(1.0f, 0.55f, 0.1f, 1), engine::Color(0.7f, 0.25f, 1.0f, 1)};
    fire->grateOffColor = engine::Color(0.3f, 0.3f, 0.32f, 1);
    // Read before Start, where SetUpParticles copies the durations into the particle systems.
    ReadObstacleParameter(parameters, "burnDuration", fire->burnDuration);
    ReadObstacleParameter(parameters, "burnAmount", fire->burnAmount);
    ReadObstacleParameter(parameters, "igniteDuration", fire->igniteDuration);
    ReadObstacleParameter(parameters, "burnTriggerDuration", fire->burnTriggerDuration);
    return fire;
}

}  // namespace game
