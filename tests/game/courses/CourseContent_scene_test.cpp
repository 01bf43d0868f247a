/*
 * Loads the course and ability content from the repository and checks that it is complete, up to
 * date and playable. The data tests look at references, pars and enemy tables; the scene tests
 * build each course model and probe it with rays, walk the line from tee to cup and finally roll a
 * ball into a cup. Course content has to be loaded before a model can be found and built. Each
 * model is destroyed before the next one is built, since their colliders would otherwise share one
 * world.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

#include "engine/assets/DataLoader.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "game/battle/EnemyObject.h"
#include "game/courses/CourseModelBuilder.h"
#include "game/courses/HoleReferenceHolderScript.h"
#include "game/courses/obstacles/BaseHealthObstacleScript.h"
#include "game/courses/obstacles/BossWormObstacle.h"
#include "game/courses/obstacles/CannonObstacle.h"
#include "game/courses/obstacles/DestructibleObjectScript.h"
#include "game/courses/obstacles/ObstaclePlacement.h"
#include "game/golf/BallScript.h"
#include "game/golf/CourseLayers.h"
#include "game/golf/HoleScript.h"
#include "game/golf/abilities/BallAlterationCatalogue.h"
#include "tests/support/EngineTest.h"
#include "tests/support/GameTest.h"
#include "tools/coursegen/CourseGenerator.h"

using namespace game;
using engine::GameObject;
using engine::Vector3;

namespace {

// Leaves triggers out of the ray tests, so a ray stops at solid surfaces and passes through the
// cup's trigger zones.
constexpr auto kSolid = engine::QueryTriggerInteraction::Ignore;
// Takes the obstacle and worm layers out of the default mask, so a ray aimed at the floor goes
// through what stands or hangs above it.
constexpr int kCourseOnly = engine::Physics::DefaultRaycastLayers & ~(1 << CourseLayers::OBSTACLE) & ~(1 << game::BossWormObstacle::WORM_LAYER);
// Worked out from the path of this source file, three folders up and then into the content folder.
const std::filesystem::path kContent = std::filesystem::path(__FILE__).parent_path() / "../../../content";

class CourseContent : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        oldContent_ = engine::Application::contentPath();
        engine::Application::SetContentPath(kContent.lexically_normal().string());
        // Data held from an earlier test is dropped, so what the tests find was read from the path
        // set just above.
        testing_support::ClearDesignerData();
    }
    void TearDown() override {
        // Clears the loaded data before the old path returns, so that a later test does not see
        // this content under another path.
        testing_support::ClearDesignerData();
        engine::Application::SetContentPath(oldContent_);
        EngineTest::TearDown();
    }
    std::string oldContent_;
};

std::string ReadText(const std::filesystem::path& p) {
    // Binary mode keeps line endings as stored, which a byte for byte comparison needs.
    std::ifstream in(p, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// The ball can roll from tee to cup: along the line through the pieces' centres there is floor
// everywhere and no wall in the way just above it.
void ExpectRollablePath(const HoleLayout& layout) {
    std::vector<Vector3> centres;
    // A piece within 0.01 of the last centre is skipped, because two pieces at one spot would give
    // a segment of length zero and no direction to walk in.
    for (const auto& g : layout.groups)
        for (const auto& p : g.pieces)
            if (centres.empty() || (centres.back() - p.position).magnitude() > 0.01f) centres.push_back(p.position);
    constexpr float kStep = 0.5f;
    constexpr float kRollHeight = 0.15f;
    for (size_t i = 1; i < centres.size(); ++i) {
        const Vector3 a = centres[i - 1], b = centres[i];
        // The count is also the divisor for the positions below, so neighbouring centres have to
        // lie at least one step apart. A segment of length 4 gives 8 samples, which makes nine
        // points with both ends included.
        const int samples = static_cast<int>((b - a).magnitude() / kStep);
        Vector3 previous{};
        for (int s = 0; s <= samples; ++s) {
            Vector3 p = a + (b - a) * (static_cast<float>(s) / static_cast<float>(samples));
            // The ray starts 3 above the lane and is 6 long, so floor up to 3 below the line
            // through the centres is still found.
            engine::RaycastHit down;
            // Obstacles may hang over the lane; the floor is looked for below them, while the
            // roll along the lane meets them as the ball would.
            ASSERT_TRUE(engine::Physics::Raycast(p + Vector3{0, 3, 0}, Vector3{0, -1, 0}, down, 6.0f, kCourseOnly, kSolid)) << "no floor near piece " << i;
            // A failed assertion leaves this function but not the calling test, which goes on with
            // the next hole.
            ASSERT_EQ(down.collider->gameObject()->name(), "Floor") << "piece " << i;
            const Vector3 rolling = down.point + Vector3{0, kRollHeight, 0};
            // The first sample has no predecessor, so the blocking check starts with the second
            // and then covers each stretch between neighbouring points.
            if (s > 0) {
                const Vector3 d = rolling - previous;
                engine::RaycastHit blocked;
                // Obstacles the ball can break open (health obstacles and the boss worm's blocker), and
                // the cannon, which fires it on toward the cup, do not block the way for good.
                const bool hit = engine::Physics::Raycast(previous, d.normalized(), blocked, d.magnitude(), engine::Physics::DefaultRaycastLayers, kSolid);
                // The hit record has a collider to ask for just when the ray struck something,
                // hence the null pointer otherwise.
                const engine::GameObject* struck = hit ? blocked.collider->gameObject() : nullptr;
                // The collider may sit on a child of the obstacle, so its parents are searched for
                // the script too.
                const bool breakable = struck && (struck->GetComponentInParent<BaseHealthObstacleScript>(true) || struck->GetComponentInParent<CannonObstacle>(true) ||
                                                  struck->GetComponentInParent<game::DestructibleObjectScript>(true));
                EXPECT_FALSE(hit && !breakable)
                    << "a wall blocks the way before piece " << i << ": " << (blocked.collider ? blocked.collider->gameObject()->name() : "");
            }
            previous = rolling;
        }
    }
}

}  // namespace

// Generates the content again in memory and compares it with the stored files. EXPECT_TRUE on the
// comparison keeps a failure down to the file's name, where EXPECT_EQ would print both texts in
// full.
TEST(CourseGenerator, CheckedInContentMatchesARebuild) {
    for (const auto& [relative, doc] : coursegen::GenerateContent())
        EXPECT_TRUE(ReadText(kContent / relative) == coursegen::FileText(doc)) << relative << " is stale: run fairlune_coursegen content";
}

TEST_F(CourseContent, AllThreeCoursesLoadWithEveryReferenceResolved) {
    ASSERT_TRUE(CourseModelBuilder::LoadCourseContent());
    for (int location = 4; location <= 6; ++location) {
        const CourseModelData* model = CourseModelBuilder::FindModel(location);
        ASSERT_NE(model, nullptr) << location;
        const Courses& course = *model->course;
        ASSERT_EQ(course.CourseEnemySpawnPlacements.size(), 4u);
        for (int nine = 0; nine < 2; ++nine) {
            // Every type a table can draw has an enemy on both nines.
            for (const auto& table : course.CourseEnemySpawnPlacements)
                for (const auto& e : table.EnemyData)
                    EXPECT_FALSE(course.CourseEnemies[nine].EnemiesByType[static_cast<size_t>(e.enemyType)].enemies.empty());
            // An enemy listed for a course must name that same course as its location.
            for (const auto& ref : nine == 0 ? course.Front9Entities : course.Back9Entities)
                EXPECT_EQ(static_cast<int>(ref->enemyCoureLocation), location);
        }
        for (const CourseDetails& d : course.CourseDifficultyInfo) {
            // The stored total is redundant data, so it is compared with the sum of the pars of
            // the holes.
            int total = 0;
            for (const HoleData& h : d.CourseHoles) {
                total += h.holePar;
                // A lower bound of zero would allow a hole to start without enemies.
                EXPECT_GE(h.lowerboundEnemySpawn, 1);
                ASSERT_FALSE(h.BossFight.empty());
                for (const auto& b : h.BossFight) EXPECT_TRUE(b.EnemyRef);
            }
            EXPECT_EQ(total, d.totalPar);
            // Index 8 is the ninth hole, whose first boss fight entry has to be a real boss type.
            EXPECT_EQ(d.CourseHoles[8].BossFight[0].EnemyRef->enemyType, EnemyTypes::BOSS);
        }
        // The list index is zero-based and the hole number starts at 1; both run through the front
        // and back nine in one sequence.
        for (int h = 0; h < 18; ++h) EXPECT_EQ(model->holes[h]->holeNumber, h + 1);
    }
}

TEST_F(CourseContent, BallAbilitiesAndTheirCatalogueLoad) {
    // The abilities are loaded before the catalogue whose entries point to them.
    ASSERT_TRUE(engine::LoadCatalogue<BallAbility>("abilities/ball_abilities.json"));
    ASSERT_TRUE(engine::LoadCatalogue<BallAlterationCatalogueRecord>("abilities/alterations.json"));
    const BallAlterationCatalogue& c = engine::DataStore::Shared().Find<BallAlterationCatalogueRecord>("ball_alterations")->catalogue;
    ASSERT_EQ(c.BallAbilities.size(), 8u);
    // The position in the list must equal the number of the ability type, so that a type can serve
    // as an index.
    for (int i = 0; i < 8; ++i) EXPECT_EQ(static_cast<int>(c.BallAbilities[i]->abilityType), i);
    EXPECT_EQ(c.GetIndexesOfType(1).size(), 65u);
    EXPECT_EQ(c.miscAlterations.size(), 7u);
    ASSERT_EQ(c.upgradeAlterations.size(), 8u);
    for (const auto& u : c.upgradeAlterations) EXPECT_LE(u.iterationUpgrades.size(), 3u);
}

TEST_F(CourseContent, AGhostPuttPassesEveryObstacleButTheWorms) {
    ASSERT_TRUE(CourseModelBuilder::LoadCourseContent());
    // The ghost putt's own switch: the ball stops colliding with its layers.
    for (int layer : BallScript::GHOST_PUTT_LAYERS) engine::Physics::IgnoreLayerCollision(CourseLayers::BALL, layer, true);
    for (int location = 4; location <= 6; ++location) {
        SCOPED_TRACE(location);
        GameObject* model = CourseModelBuilder::Build(*CourseModelBuilder::FindModel(location));
        int solid = 0;
        for (engine::Collider* c : model->GetComponentsInChildren<engine::Collider>(true)) {
            GameObject* go = c->gameObject();
            // Triggers do not stop a ball, and the worm's layer is the stated exception, so
            // neither is counted.
            if (c->isTrigger() || !go->CompareTag(CourseTags::OBSTACLE) || go->layer() == BossWormObstacle::WORM_LAYER) continue;
            ++solid;
            EXPECT_TRUE(engine::Physics::GetIgnoreLayerCollision(CourseLayers::BALL, go->layer())) << go->name() << " stops a ghost putt";
        }
        // Without this lower limit the test would also pass if the filter above let nothing
        // through.
        EXPECT_GT(solid, 10) << "the obstacles' solid pieces were looked at";
        engine::Object::DestroyImmediate(model);
    }
    // The layer settings belong to the physics system and not to the model, so they are switched
    // back for the tests that follow.
    for (int layer : BallScript::GHOST_PUTT_LAYERS) engine::Physics::IgnoreLayerCollision(CourseLayers::BALL, layer, false);
}

TEST_F(CourseContent, EveryHoleHasSpawnCupAndAFloorUnderItsSpawn) {
    ASSERT_TRUE(CourseModelBuilder::LoadCourseContent());
    // Collected over all three courses and compared with the known kinds at the end, as a single
    // course need not use each kind.
    std::set<std::string> kindsPlaced;
    for (int location = 4; location <= 6; ++location) {
        GameObject* model = CourseModelBuilder::Build(*CourseModelBuilder::FindModel(location));
        // A frame has to run before the holes are examined; the check of the cup's drop trigger
        // below counts on the cup having sunk by then.
        Step();
        ASSERT_EQ(model->childCount(), 2);
        auto* holder = model->GetComponent<HoleReferenceHolderScript>();
        ASSERT_EQ(holder->holes.size(), 18u);
        for (int nine = 0; nine < 2; ++nine) {
            ASSERT_EQ(model->GetChild(nine)->childCount(), 9);
            for (int i = 0; i < 9; ++i) EXPECT_NE(model->GetChild(nine)->GetChild(i)->name().find("Track"), std::string::npos);
        }
        for (size_t h = 0; h < holder->holes.size(); ++h) {
            HoleScript* hole = holder->holes[h].get();
            ASSERT_NE(hole, nullptr);
            // Adds the course and hole to each failure message inside the loop, which otherwise
            // would not tell the 54 holes apart.
            SCOPED_TRACE("course " + std::to_string(location) + " hole " + std::to_string(h + 1));
            ASSERT_TRUE(hole->ballSpawn);
            ASSERT_TRUE(hole->GetHoleCenter());
            ASSERT_FALSE(hole->floorMesh.empty());
            for (const auto& f : hole->floorMesh) {
                EXPECT_EQ(f->gameObject()->tag(), "Track");
                EXPECT_EQ(f->gameObject()->layer(), CourseLayers::TRACK);
            }
            // Straight down from the spawn and from above the cup the first thing hit is merged floor.
            for (Vector3 from : {hole->ballSpawn->position(), hole->GetHolePosition() + Vector3{0.3f, 1.0f, 0.3f}}) {
                // The second ray starts 1 above the cup and 0.3 to the side in x and z, so it
                // tests the floor beside the cup's centre.
                engine::RaycastHit hit;
                ASSERT_TRUE(engine::Physics::Raycast(from, Vector3{0, -1, 0}, hit, 5.0f, engine::Physics::DefaultRaycastLayers, kSolid));
                EXPECT_EQ(hit.collider->gameObject()->name(), "Floor");
            }
            // The search starts two levels above the hole object, to take in obstacles that are
            // not placed under the hole itself.
            for (auto* p : hole->gameObject()->parent()->parent()->GetComponentsInChildren<ObstaclePlacement>(true)) kindsPlaced.insert(p->kind);
            // A set, so several colliders with the same tag count once; a missing or an additional
            // tag makes the comparison fail.
            std::set<std::string> cupTags;
            for (auto* c : hole->GetHoleCenter()->gameObject()->GetComponentsInChildren<engine::Collider>(true))
                if (c->isTrigger()) cupTags.insert(c->gameObject()->tag());
            EXPECT_EQ(cupTags, (std::set<std::string>{"Hole", "NearHole", "OiJosuke"}));
            // After the cup has sunk, its drop trigger is level with the floor the ball rolls on.
            const Vector3 drop = hole->GetHoleCenter()->Find("Cup Trigger")->position();
            engine::RaycastHit ground;
            // The ray begins 1 above the trigger and is 2 long, so it would find floor that lies
            // too high as well as too low.
            ASSERT_TRUE(engine::Physics::Raycast(drop + Vector3{0, 1, 0}, Vector3{0, -1, 0}, ground, 2.0f, engine::Physics::DefaultRaycastLayers, kSolid));
            EXPECT_NEAR(ground.point.y, drop.y, 0.01f);
            ExpectRollablePath(*CourseModelBuilder::FindModel(location)->holes[h]);
        }
        // Removed at once and not at the end of the frame, so the next course's rays cannot hit
        // this model.
        engine::Object::DestroyImmediate(model);
    }
    for (const std::string& kind : KnownObstacleKinds()) EXPECT_TRUE(kindsPlaced.count(kind)) << kind;
}

namespace {

// Notes the tag of each trigger the ball enters. The tags stay after the ball has left the zone,
// so the test can look at them between steps without missing a short contact.
class TriggerLog : public engine::Component {
public:
    void OnTriggerEnter(engine::Collider& other) override { tags.insert(other.gameObject()->tag()); }
    std::set<std::string> tags;
};

}  // namespace

TEST_F(CourseContent, ABallPuttedFromTheTeeOfAStraightHoleDropsIntoTheCup) {
    ASSERT_TRUE(CourseModelBuilder::LoadCourseContent());
    GameObject* model = CourseModelBuilder::Build(*CourseModelBuilder::FindModel(4));
    Step();
    HoleScript* hole = model->GetComponent<HoleReferenceHolderScript>()->holes[0].get();
    GameObject* ball = GameObject::Create("Ball");
    ball->SetTag("Ball");
    // The ball starts at the spawn point, as the tee is where the straight roll to the cup begins.
    ball->transform()->SetPosition(hole->ballSpawn->position());
    ball->AddComponent<engine::SphereCollider>()->SetRadius(0.1f);
    auto* body = ball->AddComponent<engine::Rigidbody>();
    auto* seen = ball->AddComponent<TriggerLog>();
    // The ball comes to rest before the direction is measured, so the aim is taken from where it
    // really lies.
    StepFrames(30);  // settle on the tee
    const Vector3 toCup = hole->GetHolePosition() - ball->transform()->position();
    // The height difference is dropped before normalising, which gives a level putt at speed 10
    // whatever the height of the cup.
    body->SetVelocity(Vector3{toCup.x, 0, toCup.z}.normalized() * 10.0f);
    // Stops as soon as the ball has entered the zone tagged Hole, and gives up after 240 steps so
    // that a missed cup ends in a failure, not an endless loop.
    for (int i = 0; i < 240 && !seen->tags.count("Hole"); ++i) Step();
    const Vector3 at = ball->transform()->position();
    const Vector3 cup = hole->GetHolePosition();
    // Position, cup, speed and number of tags are printed because a miss can come from a wrong
    // line, too little speed or a blocked lane.
    EXPECT_TRUE(seen->tags.count("OiJosuke")) << at.x << "," << at.y << "," << at.z << " cup " << cup.x << "," << cup.y << "," << cup.z
                                              << " v " << body->velocity().magnitude() << " seen " << seen->tags.size();
    EXPECT_TRUE(seen->tags.count("Hole"));
    EXPECT_GT(ball->transform()->position().y, hole->GetHolePosition().y);  // it rolled there, it did not fall
}
