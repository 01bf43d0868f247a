/*
 * Maps records to encoded paths and does the raw disk work on them: reading, atomic writing,
 * deleting and setting aside. Records pass through as bytes, with no decryption or parsing here. A
 * missing record is an ordinary result, while one that exists but cannot be read throws, so a
 * caller can tell a fresh start from a damaged save. Write failures are returned as false and also
 * counted for the whole process, which lets SaveLoadManager notice a failure that a record's own
 * Save did not report.
 */
#include "game/persistence/SaveLoadFiles.h"

#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <stdexcept>
#include <system_error>

#include "engine/core/Application.h"
#include "engine/core/AtomicFile.h"
#include "engine/core/Log.h"
#include "game/persistence/Base64String.h"

namespace fs = std::filesystem;

namespace game {

namespace {
constexpr const char* kDataFolder = "data";
constexpr const char* kRecordExtension = ".txt";

fs::path Root() { return fs::path(engine::Application::persistentDataPath()); }
fs::path EncryptedRoot() { return Root() / Base64String::Encrypt(kDataFolder); }

std::string ErrnoText(int err) { return std::strerror(err); }

// Fails without a log line or an exception, unlike ReadRecordFile, so collecting an error report
// goes on past a file that cannot be read.
std::optional<ByteBuffer> ReadWholeFile(const fs::path& path) {
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return std::nullopt;
    ByteBuffer out;
    uint8_t buffer[8192];
    for (;;) {
        ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0) {
            // A signal can interrupt the read before any byte arrives; that is no failure, so the
            // same read is tried again.
            if (errno == EINTR) continue;
            ::close(fd);
            return std::nullopt;
        }
        if (n == 0) break;
        // A read may return fewer bytes than the buffer holds, so exactly n are appended. A
        // 10000-byte file usually takes 8192, then 1808, then a read of 0 that ends the loop.
        out.insert(out.end(), buffer, buffer + n);
    }
    ::close(fd);
    return out;
}

bool EndsWith(const std::string& s, std::string_view suffix) {
    return s.size() >= suffix.size() && s.compare(s.size() - suffix.size(), suffix.size(), suffix) == 0;
}
}  // namespace

std::string SaveLoadFiles::GetFilePath(std::string_view folderName, std::string_view fileName, bool encrypted) {
    fs::path folder = encrypted ? EncryptedRoot() / Base64String::Encrypt(folderName)
                                : Root() / kDataFolder / std::string(folderName);
    // Must come before the extension is added, or a folder request would end in a file named just
    // ".txt".
    if (fileName.empty()) return folder.string();
    std::string file = encrypted ? Base64String::Encrypt(fileName) : std::string(fileName);
    return (folder / (file + kRecordExtension)).string();
}

std::string SaveLoadFiles::GetFilePath(SaveLoadFolderNames folder, SaveLoadFileNames file, bool encrypted) {
    return GetFilePath(EnumName(folder), EnumName(file), encrypted);
}

std::string SaveLoadFiles::GetFolderPath(SaveLoadFolderNames folder) { return GetFilePath(EnumName(folder), "", true); }

std::string SaveLoadFiles::GetFileName(std::string_view path) {
    std::string name = fs::path(path).filename().string();
    // Only the part before ".txt" was encoded, so the extension has to go before decoding. A name
    // without it is decoded whole.
    if (EndsWith(name, kRecordExtension)) name.resize(name.size() - std::strlen(kRecordExtension));
    return Base64String::Decrypt(name).value_or("");
}

bool SaveLoadFiles::AtomicWrite(const std::string& path, const ByteBuffer& bytes, std::string& error) {
    return engine::AtomicWriteFile(path, bytes.data(), bytes.size(), error);
}

namespace {
// Only ever grows, so callers compare two readings and never test for zero. It is atomic so that
// writes on different threads are all counted.
std::atomic<unsigned long> failedWrites{0};
}  // namespace

unsigned long SaveLoadFiles::FailedWriteCount() { return failedWrites.load(); }

bool SaveLoadFiles::WriteRecordFile(const std::string& path, const ByteBuffer& bytes) {
    std::string error;
    if (AtomicWrite(path, bytes, error)) {
        engine::Debug::Log("Save data to: " + path);
        return true;
    }
    ++failedWrites;
    engine::Debug::LogError("Failed to save data to: " + path);
    engine::Debug::LogError("Error " + error);
    return false;
}

std::optional<ByteBuffer> SaveLoadFiles::ReadRecordFile(const std::string& path) {
    fs::path target(path);
    std::error_code ec;
    // A missing folder is reported as no record, the same result as a missing file, before any
    // open is tried.
    if (!fs::is_directory(target.parent_path(), ec)) {
        engine::Debug::LogWarning("File or path does not exist! " + path);
        return std::nullopt;
    }
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        // Copied at once, since the logging and string calls that follow may change errno.
        int err = errno;
        if (err == ENOENT) {
            engine::Debug::LogWarning("Failed to load data from: " + path);
            engine::Debug::LogWarning("Error: " + ErrnoText(err));
            return std::nullopt;
        }
        // Other failures, such as a denied permission, mean that a record may well be there.
        // Returning none would let the caller start from defaults and save them over it.
        throw SaveRecordError(path, "Failed to load data from: " + path + " Error: " + ErrnoText(err));
    }
    ByteBuffer out;
    uint8_t buffer[8192];
    for (;;) {
        ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0) {
            if (errno == EINTR) continue;
            int err = errno;
            ::close(fd);
            throw SaveRecordError(path, "Failed to load data from: " + path + " Error: " + ErrnoText(err));
        }
        if (n == 0) break;
        out.insert(out.end(), buffer, buffer + n);
    }
    ::close(fd);
    engine::Debug::Log("<color=green>Loaded all data from: </color>" + path);
    return out;
}

