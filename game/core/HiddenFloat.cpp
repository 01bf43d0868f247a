/*
 * Stores a float as a key and a scrambled word, and decodes it whenever the value is needed. Reads
 * go through ConvertBackToFloat, which first gives a never-set wrapper a key and an encoded 0;
 * changes decode, compute and encode again. Key and word belong together: replacing one without
 * the other changes the value. The JSON functions carry both as they stand.
 */
#include "game/core/HiddenFloat.h"

#include "engine/core/JsonRead.h"

#include <nlohmann/json.hpp>

#include "engine/core/NumberFormat.h"

#include <bit>
#include <cmath>

namespace game {

namespace {
// Fixed byte rearrangement of the stored word: bytes (0 1 2 3) become (2 0 3 1).
uint32_t Scramble(uint32_t w) {
    // For example 0x33221100 becomes 0x11330022. Unscramble must stay the exact inverse, and saved
    // words depend on this order too.
    uint32_t b0 = w & 0xFF, b1 = (w >> 8) & 0xFF, b2 = (w >> 16) & 0xFF, b3 = (w >> 24) & 0xFF;
    return b2 | (b0 << 8) | (b3 << 16) | (b1 << 24);
}
uint32_t Unscramble(uint32_t w) {
    uint32_t b2 = w & 0xFF, b0 = (w >> 8) & 0xFF, b3 = (w >> 16) & 0xFF, b1 = (w >> 24) & 0xFF;
    return b0 | (b1 << 8) | (b2 << 16) | (b3 << 24);
}
}  // namespace

int HiddenFloat::EncryptHiddenValue(float value, int key) {
    // Works on the bit pattern, not the number, so each float, NaN and -0.0 included, comes back
    // bit for bit. With 1.0 (0x3F800000) and key 0x40000001 the XOR gives 0x7F800001 and the
    // stored word is 0x007F0180.
    uint32_t bits = std::bit_cast<uint32_t>(value) ^ static_cast<uint32_t>(key);
    return static_cast<int>(Scramble(bits));
}

float HiddenFloat::DecryptHiddenValue(int stored, int key) {
    // Undoes the two steps in reverse order: bytes first, then the key.
    uint32_t bits = Unscramble(static_cast<uint32_t>(stored)) ^ static_cast<uint32_t>(key);
    return std::bit_cast<float>(bits);
}

HiddenFloat::HiddenFloat(float value) : isInited(true), encryptionKey(GenerateEncryptionKeyValue()) {
    actualValue = EncryptHiddenValue(value, encryptionKey);
}

// Whole numbers beyond 16,777,216 may be rounded, since a float has 24 bits of precision.
HiddenFloat::HiddenFloat(const HiddenInt& value) : HiddenFloat(static_cast<float>(value.ConvertBackToInt())) {}

void HiddenFloat::InitIfNeeded() const {
    // Const because reads call it; the first read of an unset wrapper therefore writes its mutable
    // fields.
    if (isInited) return;
    isInited = true;
    encryptionKey = GenerateEncryptionKeyValue();
    actualValue = EncryptHiddenValue(0.0f, encryptionKey);
}

float HiddenFloat::ConvertBackToFloat() const {
    InitIfNeeded();
    return DecryptHiddenValue(actualValue, encryptionKey);
}

HiddenFloat HiddenFloat::Increment(const HiddenFloat& input, int increment) {
    HiddenFloat out = input;
    // Decoding comes first, as it also gives an unset copy the key used on the next line. The
    // input itself is not touched.
    float value = out.ConvertBackToFloat() + static_cast<float>(increment);
    out.actualValue = EncryptHiddenValue(value, out.encryptionKey);
    return out;
}

HiddenFloat& HiddenFloat::operator++() { return *this = Increment(*this, 1); }
HiddenFloat HiddenFloat::operator++(int) {
    HiddenFloat before = *this;
    ++*this;
    return before;
}
HiddenFloat& HiddenFloat::operator--() { return *this = Increment(*this, -1); }
HiddenFloat HiddenFloat::operator--(int) {
    HiddenFloat before = *this;
    --*this;
    return before;
}

bool HiddenFloat::Equals(const HiddenFloat& other) const {
    InitIfNeeded();
    other.InitIfNeeded();
    // The encoding is one-to-one, so under a shared key equal words mean identical bits.
    if (encryptionKey == other.encryptionKey) return actualValue == other.actualValue;
    return ConvertBackToFloat() == other.ConvertBackToFloat();
}

int HiddenFloat::CompareTo(float other) const {
    float v = ConvertBackToFloat();
    // Plain comparisons with NaN are all false and would report 0, so NaN is placed by hand. The
    // <=> operators differ: they give unordered.
    if (std::isnan(v)) return std::isnan(other) ? 0 : -1;
    if (std::isnan(other)) return 1;
    return v < other ? -1 : (v > other ? 1 : 0);
}

std::string HiddenFloat::ToString() const { return engine::NumberFormat::ToString(ConvertBackToFloat()); }

void HiddenFloat::GenerateNewEncryption() {
    // Must be decoded before the key changes, or the value is lost.
    float value = ConvertBackToFloat();
    encryptionKey = GenerateEncryptionKeyValue();
    actualValue = EncryptHiddenValue(value, encryptionKey);
}

std::string HiddenFloat::ToString(std::string_view format) const { return engine::NumberFormat::Format(ConvertBackToFloat(), format); }

void to_json(nlohmann::json& j, const HiddenFloat& v) {
    j = nlohmann::json{{"isInited", v.isInited}, {"encryptionKey", v.encryptionKey}, {"actualValue", v.actualValue}};
}

void from_json(const nlohmann::json& j, HiddenFloat& v) {
    // Starts from an unset wrapper whose fields serve as the fallbacks. Without a true isInited,
    // the next read replaces key and word by an encoded 0.
    HiddenFloat fresh;
    fresh.isInited = engine::JsonMemberOr(j, "isInited", fresh.isInited);
    fresh.encryptionKey = engine::JsonMemberOr(j, "encryptionKey", fresh.encryptionKey);
    fresh.actualValue = engine::JsonMemberOr(j, "actualValue", fresh.actualValue);
    v = fresh;
}

}  // namespace game
