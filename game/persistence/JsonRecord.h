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
// ReadJsonMember) so they get the same checks. The conversions are templates over the two JSON
// kinds, so a header declaring a record needs only the JSON library's declarations.
#include <nlohmann/json_fwd.hpp>

#include <concepts>

#include "engine/core/JsonRead.h"

namespace game {

/// The two JSON kinds a record is written to and read from.
template <class J>
concept SaveRecordJsonKind = std::same_as<J, nlohmann::json> || std::same_as<J, nlohmann::ordered_json>;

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

// Applies `what` to each of the members named (up to 64).
#define SAVE_RECORD_JSON_PARENS ()
#define SAVE_RECORD_JSON_EXPAND(...) SAVE_RECORD_JSON_EXPAND3(SAVE_RECORD_JSON_EXPAND3(SAVE_RECORD_JSON_EXPAND3(SAVE_RECORD_JSON_EXPAND3(__VA_ARGS__))))
#define SAVE_RECORD_JSON_EXPAND3(...) SAVE_RECORD_JSON_EXPAND2(SAVE_RECORD_JSON_EXPAND2(SAVE_RECORD_JSON_EXPAND2(SAVE_RECORD_JSON_EXPAND2(__VA_ARGS__))))
#define SAVE_RECORD_JSON_EXPAND2(...) SAVE_RECORD_JSON_EXPAND1(SAVE_RECORD_JSON_EXPAND1(SAVE_RECORD_JSON_EXPAND1(SAVE_RECORD_JSON_EXPAND1(__VA_ARGS__))))
#define SAVE_RECORD_JSON_EXPAND1(...) __VA_ARGS__
#define SAVE_RECORD_JSON_EACH(what, ...) __VA_OPT__(SAVE_RECORD_JSON_EXPAND(SAVE_RECORD_JSON_EACH_STEP(what, __VA_ARGS__)))
#define SAVE_RECORD_JSON_EACH_STEP(what, member, ...) what(member) __VA_OPT__(SAVE_RECORD_JSON_EACH_AGAIN SAVE_RECORD_JSON_PARENS(what, __VA_ARGS__))
#define SAVE_RECORD_JSON_EACH_AGAIN() SAVE_RECORD_JSON_EACH_STEP

#define SAVE_RECORD_JSON_WRITE_MEMBER(v1) save_record_json_j[#v1] = save_record_json_t.v1;
#define SAVE_RECORD_JSON_READ_MEMBER(v1) ::engine::ReadJsonMember(save_record_json_j, #v1, save_record_json_fresh.v1);

#define SAVE_RECORD_JSON(Type, ...)                                                                          \
    template <::game::SaveRecordJsonKind SaveRecordJson>                                                     \
    void to_json(SaveRecordJson& save_record_json_j, const Type& save_record_json_t) {                       \
        SAVE_RECORD_JSON_EACH(SAVE_RECORD_JSON_WRITE_MEMBER, __VA_ARGS__)                                    \
    }                                                                                                        \
    template <::game::SaveRecordJsonKind SaveRecordJson>                                                     \
    void from_json(const SaveRecordJson& save_record_json_j, Type& save_record_json_t) {                     \
        ::game::RequireSaveRecordObject(save_record_json_j);                                                 \
        Type save_record_json_fresh{};                                                                       \
        SAVE_RECORD_JSON_EACH(SAVE_RECORD_JSON_READ_MEMBER, __VA_ARGS__)                                     \
        save_record_json_t = std::move(save_record_json_fresh);                                              \
    }
