/*
 * Builds small course hierarchies in code and checks the tools that turn them into playable
 * geometry. CourseCombiner merges the pieces of each group into floor, wall and wall top objects
 * and lists them in the HoleScript; MeshCombine does the joining of vertices and indices and is
 * also tested alone. The circle path and snapping tools are covered on their own objects. The
 * fixture supplies pieces and a model whose nesting and child order the combiner depends on.
 */
#include <gtest/gtest.h>

#include "engine/physics/MeshCollider.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "game/courses/CourseCombiner.h"
#include "game/courses/CreateCirclePathForWormObstacle.h"
#include "game/courses/MeshCombine.h"
#include "game/courses/SnapAnchor.h"
#include "game/golf/CourseLayers.h"
#include "game/golf/HolePlacementAdjustment.h"
#include "game/golf/HoleScript.h"
#include "tests/support/EngineTest.h"

using namespace game;
using engine::GameObject;
using engine::Vector3;

namespace {

std::shared_ptr<engine::Material> NewMaterial() { return std::make_shared<engine::Material>(engine::Shader::Find("Fairlune/Lit")); }

// A unit quad lying flat, facing up.
std::shared_ptr<engine::Mesh> Quad() {
    // Two triangles over four vertices, so the triangle and index counts below can be worked out
    // by hand: three merged quads give 6 triangles.
    auto m = std::make_shared<engine::Mesh>();
    m->SetVertices({{-0.5f, 0, -0.5f}, {-0.5f, 0, 0.5f}, {0.5f, 0, 0.5f}, {0.5f, 0, -0.5f}});
    m->SetUVs({{0, 0}, {0, 1}, {1, 1}, {1, 0}});
    m->SetTriangles({0, 1, 2, 0, 2, 3}, 0);
    return m;
}

// Mesh and material may be null, which gives an object with both components but no content, as a
// merge target needs.
GameObject* MeshObject(const std::string& name, GameObject* parent, std::shared_ptr<engine::Mesh> mesh, std::shared_ptr<engine::Material> mat) {
    GameObject* go = GameObject::Create(name, parent);
    go->AddComponent<engine::MeshFilter>()->SetSharedMesh(std::move(mesh));
    go->AddComponent<engine::MeshRenderer>()->SetSharedMaterial(std::move(mat));
    return go;
}

class CourseAssembly : public testing_support::EngineTest {
protected:
    std::shared_ptr<engine::Material> floorMat = NewMaterial(), wallMat = NewMaterial();

    // The child order is floor, wall, wall top, and extras follow from index 3, which is where
    // their names start. The wall carries the Barrier tag, while the wall top is left without it.
    GameObject* FullPiece(GameObject* group, Vector3 at, int extraChildren = 0) {
        GameObject* piece = GameObject::Create("Piece", group);
        piece->transform()->SetPosition(at);
        MeshObject("Floor", piece, Quad(), floorMat);
        MeshObject("Wall", piece, Quad(), wallMat)->SetTag("Barrier");
        MeshObject("Wall Top", piece, Quad(), wallMat);
        for (int i = 0; i < extraChildren; ++i) GameObject::Create("Decor " + std::to_string(3 + i), piece);
        return piece;
    }

    // A model with one hole per nine: container children hole holder, three spares, track set.
    GameObject* Model(GameObject*& trackSet, HoleScript*& hole) {
        // The track set and the hole come back through the reference parameters. The cup is the
        // first child of the track set, so groups added by a test follow it at index 1 and up.
        GameObject* root = GameObject::Create("Model");
        GameObject* front = GameObject::Create("Front", root);
        GameObject::Create("Back", root);
        GameObject* container = GameObject::Create("Hole 1 Track", front);
        GameObject* holder = GameObject::Create("Holder", container);
        GameObject* holeObj = GameObject::Create("Hole", holder);
        for (int i = 0; i < 3; ++i) GameObject::Create("Spare", container);
        trackSet = GameObject::Create("Track Set", container);
        GameObject::Create("Cup", trackSet)->AddComponent<HolePlacementAdjustment>();
        hole = holeObj->AddComponent<HoleScript>();
        return root;
    }
};

}  // namespace

