/*
 * Stores run-time triangle meshes, edits them under consistency checks, merges several into one
 * and generates simple shapes. Setters that can refuse check their input before storing it, so a
 * refused call leaves the mesh as it was. Vertices have to be set first, because channel counts
 * and triangle indices are checked against them. Accepted edits end in Touch(), which takes a new
 * number from a process-wide counter so that holders of a GPU copy can see the change. The shape
 * builders fill local arrays and pass them through the same setters.
 */
#include "engine/render/Mesh.h"

#include <atomic>
#include <cmath>
#include <string>

#include "engine/core/Log.h"

namespace engine {

namespace {
// Lets GetTriangles return a reference even for a sub-mesh that does not exist.
const std::vector<uint32_t> kNoTriangles;
// Shared by all meshes and atomic, so meshes edited on different threads still draw distinct
// numbers. It starts at 1, which keeps 0 for the moment before a constructor calls Touch().
std::atomic<uint64_t> gNextVersion{1};
}  // namespace

void Mesh::Touch() { version_ = gNextVersion++; }

// Copies everything but the version, which must stay unique per mesh. Declaring the copy
// operations also suppresses the implicit moves, so std::move on a Mesh still copies.
Mesh::Mesh(const Mesh& o)
    : name(o.name), vertices_(o.vertices_), normals_(o.normals_), uv_(o.uv_), colors_(o.colors_),
      subMeshes_(o.subMeshes_), indexFormat_(o.indexFormat_), bounds_(o.bounds_) {
    Touch();
}

Mesh& Mesh::operator=(const Mesh& o) {
    // Self-assignment changes nothing, so the version stays too.
    if (this != &o) {
        name = o.name;
        vertices_ = o.vertices_;
        normals_ = o.normals_;
        uv_ = o.uv_;
        colors_ = o.colors_;
        subMeshes_ = o.subMeshes_;
        indexFormat_ = o.indexFormat_;
        bounds_ = o.bounds_;
        Touch();
    }
    return *this;
}

// Replaces positions only: normals, UVs, colours and triangles stay as they were, so set those
// again when the vertex count changes.
bool Mesh::SetVertices(std::vector<Vector3> v) {
    // 65535 vertices pass and 65536 do not, so the highest index in a 16-bit mesh is 65534.
    if (indexFormat_ == IndexFormat::UInt16 && v.size() > kMaxVertices16) {
        Debug::LogError("Mesh '" + name + "': " + std::to_string(v.size()) +
                        " vertices need the 32-bit index format");
        return false;
    }
    vertices_ = std::move(v);
    RecalculateBounds();
    Touch();
    return true;
}

// The element type varies by channel. The definition can live in this source file because the
// template is private and its uses are the three setters below.
template <class T> bool Mesh::SetPerVertex(std::vector<T>& target, std::vector<T> values, const char* what) {
    // Empty clears the channel; anything else must give one value per vertex.
    if (!values.empty() && values.size() != vertices_.size()) {
        Debug::LogError("Mesh '" + name + "': " + what + " count must match the vertex count");
        return false;
    }
    target = std::move(values);
    Touch();
    return true;
}

bool Mesh::SetNormals(std::vector<Vector3> n) { return SetPerVertex(normals_, std::move(n), "normal"); }
bool Mesh::SetUVs(std::vector<Vector2> uv) { return SetPerVertex(uv_, std::move(uv), "UV"); }
bool Mesh::SetColors(std::vector<Color> c) { return SetPerVertex(colors_, std::move(c), "colour"); }

bool Mesh::SetIndexFormat(IndexFormat f) {
    if (f == IndexFormat::UInt16 && vertices_.size() > kMaxVertices16) {
        Debug::LogError("Mesh '" + name + "': cannot use 16-bit indices with " + std::to_string(vertices_.size()) +
                        " vertices");
        return false;
    }
    indexFormat_ = f;
    Touch();
    return true;
}

// Shrinking discards the triangles of the removed sub-meshes. A negative count is treated as 0,
// after which SetTriangles refuses every index until the list grows again.
void Mesh::SetSubMeshCount(int count) {
    subMeshes_.resize(static_cast<size_t>(count < 0 ? 0 : count));
    Touch();
}

bool Mesh::CheckIndexRange(const std::vector<uint32_t>& indices) const {
    for (uint32_t i : indices)
        if (i >= vertices_.size()) return false;
    return true;
}

// An empty list passes the checks and clears the sub-mesh. Normals are not updated; call
// RecalculateNormals after changing triangles if they should follow.
bool Mesh::SetTriangles(std::vector<uint32_t> indices, int subMesh) {
    if (subMesh < 0 || subMesh >= subMeshCount()) {
        Debug::LogError("Mesh '" + name + "': no sub-mesh " + std::to_string(subMesh));
        return false;
    }
    if (indices.size() % 3 != 0) {
        Debug::LogError("Mesh '" + name + "': triangle index count must be a multiple of 3");
        return false;
    }
    if (!CheckIndexRange(indices)) {
        Debug::LogError("Mesh '" + name + "': triangle index out of range of the vertices");
        return false;
    }
    // The move comes after the last check, so the old triangles survive a refusal.
    subMeshes_[static_cast<size_t>(subMesh)] = std::move(indices);
    Touch();
    return true;
}

// The reference points into the mesh, so it must not be kept across calls that resize or replace
// the sub-mesh list.
const std::vector<uint32_t>& Mesh::GetTriangles(int subMesh) const {
    if (subMesh < 0 || subMesh >= subMeshCount()) return kNoTriangles;
    return subMeshes_[static_cast<size_t>(subMesh)];
}

std::vector<uint32_t> Mesh::triangles() const {
    std::vector<uint32_t> all;
    for (auto& s : subMeshes_) all.insert(all.end(), s.begin(), s.end());
    return all;
}

// Faces are summed per vertex index across all sub-meshes. Vertices at the same place with
// different indices do not share a normal, which keeps hard edges hard.
void Mesh::RecalculateNormals() {
    std::vector<Vector3> n(vertices_.size());
    for (auto& s : subMeshes_)
        for (size_t i = 0; i + 2 < s.size(); i += 3) {
            Vector3 a = vertices_[s[i]], b = vertices_[s[i + 1]], c = vertices_[s[i + 2]];
            // Clockwise winding faces the viewer in our left-handed world.
            Vector3 face = Vector3::Cross(b - a, c - a);
            n[s[i]] += face;
            n[s[i + 1]] += face;
            n[s[i + 2]] += face;
        }
    for (auto& v : n) v = v.normalized();
    normals_ = std::move(n);
    Touch();
}

// Does not call Touch(), so a direct call leaves the version unchanged.
void Mesh::RecalculateBounds() {
    if (vertices_.empty()) {
        bounds_ = {};
        return;
    }
    // Starts from a real vertex, not zero: a mesh spanning x = 5..7 would otherwise get a box
    // reaching back to 0.
    Vector3 lo = vertices_[0], hi = vertices_[0];
    for (auto& v : vertices_) {
        lo = Vector3::Min(lo, v);
        hi = Vector3::Max(hi, v);
    }
    bounds_.SetMinMax(lo, hi);
}

// Keeps the name and index format. One empty sub-mesh remains, so SetTriangles(..., 0) works
// straight afterwards.
void Mesh::Clear() {
    vertices_.clear();
    normals_.clear();
    uv_.clear();
    colors_.clear();
    subMeshes_.assign(1, {});
    bounds_ = {};
    Touch();
}

// Gathers everything in local arrays and replaces the members only after the loop, so this mesh
// may itself be one of the sources. Vertex colours are not carried over.
void Mesh::CombineMeshes(const std::vector<CombineInstance>& sources, bool mergeSubMeshes, bool useMatrices) {
    std::vector<Vector3> verts, norms;
    std::vector<Vector2> uvs;
    std::vector<std::vector<uint32_t>> subs;
    if (mergeSubMeshes) subs.emplace_back();
    bool anyMissingNormals = false;
    for (auto& src : sources) {
        // A null source gets no sub-mesh either: without merging, the sources A, null, B put B at
        // sub-mesh 1.
        if (!src.mesh) continue;
        const Mesh& m = *src.mesh;
        // Vertices already gathered; adding it to a source's indices points them at their new
        // places. After a 24-vertex source, index 0 of the next becomes 24.
        uint32_t base = static_cast<uint32_t>(verts.size());
        // The inverse transpose keeps normals perpendicular under uneven scale. Scaling x by 2
        // turns normal (1, 1, 0) into (0.5, 1, 0) before normalising, and the surface direction
        // (1, -1, 0) into (2, -1, 0); their dot product is still 0.
        Matrix4x4 normalMatrix = src.transform.inverse().transpose();
        for (int i = 0; i < m.vertexCount(); ++i) {
            Vector3 p = m.vertices_[static_cast<size_t>(i)];
            verts.push_back(useMatrices ? src.transform.MultiplyPoint3x4(p) : p);
            if (m.normals_.size() == m.vertices_.size()) {
                Vector3 n = m.normals_[static_cast<size_t>(i)];
                norms.push_back(useMatrices ? normalMatrix.MultiplyVector(n).normalized() : n);
            } else {
                // Keeps the array one per vertex until the recalculation below replaces it.
                norms.push_back(Vector3::zero());
                anyMissingNormals = true;
            }
            uvs.push_back(m.uv_.size() == m.vertices_.size() ? m.uv_[static_cast<size_t>(i)] : Vector2::zero());
        }
        auto addSub = [&](const std::vector<uint32_t>& tris) {
            std::vector<uint32_t>& dst = mergeSubMeshes ? subs[0] : subs.emplace_back();
            for (uint32_t t : tris) dst.push_back(t + base);
        };
        // All the source's vertices are copied even when one sub-mesh is chosen, which keeps the
        // offset simple but can leave unused vertices. An index past the end adds no triangles.
        if (src.subMeshIndex >= 0) {
            addSub(m.GetTriangles(src.subMeshIndex));
        } else if (mergeSubMeshes) {
            for (auto& s : m.subMeshes_) addSub(s);
        } else {
            addSub(m.triangles());
        }
    }
    indexFormat_ = verts.size() > kMaxVertices16 ? IndexFormat::UInt32 : IndexFormat::UInt16;
    vertices_ = std::move(verts);
    uv_ = std::move(uvs);
    colors_.clear();
    subMeshes_ = std::move(subs);
    // Happens when merging is off and no source had a mesh; sub-mesh 0 should still exist.
    if (subMeshes_.empty()) subMeshes_.emplace_back();
    // One source without normals is enough to recompute them for the whole result, replacing
    // carried ones too. This reads the new vertices and triangles, so both must be in place
    // already.
    if (anyMissingNormals) {
        RecalculateNormals();
    } else {
        normals_ = std::move(norms);
    }
    RecalculateBounds();
    Touch();
}

// Uses 4 vertices per face, 24 in all, because each corner needs a separate normal for each of its
// three faces.
std::shared_ptr<Mesh> Mesh::CreateCube() {
    auto mesh = std::make_shared<Mesh>();
    mesh->name = "Cube";
    std::vector<Vector3> v, n;
    std::vector<Vector2> uv;
    std::vector<uint32_t> t;
    const Vector3 normals[6] = {Vector3::right(), Vector3::left(), Vector3::up(),
                                Vector3::down(), Vector3::forward(), Vector3::back()};
    for (const Vector3& nn : normals) {
        // Two axes spanning the face, ordered so the triangles wind clockwise seen from outside.
        Vector3 u = std::fabs(nn.y) > 0.5f ? Vector3::right() : Vector3::up();
        Vector3 w = Vector3::Cross(nn, u);
        uint32_t base = static_cast<uint32_t>(v.size());
        const float corners[4][2] = {{-1, -1}, {-1, 1}, {1, 1}, {1, -1}};
        for (auto& c : corners) {
            v.push_back((nn + u * c[0] + w * c[1]) * 0.5f);
            n.push_back(nn);
            uv.push_back({(c[0] + 1) * 0.5f, (c[1] + 1) * 0.5f});
        }
        t.insert(t.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
    }
    mesh->SetVertices(std::move(v));
    mesh->SetNormals(std::move(n));
    mesh->SetUVs(std::move(uv));
    // Make every face wind clockwise as seen from outside, whichever way the axes fell.
    for (size_t i = 0; i < t.size(); i += 3) {
        Vector3 a = mesh->vertices_[t[i]], b = mesh->vertices_[t[i + 1]], c = mesh->vertices_[t[i + 2]];
        // The cross product should point along the face normal. From the corner table, b - a is w
        // and c - a is u + w, giving -nn, so (base, base + 1, base + 2) becomes (base, base + 2,
        // base + 1).
        if (Vector3::Dot(Vector3::Cross(b - a, c - a), mesh->normals_[t[i]]) < 0) std::swap(t[i + 1], t[i + 2]);
    }
    mesh->SetTriangles(std::move(t), 0);
    mesh->RecalculateBounds();
    return mesh;
}

std::shared_ptr<Mesh> Mesh::CreateQuad() {
    auto mesh = std::make_shared<Mesh>();
    mesh->name = "Quad";
    mesh->SetVertices({{-0.5f, -0.5f, 0}, {-0.5f, 0.5f, 0}, {0.5f, 0.5f, 0}, {0.5f, -0.5f, 0}});
    mesh->SetNormals({Vector3::back(), Vector3::back(), Vector3::back(), Vector3::back()});
    mesh->SetUVs({{0, 0}, {0, 1}, {1, 1}, {1, 0}});
    // Faces -z, towards a camera looking along +z.
    mesh->SetTriangles({0, 1, 2, 0, 2, 3}, 0);
    mesh->RecalculateBounds();
    return mesh;
}

// Lays a grid in the xz plane facing +y; 10 divisions give 11 * 11 = 121 vertices and 200
// triangles. The 16-bit format has room for up to 254 divisions, or 65025 vertices.
std::shared_ptr<Mesh> Mesh::CreatePlane(int divisions) {
    if (divisions < 1) divisions = 1;
    auto mesh = std::make_shared<Mesh>();
    mesh->name = "Plane";
    std::vector<Vector3> v, n;
    std::vector<Vector2> uv;
    std::vector<uint32_t> t;
    int row = divisions + 1;
    for (int z = 0; z <= divisions; ++z)
        for (int x = 0; x <= divisions; ++x) {
            float fx = static_cast<float>(x) / static_cast<float>(divisions);
            float fz = static_cast<float>(z) / static_cast<float>(divisions);
            v.push_back({fx - 0.5f, 0, fz - 0.5f});
            n.push_back(Vector3::up());
            uv.push_back({fx, fz});
        }
    for (int z = 0; z < divisions; ++z)
        for (int x = 0; x < divisions; ++x) {
            uint32_t i = static_cast<uint32_t>(z * row + x);
            uint32_t r = static_cast<uint32_t>(row);
            // Goes along z before x, so the cross product of the edges points to +y.
            t.insert(t.end(), {i, i + r, i + r + 1, i, i + r + 1, i + 1});
        }
    mesh->SetVertices(std::move(v));
    mesh->SetNormals(std::move(n));
    mesh->SetUVs(std::move(uv));
    mesh->SetTriangles(std::move(t), 0);
    mesh->RecalculateBounds();
    return mesh;
}

// Stacks rings from the top pole down, each with segments + 1 vertices. The extra one repeats the
// first position with u = 1 instead of 0, so the texture does not run backwards across the last
// segment.
std::shared_ptr<Mesh> Mesh::CreateSphere(int segments, int rings) {
    if (segments < 3) segments = 3;
    if (rings < 2) rings = 2;
    auto mesh = std::make_shared<Mesh>();
    mesh->name = "Sphere";
    std::vector<Vector3> v, n;
    std::vector<Vector2> uv;
    std::vector<uint32_t> t;
    // The poles and the seam are exact (sin(pi) and sin(2 pi) are not quite 0 in floats): the
    // surface closes up with no sliver of a gap, so it is known to be a solid.
    for (int r = 0; r <= rings; ++r) {
        const float phi = Mathf::PI * static_cast<float>(r) / static_cast<float>(rings);
        const float ringRadius = r == 0 || r == rings ? 0.0f : std::sin(phi);
        const float height = r == 0 ? 1.0f : r == rings ? -1.0f : std::cos(phi);
        for (int s = 0; s <= segments; ++s) {
            // The modulo sends the last column back to angle 0 exactly, matching the first column
            // bit for bit.
            const float theta = 2.0f * Mathf::PI * static_cast<float>(s % segments) / static_cast<float>(segments);
            Vector3 d{ringRadius * std::cos(theta), height, ringRadius * std::sin(theta)};
            v.push_back(d * 0.5f);
            n.push_back(d);
            uv.push_back({static_cast<float>(s) / static_cast<float>(segments),
                          1.0f - static_cast<float>(r) / static_cast<float>(rings)});
        }
    }
    uint32_t row = static_cast<uint32_t>(segments + 1);
    for (uint32_t r = 0; r < static_cast<uint32_t>(rings); ++r)
        for (uint32_t s = 0; s < static_cast<uint32_t>(segments); ++s) {
            uint32_t i = r * row + s;
            // At each pole one of the two triangles has two corners in the same place and so no
            // area; keeping it leaves the indexing uniform.
            t.insert(t.end(), {i, i + 1, i + row, i + 1, i + row + 1, i + row});
        }
    mesh->SetVertices(std::move(v));
    mesh->SetNormals(std::move(n));
    mesh->SetUVs(std::move(uv));
    mesh->SetTriangles(std::move(t), 0);
    mesh->RecalculateBounds();
    return mesh;
}

}  // namespace engine
