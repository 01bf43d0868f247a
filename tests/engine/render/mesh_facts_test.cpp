// What a mesh's shape tells the renderer: flat faces, closed solids and which way round they are
// wound, one colour at every vertex; and the hue shift worked on the CPU.
#include <functional>

#include "engine/render/HsvShift.h"
#include "engine/render/MeshFacts.h"
#include "tests/support/EngineTest.h"

using namespace engine;

namespace {

// Meshes are built or damaged in a known way, passed to StudyMesh, and the winding, flatness and
// uniform colour it reports are compared with what the damage should cause. Reversed turns every
// triangle round by swapping its last two corners, and TwoCubes uses it to join solids that agree
// or disagree in winding. A plain cube's winding serves as the reference for the others. ShiftHsv
// is checked separately, against colours worked out by hand.
std::vector<uint32_t> Reversed(std::vector<uint32_t> t) {
    for (size_t i = 0; i + 2 < t.size(); i += 3) std::swap(t[i + 1], t[i + 2]);
    return t;
}

// The cube's vertices twice, the second copy moved along x by `dx`, and the triangles of both.
std::shared_ptr<Mesh> TwoCubes(float dx, bool secondReversed) {
    auto cube = Mesh::CreateCube();
    std::vector<Vector3> v = cube->vertices();
    for (const Vector3& p : cube->vertices()) v.push_back(p + Vector3(dx, 0, 0));
    std::vector<uint32_t> t = cube->GetTriangles(0), second = cube->GetTriangles(0);
    if (secondReversed) second = Reversed(second);
    // The second copy's vertices start after the first's, so with 24 vertices to a cube its index
    // 0 becomes 24.
    for (uint32_t i : second) t.push_back(i + static_cast<uint32_t>(cube->vertexCount()));
    auto m = std::make_shared<Mesh>();
    // Vertices go in before triangles because SetTriangles refuses an index beyond the vertex
    // count.
    m->SetVertices(v);
    m->SetTriangles(t, 0);
    return m;
}

TEST(MeshFacts, ClosedSolidsAreFoundWithTheWayRoundTheyAreWound) {
    // The sign is taken from the cube and not written down, so the cases state just same, opposite
    // or none. Zero has to be ruled out first, since -0 equals 0 and the inside-out case would
    // then prove nothing.
    const int cubeWinding = StudyMesh(*Mesh::CreateCube()).subMeshes[0].outsideWinding;
    ASSERT_NE(cubeWinding, 0);
    struct Case {
        const char* what;
        std::function<std::shared_ptr<Mesh>()> make;
        int expected;
    } cases[] = {
        {"inside-out cube",
         [] {
             auto m = Mesh::CreateCube();
             m->SetTriangles(Reversed(m->GetTriangles(0)), 0);
             return m;
         },
         -cubeWinding},
        {"cube with a face missing",
         [] {
             auto m = Mesh::CreateCube();
             std::vector<uint32_t> t = m->GetTriangles(0);
             // Six indices are two triangles, one face of the cube; without them the edges around
             // the gap belong to a single triangle.
             t.resize(t.size() - 6);
             m->SetTriangles(t, 0);
             return m;
         },
         0},
        {"cube with one face turned over",
         [] {
             auto m = Mesh::CreateCube();
             std::vector<uint32_t> t = m->GetTriangles(0);
             // The first two triangles are turned over. The surface still has no gap, but along
             // the edges shared with neighbouring faces the windings disagree, so no one side can
             // be called outside.
             std::swap(t[1], t[2]);
             std::swap(t[4], t[5]);
             m->SetTriangles(t, 0);
             return m;
         },
         0},
        {"two cubes apart", [] { return TwoCubes(3, false); }, cubeWinding},
        {"two cubes touching along a face", [] { return TwoCubes(1, false); }, cubeWinding},
        {"a cube and an inside-out one", [] { return TwoCubes(3, true); }, 0},
        {"sphere, its poles and seam closed", [] { return Mesh::CreateSphere(); }, cubeWinding},
        {"sphere of the fewest segments and rings", [] { return Mesh::CreateSphere(3, 2); }, cubeWinding},
        {"a lone quad", [] { return Mesh::CreateQuad(); }, 0},
        {"no triangles", [] { return std::make_shared<Mesh>(); }, 0},
        {"cube with a degenerate triangle added",
         [] {
             auto m = Mesh::CreateCube();
             std::vector<uint32_t> t = m->GetTriangles(0);
             // A triangle that names vertex 0 twice has no area. It must be passed over, not taken
             // as an extra edge that leaves the solid open.
             t.insert(t.end(), {0, 0, 1});
             m->SetTriangles(t, 0);
             return m;
         },
         cubeWinding},
    };
    // Sub-mesh 0 is read even for the mesh without triangles, so the study has to return an entry
    // for it.
    for (const Case& c : cases) EXPECT_EQ(StudyMesh(*c.make()).subMeshes[0].outsideWinding, c.expected) << c.what;
}

TEST(MeshFacts, FlatNormalsAndOneColourAreToldPerSubMeshAndPerMesh) {
    auto cube = Mesh::CreateCube();
    MeshFacts f = StudyMesh(*cube);
    // Flat means that the corners of a triangle share a normal, not that the whole mesh does: the
    // cube's faces point six ways and still pass.
    EXPECT_TRUE(f.subMeshes[0].flatNormals);
    ASSERT_TRUE(f.uniformColor);
    EXPECT_EQ(f.uniformColor->r, 1.0f);
    EXPECT_EQ(f.uniformColor->a, 1.0f);

    EXPECT_FALSE(StudyMesh(*Mesh::CreateSphere()).subMeshes[0].flatNormals);
    cube->SetColors(std::vector<Color>(24, Color(0.5f, 0.25f, 1, 1)));
    // The facts are a result of one study and do not follow the mesh, so it is studied again after
    // the colours change.
    f = StudyMesh(*cube);
    ASSERT_TRUE(f.uniformColor);
    EXPECT_EQ(f.uniformColor->g, 0.25f);

    std::vector<Color> colours(24, Color(1, 1, 1, 1));
    // Only alpha differs, and at one vertex of 24, which is enough for there to be no uniform
    // colour.
    colours[5].a = 0.5f;
    cube->SetColors(colours);
    EXPECT_FALSE(StudyMesh(*cube).uniformColor);

    // A mesh without normals is lit as all up: flat. Each sub-mesh on its own.
    auto m = std::make_shared<Mesh>();
    m->SetVertices({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {1, 1, 0}});
    m->SetSubMeshCount(2);
    m->SetTriangles({0, 1, 2}, 0);
    m->SetTriangles({1, 3, 2}, 1);
    EXPECT_TRUE(StudyMesh(*m).subMeshes[1].flatNormals);
    // Vertex 3 alone points up y. Sub-mesh 0 uses 0, 1 and 2 and stays flat; sub-mesh 1 uses 1, 3
    // and 2 and mixes two normals.
    m->SetNormals({{0, 0, 1}, {0, 0, 1}, {0, 0, 1}, {0, 1, 0}});
    f = StudyMesh(*m);
    EXPECT_TRUE(f.subMeshes[0].flatNormals);
    EXPECT_FALSE(f.subMeshes[1].flatNormals);
}

TEST(HsvShift, ShiftsHueSaturationAndBrightnessAsTheShadersDo) {
    // hsv holds a hue turn in degrees, then factors for saturation and brightness. A turn of -120
    // wraps to 240, so red becomes blue. Saturation 0 keeps the largest channel, so orange turns
    // white, and doubling a grey's saturation of 0 leaves it grey. Halving brightness scales (0.4,
    // 0.2, 0.2) to (0.2, 0.1, 0.1).
    struct Case {
        Color in;
        Vector3 hsv;
        Color expected;
    } cases[] = {
        {Color(1, 0, 0, 0.5f), {0, 1, 1}, Color(1, 0, 0, 0.5f)},
        {Color(1, 0, 0, 1), {120, 1, 1}, Color(0, 1, 0, 1)},
        {Color(1, 0, 0, 1), {-120, 1, 1}, Color(0, 0, 1, 1)},
        {Color(1, 0.5f, 0, 1), {0, 0, 1}, Color(1, 1, 1, 1)},
        {Color(0.4f, 0.2f, 0.2f, 1), {0, 1, 0.5f}, Color(0.2f, 0.1f, 0.1f, 1)},
        {Color(0.5f, 0.5f, 0.5f, 1), {90, 2, 1}, Color(0.5f, 0.5f, 0.5f, 1)},
    };
    for (const Case& c : cases) {
        const Color out = ShiftHsv(c.in, c.hsv);
        EXPECT_NEAR(out.r, c.expected.r, 1e-4f) << c.hsv.x;
        EXPECT_NEAR(out.g, c.expected.g, 1e-4f) << c.hsv.x;
        EXPECT_NEAR(out.b, c.expected.b, 1e-4f) << c.hsv.x;
        // Alpha is compared exactly, since it must pass through without arithmetic.
        EXPECT_EQ(out.a, c.expected.a);
    }
}

}  // namespace
