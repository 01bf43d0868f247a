/*
 * Passes each key and value, and the separate upload call, straight to the cloud service, keeping
 * no copy.
 */
#include "game/persistence/ServicesCloudSaveStore.h"

#include "services/Services.h"

namespace game {

void ServicesCloudSaveStore::SetString(const std::string& key, const std::string& value) {
    services::Services::Cloud().SetString(key, value);
}

void ServicesCloudSaveStore::UploadSet() { services::Services::Cloud().UploadSet(); }

}  // namespace game
