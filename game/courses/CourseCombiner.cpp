/*
 * Replaces a course model's many track pieces with merged objects that can be collided with.
 * CombineCourse walks both nines, MergeContainer finds each hole and its track set by child
 * position, and MergeHoleTracks sorts one group's pieces into the three member lists, merges them,
 * registers the results with the hole and destroys the pieces. The lists are scratch space for a
 * single group, and the physics materials must be set before a merge starts.
 */
#include "game/courses/CourseCombiner.h"

#include "engine/physics/MeshCollider.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "game/courses/MeshCombine.h"
#include "game/golf/CourseLayers.h"
#include "game/golf/HolePlacementAdjustment.h"
#include "game/golf/HoleScript.h"

namespace game {

namespace {

constexpr int FULL_PIECE_CHILDREN = 3;
constexpr int KEPT_CHILD_FIRST = 4;
constexpr int KEPT_CHILD_SECOND = 3;

}  // namespace

void CourseCombiner::CombineCourse(engine::GameObject* course) {
    if (!course || course->childCount() <= BACK_NINE_CHILD) {
        engine::Debug::LogError("Course model has no front and back nine to merge");
        return;
    }
    engine::GameObject* front = course->GetChild(FRONT_NINE_CHILD);
    engine::GameObject* back = course->GetChild(BACK_NINE_CHILD);
    for (int i = 0; i < front->childCount(); ++i) {
        MergeContainer(front->GetChild(i));
        if (i < back->childCount()) MergeContainer(back->GetChild(i));
    }
}

void CourseCombiner::MergeContainer(engine::GameObject* container) {
    // The counts are checked before any indexing: five children make index 4 valid, where the
    // builder puts the track set. A container that fails is logged and left unmerged while the
    // others go on.
    if (container->childCount() < MIN_HOLE_CONTAINER_CHILDREN || container->GetChild(0)->childCount() < 1) {
        engine::Debug::LogError("Hole container \"" + container->path() + "\" lacks its hole object or track set");
        return;
    }
    auto* hole = container->GetChild(0)->GetChild(0)->GetComponent<HoleScript>();
    if (!hole) {
        engine::Debug::LogError("Hole container \"" + container->path() + "\" has no hole at child 0 / child 0");
        return;
    }
    MergeHoleTracks(container->GetChild(HoleScript::TRACK_SET_CHILD), hole);
}

void CourseCombiner::MergeHoleTracks(engine::GameObject* trackSetContainer, HoleScript* hole) {
    // Kept decorations are moved into the track set while merging; only the groups present now merge.
    std::vector<engine::Ref<engine::GameObject>> groups;
    for (int i = 0; i < trackSetContainer->childCount(); ++i) {
        engine::GameObject* g = trackSetContainer->GetChild(i);
        // The cup sits beside the groups in the track set; its HolePlacementAdjustment is what
        // keeps it out of the merge.
        if (!g->GetComponent<HolePlacementAdjustment>()) groups.emplace_back(g);
    }
    for (const auto& groupRef : groups) {
        engine::GameObject* group = groupRef.get();
        if (!group) continue;
        floorsToMerge.clear();
        wallsToMerge.clear();
        wallTopsToMerge.clear();
        std::vector<engine::GameObject*> pieces;
        for (int i = 0; i < group->childCount(); ++i) pieces.push_back(group->GetChild(i));
        for (engine::GameObject* piece : pieces) {
            const int children = piece->childCount();
            // Children 0, 1 and 2 are floor, wall and wall top. Children 3 and 4 are kept: a piece
            // with five moves both out, one with four moves only child 3. A lone child is a wall
            // if tagged as a barrier, otherwise a floor.
            if (children >= FULL_PIECE_CHILDREN) {
                if (children > FULL_PIECE_CHILDREN) {
                    // Both kept children are looked up before either is moved, since taking one
                    // out changes the positions in the piece.
                    engine::GameObject* fourth = children > KEPT_CHILD_FIRST ? piece->GetChild(KEPT_CHILD_FIRST) : nullptr;
                    engine::GameObject* third = piece->GetChild(KEPT_CHILD_SECOND);
                    if (fourth) fourth->transform()->SetParent(trackSetContainer->transform(), true);
                    third->transform()->SetParent(trackSetContainer->transform(), true);
                }
                floorsToMerge.push_back(piece->GetChild(0));
                wallsToMerge.push_back(piece->GetChild(1));
                wallTopsToMerge.push_back(piece->GetChild(2));
            } else if (children == 1) {
                engine::GameObject* only = piece->GetChild(0);
                (only->CompareTag(CourseTags::BARRIER) ? wallsToMerge : floorsToMerge).push_back(only);
            }
        }
        engine::GameObject* floor = MakeCollidingObject(group, floorsToMerge, FLOOR_NAME, floorPhysMat, CourseTags::TRACK, CourseLayers::TRACK);
        engine::GameObject* wall = MakeCollidingObject(group, wallsToMerge, WALL_NAME, wallPhysMat, CourseTags::BARRIER, CourseLayers::BARRIER);
        // Wall tops are barriers by tag and layer but use the floor's physics material, not the
        // walls'.
        engine::GameObject* tops = MakeCollidingObject(group, wallTopsToMerge, WALL_TOPS_NAME, floorPhysMat, CourseTags::BARRIER, CourseLayers::BARRIER);
        if (hole) hole->AssignMeshColliders(floor, wall, tops);

        std::vector<engine::Ref<engine::GameObject>> floorPieces;
        for (engine::GameObject* f : floorsToMerge) floorPieces.emplace_back(f->parent());
        for (engine::GameObject* w : wallsToMerge) {
            engine::GameObject* parent = w->parent();
            // A full piece still holds its floor and top here, so only the wall goes and the next
            // loop destroys the piece. A lone wall leaves a child count of 1, so its piece must go
            // now: no floor entry leads to it later.
            engine::Object::DestroyImmediate(parent && parent->childCount() < 2 ? static_cast<engine::Object*>(parent) : w);
        }
        for (const auto& p : floorPieces)
            if (p) engine::Object::DestroyImmediate(p.get());
        // These raw pointers now name destroyed objects, so they must not outlive the group.
        floorsToMerge.clear();
        wallsToMerge.clear();
        wallTopsToMerge.clear();
    }
}

engine::GameObject* CourseCombiner::MergeMeshes(engine::GameObject* parentObject, const std::vector<engine::GameObject*>& meshesToMerge, const char* name) {
    engine::GameObject* merged = engine::GameObject::Create(name);
    merged->AddComponent<engine::MeshFilter>();
    merged->AddComponent<engine::MeshRenderer>();
    MeshCombine combine;
    combine.CombineMeshes(merged, meshesToMerge);
    merged->transform()->SetParent(parentObject->transform(), true);
    return merged;
}

engine::GameObject* CourseCombiner::MakeCollidingObject(engine::GameObject* group, const std::vector<engine::GameObject*>& sources, const char* name,
                                                        const engine::PhysicMaterialRef& physMat, const char* tag, int layer) {
    engine::GameObject* merged = MergeMeshes(group, sources, name);
    auto* collider = merged->AddComponent<engine::MeshCollider>();
    // The collider takes its vertices and triangles from the merged filter, so the merge has to
    // come first.
    const auto& mesh = merged->GetComponent<engine::MeshFilter>()->sharedMesh();
    collider->SetMesh(mesh->vertices(), mesh->triangles());
    collider->sharedMaterial = physMat;
    merged->SetTag(tag);
    merged->SetLayer(layer);
    return merged;
}

}  // namespace game
