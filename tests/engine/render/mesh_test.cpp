// Mesh building and combining: index formats at the 65535-vertex line, UV padding, sub-meshes,
// transforms, normals and bounds.
#include "engine/render/Mesh.h"
#include "tests/support/EngineTest.h"

using namespace engine;

namespace {

// Small meshes are set up, combined or given bad input, and the resulting counts, indices, UVs,
// normals and bounds are checked. Grid supplies sources of a chosen vertex count with a single
// triangle; it picks 32-bit indices before setting vertices, because a 16-bit mesh refuses more
// than 65,535. CombineMeshes takes a mesh, a sub-mesh number or -1 for all of them, and a
// transform, and appends the sources in order, so later indices shift by the vertices before them.
std::shared_ptr<Mesh> Grid(int vertices, bool withUVs) {
    auto m = std::make_shared<Mesh>();
    m->SetIndexFormat(IndexFormat::UInt32);
    std::vector<Vector3> v(static_cast<size_t>(vertices));
    for (int i = 0; i < vertices; ++i) v[static_cast<size_t>(i)] = {static_cast<float>(i % 100), 0, static_cast<float>(i / 100)};
    m->SetVertices(std::move(v));
    if (withUVs) m->SetUVs(std::vector<Vector2>(static_cast<size_t>(vertices), Vector2(0.5f, 0.25f)));
    m->SetTriangles({0, 1, 2}, 0);
    return m;
}

TEST(MeshCombine, IndexFormatSwitchesAboveTheSixteenBitLimit) {
    // The sums are 65,535, 65,536 and 70,000, so the first two sit on either side of the limit.
    // The sources are all 32-bit, which shows that the format follows the combined count and not
    // the inputs.
    struct Case {
        int a, b;
        IndexFormat expected;
    } cases[] = {{30000, 35535, IndexFormat::UInt16}, {30000, 35536, IndexFormat::UInt32}, {35000, 35000, IndexFormat::UInt32}};
    for (auto& c : cases) {
        Mesh out;
        out.CombineMeshes({{Grid(c.a, true), -1, Matrix4x4::identity()}, {Grid(c.b, true), -1, Matrix4x4::identity()}});
        EXPECT_EQ(out.vertexCount(), c.a + c.b);
        EXPECT_EQ(out.indexFormat(), c.expected) << c.a + c.b;
        // The second source's triangle points at its own vertices.
        EXPECT_EQ(out.GetTriangles(0)[3], static_cast<uint32_t>(c.a));
    }
}

TEST(MeshCombine, SixteenBitMeshRefusesTooManyVerticesOrSwitchingBack) {
    // Four calls below must be refused with one error each: too many vertices, the switch back to
    // 16 bits, index 70000 where 69999 is the last, and two indices that make no triangle.
    testing_support::LogCapture log;
    Mesh m;
    EXPECT_FALSE(m.SetVertices(std::vector<Vector3>(70000)));
    // A refused SetVertices leaves the mesh as it was, here empty.
    EXPECT_EQ(m.vertexCount(), 0);
    EXPECT_TRUE(m.SetVertices(std::vector<Vector3>(65535)));
    ASSERT_TRUE(m.SetIndexFormat(IndexFormat::UInt32));
    ASSERT_TRUE(m.SetVertices(std::vector<Vector3>(70000)));
    EXPECT_FALSE(m.SetIndexFormat(IndexFormat::UInt16));
    EXPECT_FALSE(m.SetTriangles({0, 1, 70000}, 0));
    EXPECT_FALSE(m.SetTriangles({0, 1}, 0));
    EXPECT_EQ(log.Count(LogType::Error), 4);
}

TEST(MeshCombine, MissingUVsArePaddedAndTransformsApplied) {
    Mesh out;
    Matrix4x4 moved = Matrix4x4::TRS({10, 0, 0}, Quaternion::Euler(0, 90, 0), {2, 2, 2});
    out.CombineMeshes({{Grid(3, true), -1, Matrix4x4::identity()}, {Grid(3, false), -1, moved}});
    ASSERT_EQ(out.uv().size(), 6u);
    EXPECT_EQ(out.uv()[2], Vector2(0.5f, 0.25f));
    EXPECT_EQ(out.uv()[3], Vector2(0, 0));
    EXPECT_EQ(out.uv()[5], Vector2(0, 0));
    // Vertex (1, 0, 0) scaled by 2, turned 90 degrees about y, moved 10 along x.
    Vector3 p = out.vertices()[4];
    EXPECT_NEAR(p.x, 10, 1e-4f);
    EXPECT_NEAR(p.z, -2, 1e-4f);
    EXPECT_NEAR(out.bounds().max().x, 10, 1e-4f);
    // Vertex 2 is (2, 0, 0): scaled to (4, 0, 0), turned to (0, 0, -4) and moved to (10, 0, -4),
    // so it sets the lowest z.
    EXPECT_NEAR(out.bounds().min().z, -4, 1e-4f);
    // Neither source had normals, yet the combined mesh has one for each vertex.
    ASSERT_EQ(out.normals().size(), 6u);
}

TEST(MeshCombine, SubMeshesKeptApartOrMerged) {
    auto two = std::make_shared<Mesh>();
    two->SetVertices({{0, 0, 0}, {0, 1, 0}, {1, 1, 0}, {1, 0, 0}});
    two->SetSubMeshCount(2);
    two->SetTriangles({0, 1, 2}, 0);
    two->SetTriangles({0, 2, 3}, 1);
    Mesh apart;
    apart.CombineMeshes({{two, 0, Matrix4x4::identity()}, {two, 1, Matrix4x4::identity()}}, false);
    ASSERT_EQ(apart.subMeshCount(), 2);
    // An entry brings all four of its mesh's vertices even when it names one sub-mesh, so {0, 2,
    // 3} shifts by 4.
    EXPECT_EQ(apart.GetTriangles(1), (std::vector<uint32_t>{4, 6, 7}));
    Mesh merged;
    merged.CombineMeshes({{two, -1, Matrix4x4::identity()}, {two, -1, Matrix4x4::identity()}}, true);
    ASSERT_EQ(merged.subMeshCount(), 1);
    // Each source gives both its sub-meshes, 6 indices, and merging joins the two lots into 12.
    EXPECT_EQ(merged.GetTriangles(0).size(), 12u);
}

TEST(MeshCombine, RecalculatedNormalsFaceTheViewerOfClockwiseTriangles) {
    Mesh m;
    // Clockwise seen from -z (a camera looking along +z): the normal points back at it.
    m.SetVertices({{0, 0, 0}, {0, 1, 0}, {1, 1, 0}});
    m.SetTriangles({0, 1, 2}, 0);
    m.RecalculateNormals();
    EXPECT_NEAR(m.normals()[0].z, -1, 1e-5f);
    auto cube = Mesh::CreateCube();
    // Four vertices for each of six faces, so that faces meeting at a corner can have their own
    // normals.
    EXPECT_EQ(cube->vertexCount(), 24);
    EXPECT_EQ(cube->bounds().size(), Vector3(1, 1, 1));
}

}  // namespace
