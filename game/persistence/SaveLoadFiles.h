#pragma once
// The file side of the save store: paths, atomic writes, reads, deletions and the conversion of
// the old plain layout. SaveLoad<T> adds the record serialisation on top.
//
// Layout: <persistent data path>/ZGF0YQ/<B(folder)>/<B(file)>.txt, where B is Base64String::Encrypt.
// Writes are atomic (a sibling temporary file renamed over the record), so a crash leaves the old
// or the new record, never a torn one.
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <string_view>

#include "game/persistence/AESEncryption.h"
#include "game/persistence/SaveLoadFileNames.h"
#include "game/persistence/SaveLoadFolderNames.h"

namespace game {

/// A record file that exists but cannot be read, decrypted or parsed (a number that does not fit
/// its field included). Carries the file's path so the damaged file can be set aside.
class SaveRecordError : public std::runtime_error {
public:
    SaveRecordError(std::string path, const std::string& reason)
        : std::runtime_error("The save file " + path + " cannot be loaded: " + reason), path_(std::move(path)) {}
    const std::string& path() const { return path_; }

private:
    std::string path_;
};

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
    /// How many record writes have failed in this process; the save manager compares it around
    /// each row so a save that fails without throwing (a full disk) is not taken for a success.
    static unsigned long FailedWriteCount();
    /// The record file's bytes; none (with the store's warnings) when its folder or the file is
    /// missing. A file that exists but cannot be read throws SaveRecordError: the caller must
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

    /// Converts root/data (plain files of old versions) into the encrypted layout. Every step is
    /// a rename or an atomic write, so the conversion can be cut short anywhere and the next run
    /// finishes it: temporary files are dropped, a target that already exists is checked and kept
    /// or replaced (what loses is set aside, never deleted), and an encrypted layout that already
    /// exists is merged into. Throws only on a failure of the disk; what was done stays done.
    static void EncryptOldData();

    /// Test hook: called before every step of the conversion that changes the disk; when it
    /// returns false the conversion stops there, as a kill at that moment would leave it.
    using ConversionStepHook = bool (*)(const std::string& what);
    static void SetConversionStepHook(ConversionStepHook hook);

    /// What a file set aside is called: its path, the local time and the reason
    /// ("x.txt.2026-12-26_22-30-05.damaged").
    static std::string SetAsideName(const std::string& path, std::string_view reason);
    /// Renames `path` to its set-aside name; the new path, or none (logged) when it could not go.
    static std::optional<std::string> SetAside(const std::string& path, std::string_view reason);
    /// True for the name of a file set aside by SetAside.
    static bool IsSetAside(std::string_view fileName);
    static constexpr const char* kDamagedReason = "damaged";
    static constexpr const char* kReplacedReason = "replaced";

private:
    static bool DeleteFiles(SaveLoadFolderNames folder, const std::set<SaveLoadFileNames>* keep);
};

}  // namespace game