std::optional<ByteBuffer> SaveLoadFiles::RetrieveBugReportData(SaveLoadFolderNames folder, SaveLoadFileNames file) {
    return ReadWholeFile(GetFilePath(folder, file, true));
}

bool SaveLoadFiles::DeleteFiles(SaveLoadFolderNames folder, const std::set<SaveLoadFileNames>* keep) {
    std::string path = GetFolderPath(folder);
    std::error_code ec;
    // Tests the encrypted root, not the folder itself; a missing folder is caught by the
    // iterator's error code below. Both cases return false.
    if (!fs::exists(EncryptedRoot(), ec)) {
        engine::Debug::LogWarning(path + " does not exist!");
        return false;
    }
    auto failed = [&](const std::string& where, const std::string& reason) {
        engine::Debug::LogWarning("Failed to delete data from : " + where);
        engine::Debug::LogWarning("Error: " + reason);
    };
    fs::directory_iterator it(path, ec);
    if (ec) {
        failed(path, ec.message());
        return false;
    }
    bool allDeleted = true;
    for (const auto& entry : it) {
        std::error_code typeEc;
        // Subfolders are left alone and do not count as a failure.
        if (entry.is_directory(typeEc)) continue;
        std::string filePath = entry.path().string();
        // Only names ending in ".txt" can be kept. A set-aside copy ends in ".damaged" or
        // ".replaced", so it is deleted even when its record is in `keep`.
        if (keep && entry.path().extension() == kRecordExtension) {
            // A name that is not Base64 is not a record file and goes like any other stray file.
            auto name = ParseSaveLoadFileName(GetFileName(filePath));
            if (name && keep->count(*name)) continue;
        }
        std::error_code rmEc;
        fs::remove(entry.path(), rmEc);
        if (rmEc) {
            failed(filePath, rmEc.message());
            allDeleted = false;
            // One stubborn file does not end the loop; the result turns false and the remaining
            // files are still deleted.
            continue;
        }
        engine::Debug::Log("Deleted: " + filePath + " successfully");
    }
    return allDeleted;
}

bool SaveLoadFiles::DeleteAllSaveDataInFolder(SaveLoadFolderNames folder) { return DeleteFiles(folder, nullptr); }

bool SaveLoadFiles::DeleteAllFilesExceptParams(SaveLoadFolderNames folder, const std::set<SaveLoadFileNames>& filesToIgnore) {
    return DeleteFiles(folder, &filesToIgnore);
}

bool SaveLoadFiles::DeleteSpecificFile(SaveLoadFolderNames folder, SaveLoadFileNames file) {
    std::string path = GetFilePath(folder, file, true);
    std::error_code ec;
    if (!fs::is_directory(fs::path(path).parent_path(), ec)) {
        engine::Debug::LogWarning(path + " does not exist!");
        return false;
    }
    // Removing an absent file sets no error code, so that case falls through to true.
    fs::remove(path, ec);
    if (ec) {
        engine::Debug::LogWarning("Failed to delete data from : " + path);
        engine::Debug::LogWarning("Error: " + ec.message());
        return false;
    }
    return true;
}

std::string SaveLoadFiles::SetAsideName(const std::string& path, std::string_view reason) {
    std::time_t now = std::time(nullptr);
    std::tm tm{};
    localtime_r(&now, &tm);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y-%m-%d_%H-%M-%S", &tm);
    std::string base = path + "." + stamp;
    std::string name = base + "." + std::string(reason);
    std::error_code ec;
    // Two files set aside in the same second would share a name, and a rename replaces an existing
    // file. The second therefore becomes "<path>.<stamp>-2.damaged", the third "-3". The reason
    // stays last because IsSetAside looks at the ending.
    for (int n = 2; fs::exists(name, ec); ++n) name = base + "-" + std::to_string(n) + "." + std::string(reason);
    return name;
}

std::optional<std::string> SaveLoadFiles::SetAside(const std::string& path, std::string_view reason) {
    std::string aside = SetAsideName(path, reason);
    std::error_code ec;
    // The new name lies in the same folder, so this is a plain rename and the bytes are not
    // copied.
    fs::rename(path, aside, ec);
    if (ec) {
        engine::Debug::LogError("Could not set aside " + path + ": " + ec.message());
        return std::nullopt;
    }
    return aside;
}

bool SaveLoadFiles::IsSetAside(std::string_view fileName) {
    // The dot is part of the test, so a name that merely ends in the word "damaged" does not
    // match.
    return EndsWith(std::string(fileName), std::string(".") + kDamagedReason) ||
           EndsWith(std::string(fileName), std::string(".") + kReplacedReason);
}

}  // namespace game
