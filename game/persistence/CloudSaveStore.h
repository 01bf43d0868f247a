#pragma once
// What the save layer asks of the cloud-save service: the key-value set that save components
// fill on a cloud save, and one upload of the whole set. The service installs itself here; with
// none installed the cloud upload is skipped with a warning.
#include <string>

namespace game {

class CloudSaveStore {
public:
    virtual ~CloudSaveStore() = default;
    /// Sets one key of the service's local set (a record's text form, or an identifier).
    virtual void SetString(const std::string& key, const std::string& value) = 0;
    /// Uploads the whole set once.
    virtual void UploadSet() = 0;

    /// The installed service, or none. The caller keeps ownership and uninstalls before it goes.
    static CloudSaveStore* Installed() { return installed_; }
    static void Install(CloudSaveStore* store) { installed_ = store; }

private:
    static inline CloudSaveStore* installed_ = nullptr;
};

}  // namespace game
