#pragma once
// An int the player can gain or spend, never held in the clear: stored XOR a key drawn anew at
// every assignment. Behaves as the plain int everywhere else. A wrapper never given a value reads
// 0, and that read initialises it (hence the mutable members).
#include <compare>
#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

namespace game {

class HiddenInt {
public:
    HiddenInt() = default;
    HiddenInt(int value);  // NOLINT: implicit on purpose, like the plain number
    operator int() const { return ConvertBackToInt(); }
    int ConvertBackToInt() const;

    /// input's value plus `increment`, stored under input's own key.
    static HiddenInt Increment(const HiddenInt& input, int increment);
    HiddenInt& operator++();
    HiddenInt operator++(int);
    HiddenInt& operator--();
    HiddenInt operator--(int);

    /// Equal keys: the stored words are compared; else the decoded values.
    bool Equals(const HiddenInt& other) const;
    int CompareTo(const HiddenInt& other) const { return CompareTo(other.ConvertBackToInt()); }
    int CompareTo(int other) const;
    size_t GetHashCode() const { return std::hash<int>{}(ConvertBackToInt()); }
    std::string ToString() const { return std::to_string(ConvertBackToInt()); }
    /// Formatted as the plain number with the same pattern ("0", "#,0", "F2", ...).
    std::string ToString(std::string_view format) const;

    /// Re-keys in place.
    void GenerateNewEncryption();
    static int EncryptHiddenValue(int value, int key) { return value ^ key; }
    static int DecryptHiddenValue(int stored, int key) { return stored ^ key; }
    /// A key in [1000000000, 2147483647) from the process-wide generator.
    static int GenerateEncryptionKeyValue();

    friend bool operator==(const HiddenInt& a, const HiddenInt& b) { return a.Equals(b); }
    friend bool operator==(const HiddenInt& a, int b) { return a.ConvertBackToInt() == b; }
    friend std::strong_ordering operator<=>(const HiddenInt& a, const HiddenInt& b) { return a.ConvertBackToInt() <=> b.ConvertBackToInt(); }
    friend std::strong_ordering operator<=>(const HiddenInt& a, int b) { return a.ConvertBackToInt() <=> b; }

    mutable bool isInited = false;
    mutable int encryptionKey = 0;
    mutable int actualValue = 0;

private:
    void InitIfNeeded() const;
};

void to_json(nlohmann::json& j, const HiddenInt& v);
void from_json(const nlohmann::json& j, HiddenInt& v);

}  // namespace game

template <> struct std::hash<game::HiddenInt> {
    size_t operator()(const game::HiddenInt& v) const { return v.GetHashCode(); }
};
