/*
 * Sends a ball that enters the large volume back to the spawn point of the zone it last entered.
 * Zones report their index to the manager through callbacks registered in its Start, and
 * currentZoneIdx is the only link between the two events, as well as the only thing saved. Until a
 * zone reports or a save is loaded, it is zone 0.
 */
#include "game/courses/obstacles/OutOfBoundsZone.h"

#include <string>
#include "game/golf/BallScript.h"

namespace game {

namespace {
constexpr const char* BALL_TAG = "Ball";
}

void OutOfBoundsZone::InitZone(BallEnteredZone c, int z) {
    // The two lists run in parallel: entry i of one belongs to entry i of the other, so they must
    // grow together.
    callbacks.push_back(std::move(c));
    zone.push_back(z);
}

engine::Vector3 OutOfBoundsZone::GetSpawnPointLocation() const {
    // Without a spawn point, the zone's own position serves.
    return spawnPoint ? spawnPoint->position() : transform()->position();
}

void OutOfBoundsZone::OnTriggerEnter(engine::Collider& other) {
    if (!other.gameObject()->CompareTag(BALL_TAG) || !IsThisHole()) return;
    // A copy: a callback may register further zones.
    auto registered = callbacks;
    auto indexes = zone;
    for (size_t i = 0; i < registered.size(); ++i)
        if (registered[i]) registered[i](indexes[i]);
}

void OutOfBoundsZoneManager::Start() {
    BaseObstacleScript::Start();
    bs = engine::Object::FindObjectOfType<BallScript>();
    // A zone's place in the list is its number, and saves store that number, so reordering Zones
    // changes where a loaded run returns the ball.
    for (size_t i = 0; i < Zones.size(); ++i)
        if (Zones[i]) Zones[i]->InitZone([this](int idx) { SubZoneEntered(idx); }, static_cast<int>(i));
}

void OutOfBoundsZoneManager::OnTriggerEnter(engine::Collider& other) {
    if (!other.gameObject()->CompareTag(BALL_TAG) || !IsThisHole()) return;
    // The index may come from a save, so it is checked at use; the negative test must come before
    // the cast to an unsigned type.
    if (currentZoneIdx < 0 || static_cast<size_t>(currentZoneIdx) >= Zones.size() || !Zones[static_cast<size_t>(currentZoneIdx)]) {
        engine::Debug::LogError("Out-of-bounds area \"" + gameObject()->path() + "\" has no zone " +
                                std::to_string(currentZoneIdx) + " to return the ball to");
        return;
    }
    // Looks again in case the ball did not exist yet at Start.
    if (!bs) bs = engine::Object::FindObjectOfType<BallScript>();
    if (bs) bs->PredeterminedOutOfBounds(Zones[static_cast<size_t>(currentZoneIdx)]->GetSpawnPointLocation());
}

void OutOfBoundsZoneManager::LoadObstacleData(const ObstacleAndChildrenSaveLoad* obstacleData) {
    if (!obstacleData || obstacleData->ObstacleData.empty()) return;
    currentZoneIdx = obstacleData->ObstacleData.front().stateIdx;
}

std::optional<ObstacleAndChildrenSaveLoad> OutOfBoundsZoneManager::SaveObstacleData() {
    ObstacleAndChildrenSaveLoad record;
    // Only the state is read back; the position and time are filler.
    record.ObstacleData.emplace_back(engine::Vector3{}, currentZoneIdx, -1.0f);
    return record;
}

}  // namespace game
