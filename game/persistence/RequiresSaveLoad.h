#pragma once
// Base of every scene component that owns record files. A component owning several files
// switches on `file` and ignores files it does not own.
#include <optional>
#include <string>

#include "engine/core/Object.h"
#include "game/persistence/AESEncryption.h"
#include "game/persistence/SaveLoadFileNames.h"
#include "game/persistence/SaveLoadFolderNames.h"

namespace game {

class RequiresSaveLoad : public engine::Component {
public:
    /// Read the record through the store and apply it; a missing file means start from defaults.
    /// Throws when the file exists but cannot be read, decrypted or parsed.
    virtual void Load(SaveLoadFolderNames folder, SaveLoadFileNames file) = 0;
    /// isCloudSave false: write the current record. True: put its text form into the file's cloud
    /// key (CloudSaveStore) and write no local file.
    virtual void Save(SaveLoadFolderNames folder, SaveLoadFileNames file, bool isCloudSave) = 0;
    /// The current record as error-report bytes (plain JSON), or none.
    virtual std::optional<ByteBuffer> GrabCorruptedSaveData(SaveLoadFolderNames folder, SaveLoadFileNames file) = 0;
    /// Logs the current record(s); a designer aid.
    virtual void PrintCurrentSaveData() = 0;
    /// Replaces the state for `file` with the record in the text form `data` (a tutorial snapshot).
    virtual void LoadInTutorialData(SaveLoadFileNames file, const std::string& data) = 0;
};

}  // namespace game