TEST_F(CourseAssembly, GroupOfThreeFullPiecesBecomesFloorWallAndWallTops) {
    GameObject* trackSet;
    HoleScript* hole;
    GameObject* root = Model(trackSet, hole);
    GameObject* group = GameObject::Create("Group", trackSet);
    // Two pieces have exactly three children; the third gets two decorations and so has five.
    for (int i = 0; i < 3; ++i) FullPiece(group, {static_cast<float>(i), 0, 0}, i == 2 ? 2 : 0);
    // The reference is kept to find out after the merge whether the cup still exists.
    engine::Ref<GameObject> cup = trackSet->GetChild(0);

    auto* combiner = root->AddComponent<CourseCombiner>();
    combiner->floorPhysMat = std::make_shared<engine::PhysicMaterial>();
    combiner->wallPhysMat = std::make_shared<engine::PhysicMaterial>();
    combiner->CombineCourse(root);

    // The three source pieces are gone and the three merged objects have taken their place.
    ASSERT_EQ(group->childCount(), 3);
    struct Want { const char* name; const char* tag; int layer; const engine::PhysicMaterialRef* mat; };
    // Wall tops count as barrier by tag and layer but take the floor's physics material. The table
    // points at the combiner's own references, so the comparison is with the materials set above.
    const Want want[] = {{"Floor", "Track", CourseLayers::TRACK, &combiner->floorPhysMat},
                         {"Wall", "Barrier", CourseLayers::BARRIER, &combiner->wallPhysMat},
                         {"Wall Tops", "Barrier", CourseLayers::BARRIER, &combiner->floorPhysMat}};
    for (int i = 0; i < 3; ++i) {
        GameObject* merged = group->GetChild(i);
        EXPECT_EQ(merged->name(), want[i].name);
        EXPECT_EQ(merged->tag(), want[i].tag);
        EXPECT_EQ(merged->layer(), want[i].layer);
        auto* collider = merged->GetComponent<engine::MeshCollider>();
        ASSERT_NE(collider, nullptr);
        EXPECT_EQ(collider->sharedMaterial, *want[i].mat);
        EXPECT_EQ(collider->triangleCount(), 6);
        // World coordinates: the third piece sits at x = 2.
        EXPECT_FLOAT_EQ(merged->GetComponent<engine::MeshFilter>()->sharedMesh()->bounds().max().x, 2.5f);
    }
    EXPECT_EQ(hole->floorMesh.size(), 1u);
    EXPECT_EQ(hole->wallMesh.size(), 1u);
    EXPECT_EQ(hole->wallTopsMesh.size(), 1u);
    // The decorations of the five-child piece survive in the track set; the cup is no group.
    ASSERT_EQ(trackSet->childCount(), 4);
    // The decorations arrive in reverse order, index 4 before index 3, after the cup and the
    // group.
    EXPECT_EQ(trackSet->GetChild(2)->name(), "Decor 4");
    EXPECT_EQ(trackSet->GetChild(3)->name(), "Decor 3");
    EXPECT_TRUE(cup);
    EXPECT_EQ(cup->childCount(), 0);
}

TEST_F(CourseAssembly, SingleChildPiecesSortByTagAndTwoChildPiecesStay) {
    GameObject* trackSet;
    HoleScript* hole;
    GameObject* root = Model(trackSet, hole);
    GameObject* group = GameObject::Create("Group", trackSet);
    // The piece is the parent and the mesh is its one child, so the child's tag decides where it
    // goes: Barrier to the wall, otherwise to the floor.
    MeshObject("Floor", GameObject::Create("Lone Floor", group), Quad(), floorMat);
    MeshObject("Wall", GameObject::Create("Lone Wall", group), Quad(), wallMat)->SetTag("Barrier");
    // A piece with two children fits neither the single nor the full form, so it must be left in
    // the group.
    engine::Ref<GameObject> twoChildren = GameObject::Create("Two", group);
    MeshObject("A", twoChildren.get(), Quad(), floorMat);
    MeshObject("B", twoChildren.get(), Quad(), floorMat);
    root->AddComponent<CourseCombiner>()->CombineCourse(root);
    ASSERT_TRUE(twoChildren);
    ASSERT_EQ(group->childCount(), 4);  // the untouched piece, then the three merged objects
    EXPECT_EQ(group->GetChild(1)->GetComponent<engine::MeshCollider>()->triangleCount(), 2);
    EXPECT_EQ(group->GetChild(2)->GetComponent<engine::MeshCollider>()->triangleCount(), 2);
    // No wall tops went in, yet the object is still created, with an empty collider. Code that
    // relies on three merged objects per group keeps working.
    EXPECT_EQ(group->GetChild(3)->GetComponent<engine::MeshCollider>()->triangleCount(), 0);
}

