#pragma once
// The file side of the save store: paths, atomic writes, reads, deletions and the conversion of
// the old plain layout. SaveLoad<T> adds the record serialisation on top.
//
// Layout: <persistent data path>/ZGF0YQ/<B(folder)>/<B(file)>.txt, where B is Base64String::Encrypt.
// Writes are atomic (a sibling temporary file renamed over the record), so a crash leaves the old
// or the new record, never a torn one.
#include <optional>
#include <set>
#include <string>
#include <string_view>

#include "game/persistence/AESEncryption.h"
#include "game/persistence/SaveLoadFileNames.h"
#include "game/persistence/SaveLoadFolderNames.h"

namespace game {

class SaveLoadFiles {
public:
    /// root / B("data") / B(folder) / B(file) + ".txt" (encrypted), or root / "data/" + folder /
    /// file + ".txt" (the old plain layout); with an empty file name, the folder's path.
    static std::string GetFilePath(std::string_view folderName, std::string_view fileName, bool encrypted);
    static std::string GetFilePath(SaveLoadFolderNames folder, SaveLoadFileNames file, bool encrypted = true);
    static std::string GetFolderPath(SaveLoadFolderNames folder);
    /// The identifier name of a record file's path ("PLAYER_SAVE_DATA"); empty when the name is
    /// not valid Base64.
    static std::string GetFileName(std::string_view path);

    /// Writes `bytes` to `path` atomically, making the folder first. On failure the old file is
    /// untouched, the temporary file is gone and `error` says why.
    static bool AtomicWrite(const std::string& path, const ByteBuffer& bytes, std::string& error);
    /// AtomicWrite with the store's log lines; true when the record is on disk.
    static bool WriteRecordFile(const std::string& path, const ByteBuffer& bytes);
    /// The record file's bytes; none (with the store's warnings) when its folder or the file is
    /// missing. A file that exists but cannot be read throws std::runtime_error: the caller must
    /// not take defaults and later overwrite a real record with them.
    static std::optional<ByteBuffer> ReadRecordFile(const std::string& path);

    /// The file's raw bytes for an error report; none when missing or unreadable.
    static std::optional<ByteBuffer> RetrieveBugReportData(SaveLoadFolderNames folder, SaveLoadFileNames file);

    /// Delete every file of the folder; keep going past a file that cannot go and return false
    /// at the end if anything could not be deleted.
    static bool DeleteAllSaveDataInFolder(SaveLoadFolderNames folder);
    /// As above, keeping the ".txt" record files named in `filesToIgnore`.
    static bool DeleteAllFilesExceptParams(SaveLoadFolderNames folder, const std::set<SaveLoadFileNames>& filesToIgnore);
    /// Deleting a file that is not there succeeds; false when the file's folder is missing.
    static bool DeleteSpecificFile(SaveLoadFolderNames folder, SaveLoadFileNames file);

    /// Converts root/data (plain files of old versions) into the encrypted layout. Throws on a
    /// failure part-way; what was converted stays converted, and a later run skips it.
    static void EncryptOldData();

private:
    static bool DeleteFiles(SaveLoadFolderNames folder, const std::set<SaveLoadFileNames>* keep);
};

}  // namespace game
