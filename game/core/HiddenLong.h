#pragma once
// A 64-bit number the player can gain or spend, never held in the clear: stored XOR a key drawn anew at
// every assignment. Behaves as the plain number everywhere else. A wrapper never given a value reads
// 0, and that read initialises it (hence the mutable members).
#include <compare>
#include <cstdint>
#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

namespace game {

class HiddenLong {
public:
    HiddenLong() = default;
    HiddenLong(int64_t value);  // NOLINT: implicit on purpose, like the plain number
    operator int64_t() const { return ConvertBackToLong(); }
    int64_t ConvertBackToLong() const;

    /// input's value plus `increment`, stored under input's own key.
    static HiddenLong Increment(const HiddenLong& input, int64_t increment);
    HiddenLong& operator++();
    HiddenLong operator++(int);
    HiddenLong& operator--();
    HiddenLong operator--(int);

    /// Equal keys: the stored words are compared; else the decoded values.
    bool Equals(const HiddenLong& other) const;
    int CompareTo(const HiddenLong& other) const { return CompareTo(other.ConvertBackToLong()); }
    int CompareTo(int64_t other) const;
    size_t GetHashCode() const { return std::hash<int64_t>{}(ConvertBackToLong()); }
    std::string ToString() const { return std::to_string(ConvertBackToLong()); }
    /// Formatted as the plain number with the same pattern ("0", "#,0", "F2", ...).
    std::string ToString(std::string_view format) const;

    /// Re-keys in place.
    void GenerateNewEncryption();
    static int64_t EncryptHiddenValue(int64_t value, int64_t key) { return value ^ key; }
    static int64_t DecryptHiddenValue(int64_t stored, int64_t key) { return stored ^ key; }
    /// The 32-bit key draw widened to 64 bits, so the upper half of the value is stored as it is.
    static int64_t GenerateEncryptionKeyValue();

    friend bool operator==(const HiddenLong& a, const HiddenLong& b) { return a.Equals(b); }
    friend bool operator==(const HiddenLong& a, int64_t b) { return a.ConvertBackToLong() == b; }
    friend std::strong_ordering operator<=>(const HiddenLong& a, const HiddenLong& b) { return a.ConvertBackToLong() <=> b.ConvertBackToLong(); }
    friend std::strong_ordering operator<=>(const HiddenLong& a, int64_t b) { return a.ConvertBackToLong() <=> b; }

    mutable bool isInited = false;
    mutable int64_t encryptionKey = 0;
    mutable int64_t actualValue = 0;

private:
    void InitIfNeeded() const;
};

void to_json(nlohmann::json& j, const HiddenLong& v);
void from_json(const nlohmann::json& j, HiddenLong& v);

}  // namespace game

template <> struct std::hash<game::HiddenLong> {
    size_t operator()(const game::HiddenLong& v) const { return v.GetHashCode(); }
};