TEST_F(CourseAssembly, MergeSwitchesTo32BitIndicesAbove65535Vertices) {
    struct Case { int vertices; engine::IndexFormat format; };
    for (Case k : {Case{65535, engine::IndexFormat::UInt16}, Case{70000, engine::IndexFormat::UInt32}}) {
        auto big = std::make_shared<engine::Mesh>();
        // The source needs 32-bit indices itself, as 69999 would not fit into 16 bits.
        big->SetIndexFormat(engine::IndexFormat::UInt32);
        std::vector<Vector3> v(static_cast<size_t>(k.vertices));
        // The vertices form a grid 300 wide, which keeps them apart: index 69999 lands at x = 99,
        // z = 233.
        for (int i = 0; i < k.vertices; ++i) v[static_cast<size_t>(i)] = {static_cast<float>(i % 300), 0, static_cast<float>(i / 300)};
        big->SetVertices(v);
        // One triangle is enough because it uses the last vertex. Cut to 16 bits, index 69999
        // would turn into 4463, and the final check would fail.
        big->SetTriangles({0, 1, static_cast<uint32_t>(k.vertices - 1)}, 0);
        GameObject* source = MeshObject("Big", nullptr, big, floorMat);
        GameObject* target = MeshObject("Target", nullptr, nullptr, nullptr);
        MeshCombine combine;
        combine.CombineMeshes(target, {source});
        const auto& merged = target->GetComponent<engine::MeshFilter>()->sharedMesh();
        EXPECT_EQ(merged->indexFormat(), k.format) << k.vertices;
        EXPECT_EQ(merged->vertexCount(), k.vertices);
        EXPECT_EQ(merged->GetTriangles(0).back(), static_cast<uint32_t>(k.vertices - 1));
    }
}

TEST_F(CourseAssembly, SharedMaterialsGiveOneSubMeshAndIndicesAreOffset) {
    auto other = NewMaterial();
    GameObject* a = MeshObject("A", nullptr, Quad(), floorMat);
    GameObject* b = MeshObject("B", nullptr, Quad(), floorMat);
    GameObject* c = MeshObject("C", nullptr, Quad(), other);
    // An object without mesh components in the middle of the list must be skipped without shifting
    // the vertex offsets.
    GameObject* bare = GameObject::Create("No renderer");
    b->transform()->SetPosition({0, 2, 0});
    GameObject* target = MeshObject("Target", nullptr, nullptr, nullptr);
    MeshCombine combine;
    combine.CombineMeshes(target, {a, bare, b, c});
    const auto& mesh = target->GetComponent<engine::MeshFilter>()->sharedMesh();
    ASSERT_EQ(mesh->subMeshCount(), 2);
    // Vertices are appended in list order, four for each quad, so the indices of B are raised by 4
    // and those of C by 8. A and B share a material and therefore a sub-mesh.
    EXPECT_EQ(mesh->GetTriangles(0), (std::vector<uint32_t>{0, 1, 2, 0, 2, 3, 4, 5, 6, 4, 6, 7}));
    EXPECT_EQ(mesh->GetTriangles(1), (std::vector<uint32_t>{8, 9, 10, 8, 10, 11}));
    EXPECT_EQ(target->GetComponent<engine::MeshRenderer>()->sharedMaterials().size(), 2u);
    // Vertex 4 is the first of B, whose height of 2 has been carried into the merged vertices.
    EXPECT_FLOAT_EQ(mesh->vertices()[4].y, 2.0f);
    EXPECT_EQ(combine.GetTriangleIndex(other.get()), 1);
    // A null material gives index 0, which is also a valid sub-mesh, so the result cannot serve as
    // a "not found" mark.
    EXPECT_EQ(combine.GetTriangleIndex(nullptr), 0);
}

