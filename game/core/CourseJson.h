/*
 * Turns JSON values into vectors and enums, refusing malformed ones with an exception. The Read
 * functions treat a missing key or a null as "keep the current value", so callers set defaults in
 * the output before reading. A value that is present but wrong is an error and does not fall back
 * to the default.
 */
#pragma once
// Readers for the points and enums of course and enemy data. Points are JSON arrays [x, y(, z)].
#include <nlohmann/json.hpp>

#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/core/JsonRead.h"
#include "engine/core/Math.h"

namespace game::coursejson {

// The size must be exactly 3, so a 2D point is refused here instead of getting a z of 0. The
// message quotes the offending JSON to help find it in the data.
inline engine::Vector3 ToVector3(const nlohmann::json& j) {
    if (!j.is_array() || j.size() != 3) throw std::invalid_argument("a point must be [x, y, z], got " + j.dump());
    return {engine::JsonNumber<float>(j[0], "x"), engine::JsonNumber<float>(j[1], "y"), engine::JsonNumber<float>(j[2], "z")};
}

inline engine::Vector2 ToVector2(const nlohmann::json& j) {
    if (!j.is_array() || j.size() != 2) throw std::invalid_argument("a 2D point must be [x, y], got " + j.dump());
    return {engine::JsonNumber<float>(j[0], "x"), engine::JsonNumber<float>(j[1], "y")};
}

// The conversion finishes before the assignment, so `out` keeps its old value if it throws. When
// `j` is not an object, find returns end() and the key counts as absent.
inline void ReadVector3(const nlohmann::json& j, std::string_view key, engine::Vector3& out) {
    if (auto it = j.find(key); it != j.end() && !it->is_null()) out = ToVector3(*it);
}

inline void ReadVector2(const nlohmann::json& j, std::string_view key, engine::Vector2& out) {
    if (auto it = j.find(key); it != j.end() && !it->is_null()) out = ToVector2(*it);
}

/// An enum stored as its number, checked against [0, count).
template <class E>
void ReadEnum(const nlohmann::json& j, std::string_view key, E& out, int count) {
    auto it = j.find(key);
    if (it == j.end() || it->is_null()) return;
    int v = engine::JsonNumber<int>(*it, key);
    // `count` is one past the highest valid number: with 7, values 0 to 6 pass and 7 throws. This
    // suits only enums numbered from 0 without gaps, as a gap would go unnoticed.
    if (v < 0 || v >= count) throw std::out_of_range(std::string(key) + " " + std::to_string(v) + " is out of range");
    out = static_cast<E>(v);
}

}  // namespace game::coursejson
