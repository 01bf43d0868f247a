#pragma once
// The town's cloud-copy screens: the choice between the device's copy and the cloud copy (two
// slots side by side), its confirmation, the account warning and the busy indicator, with their
// manager and the battle-record reader the town's save rows name.
#include "engine/core/Core.h"

namespace game {

class CloudSaveMergeSaveLoad;
class CloudSaveMergeUIManager;

namespace cloud_merge {

struct Built {
    CloudSaveMergeUIManager* manager = nullptr;
    CloudSaveMergeSaveLoad* battleRecordReader = nullptr;
};

/// Builds the screens on `canvas` (an overlay canvas that sorts above the town's own).
Built Build(engine::GameObject* canvas);

}  // namespace cloud_merge
}  // namespace game
