/*
 * Turns a hole's obstacles into a save record and back, matching entries to obstacles by position
 * alone. Both lists must therefore keep the same order between saving and loading.
 */
#include "game/courses/obstacles/HoleObstacleManager.h"

namespace game {

namespace {

ObstacleAndChildrenSaveLoad SaveOne(const engine::Ref<BaseObstacleScript>& obstacle) {
    // An empty slot still yields an entry, so the positions of the obstacles after it do not
    // shift.
    if (!obstacle) return {};
    std::optional<ObstacleAndChildrenSaveLoad> saved = obstacle->SaveObstacleData();
    return saved ? *saved : ObstacleAndChildrenSaveLoad{};
}

}  // namespace

HoleObstacleSaveLoad HoleObstacleManager::GetObstacleSaveData(int holeIdx, bool isHardcore) const {
    HoleObstacleSaveLoad data(holeIdx, isHardcore);
    for (const auto& o : NormalObstacles) data.HoleObstacleData.push_back(SaveOne(o));
    if (isHardcore)
        for (const auto& o : HardcoreObstacles) data.HoleObstacleData.push_back(SaveOne(o));
    return data;
}

void HoleObstacleManager::LoadObstacleSaveData(const HoleObstacleSaveLoad& data) {
    const size_t expected = NormalObstacles.size() + (data.isHardcore ? HardcoreObstacles.size() : 0);
    if (data.HoleObstacleData.size() != expected) return;
    for (size_t i = 0; i < data.HoleObstacleData.size(); ++i) {
        // Normal obstacles come first: with 3 of them, entry 4 belongs to HardcoreObstacles[1].
        const auto& target = i < NormalObstacles.size() ? NormalObstacles[i] : HardcoreObstacles[i - NormalObstacles.size()];
        if (target) target->LoadObstacleData(&data.HoleObstacleData[i]);
    }
}

int HoleObstacleManager::GetNumberOfFrozenObstacles(bool isHardcore) const {
    int count = 0;
    // Slots whose reference is empty are not counted, though they do take up an entry in the save
    // record.
    for (const auto& o : NormalObstacles) count += o ? 1 : 0;
    if (isHardcore)
        for (const auto& o : HardcoreObstacles) count += o ? 1 : 0;
    return count;
}

}  // namespace game
