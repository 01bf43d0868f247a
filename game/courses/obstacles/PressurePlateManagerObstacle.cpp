/*
 * Keeps a death sphere on the lane until every pressure plate has been pressed or the shot limit
 * is reached on this hole. Build gives each plate a callback into TriggeredPressurePlateCallback,
 * which counts presses, while the MAX_SHOT_COUNT event arrives through HitMaxShotCount. Both
 * routes end in CompleteTheSet, which switches the sphere off and changes the statue's material.
 * The press counter and hitMaxShotCount together decide IsDone, which is what gets saved, and
 * loading rebuilds both from the saved rows.
 */
#include "game/courses/obstacles/PressurePlateManagerObstacle.h"

#include "engine/physics/BoxCollider.h"
#include "engine/physics/SphereCollider.h"
#include "game/core/AllGameEvents.h"
#include "game/golf/CourseLayers.h"

namespace game {

void PressurePlateManagerObstacle::Start() {
    BaseObstacleScript::Start();
    // Picks the entry in the two-colour lists that Build fills: 0 for a normal run, 1 for a
    // hardcore one.
    const int look = IsHardcoreRun() ? 1 : 0;
    for (auto& plate : PressurePlates) {
        if (!plate) continue;
        // Beams get their end point here and not in Build, using the end point's position once the
        // obstacle is set up.
        if (laserEndPoint) plate->InitLineRenderer(laserEndPoint->transform()->position());
        plate->SetLineRendererColor(BeamColors[look]);
    }
    if (deathSpherePS) deathSpherePS->material()->SetColor("_EmissionColor", DeathSphereColor[look]);
}

void PressurePlateManagerObstacle::OnEnable() {
    EventManager::Listen(true, this, {{AllGameEvents::MAX_SHOT_COUNT, &PressurePlateManagerObstacle::HitMaxShotCount}});
}

// Must name the same event and handler as OnEnable, so that the subscription lasts just as long as
// the object is enabled.
void PressurePlateManagerObstacle::OnDisable() {
    EventManager::Listen(false, this, {{AllGameEvents::MAX_SHOT_COUNT, &PressurePlateManagerObstacle::HitMaxShotCount}});
}

// Can run twice, for instance when the last plate is pressed after the shot limit; the second run
// leaves the same result.
void PressurePlateManagerObstacle::CompleteTheSet() {
    if (deathSphere) deathSphere->SetActive(false);
    UpdateRaStatueMaterial(true);
}

// Relies on a plate reporting a press once, since a repeated report would count as another plate.
// The equality test completes the set on the press that reaches the total, such as the third of
// three.
void PressurePlateManagerObstacle::TriggeredPressurePlateCallback() {
    ++pressurePlatesActivated;
    if (pressurePlatesActivated == static_cast<int>(PressurePlates.size())) CompleteTheSet();
}

void PressurePlateManagerObstacle::HitMaxShotCount(const EventPayload&) {
    // The event is not tied to one obstacle, so managers on other holes have to ignore it.
    if (!IsThisHole()) return;
    hitMaxShotCount = true;
    CompleteTheSet();
}

// Entry 0 is the unfinished look, entry 1 the finished one. If the statue or the wanted material
// is missing, nothing changes.
void PressurePlateManagerObstacle::UpdateRaStatueMaterial(bool isCompleted) {
    if (!raStatueMr) return;
    const std::shared_ptr<engine::Material>& next = RaStatueMaterials[isCompleted ? 1 : 0];
    if (!next) return;
    // The hue shift set on the statue elsewhere survives the swap.
    const float shift = raStatueMr->sharedMaterial() ? raStatueMr->sharedMaterial()->GetFloat(HSV_SHIFT) : 0.0f;
    raStatueMr->SetSharedMaterial(next);
    next->SetFloat(HSV_SHIFT, shift);
}

// An empty plate list would count as done, 0 of 0, which is one reason Build makes at least one
// plate.
bool PressurePlateManagerObstacle::IsDone() const {
    return hitMaxShotCount || pressurePlatesActivated == static_cast<int>(PressurePlates.size());
}

// Row 0 is the whole set and row k belongs to plate k - 1. A missing plate still writes a 0 row,
// which keeps the later rows lined up.
std::optional<ObstacleAndChildrenSaveLoad> PressurePlateManagerObstacle::SaveObstacleData() {
    ObstacleAndChildrenSaveLoad d;
    d.ObstacleData.emplace_back(IsDone() ? 1 : 0, -1.0f);
    for (auto& plate : PressurePlates) d.ObstacleData.emplace_back(plate && plate->isTriggered ? 1 : 0, -1.0f);
    return d;
}

void PressurePlateManagerObstacle::LoadObstacleData(const ObstacleAndChildrenSaveLoad* obstacleData) {
    if (!obstacleData || obstacleData->ObstacleData.empty()) return;
    const auto& rows = obstacleData->ObstacleData;
    const bool done = rows[0].stateIdx != 0;
    if (deathSphere) deathSphere->SetActive(!done);
    // A set finished by plates is also restored through this flag, so IsDone stays true even if
    // the plate rows do not add up to the full count.
    hitMaxShotCount = done;
    UpdateRaStatueMaterial(done);
    // Counted afresh, so a second restore does not count the pressed plates twice.
    pressurePlatesActivated = 0;
    // Stops at the shorter of the two lists: surplus rows are ignored and plates without a row are
    // left as they are. Rows 0, 1, 0, 1 restore three plates with two pressed, so one more press
    // completes the set.
    for (size_t k = 1; k < rows.size() && k - 1 < PressurePlates.size(); ++k) {
        if (PressurePlates[k - 1]) PressurePlates[k - 1]->LoadPressurePlateState(rows[k]);
        if (rows[k].stateIdx == 1) ++pressurePlatesActivated;
    }
}

namespace {

constexpr const char* PRESS_EFFECT = "PressurePlatePressEffect";

void RegisterPressEffect() {
    // Build runs once per obstacle but the template is shared by name, so later calls find it and
    // leave it alone.
    if (engine::Templates::Has(PRESS_EFFECT)) return;
    engine::Templates::Register(PRESS_EFFECT, [](engine::GameObject* parent) {
        engine::GameObject* go = engine::GameObject::Create("Press Effect", parent);
        auto* ps = go->AddComponent<engine::ParticleSystem>();
        ps->loop = false;
        ps->duration = 0.5f;
        ps->rateOverTime = 0.0f;
        ps->bursts.push_back({0.0f, 24});
        ps->startLifetime = 0.8f;
        ps->startSpeed = 2.5f;
        ps->startSize = 0.12f;
        ps->startColor = engine::Color(1.0f, 0.9f, 0.5f, 1);
        ps->shape = engine::ParticleShape::Hemisphere;
        ps->shapeRadius = 0.4f;
        return go;
    });
}

// Makes a new material on each call, so the hue shift written to one manager's statue does not
// show on another's.
std::shared_ptr<engine::Material> LitMaterial(engine::Color c) {
    auto m = std::make_shared<engine::Material>(engine::Shader::Find("Fairlune/Lit"));
    m->SetColorMain(c);
    return m;
}

}  // namespace

BaseObstacleScript* PressurePlateManagerObstacle::Build(engine::GameObject* obj, const nlohmann::json& parameters, const ObstacleBuildContext& context) {
    using engine::PrimitiveType;
    RegisterPressEffect();
    int plateCount = DEFAULT_PLATE_COUNT;
    ReadObstacleParameter(parameters, "plateCount", plateCount);
    // Zero or negative counts become 1; with no plates, no press could ever switch the sphere off.
    plateCount = std::max(1, plateCount);

    auto* manager = obj->AddComponent<PressurePlateManagerObstacle>();
    manager->BeamColors = {engine::Color(0.3f, 0.9f, 1.0f, 1), engine::Color(1.0f, 0.3f, 0.4f, 1)};
    manager->DeathSphereColor = {engine::Color(0.6f, 0.1f, 0.9f, 1), engine::Color(0.9f, 0.5f, 0.1f, 1)};
    manager->RaStatueMaterials = {LitMaterial({0.80f, 0.70f, 0.50f, 1}), LitMaterial({1.0f, 0.82f, 0.2f, 1})};

    // The statue at the lane's side, the beams meeting above its head.
    engine::GameObject* statue = MakeObstaclePart("Ra Statue", PrimitiveType::Cube, engine::Color(0.8f, 0.7f, 0.5f, 1), obj, {1.55f, 0.8f, 1.3f}, {0.6f, 1.6f, 0.6f});
    // Starts the statue on the very material that UpdateRaStatueMaterial uses for the unfinished
    // look.
    statue->GetComponent<engine::MeshRenderer>()->SetSharedMaterial(manager->RaStatueMaterials[0]);
    MakeObstaclePart("Ra Statue Head", PrimitiveType::Sphere, ObstacleCourseColor(context.courseNumber), obj, {1.55f, 1.9f, 1.3f}, {0.55f, 0.55f, 0.55f});
    manager->raStatueMr = statue->GetComponent<engine::MeshRenderer>();
    manager->laserEndPoint = MakeObstacleNode("Laser End Point", obj, {1.55f, 2.5f, 1.3f});

    // The death sphere sits on the lane before the cup and sends a ball that touches it back to
    // the tee, until every plate is pressed.
    engine::GameObject* sphere = MakeObstaclePart("Death Sphere", PrimitiveType::Sphere, engine::Color(0.25f, 0.05f, 0.35f, 1), obj, {0.0f, 0.55f, 1.2f}, {1.1f, 1.1f, 1.1f});
    sphere->SetLayer(CourseLayers::BACK_TO_TEE);
    auto* sphereCollider = sphere->AddComponent<engine::SphereCollider>();
    sphereCollider->SetIsTrigger(true);
    auto* spherePs = MakeObstacleNode("Death Sphere Sparks", sphere)->AddComponent<engine::ParticleSystem>();
    spherePs->shape = engine::ParticleShape::Sphere;
    spherePs->shapeRadius = 0.5f;
    spherePs->startSpeed = 0.4f;
    spherePs->startLifetime = 1.0f;
    spherePs->startSize = 0.1f;
    spherePs->rateOverTime = 20.0f;
    // Each sphere gets its own particle material, which Start then tints through the emission
    // colour.
    spherePs->SetSharedMaterial(std::make_shared<engine::Material>(engine::Shader::Find("Fairlune/Particles")));
    manager->deathSphere = sphere;
    manager->deathSpherePS = spherePs;

    // One pair serves all plates of this manager, so editing either material changes every crystal
    // that uses it.
    auto crystalOn = LitMaterial({0.4f, 0.95f, 1.0f, 1});
    auto crystalOff = LitMaterial({0.25f, 0.28f, 0.32f, 1});
    // The plates lie on the lane's middle ahead of the sphere, so a straight putt presses them.
    const float span = 1.6f;
    for (int i = 0; i < plateCount; ++i) {
        // Spreads the plates evenly from z -1.5 to 0.1: three land at -1.5, -0.7 and 0.1. A single
        // plate takes the middle, -0.7, which also avoids dividing by zero.
        const float z = -1.5f + span * (plateCount == 1 ? 0.5f : static_cast<float>(i) / static_cast<float>(plateCount - 1));
        // Alternates sides, yet with a width of 0.9 the triggers span -0.75 to 0.15 and -0.15 to
        // 0.75, so both cover the centre line.
        const float x = (i % 2 == 0 ? -0.3f : 0.3f);
        engine::GameObject* plateObj = MakeObstacleNode("Pressure Plate", obj, {x, 0.0f, z});
        auto* trigger = plateObj->AddComponent<engine::BoxCollider>();
        trigger->SetSize({0.9f, 0.4f, 0.6f});
        // Half the height, so the trigger reaches from the lane surface up to 0.4.
        trigger->SetCenter({0.0f, 0.2f, 0.0f});
        trigger->SetIsTrigger(true);
        MakeObstaclePart("Plate", PrimitiveType::Cube, engine::Color(0.55f, 0.5f, 0.45f, 1), plateObj, {0.0f, 0.03f, 0.0f}, {0.9f, 0.06f, 0.6f});
        // Spans y 0.06 to 0.07, just on top of the plate, whose upper face is at 0.06.
        engine::GameObject* glow = MakeObstaclePart("Plate Glow", PrimitiveType::Cube, engine::Color(0.4f, 0.95f, 1.0f, 1), plateObj, {0.0f, 0.065f, 0.0f}, {0.7f, 0.01f, 0.4f});

        // The crystal pillars stand beside the plate, at the lane's edge.
        const float edge = x < 0.0f ? -1.7f : 1.7f;
        engine::GameObject* pillars = MakeObstacleNode("Crystal Pillars", obj, {edge, 0.0f, z});
        auto* plate = plateObj->AddComponent<PressurePlateObstacle>();
        for (float dz : {-0.25f, 0.25f}) {
            engine::GameObject* pillar = MakeObstaclePart("Crystal Pillar", PrimitiveType::Cube, engine::Color(1, 1, 1, 1), pillars, {0.0f, 0.5f, dz}, {0.2f, 1.0f, 0.2f});
            plate->crystalPillarRenderers.emplace_back(pillar->GetComponent<engine::MeshRenderer>());
        }
        engine::GameObject* crystal = MakeObstacleNode("Crystal", pillars, {0.0f, 1.1f, 0.0f});
        auto* beam = crystal->AddComponent<engine::LineRenderer>();
        beam->startWidth = beam->endWidth = 0.06f;
        beam->SetSharedMaterial(std::make_shared<engine::Material>(engine::Shader::Find("Fairlune/Unlit")));
        plate->lr = beam;
        plate->CrystalPos = crystal;
        plate->glow = glow;
        plate->spawnPressurePlatePSHere = plateObj;
        // Refers to the press effect by its registered name, hence the RegisterPressEffect call at
        // the top of Build.
        plate->ps = PRESS_EFFECT;
        plate->crystalOnMat = crystalOn;
        plate->crystalOffMat = crystalOff;
        // Holds a plain pointer to the manager, which therefore has to exist for as long as a
        // plate can be pressed.
        plate->callback = [manager] { manager->TriggeredPressurePlateCallback(); };
        // The order of this list fixes which saved row belongs to which plate.
        manager->PressurePlates.emplace_back(plate);
    }
    return manager;
}

}  // namespace game
