#pragma once
// A float the player can gain or grow, never held in the clear: its 32 bits XOR a key drawn anew at
// every assignment, then its bytes rearranged. Behaves as the plain float everywhere else. A
// wrapper never given a value reads 0, and that read initialises it.
#include <compare>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

#include "game/core/HiddenInt.h"

namespace game {

class HiddenFloat {
public:
    HiddenFloat() = default;
    HiddenFloat(float value);  // NOLINT: implicit on purpose, like the plain number
    /// The decoded int made a float, under a fresh key.
    HiddenFloat(const HiddenInt& value);  // NOLINT
    operator float() const { return ConvertBackToFloat(); }
    float ConvertBackToFloat() const;

    /// input's value plus `increment`, stored under input's own key.
    static HiddenFloat Increment(const HiddenFloat& input, int increment);
    HiddenFloat& operator++();
    HiddenFloat operator++(int);
    HiddenFloat& operator--();
    HiddenFloat operator--(int);

    /// Equal keys: the stored words are compared; else the decoded values.
    bool Equals(const HiddenFloat& other) const;
    int CompareTo(const HiddenFloat& other) const { return CompareTo(other.ConvertBackToFloat()); }
    /// NaN orders below every number and equal to itself.
    int CompareTo(float other) const;
    size_t GetHashCode() const { return std::hash<float>{}(ConvertBackToFloat()); }
    std::string ToString() const;
    /// Formatted as the plain number with the same pattern ("0", "#,0", "F2", ...).
    std::string ToString(std::string_view format) const;

    void GenerateNewEncryption();
    static int EncryptHiddenValue(float value, int key);
    static float DecryptHiddenValue(int stored, int key);
    static int GenerateEncryptionKeyValue() { return HiddenInt::GenerateEncryptionKeyValue(); }

    friend bool operator==(const HiddenFloat& a, const HiddenFloat& b) { return a.Equals(b); }
    friend bool operator==(const HiddenFloat& a, float b) { return a.ConvertBackToFloat() == b; }
    friend std::partial_ordering operator<=>(const HiddenFloat& a, const HiddenFloat& b) { return a.ConvertBackToFloat() <=> b.ConvertBackToFloat(); }
    friend std::partial_ordering operator<=>(const HiddenFloat& a, float b) { return a.ConvertBackToFloat() <=> b; }

    mutable bool isInited = false;
    mutable int encryptionKey = 0;
    mutable int actualValue = 0;

private:
    void InitIfNeeded() const;
};

void to_json(nlohmann::json& j, const HiddenFloat& v);
void from_json(const nlohmann::json& j, HiddenFloat& v);

}  // namespace game

template <> struct std::hash<game::HiddenFloat> {
    size_t operator()(const game::HiddenFloat& v) const { return v.GetHashCode(); }
};
