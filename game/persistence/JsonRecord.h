#pragma once
// JSON conversions of a save record, written in the order the fields are declared (saved files
// read in field order, as designers and older tools wrote them) and read into a fresh record:
// members the text lacks keep the record's defaults, members the record lacks are ignored.
// Every number is range-checked on the way in (engine/core/JsonRead.h): a value that does not fit
// its field fails the record, naming the field, rather than loading garbage.
//
//   SAVE_RECORD_JSON(PlayerSaveLoad, gold, gems, level)
//
// Records with hand-written conversions read their members with SaveRecordRead (or the engine's
// ReadJsonMember) so they get the same checks.
#include <nlohmann/json.hpp>

#include "engine/core/JsonRead.h"

namespace game {

/// Member `key` into `field` when present and not null, range-checked; throws
/// engine::JsonFieldError naming the member when it cannot be read.
template <class J, class T> void SaveRecordRead(const J& j, std::string_view key, T& field) {
    engine::ReadJsonMember(j, key, field);
}

/// Throws when the value that should hold a record is not a JSON object.
template <class J> void RequireSaveRecordObject(const J& j) {
    if (!j.is_object()) throw engine::JsonFieldError("", "holds " + j.dump().substr(0, 40) + " where a record belongs");
}

}  // namespace game

#define SAVE_RECORD_JSON_READ_MEMBER(v1) ::engine::ReadJsonMember(nlohmann_json_j, #v1, nlohmann_json_fresh.v1);

#define SAVE_RECORD_JSON(Type, ...)                                                                          \
    inline void to_json(nlohmann::ordered_json& nlohmann_json_j, const Type& nlohmann_json_t) {              \
        NLOHMANN_JSON_EXPAND(NLOHMANN_JSON_PASTE(NLOHMANN_JSON_TO, __VA_ARGS__))                             \
    }                                                                                                        \
    inline void to_json(nlohmann::json& nlohmann_json_j, const Type& nlohmann_json_t) {                      \
        NLOHMANN_JSON_EXPAND(NLOHMANN_JSON_PASTE(NLOHMANN_JSON_TO, __VA_ARGS__))                             \
    }                                                                                                        \
    template <class SaveRecordJson>                                                                          \
    inline void SaveRecordFromJson(const SaveRecordJson& nlohmann_json_j, Type& nlohmann_json_t) {           \
        ::game::RequireSaveRecordObject(nlohmann_json_j);                                                    \
        Type nlohmann_json_fresh{};                                                                          \
        NLOHMANN_JSON_EXPAND(NLOHMANN_JSON_PASTE(SAVE_RECORD_JSON_READ_MEMBER, __VA_ARGS__))                 \
        nlohmann_json_t = std::move(nlohmann_json_fresh);                                                    \
    }                                                                                                        \
    inline void from_json(const nlohmann::ordered_json& nlohmann_json_j, Type& nlohmann_json_t) {            \
        SaveRecordFromJson(nlohmann_json_j, nlohmann_json_t);                                                \
    }                                                                                                        \
    inline void from_json(const nlohmann::json& nlohmann_json_j, Type& nlohmann_json_t) {                    \
        SaveRecordFromJson(nlohmann_json_j, nlohmann_json_t);                                                \
    }
