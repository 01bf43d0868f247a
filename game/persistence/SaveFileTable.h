#pragma once
// The 22 record files: record type, owners, the folder that code which fixes a folder uses, and
// the cloud key (empty when the file never goes to the cloud).
#include <array>
#include <optional>
#include <string>

#include "game/persistence/SaveLoadFileNames.h"
#include "game/persistence/SaveLoadFolderNames.h"

namespace game {

struct SaveFileEntry {
    SaveLoadFileNames file;
    const char* record;
    /// Owning components with r (reader) and w (writer) marks.
    const char* owners;
    /// none: the scene's rows choose.
    std::optional<SaveLoadFolderNames> folder;
    /// "" when the file has no cloud key.
    const char* cloudKey;
};

class SaveFileTable {
public:
    static const std::array<SaveFileEntry, SAVE_LOAD_FILE_COUNT>& Entries();
    static const SaveFileEntry& Entry(SaveLoadFileNames file);
    /// The file's cloud key, or "" when it is never sent to the cloud.
    static std::string CloudKey(SaveLoadFileNames file);
};

}  // namespace game
