#pragma once
// Writes a whole downloaded cloud copy into the local record files. Every value is decrypted and
// parsed before anything is written, so a copy with one bad value changes no local file; only then
// is each record written, atomically. A key the copy lacks means that file has no record.
#include <string>
#include <utility>
#include <vector>

#include "game/persistence/SaveLoadFileNames.h"

namespace services {
class KeyValueSet;
}

namespace game {

class CloudRestore {
public:
    /// The cloud keys restored, in restore order, with the file each becomes.
    static const std::vector<std::pair<std::string, SaveLoadFileNames>>& RestoredKeys();
    /// True when every record of the copy is on disk; false (logged, nothing changed) otherwise.
    /// `failure` receives the reason.
    static bool AssignLocalDataFromCloudData(const services::KeyValueSet& set, std::string* failure = nullptr);
};

}  // namespace game
