/*
 * Makes the objects and meshes of a track piece out of plain boxes. Build turns the piece's data
 * into footprints in the piece's own frame; each footprint becomes eight corners that follow the
 * floor's slope, then six faces in a buffer that is handed to a mesh object. Floor, walls, wall
 * tops and decorations all take their heights from FloorHeight, so they tilt together on a ramp.
 */
#include "game/courses/TrackPieceBuilder.h"

#include <array>
#include <vector>

#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "game/golf/CourseLayers.h"

namespace game {

namespace {

using engine::Vector3;

// Geometry gathered before a mesh exists. Several boxes can share one buffer, as the walls of a
// piece do, and AddBox keeps one UV per vertex.
struct MeshBuffers {
    std::vector<Vector3> vertices;
    std::vector<engine::Vector2> uvs;
    std::vector<uint32_t> indices;
};

// corner index = x + 2y + 4z (0 = low side, 1 = high side); faces are wound outward.
void AddBox(MeshBuffers& m, const std::array<Vector3, 8>& c) {
    static constexpr int faces[6][4] = {{0, 4, 6, 2}, {1, 3, 7, 5}, {0, 1, 5, 4}, {2, 6, 7, 3}, {0, 2, 3, 1}, {4, 5, 7, 6}};
    Vector3 centre{};
    for (const auto& p : c) centre = centre + p * 0.125f;
    for (const auto& f : faces) {
        // Each face gets its own four vertices, 24 per box, so the recalculated normals stay flat
        // and the edges sharp.
        const auto base = static_cast<uint32_t>(m.vertices.size());
        Vector3 faceCentre{};
        for (int k : f) {
            m.vertices.push_back(c[static_cast<size_t>(k)]);
            faceCentre = faceCentre + c[static_cast<size_t>(k)] * 0.25f;
        }
        m.uvs.insert(m.uvs.end(), {{0, 0}, {1, 0}, {1, 1}, {0, 1}});
        const Vector3 n = Vector3::Cross(c[static_cast<size_t>(f[1])] - c[static_cast<size_t>(f[0])], c[static_cast<size_t>(f[2])] - c[static_cast<size_t>(f[0])]);
        // Compares the face's normal with the direction from the box centre to the face centre.
        // The triangles are flipped if it points inward, as it does when x0 is greater than x1.
        const bool outward = Vector3::Dot(n, faceCentre - centre) >= 0.0f;
        if (outward)
            m.indices.insert(m.indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
        else
            m.indices.insert(m.indices.end(), {base, base + 2, base + 1, base, base + 3, base + 2});
    }
}

// A box over [x0, x1] x [z0, z1] whose bottom and top follow the floor, offset by the given heights.
void AddFootprintBox(MeshBuffers& m, const TrackPieceData& p, float x0, float x1, float z0, float z1, float bottom, float top) {
    std::array<Vector3, 8> c;
    for (int i = 0; i < 8; ++i) {
        const float x = (i & 1) ? x1 : x0;
        const float z = (i & 4) ? z1 : z0;
        // Height varies with z only. With size 4 and rise 1, a north wall's inner edge at z 1.75
        // stands on 0.9375 and its outer edge at z 2 on 1.
        const float y = TrackPieceBuilder::FloorHeight(p, z) + ((i & 2) ? top : bottom);
        c[static_cast<size_t>(i)] = {x, y, z};
    }
    AddBox(m, c);
}

void AddWalls(MeshBuffers& m, const TrackPieceData& p, float bottom, float top) {
    const float h = p.size * 0.5f;
    const float t = TrackPieceBuilder::WALL_THICKNESS;
    // Each box runs the full length of its side, so neighbouring walls overlap in the corner.
    // Letters other than these four are skipped.
    for (char side : p.walls) {
        switch (side) {
            case 'N': AddFootprintBox(m, p, -h, h, h - t, h, bottom, top); break;
            case 'S': AddFootprintBox(m, p, -h, h, -h, -h + t, bottom, top); break;
            case 'E': AddFootprintBox(m, p, h - t, h, -h, h, bottom, top); break;
            case 'W': AddFootprintBox(m, p, -h, -h + t, -h, h, bottom, top); break;
            default: break;
        }
    }
}

engine::GameObject* MakeMeshObject(const char* name, engine::GameObject* parent, const MeshBuffers& b, const std::shared_ptr<engine::Material>& material) {
    engine::GameObject* go = engine::GameObject::Create(name, parent);
    auto mesh = std::make_shared<engine::Mesh>();
    mesh->name = name;
    mesh->SetVertices(b.vertices);
    mesh->SetUVs(b.uvs);
    mesh->SetTriangles(b.indices, 0);
    mesh->RecalculateNormals();
    mesh->RecalculateBounds();
    go->AddComponent<engine::MeshFilter>()->SetSharedMesh(mesh);
    go->AddComponent<engine::MeshRenderer>()->SetSharedMaterial(material);
    return go;
}

}  // namespace

float TrackPieceBuilder::FloorHeight(const TrackPieceData& piece, float z) {
    // Runs from 0 at the back edge to `rise` at the front: with size 4 and rise 1 it gives 0 at z
    // -2, 0.5 at z 0 and 1 at z 2. The kind isn't looked at, so a rise slopes whatever piece has
    // one.
    return piece.rise * (z + piece.size * 0.5f) / piece.size;
}

engine::GameObject* TrackPieceBuilder::Build(const TrackPieceData& piece, engine::GameObject* group, const TrackPieceMaterials& materials,
                                             const std::string& wallsOnFloor) {
    engine::GameObject* root = engine::GameObject::Create("Piece " + piece.kind, group);
    root->transform()->SetPosition(piece.position);
    root->transform()->SetRotation(engine::Quaternion::Euler(0.0f, piece.rotationY, 0.0f));
    const float h = piece.size * 0.5f;
    if (piece.kind == "wall") {
        MeshBuffers wall;
        // Walls start level with the floor's underside, not its surface, so they also fill the
        // strip that the narrowed floor leaves free.
        AddWalls(wall, piece, -FLOOR_THICKNESS, WALL_HEIGHT);
        MakeMeshObject("Wall", root, wall, materials.wall)->SetTag(CourseTags::BARRIER);
        return root;
    }
    // The floor stops at the walls' inner faces: under a wall its sides would lie in the wall's
    // outer faces and the two would flicker through each other.
    const std::string walled = (piece.kind == "floor" ? std::string() : piece.walls) + wallsOnFloor;
    // A size 4 piece with walls "EW" gets a floor from x -1.75 to 1.75 but the full -2 to 2 in z.
    // A lone floor ignores its own `walls`, since it builds none.
    const auto inset = [&](char side) { return walled.find(side) != std::string::npos ? WALL_THICKNESS : 0.0f; };
    MeshBuffers floor;
    AddFootprintBox(floor, piece, -h + inset('W'), h - inset('E'), -h + inset('S'), h - inset('N'), -FLOOR_THICKNESS, 0.0f);
    MakeMeshObject("Floor", root, floor, materials.floor);
    if (piece.kind == "floor") return root;
    MeshBuffers wall, tops;
    AddWalls(wall, piece, -FLOOR_THICKNESS, WALL_HEIGHT);
    AddWalls(tops, piece, WALL_HEIGHT, WALL_HEIGHT + WALL_TOP_HEIGHT);
    // Wall and Wall Top are created even when no side has a wall, with empty meshes, so that
    // decorations keep child indices 3 and 4. The barrier tag goes on the wall but not on its top.
    MakeMeshObject("Wall", root, wall, materials.wall)->SetTag(CourseTags::BARRIER);
    MakeMeshObject("Wall Top", root, tops, materials.wallTop);
    for (size_t i = 0; i < piece.decorations.size(); ++i) {
        MeshBuffers deco;
        const float s = DECORATION_SIZE;
        // On a size 4 piece the centres lie at x -1.45 and 1.45, both at z 1.45, which leaves 0.15
        // between a box and a wall's inner face.
        const float x = (i == 0 ? -1.0f : 1.0f) * (h - WALL_THICKNESS - s);
        const float z = h - WALL_THICKNESS - s;
        AddFootprintBox(deco, piece, x - s * 0.5f, x + s * 0.5f, z - s * 0.5f, z + s * 0.5f, 0.0f, s);
        MakeMeshObject(piece.decorations[i].c_str(), root, deco, materials.decoration);
    }
    return root;
}

}  // namespace game
