#include "game/persistence/SaveLoadFiles.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <stdexcept>
#include <system_error>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "game/persistence/Base64String.h"

namespace fs = std::filesystem;

namespace game {

namespace {
constexpr const char* kDataFolder = "data";
constexpr const char* kRecordExtension = ".txt";
constexpr const char* kTempSuffix = ".tmp";
constexpr const char* kMetaExtension = ".meta";

fs::path Root() { return fs::path(engine::Application::persistentDataPath()); }
fs::path EncryptedRoot() { return Root() / Base64String::Encrypt(kDataFolder); }

std::string ErrnoText(int err) { return std::strerror(err); }

bool WriteAll(int fd, const uint8_t* data, size_t size, int& err) {
    while (size > 0) {
        ssize_t n = ::write(fd, data, size);
        if (n < 0) {
            if (errno == EINTR) continue;
            err = errno;
            return false;
        }
        data += n;
        size -= static_cast<size_t>(n);
    }
    return true;
}

void SyncFolder(const fs::path& folder) {
    int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

bool IsHidden(const fs::path& p) {
    auto name = p.filename().string();
    return !name.empty() && name[0] == '.';
}

std::optional<ByteBuffer> ReadWholeFile(const fs::path& path) {
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return std::nullopt;
    ByteBuffer out;
    uint8_t buffer[8192];
    for (;;) {
        ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0) {
            if (errno == EINTR) continue;
            ::close(fd);
            return std::nullopt;
        }
        if (n == 0) break;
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
    if (EndsWith(name, kRecordExtension)) name.resize(name.size() - std::strlen(kRecordExtension));
    return Base64String::Decrypt(name).value_or("");
}

bool SaveLoadFiles::AtomicWrite(const std::string& path, const ByteBuffer& bytes, std::string& error) {
    fs::path target(path);
    fs::path folder = target.parent_path();
    std::error_code ec;
    if (!fs::exists(folder, ec)) {
        fs::create_directories(folder, ec);
        if (ec) {
            error = ec.message();
            return false;
        }
    }
    std::string tmp = path + kTempSuffix;
    int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        error = ErrnoText(errno);
        return false;
    }
    int err = 0;
    bool ok = WriteAll(fd, bytes.data(), bytes.size(), err);
    if (ok && ::fsync(fd) != 0) {
        err = errno;
        ok = false;
    }
    if (::close(fd) != 0 && ok) {
        err = errno;
        ok = false;
    }
    if (ok && ::rename(tmp.c_str(), path.c_str()) != 0) {
        err = errno;
        ok = false;
    }
    if (!ok) {
        ::unlink(tmp.c_str());
        error = ErrnoText(err);
        return false;
    }
    SyncFolder(folder);
    return true;
}

bool SaveLoadFiles::WriteRecordFile(const std::string& path, const ByteBuffer& bytes) {
    std::string error;
    if (AtomicWrite(path, bytes, error)) {
        engine::Debug::Log("Save data to: " + path);
        return true;
    }
    engine::Debug::LogError("Failed to save data to: " + path);
    engine::Debug::LogError("Error " + error);
    return false;
}

std::optional<ByteBuffer> SaveLoadFiles::ReadRecordFile(const std::string& path) {
    fs::path target(path);
    std::error_code ec;
    if (!fs::is_directory(target.parent_path(), ec)) {
        engine::Debug::LogWarning("File or path does not exist! " + path);
        return std::nullopt;
    }
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        int err = errno;
        if (err == ENOENT) {
            engine::Debug::LogWarning("Failed to load data from: " + path);
            engine::Debug::LogWarning("Error: " + ErrnoText(err));
            return std::nullopt;
        }
        throw std::runtime_error("Failed to load data from: " + path + " Error: " + ErrnoText(err));
    }
    ByteBuffer out;
    uint8_t buffer[8192];
    for (;;) {
        ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0) {
            if (errno == EINTR) continue;
            int err = errno;
            ::close(fd);
            throw std::runtime_error("Failed to load data from: " + path + " Error: " + ErrnoText(err));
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
        if (entry.is_directory(typeEc)) continue;
        std::string filePath = entry.path().string();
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
    fs::remove(path, ec);
    if (ec) {
        engine::Debug::LogWarning("Failed to delete data from : " + path);
        engine::Debug::LogWarning("Error: " + ec.message());
        return false;
    }
    return true;
}

void SaveLoadFiles::EncryptOldData() {
    fs::path oldRoot = Root() / kDataFolder;
    std::error_code ec;
    if (!fs::is_directory(oldRoot, ec)) return;
    engine::Debug::Log("Encrypting old unecrypted data");

    auto fail = [](const std::string& what, const std::string& reason) {
        throw std::runtime_error("Converting the old save layout failed at " + what + ": " + reason);
    };
    std::vector<fs::path> folders;
    for (const auto& entry : fs::directory_iterator(oldRoot))
        if (entry.is_directory() && !IsHidden(entry.path())) folders.push_back(entry.path());

    for (const auto& folder : folders) {
        // A folder that already carries its Base64 name was converted by an interrupted run.
        std::string folderName = folder.filename().string();
        auto decodedFolder = Base64String::Decrypt(folderName);
        bool folderConverted = decodedFolder && (*decodedFolder == EnumName(SaveLoadFolderNames::PERSISTENT_DATA_FOLDER) ||
                                                 *decodedFolder == EnumName(SaveLoadFolderNames::TEMP_DATA_FOLDER));
        std::vector<fs::path> files;
        for (const auto& entry : fs::directory_iterator(folder))
            if (!entry.is_directory() && !IsHidden(entry.path()) && !EndsWith(entry.path().filename().string(), kMetaExtension))
                files.push_back(entry.path());
        for (const auto& file : files) {
            std::string stem = file.stem().string();
            if (file.extension() == kRecordExtension) {
                auto decoded = Base64String::Decrypt(stem);
                if (decoded && ParseSaveLoadFileName(*decoded)) continue;  // already converted
            }
            auto plain = ReadWholeFile(file);
            if (!plain) fail(file.string(), "the file cannot be read");
            ByteBuffer encrypted = AESEncryption::EncryptData(*plain);
            fs::path target = folder / (Base64String::Encrypt(stem) + kRecordExtension);
            std::string error;
            if (fs::exists(target, ec)) fail(target.string(), "the target already exists");
            if (!AtomicWrite(target.string(), encrypted, error)) fail(target.string(), error);
            fs::remove(file, ec);
            if (ec) fail(file.string(), ec.message());
        }
        if (!folderConverted) {
            fs::path renamed = oldRoot / Base64String::Encrypt(folderName);
            fs::rename(folder, renamed, ec);
            if (ec) fail(folder.string(), ec.message());
        }
    }
    fs::rename(oldRoot, EncryptedRoot(), ec);
    if (ec) fail(oldRoot.string(), ec.message());
}

}  // namespace game
