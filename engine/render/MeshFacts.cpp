#include "engine/render/MeshFacts.h"

#include <bit>
#include <cstdint>
#include <numeric>
#include <unordered_map>

namespace engine {

namespace {

struct PositionKey {
    uint32_t x, y, z;
    bool operator==(const PositionKey&) const = default;
};
struct PositionHash {
    size_t operator()(const PositionKey& k) const {
        return (static_cast<size_t>(k.x) * 73856093u) ^ (static_cast<size_t>(k.y) * 19349663u) ^ (static_cast<size_t>(k.z) * 83492791u);
    }
};
// Adding zero turns -0 into +0, so the two spellings of one point are one vertex.
PositionKey KeyOf(Vector3 p) {
    return {std::bit_cast<uint32_t>(p.x + 0.0f), std::bit_cast<uint32_t>(p.y + 0.0f), std::bit_cast<uint32_t>(p.z + 0.0f)};
}

uint64_t EdgeKey(uint32_t from, uint32_t to) { return (static_cast<uint64_t>(from) << 32) | to; }

struct Components {
    std::vector<size_t> parent;
    explicit Components(size_t n) : parent(n) { std::iota(parent.begin(), parent.end(), size_t{0}); }
    size_t Find(size_t i) {
        while (parent[i] != i) i = parent[i] = parent[parent[i]];
        return i;
    }
    void Join(size_t a, size_t b) { parent[Find(a)] = Find(b); }
};

// +1 or -1 when the triangles close up into solids all wound one way round their inside, else 0.
// Closed: every edge is crossed as often in one direction as in the other (solids that touch
// share edges; each is still closed and consistently wound). The way round is the sign of each
// solid's volume (the sum of a . (b x c) over its faces); solids sharing an edge count as one.
int OutsideWinding(const std::vector<Vector3>& vertices, const std::vector<uint32_t>& tris, const std::vector<uint32_t>& point) {
    std::vector<size_t> kept;  // triangles with three distinct points; the others draw nothing
    for (size_t t = 0; t + 2 < tris.size(); t += 3) {
        const uint32_t a = point[tris[t]], b = point[tris[t + 1]], c = point[tris[t + 2]];
        if (a != b && b != c && c != a) kept.push_back(t);
    }
    if (kept.empty()) return 0;
    std::unordered_map<uint64_t, long> crossings;  // per edge, lower point first: forward minus backward
    std::unordered_map<uint64_t, size_t> edgeOwner;  // per edge: a triangle (index into kept) on it
    crossings.reserve(kept.size() * 3);
    edgeOwner.reserve(kept.size() * 3);
    Components parts(kept.size());
    for (size_t k = 0; k < kept.size(); ++k) {
        const size_t t = kept[k];
        for (int e = 0; e < 3; ++e) {
            const uint32_t from = point[tris[t + e]], to = point[tris[t + (e + 1) % 3]];
            const uint64_t edge = from < to ? EdgeKey(from, to) : EdgeKey(to, from);
            crossings[edge] += from < to ? 1 : -1;
            auto [owner, added] = edgeOwner.emplace(edge, k);
            if (!added) parts.Join(k, owner->second);
        }
    }
    for (const auto& [edge, balance] : crossings)
        if (balance != 0) return 0;
    std::unordered_map<size_t, double> volume;
    for (size_t k = 0; k < kept.size(); ++k) {
        const size_t t = kept[k];
        const Vector3 a = vertices[tris[t]], b = vertices[tris[t + 1]], c = vertices[tris[t + 2]];
        const double cx = static_cast<double>(b.y) * c.z - static_cast<double>(b.z) * c.y;
        const double cy = static_cast<double>(b.z) * c.x - static_cast<double>(b.x) * c.z;
        const double cz = static_cast<double>(b.x) * c.y - static_cast<double>(b.y) * c.x;
        volume[parts.Find(k)] += a.x * cx + a.y * cy + a.z * cz;
    }
    int sign = 0;
    for (const auto& [part, v] : volume) {
        const int s = v > 0.0 ? 1 : v < 0.0 ? -1 : 0;
        if (s == 0 || (sign != 0 && s != sign)) return 0;
        sign = s;
    }
    return sign;
}

}  // namespace

MeshFacts StudyMesh(const Mesh& mesh) {
    MeshFacts facts;
    const auto& vertices = mesh.vertices();
    const auto& normals = mesh.normals();
    const auto& colors = mesh.colors();
    // As uploaded: a vertex past the end of a channel takes its default.
    auto normalOf = [&](uint32_t i) { return i < normals.size() ? normals[i] : Vector3::up(); };
    const Color first = colors.empty() ? Color::white() : colors[0];
    bool same = true;
    for (size_t i = 0; same && i < vertices.size(); ++i) {
        const Color c = i < colors.size() ? colors[i] : Color::white();
        same = c.r == first.r && c.g == first.g && c.b == first.b && c.a == first.a;
    }
    if (same) facts.uniformColor = first;

    std::vector<uint32_t> point(vertices.size());
    std::unordered_map<PositionKey, uint32_t, PositionHash> ids;
    ids.reserve(vertices.size());
    for (size_t i = 0; i < vertices.size(); ++i)
        point[i] = ids.emplace(KeyOf(vertices[i]), static_cast<uint32_t>(ids.size())).first->second;

    for (int s = 0; s < mesh.subMeshCount(); ++s) {
        const auto& tris = mesh.GetTriangles(s);
        SubMeshFacts f;
        // Vertices cut after the triangles were set: nothing is known of such a sub-mesh.
        bool inRange = true;
        for (uint32_t i : tris) inRange = inRange && i < vertices.size();
        if (!inRange) {
            facts.subMeshes.push_back(f);
            continue;
        }
        f.flatNormals = true;
        for (size_t t = 0; f.flatNormals && t + 2 < tris.size(); t += 3)
            f.flatNormals = normalOf(tris[t]) == normalOf(tris[t + 1]) && normalOf(tris[t]) == normalOf(tris[t + 2]);
        f.outsideWinding = OutsideWinding(vertices, tris, point);
        facts.subMeshes.push_back(f);
    }
    return facts;
}

}  // namespace engine
