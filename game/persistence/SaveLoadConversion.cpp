// The conversion of the old plain save layout (root/data/<folder>/<file>.txt) into the encrypted
// one. A kill can land anywhere in it, so each step is a single rename or an atomic write, and a
// run finds and finishes whatever an earlier run left.
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <system_error>

#include "engine/core/Application.h"
#include "engine/core/AtomicFile.h"
#include "engine/core/Log.h"
#include "game/persistence/Base64String.h"
#include "game/persistence/SaveLoadFiles.h"

namespace fs = std::filesystem;

namespace game {

namespace {

constexpr const char* kDataFolder = "data";
constexpr const char* kRecordExtension = ".txt";
constexpr const char* kMetaExtension = ".meta";

SaveLoadFiles::ConversionStepHook stepHook = nullptr;

[[noreturn]] void Fail(const std::string& what, const std::string& reason) {
    throw std::runtime_error("Converting the old save layout failed at " + what + ": " + reason);
}

void Step(const std::string& what) {
    if (stepHook && !stepHook(what)) Fail(what, "stopped by the test hook");
}

bool IsHidden(const fs::path& p) {
    auto name = p.filename().string();
    return !name.empty() && name[0] == '.';
}

std::optional<ByteBuffer> ReadBytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    ByteBuffer out((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) return std::nullopt;
    return out;
}

bool IsConvertedFolderName(const std::string& name) {
    auto decoded = Base64String::Decrypt(name);
    return decoded && (*decoded == EnumName(SaveLoadFolderNames::PERSISTENT_DATA_FOLDER) ||
                       *decoded == EnumName(SaveLoadFolderNames::TEMP_DATA_FOLDER));
}

bool IsConvertedRecordName(const fs::path& file) {
    if (file.extension() != kRecordExtension) return false;
    auto decoded = Base64String::Decrypt(file.stem().string());
    return decoded && ParseSaveLoadFileName(*decoded);
}

// The record's text when the file decrypts to a JSON object.
std::optional<std::string> ReadableRecord(const fs::path& file) {
    auto bytes = ReadBytes(file);
    if (!bytes) return std::nullopt;
    try {
        std::string text = AESEncryption::DecryptData(*bytes);
        auto j = nlohmann::json::parse(text, nullptr, false);
        if (!j.is_object()) return std::nullopt;
        return text;
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

void Remove(const fs::path& file) {
    Step("remove " + file.string());
    std::error_code ec;
    fs::remove(file, ec);
    if (ec) Fail(file.string(), ec.message());
}

void Rename(const fs::path& from, const fs::path& to) {
    Step("rename " + from.string());
    std::error_code ec;
    fs::rename(from, to, ec);
    if (ec) Fail(from.string(), ec.message());
}

// Sets `file` aside under the set-aside name of `besides` (its own path by default).
void SetAside(const fs::path& file, const fs::path& besides = {}) {
    fs::path aside = SaveLoadFiles::SetAsideName((besides.empty() ? file : besides).string(), SaveLoadFiles::kReplacedReason);
    Rename(file, aside);
    engine::Debug::LogWarning("Converting the old save layout: kept " + file.string() + " aside as " + aside.string());
}

// Encrypts one plain file of the old layout beside itself. A target already there comes from a
// run cut short after writing it: when it holds this file's record the plain file just goes;
// otherwise the plain file, the record this conversion is for, wins and the target is set aside.
void ConvertFile(const fs::path& plain, const fs::path& target) {
    auto bytes = ReadBytes(plain);
    if (!bytes) Fail(plain.string(), "the file cannot be read");
    std::error_code ec;
    if (fs::exists(target, ec)) {
        auto existing = ReadableRecord(target);
        if (existing && *existing == std::string(bytes->begin(), bytes->end())) return Remove(plain);
        SetAside(target);
    }
    Step("write " + target.string());
    std::string error;
    if (!SaveLoadFiles::AtomicWrite(target.string(), AESEncryption::EncryptData(*bytes), error)) Fail(target.string(), error);
    Remove(plain);
}

// Moves everything of `from` (a converted folder of the old layout) into `to` in the encrypted
// layout. Where both hold a file of one name, identical copies merge; a record the new layout
// can read is kept over one from the old layout; anything that loses is set aside.
void MergeInto(const fs::path& from, const fs::path& to) {
    std::error_code ec;
    if (!fs::exists(to, ec)) return Rename(from, to);
    std::vector<fs::path> entries;
    for (const auto& entry : fs::directory_iterator(from, ec)) entries.push_back(entry.path());
    if (ec) Fail(from.string(), ec.message());
    for (const auto& entry : entries) {
        fs::path target = to / entry.filename();
        if (fs::is_directory(entry, ec)) {
            MergeInto(entry, target);
            continue;
        }
        if (!fs::exists(target, ec)) {
            Rename(entry, target);
            continue;
        }
        auto ours = ReadBytes(entry);
        auto theirs = ReadBytes(target);
        if (ours && theirs && *ours == *theirs) {
            Remove(entry);
        } else if (IsConvertedRecordName(entry) && !ReadableRecord(target) && ReadableRecord(entry)) {
            SetAside(target);
            Rename(entry, target);
        } else {
            SetAside(entry, target);
        }
    }
    Step("remove " + from.string());
    fs::remove(from, ec);
    if (ec) Fail(from.string(), ec.message());
}

}  // namespace

void SaveLoadFiles::SetConversionStepHook(ConversionStepHook hook) { stepHook = hook; }

void SaveLoadFiles::EncryptOldData() {
    fs::path root(engine::Application::persistentDataPath());
    fs::path oldRoot = root / kDataFolder;
    fs::path newRoot = root / Base64String::Encrypt(kDataFolder);
    std::error_code ec;
    if (!fs::is_directory(oldRoot, ec)) return;
    engine::Debug::Log("Encrypting old unecrypted data");

    std::vector<fs::path> folders;
    for (const auto& entry : fs::directory_iterator(oldRoot, ec))
        if (entry.is_directory() && !IsHidden(entry.path())) folders.push_back(entry.path());
    if (ec) Fail(oldRoot.string(), ec.message());

    for (const auto& folder : folders) {
        std::vector<fs::path> files;
        for (const auto& entry : fs::directory_iterator(folder, ec)) {
            const fs::path& p = entry.path();
            std::string name = p.filename().string();
            if (entry.is_directory() || IsHidden(p) || name.ends_with(kMetaExtension)) continue;
            files.push_back(p);
        }
        if (ec) Fail(folder.string(), ec.message());
        for (const auto& file : files) {
            std::string name = file.filename().string();
            // A temporary file is a write cut short: the plain file it came from is still here.
            if (engine::IsAtomicWriteTemporary(name)) {
                Remove(file);
                continue;
            }
            if (IsConvertedRecordName(file) || IsSetAside(name)) continue;
            ConvertFile(file, folder / (Base64String::Encrypt(file.stem().string()) + kRecordExtension));
        }
        std::string folderName = folder.filename().string();
        if (!IsConvertedFolderName(folderName)) MergeInto(folder, oldRoot / Base64String::Encrypt(folderName));
    }

    if (!fs::exists(newRoot, ec)) {
        Rename(oldRoot, newRoot);
        return;
    }
    // Both layouts are here: an earlier run was cut short after its first move, or an older game
    // was started on this folder again. Merge what is left into the encrypted layout.
    MergeInto(oldRoot, newRoot);
}

}  // namespace game
