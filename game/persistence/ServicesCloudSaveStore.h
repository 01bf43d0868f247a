#pragma once
// The save layer's cloud store backed by the game-service account's cloud save.
#include "game/persistence/CloudSaveStore.h"

namespace game {

class ServicesCloudSaveStore final : public CloudSaveStore {
public:
    void SetString(const std::string& key, const std::string& value) override;
    void UploadSet() override;
};

}  // namespace game
