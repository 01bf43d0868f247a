/*
 * Replaces local record files with the contents of a downloaded key-value set. A first pass
 * decrypts and checks the values into a list of plain JSON texts, where an empty entry marks a
 * file to delete. A second pass walks that list, deleting or encrypting and writing each file. An
 * exception in the first pass ends the restore before the disk is touched.
 */
#include "game/startup/CloudRestore.h"

#include <nlohmann/json.hpp>

#include <optional>
#include <stdexcept>

#include "engine/core/Log.h"
#include "game/persistence/AESEncryption.h"
#include "game/persistence/SaveLoad.h"
#include "game/persistence/SaveLoadFiles.h"
#include "game/persistence/TutorialSaveData.h"
#include "services/KeyValueSet.h"

namespace game {

namespace {

using F = SaveLoadFileNames;
constexpr auto PERSISTENT = SaveLoadFolderNames::PERSISTENT_DATA_FOLDER;
constexpr const char* TUTORIAL_KEY = "TUTORIAL_PROGRESS_DATA";

/// The record's JSON text from its cloud text form; throws when it does not decrypt or parse.
std::string DecodeRecord(const std::string& key, const std::string& value) {
    std::string json;
    try {
        json = AESEncryption::DecryptData(value);
    } catch (const std::exception& e) {
        throw std::runtime_error("the cloud value " + key + " does not decrypt: " + e.what());
    }
    // With exceptions switched off, a syntax error gives a discarded value instead of a throw. The
    // object test also refuses valid JSON of another shape, such as a bare number or an array.
    nlohmann::json parsed = nlohmann::json::parse(json, nullptr, false);
    if (parsed.is_discarded() || !parsed.is_object()) throw std::runtime_error("the cloud value " + key + " is not a record");
    return json;
}

}  // namespace

// The tutorial record is kept out of this table because its absence has a different meaning: a
// default record is written, not a file deleted. The strings are the exact lookup keys and need
// not equal the enum names, as the last entry shows.
const std::vector<std::pair<std::string, SaveLoadFileNames>>& CloudRestore::RestoredKeys() {
    static const std::vector<std::pair<std::string, F>> keys = {
        {"CADDIE_ROOM_DATA", F::CADDIE_ROOM_DATA},         {"CADDIE_SAVE_DATA", F::CADDIE_SAVE_DATA},
        {"COSMETIC_UNLOCK_DATA", F::COSMETIC_UNLOCK_DATA}, {"COURSE_CADDIE_PROGRESS", F::COURSE_CADDIE_PROGRESS},
        {"COURSE_SAVE_DATA", F::COURSE_SAVE_DATA},         {"INVENTORY_SAVE_DATA", F::INVENTORY_SAVE_DATA},
        {"PLAYER_PROGRESS_DATA", F::PLAYER_PROGRESS_DATA}, {"PLAYER_SAVE_DATA", F::PLAYER_SAVE_DATA},
        {"PLAYER_STAT_DATA", F::PLAYER_STAT_DATA},         {"POTIONS_SAVE_DATA", F::POTIONS_SAVE_DATA},
        {"QUEST_DATA", F::QUEST_DATA},                     {"TIME_SAVE_DATA", F::TIME_SAVE_DATA},
        {"TOWN_UPGRADE_SAVE_DAT", F::TOWN_UPGRADE_SAVE_DATA},
    };
    return keys;
}

bool CloudRestore::AssignLocalDataFromCloudData(const services::KeyValueSet& set, std::string* failure) {
    // Decode everything first: nothing is written unless the whole copy is good.
    std::vector<std::pair<F, std::optional<std::string>>> records;
    try {
        for (const auto& [key, file] : RestoredKeys()) {
            std::string value = set.Get(key);
            // An empty value stands for a missing key and becomes nullopt, which the write pass
            // turns into a deletion. Without it, an old local file would survive beside the
            // restored ones.
            records.emplace_back(file, value.empty() ? std::nullopt : std::optional<std::string>(DecodeRecord(key, value)));
        }
        std::string tutorial = set.Get(TUTORIAL_KEY);
        if (!tutorial.empty()) {
            records.emplace_back(F::TUTORIAL_PROGRESS_DATA, DecodeRecord(TUTORIAL_KEY, tutorial));
        } else {
            // A copy from before the tutorial existed counts as a finished tutorial.
            TutorialSaveData finished;
            finished.tutorialIsCompleted = true;
            finished.tutorialSceneName = "";
            records.emplace_back(F::TUTORIAL_PROGRESS_DATA, SaveLoad<TutorialSaveData>::ToJson(finished));
        }
    } catch (const std::exception& e) {
        engine::Debug::LogError(std::string("Error: ") + e.what() + " - the cloud copy was not restored, local data kept");
        if (failure) *failure = e.what();
        return false;
    }

    bool allWritten = true;
    // A failed write does not stop the loop; the remaining records are still attempted, and the
    // result is false if at least one write failed.
    for (const auto& [file, json] : records) {
        if (!json) {
            SaveLoadFiles::DeleteSpecificFile(PERSISTENT, file);
            continue;
        }
        // The list holds plain JSON, so it is encrypted again here for the local file.
        if (!SaveLoadFiles::WriteRecordFile(SaveLoadFiles::GetFilePath(PERSISTENT, file), AESEncryption::EncryptDataS(*json)))
            allWritten = false;
    }
    if (!allWritten) {
        engine::Debug::LogError("Error: a restored record could not be written");
        if (failure) *failure = "a restored record could not be written";
    }
    return allWritten;
}

}  // namespace game