TEST_F(CourseAssembly, CirclePathLaysNodesInWholeDegreeStepsAndClearsOldOnes) {
    GameObject* parent = GameObject::Create("Path");
    GameObject* old = GameObject::Create("Old", parent);
    GameObject::Create("Older", old);
    auto* tool = testing_support::MakeObjectWith<CreateCirclePathForWormObstacle>("Tool", parent);
    tool->transform()->SetPosition({1, 0, 0});
    tool->parentTransform = parent->transform();
    tool->CreateNewPoints();
    // The old node and its child are cleared, while the tool survives although it hangs under the
    // same parent. The new nodes go under the tool.
    ASSERT_EQ(parent->childCount(), 1);
    ASSERT_EQ(tool->gameObject()->childCount(), 16);
    // Four nodes in a quadrant would be 22.5 degrees apart; the step is cut to 22 and each
    // quadrant starts again at a multiple of 90, hence the jump from 66 to 90.
    const float expectDegrees[] = {0, 22, 44, 66, 90, 112};
    for (int i = 0; i < 6; ++i) {
        GameObject* node = tool->gameObject()->GetChild(i);
        EXPECT_EQ(node->name(), "Node" + std::to_string(i));
        const float a = expectDegrees[i] * engine::Mathf::Deg2Rad;
        // The circle has radius 15 and is centred on the tool, which stands at x = 1.
        EXPECT_NEAR(node->transform()->position().x, 1 + 15 * std::cos(a), 0.01);
        EXPECT_NEAR(node->transform()->position().z, 15 * std::sin(a), 0.01);
    }
    EXPECT_EQ(tool->gameObject()->GetChild(15)->name(), "Node15");
    // With zero nodes the step must not be worked out by division; the old nodes go and none are
    // made.
    tool->numberOfNodesPerQuadrant = 0;
    tool->CreateNewPoints();
    EXPECT_EQ(tool->gameObject()->childCount(), 0);
}

TEST_F(CourseAssembly, SnapAnchorMovesTheAnchorOntoThePoint) {
    GameObject* piece = GameObject::Create("Piece");
    auto mesh = Quad();
    mesh->RecalculateBounds();
    MeshObject("Floor", piece, mesh, floorMat);
    auto* snap = piece->AddComponent<SnapAnchor>();
    snap->positions = {{0, 0, 0}, {-1, 0, 1}};
    snap->selectedPositions = {false, true};
    EXPECT_EQ(snap->GetSelectedIndex(), 1);
    // This is half the width of the unit quad, measured from its centre.
    EXPECT_FLOAT_EQ(snap->GetBounds().x, 0.5f);
    snap->SnapToPosition(1, {10, 0, 10});
    // The anchor is worked out again from the moved piece, so this tests where the anchor ended
    // up, not where the piece's origin did.
    Vector3 landed = snap->GetCorrectedPositions(snap->positions[1]);
    EXPECT_NEAR(landed.x, 10, 1e-5);
    EXPECT_NEAR(landed.z, 10, 1e-5);
    snap->selectedPositions.clear();
    // With no flags at all the answer is -1, which callers must not use as an index.
    EXPECT_EQ(snap->GetSelectedIndex(), -1);
}

TEST_F(CourseAssembly, FloorBoundsEncloseEveryFloorCollider) {
    GameObject* trackSet;
    HoleScript* hole;
    GameObject* root = Model(trackSet, hole);
    for (int g = 0; g < 3; ++g) {
        GameObject* group = GameObject::Create("Group", trackSet);
        // Each group is shifted along all three axes, so the first and last supply the extremes: x
        // ends at 20 + 0.5, z at -10 - 0.5 and y at 2. Bounds taken from one collider alone would
        // fail.
        FullPiece(group, {static_cast<float>(10 * g), static_cast<float>(g), -static_cast<float>(5 * g)});
    }
    root->AddComponent<CourseCombiner>()->CombineCourse(root);
    Step();
    // Each group yields one merged floor, so three groups give three entries.
    ASSERT_EQ(hole->floorMesh.size(), 3u);
    engine::Bounds b = hole->GetFloorAverageMaxBounds();
    EXPECT_NEAR(b.min().x, -0.5f, 0.01);
    EXPECT_NEAR(b.max().x, 20.5f, 0.01);
    EXPECT_NEAR(b.min().z, -10.5f, 0.01);
    EXPECT_NEAR(b.max().y, 2.0f, 0.01);
}
