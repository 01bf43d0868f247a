/*
 * Builds the object tree of a course from its layout records and loads the catalogues those
 * records come from. LoadCourseContent has to succeed first; FindModel then picks a record, and
 * Build turns it into a root with two nines, calling BuildHole for each layout. BuildHole lays out
 * the track, cup, trigger zones and obstacles and wires up the hole script. Build collects the
 * hole scripts and finally lets the combiner merge the track pieces.
 */
#include "game/courses/CourseModelBuilder.h"

#include <string>

#include "engine/assets/DataLoader.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/MeshRenderer.h"
#include "game/battle/BattleContent.h"
#include "game/battle/BossContent.h"
#include "game/battle/EnemyObject.h"
#include "game/courses/CourseCombiner.h"
#include "game/courses/HoleReferenceHolderScript.h"
#include "game/courses/TrackPieceBuilder.h"
#include "game/courses/obstacles/HoleObstacleManager.h"
#include "game/courses/obstacles/ObstacleBuilders.h"
#include "game/courses/obstacles/ObstaclePlacement.h"
#include "game/golf/CourseLayers.h"
#include "game/golf/HolePlacementAdjustment.h"
#include "game/golf/HoleScript.h"

namespace game {

namespace {

// Placeholder art per course: floor, wall, wall top, decoration.
const engine::Color kCoursePalettes[COURSE_COUNT][4] = {
    {{0.30f, 0.70f, 0.30f, 1}, {0.45f, 0.30f, 0.15f, 1}, {0.90f, 0.90f, 0.85f, 1}, {0.95f, 0.85f, 0.20f, 1}},
    {{0.85f, 0.75f, 0.45f, 1}, {0.60f, 0.45f, 0.30f, 1}, {0.95f, 0.90f, 0.75f, 1}, {0.20f, 0.60f, 0.70f, 1}},
    {{0.95f, 0.60f, 0.75f, 1}, {0.55f, 0.35f, 0.80f, 1}, {1.00f, 1.00f, 1.00f, 1}, {0.40f, 0.85f, 0.95f, 1}},
};
constexpr const char* kCourseModelFile = "courses/models.json";

std::shared_ptr<engine::Material> Lit(engine::Color c) {
    auto m = std::make_shared<engine::Material>(engine::Shader::Find("Fairlune/Lit"));
    m->SetColorMain(c);
    return m;
}

// Zero-based course number: the first drop location gives 0. It selects the palette and is passed
// on to the obstacle builders.
int CourseNumber(const CourseModelData& model) { return model.courseLocation - FIRST_COURSE_DROP_LOCATION; }

engine::GameObject* BuildHole(const HoleLayout& layout, engine::GameObject* nine, const TrackPieceMaterials& mats, const engine::Color& cupColor,
                              int courseNumber) {
    engine::GameObject* container = engine::GameObject::Create("Hole " + std::to_string(layout.holeNumber) + " Track", nine);
    // The container's children are found by position, so the order of the Create calls matters:
    // holder 0, obstacles 1, hardcore objects 2, out-of-bounds zones 3, track set 4. The combiner
    // also expects the hole at child 0 of the holder.
    engine::GameObject* holder = engine::GameObject::Create("Hole Holder", container);
    engine::GameObject* holeObj = engine::GameObject::Create("Hole", holder);
    // The hole object is placed before its ball spawn child, because moving the parent afterwards
    // would carry the spawn along with it.
    holeObj->transform()->SetPosition(layout.cup);
    engine::GameObject::Create(HoleScript::BALL_SPAWN_NAME, holeObj)->transform()->SetPosition(layout.ballSpawn);
    engine::GameObject* obstacles = engine::GameObject::Create("Obstacles", container);
    engine::GameObject* hardcore = engine::GameObject::Create("Hardcore Objects", container);
    engine::GameObject* oob = engine::GameObject::Create("Out Of Bounds", container);
    engine::GameObject* trackSet = engine::GameObject::Create("Track Set", container);

    // A wall piece laid over a floor piece of the same square: the floor stops at its walls.
    const auto wallsOn = [&layout](const TrackPieceData& floor) {
        // Collects the sides of every wall piece, in any group, that matches this floor in size
        // and rotation and lies within 0.001 of it. Rotations are compared exactly, so 0 and 360
        // do not match. Pieces of another kind get an empty string.
        std::string sides;
        if (floor.kind != "floor") return sides;
        for (const auto& g : layout.groups)
            for (const TrackPieceData& p : g.pieces)
                if (p.kind == "wall" && p.size == floor.size && p.rotationY == floor.rotationY &&
                    engine::Vector3::Distance(p.position, floor.position) < 1e-3f)
                    sides += p.walls;
        return sides;
    };
    for (size_t g = 0; g < layout.groups.size(); ++g) {
        // Each layout group stays a separate object because the combiner merges group by group.
        engine::GameObject* group = engine::GameObject::Create("Group " + std::to_string(g), trackSet);
        for (const TrackPieceData& piece : layout.groups[g].pieces) TrackPieceBuilder::Build(piece, group, mats, wallsOn(piece));
    }
    engine::GameObject* cup = engine::GameObject::Create("Cup", trackSet);
    cup->SetTag(CourseTags::HOLE);
    cup->transform()->SetPosition(layout.cup);
    // Besides adjusting the cup, this component marks it for the combiner, which would otherwise
    // treat this child of the track set as a group of pieces.
    auto* adjust = cup->AddComponent<HolePlacementAdjustment>();
    engine::GameObject* flag = engine::CreatePrimitive(engine::PrimitiveType::Cube, cupColor, cup);
    flag->SetName("Flag Pole");
    flag->transform()->SetLocalScale({0.05f, 1.5f, 0.05f});
    // Half the pole's height of 1.5, so its foot stands at the cup's origin.
    flag->transform()->SetLocalPosition({0.0f, 0.75f, 0.0f});
    adjust->flagPole = flag->transform();
    // The cup sinks below the floor at its first frame, so its drop trigger sits that much higher
    // and ends up level with the floor the ball rolls on.
    struct CupZone { const char* name; const char* tag; float radius; float lift; };
    // Each zone needs its own object, since tag and collider belong to the object. The radii nest:
    // a ball rolling in meets Near Hole at 2.0, then Slow Motion at 1.0, then the cup trigger at
    // 0.15.
    const CupZone zones[] = {{"Cup Trigger", CourseTags::HOLE, CourseModelBuilder::CUP_TRIGGER_RADIUS, HolePlacementAdjustment::HOLE_OFFSET_AMOUNT},
                             {"Near Hole", CourseTags::NEAR_HOLE, CourseModelBuilder::NEAR_HOLE_RADIUS, 0.0f},
                             {"Slow Motion", CourseTags::SLOW_MOTION, CourseModelBuilder::SLOW_MOTION_RADIUS, 0.0f}};
    for (const CupZone& z : zones) {
        engine::GameObject* zone = engine::GameObject::Create(z.name, cup);
        zone->SetTag(z.tag);
        zone->transform()->SetLocalPosition({0.0f, z.lift, 0.0f});
        auto* sphere = zone->AddComponent<engine::SphereCollider>();
        sphere->SetRadius(z.radius);
        sphere->SetIsTrigger(true);
    }
    engine::GameObject* mark = engine::CreatePrimitive(engine::PrimitiveType::Cube, engine::Color(0.05f, 0.05f, 0.05f, 1), cup);
    mark->SetName("Cup Mark");
    mark->transform()->SetLocalScale({2.0f * CourseModelBuilder::CUP_TRIGGER_RADIUS, 0.01f, 2.0f * CourseModelBuilder::CUP_TRIGGER_RADIUS});
    // The extra 0.005 is half the mark's thickness of 0.01, so its underside rests at the offset
    // height. Its width of 0.3 equals the trigger's diameter.
    mark->transform()->SetLocalPosition({0.0f, HolePlacementAdjustment::HOLE_OFFSET_AMOUNT + 0.005f, 0.0f});

    for (const OutOfBoundsZoneData& z : layout.outOfBounds) {
        engine::GameObject* zone = engine::GameObject::Create("Out Of Bounds Zone", oob);
        zone->SetLayer(CourseLayers::OUT_OF_BOUNDS);
        zone->transform()->SetPosition(z.position);
        auto* box = zone->AddComponent<engine::BoxCollider>();
        box->SetSize(z.size);
        box->SetIsTrigger(true);
    }

    // The hole object looks its cup up when it is created, so it comes after the track set.
    auto* manager = holeObj->AddComponent<HoleObstacleManager>();
    auto* hole = holeObj->AddComponent<HoleScript>();
    hole->obstacleManager = manager;
    // Set here as well as by the runner, so obstacles that bind before the runner's first frame
    // find their hole.
    hole->holeIndex = layout.holeNumber;
    hole->hardcoreObjs = hardcore;
    hole->introPositions = layout.introPositions;
    hole->introRotations = layout.introRotations;
    for (const ObstaclePlacementData& o : layout.obstacles) {
        // Hardcore obstacles hang under their own parent, which the hole script also receives as
        // hardcoreObjs, so they can be handled apart from the normal ones.
        engine::GameObject* obj = engine::GameObject::Create(o.kind, o.hardcore ? hardcore : obstacles);
        obj->SetTag(CourseTags::OBSTACLE);
        obj->SetLayer(CourseLayers::OBSTACLE);
        obj->transform()->SetPosition(o.position);
        obj->transform()->SetRotation(engine::Quaternion::Euler(0.0f, o.rotationY, 0.0f));
        auto* placement = obj->AddComponent<ObstaclePlacement>();
        // The placement is recorded before a builder is looked up, so a kind without a builder
        // still leaves a tagged, positioned object that carries its kind and its parameters as
        // JSON text.
        placement->kind = o.kind;
        placement->parameters = o.parameters.dump();
        placement->hardcore = o.hardcore;
        if (ObstacleBuilder build = FindObstacleBuilder(o.kind)) {
            // Built inactive so the components wake with the designer values already set.
            obj->SetActive(false);
            BaseObstacleScript* obstacle = build(obj, o.parameters, ObstacleBuildContext{courseNumber, o.hardcore});
            obj->SetActive(true);
            // A builder may return null; its object then stays in the scene but is not listed with
            // the manager. The others go into the list that matches their difficulty.
            if (obstacle) (o.hardcore ? manager->HardcoreObstacles : manager->NormalObstacles).emplace_back(obstacle);
        }
    }
    return container;
}

}  // namespace

engine::GameObject* CourseModelBuilder::Build(const CourseModelData& model, engine::GameObject* parent, bool combine) {
    const Courses* course = model.course.get();
    const int number = CourseNumber(model);
    const auto& palette = kCoursePalettes[number];
    // One set of four materials is shared by all holes of this model.
    TrackPieceMaterials mats{Lit(palette[0]), Lit(palette[1]), Lit(palette[2]), Lit(palette[3])};

    engine::GameObject* root = engine::GameObject::Create((course ? course->CourseName : std::string("Course")) + " Model", parent);
    // Created before anything else under the root, so the nines get child indexes 0 and 1, which
    // the combiner relies on.
    engine::GameObject* nines[2] = {engine::GameObject::Create("Front Nine", root), engine::GameObject::Create("Back Nine", root)};
    auto* holder = root->AddComponent<HoleReferenceHolderScript>();
    for (size_t i = 0; i < model.holes.size(); ++i) {
        const HoleLayout* layout = model.holes[i].get();
        // An empty layout slot is skipped, so the holder lists only holes that were built. The
        // nine is chosen by the slot's index in the model, not by the layout's hole number.
        if (!layout) continue;
        engine::GameObject* container = BuildHole(*layout, nines[i < HOLES_PER_NINE ? 0 : 1], mats, palette[3], number);
        // These references survive the merge, because the hole objects live under the holder and
        // the combiner destroys only pieces in the track set.
        holder->holes.emplace_back(container->GetChild(0)->GetChild(0)->GetComponent<HoleScript>());
    }
    auto* combiner = root->AddComponent<CourseCombiner>();
    combiner->floorMaterial = mats.floor;
    combiner->wallMaterial = mats.wall;
    // Both physics materials must exist before CombineCourse runs, as it hands them to the merged
    // colliders. Walls get a bounciness of 0.8, while the floor material keeps its defaults.
    combiner->floorPhysMat = std::make_shared<engine::PhysicMaterial>();
    combiner->wallPhysMat = std::make_shared<engine::PhysicMaterial>();
    combiner->wallPhysMat->bounciness = 0.8f;
    // Without merging, the combiner still stays on the root fully set up, so CombineCourse can be
    // called on it later.
    if (combine) combiner->CombineCourse(root);
    return root;
}

bool CourseModelBuilder::LoadCourseContent() {
    // Enemies name their weapons, and weapons their abilities.
    bool ok = BattleContent::Load();
    // Each step runs only if the ones before it succeeded, so the first failure ends the loading.
    // Models come last because they refer to both courses and holes.
    ok = ok && engine::LoadCatalogue<EnemyObject>("enemies");
    // Bosses' stages name boss abilities, and those name enemies back.
    ok = ok && BossContent::Load();
    ok = ok && engine::LoadCatalogue<Courses>("courses/courses");
    ok = ok && engine::LoadCatalogue<HoleLayout>("holes");
    ok = ok && engine::LoadCatalogue<CourseModelData>(kCourseModelFile);
    if (!ok) return false;
    // Runs only once every catalogue has loaded.
    for (auto& e : engine::DataStore::Shared().Get<Courses>()->entries()) e.record->ValidateIndexes();
    return true;
}

const CourseModelData* CourseModelBuilder::FindModel(int courseDropLocation) {
    auto* models = engine::DataStore::Shared().Get<CourseModelData>();
    // Returns the first match. The record stays owned by the data store, so callers must not
    // delete it. A missing catalogue and an unknown location end in the same error and a null
    // result.
    if (models)
        for (auto& e : models->entries())
            if (e.record->courseLocation == courseDropLocation) return e.record.get();
    engine::Debug::LogError("No course model for course location " + std::to_string(courseDropLocation));
    return nullptr;
}

}  // namespace game
