#pragma once
// The generic save store for a record type T: pretty JSON, encrypted, one record per file.
//
// T is a plain record with nlohmann-json conversions; define them with SAVE_RECORD_JSON
// (game/persistence/JsonRecord.h) so that the fields are written in declared order and reading fills
// a fresh record (members the text lacks keep T's defaults, members T lacks are ignored). A record
// with only unordered conversions is written with its keys sorted. Enumerations are numbers.
//
// Load gives none for a missing file (start from defaults) and throws SaveRecordError for a file
// that exists but cannot be read, decrypted or parsed: the caller must treat that as an unexpected
// failure (the save manager sets the file aside so the next session is not locked by it).
#include <nlohmann/json.hpp>

#include <optional>
#include <set>
#include <stdexcept>
#include <string>

#include "engine/core/Log.h"
#include "game/core/TypeName.h"
#include "game/persistence/AESEncryption.h"
#include "game/persistence/JsonRecord.h"
#include "game/persistence/SaveLoadFiles.h"

namespace game {

/// Indentation of the stored JSON.
inline constexpr int SAVE_JSON_INDENT = 4;

template <class T> class SaveLoad {
public:
    /// Serialise, encrypt and write atomically; false (logged) when the write failed, the old
    /// file then being untouched.
    static bool Save(const T& data, SaveLoadFolderNames folder, SaveLoadFileNames file) {
        return SaveText(ToJson(data), folder, file);
    }
    /// Stores a record that arrives as JSON text (a cloud value or a tutorial snapshot).
    static bool Save(const std::string& data, SaveLoadFolderNames folder, SaveLoadFileNames file) {
        return SaveText(data, folder, file);
    }

    /// The record's text form, the value of its cloud key.
    static std::string SaveToCloud(const T& data) { return AESEncryption::EncryptDataString(ToJson(data)); }

    static void PrintEncryptedData(const T& data) { engine::Debug::Log(ShortTypeName<T>() + ": " + SaveToCloud(data)); }

    /// Decrypts a text-form value and parses it; none for an empty value or an empty record text.
    static std::optional<T> LoadTutorialData(const std::string& encryptedData) {
        if (encryptedData.empty()) return std::nullopt;
        return Parse(AESEncryption::DecryptData(encryptedData));
    }

    /// None for a missing file; throws SaveRecordError for one that cannot be read, decrypted
    /// or parsed.
    static std::optional<T> Load(SaveLoadFolderNames folder, SaveLoadFileNames file) {
        std::string path = SaveLoadFiles::GetFilePath(folder, file, true);
        auto bytes = SaveLoadFiles::ReadRecordFile(path);
        if (!bytes) return std::nullopt;
        try {
            return Parse(AESEncryption::DecryptData(*bytes));
        } catch (const SaveRecordError&) {
            throw;
        } catch (const std::exception& e) {
            throw SaveRecordError(path, std::string(EnumName(file)) + ": " + e.what());
        }
    }

    static void EncryptOldData() { SaveLoadFiles::EncryptOldData(); }

    static std::optional<ByteBuffer> RetrieveBugReportData(SaveLoadFolderNames folder, SaveLoadFileNames file) {
        return SaveLoadFiles::RetrieveBugReportData(folder, file);
    }

    /// The record's pretty JSON as bytes, not encrypted (an error-report attachment).
    static ByteBuffer ConfigureBugReportData(const T& data) {
        std::string text = ToJson(data);
        return ByteBuffer(text.begin(), text.end());
    }

    static bool DeleteAllSaveDataInFolder(SaveLoadFolderNames folder) { return SaveLoadFiles::DeleteAllSaveDataInFolder(folder); }
    static bool DeleteAllFilesExceptParams(SaveLoadFolderNames folder, const std::set<SaveLoadFileNames>& filesToIgnore) {
        return SaveLoadFiles::DeleteAllFilesExceptParams(folder, filesToIgnore);
    }
    static bool DeleteSpecificFile(SaveLoadFolderNames folder, SaveLoadFileNames file) {
        return SaveLoadFiles::DeleteSpecificFile(folder, file);
    }
    static std::string GetFilePath(std::string_view folderName, std::string_view fileName, bool encrypted) {
        return SaveLoadFiles::GetFilePath(folderName, fileName, encrypted);
    }
    static std::string GetFileName(std::string_view path) { return SaveLoadFiles::GetFileName(path); }

    /// Pretty JSON of a record.
    static std::string ToJson(const T& data) {
        if constexpr (requires(nlohmann::ordered_json& j, const T& t) { to_json(j, t); })
            return nlohmann::ordered_json(data).dump(SAVE_JSON_INDENT);
        else
            return nlohmann::json(data).dump(SAVE_JSON_INDENT);
    }

    /// A fresh record filled from JSON text; none for an empty text; throws when the text is not
    /// a record of T.
    static std::optional<T> Parse(const std::string& text) {
        if (text.find_first_not_of(" \t\r\n") == std::string::npos) return std::nullopt;
        nlohmann::json j = nlohmann::json::parse(text);
        if (!j.is_object()) throw std::runtime_error("saved text is not a record of " + ShortTypeName<T>());
        T record{};
        j.get_to(record);
        return record;
    }

private:
    static bool SaveText(const std::string& text, SaveLoadFolderNames folder, SaveLoadFileNames file) {
        return SaveLoadFiles::WriteRecordFile(SaveLoadFiles::GetFilePath(folder, file, true), AESEncryption::EncryptDataS(text));
    }
};

}  // namespace game
