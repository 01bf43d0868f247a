/*
 * Resolves the hole's cup in Awake and its ball start on first enabling, both by their place in
 * the object tree. AssignMeshColliders fills three collider lists, which the interactability
 * switch and the floor bounds then read. A missing cup or floor collider is logged and does not
 * stop the hole.
 */
#include "game/golf/HoleScript.h"

#include "game/golf/HolePlacementAdjustment.h"

namespace game {

void HoleScript::Awake() { FindHoleCenter(); }

void HoleScript::FindHoleCenter() {
    // The hole object sits at container child 0 / child 0; the cup lives in the container's track set.
    engine::GameObject* holder = gameObject()->parent();
    engine::GameObject* container = holder ? holder->parent() : nullptr;
    // Child index 4 needs at least five children.
    if (!container || container->childCount() <= TRACK_SET_CHILD) {
        engine::Debug::LogError("Hole \"" + gameObject()->path() + "\" is not inside a hole container with a track set");
        return;
    }
    if (auto* cup = container->GetChild(TRACK_SET_CHILD)->GetComponentInChildren<HolePlacementAdjustment>(true))
        holeCenterTransform = cup->transform();
    else
        engine::Debug::LogError("Hole \"" + gameObject()->path() + "\" has no cup in its track set");
}

void HoleScript::OnEnable() {
    if (inited) return;
    for (int i = 0; i < gameObject()->childCount(); ++i) {
        engine::GameObject* child = gameObject()->GetChild(i);
        if (child->name() == BALL_SPAWN_NAME) {
            ballSpawn = child->transform();
            break;
        }
    }
    // Set even if no child matched, so later enables do not search again and ballSpawn can stay
    // empty.
    inited = true;
}

void HoleScript::AssignMeshColliders(engine::GameObject* floor, engine::GameObject* wall, engine::GameObject* wallTop) {
    // An object without a mesh collider still adds an empty entry, which is why the loops below
    // test each one.
    if (floor) floorMesh.emplace_back(floor->GetComponent<engine::MeshCollider>());
    if (wall) wallMesh.emplace_back(wall->GetComponent<engine::MeshCollider>());
    if (wallTop) wallTopsMesh.emplace_back(wallTop->GetComponent<engine::MeshCollider>());
}

void HoleScript::SetTrackInteractability(bool interactable) {
    for (auto* list : {&floorMesh, &wallMesh, &wallTopsMesh})
        for (auto& c : *list)
            if (c) c->SetEnabled(interactable);
}

engine::Bounds HoleScript::GetFloorAverageMaxBounds() const {
    engine::Bounds bounds;
    bool first = true;
    for (const auto& c : floorMesh) {
        if (!c) continue;
        const auto cb = c->bounds();
        engine::Bounds b(cb.center, cb.size());
        // The first collider replaces the default box, which would otherwise be part of the
        // result.
        if (first) {
            bounds = b;
            first = false;
        } else {
            // Two opposite corners are enough to take in the whole box.
            bounds.Encapsulate(b.max());
            bounds.Encapsulate(b.min());
        }
    }
    // The caller still gets default bounds in this case.
    if (first) engine::Debug::LogError("Hole \"" + gameObject()->path() + "\" has no floor collider");
    return bounds;
}

engine::Vector3 HoleScript::GetHolePosition() const {
    // Falls back to the hole object's own position when no cup was found.
    return holeCenterTransform ? holeCenterTransform->position() : transform()->position();
}

void HoleScript::InitHardModeObstacles(bool hardcore) {
    if (hardcoreObjs) hardcoreObjs->SetActive(hardcore);
}

}  // namespace game
