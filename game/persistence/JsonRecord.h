#pragma once
// JSON conversions of a save record, written in the order the fields are declared (saved files
// read in field order, as designers and older tools wrote them) and read into a fresh record:
// members the text lacks keep the record's defaults, members the record lacks are ignored.
//
//   SAVE_RECORD_JSON(PlayerSaveLoad, gold, gems, level)
#include <nlohmann/json.hpp>

#define SAVE_RECORD_JSON(Type, ...)                                                                          \
    inline void to_json(nlohmann::ordered_json& nlohmann_json_j, const Type& nlohmann_json_t) {              \
        NLOHMANN_JSON_EXPAND(NLOHMANN_JSON_PASTE(NLOHMANN_JSON_TO, __VA_ARGS__))                             \
    }                                                                                                        \
    inline void from_json(const nlohmann::ordered_json& nlohmann_json_j, Type& nlohmann_json_t) {            \
        Type nlohmann_json_default_obj;                                                                      \
        NLOHMANN_JSON_EXPAND(NLOHMANN_JSON_PASTE(NLOHMANN_JSON_FROM_WITH_DEFAULT, __VA_ARGS__))              \
    }                                                                                                        \
    NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(Type, __VA_ARGS__)
