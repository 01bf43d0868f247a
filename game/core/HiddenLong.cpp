/*
 * Encodes a 64-bit value as its XOR with a random key and decodes it on demand. The key and the
 * stored word form a pair: whichever changes, the word must be encoded again under the key now
 * held. Reads pass through InitIfNeeded, so even a const read can write the members.
 */
#include "game/core/HiddenLong.h"

#include "engine/core/JsonRead.h"

#include <nlohmann/json.hpp>

#include "engine/core/NumberFormat.h"

#include "game/core/StaticRandomNumber.h"

namespace game {

namespace {
constexpr int kKeyMin = 1000000000;
constexpr int kKeyMaxExclusive = 2147483647;
}  // namespace

int64_t HiddenLong::GenerateEncryptionKeyValue() { return StaticRandomNumber::GetRandomInt(kKeyMin, kKeyMaxExclusive); }

// With key 1000000000, the value 5 is stored as 1000000005, and XOR with the same key gives 5
// back.
HiddenLong::HiddenLong(int64_t value) : isInited(true), encryptionKey(GenerateEncryptionKeyValue()) {
    actualValue = EncryptHiddenValue(value, encryptionKey);
}

void HiddenLong::InitIfNeeded() const {
    if (isInited) return;
    isInited = true;
    encryptionKey = GenerateEncryptionKeyValue();
    actualValue = EncryptHiddenValue(0, encryptionKey);
}

int64_t HiddenLong::ConvertBackToLong() const {
    InitIfNeeded();
    return DecryptHiddenValue(actualValue, encryptionKey);
}

HiddenLong HiddenLong::Increment(const HiddenLong& input, int64_t increment) {
    // The copy brings its key along, and only the copy is initialised here, so an untouched input
    // stays untouched.
    HiddenLong out = input;
    int64_t value = out.ConvertBackToLong() + increment;
    out.actualValue = EncryptHiddenValue(value, out.encryptionKey);
    return out;
}

HiddenLong& HiddenLong::operator++() { return *this = Increment(*this, 1); }
HiddenLong HiddenLong::operator++(int) {
    HiddenLong before = *this;
    ++*this;
    return before;
}
HiddenLong& HiddenLong::operator--() { return *this = Increment(*this, -1); }
HiddenLong HiddenLong::operator--(int) {
    HiddenLong before = *this;
    --*this;
    return before;
}

bool HiddenLong::Equals(const HiddenLong& other) const {
    InitIfNeeded();
    other.InitIfNeeded();
    // XOR under one key is one-to-one, so equal words mean equal values; under different keys the
    // words say nothing.
    if (encryptionKey == other.encryptionKey) return actualValue == other.actualValue;
    return ConvertBackToLong() == other.ConvertBackToLong();
}

int HiddenLong::CompareTo(int64_t other) const {
    int64_t v = ConvertBackToLong();
    // Compares instead of subtracting, since a difference of two 64-bit values can overflow.
    return v < other ? -1 : (v > other ? 1 : 0);
}

void HiddenLong::GenerateNewEncryption() {
    // Must decode before the key is replaced, or the old word would be read with the new key.
    int64_t value = ConvertBackToLong();
    encryptionKey = GenerateEncryptionKeyValue();
    actualValue = EncryptHiddenValue(value, encryptionKey);
}

std::string HiddenLong::ToString(std::string_view format) const { return engine::NumberFormat::Format(ConvertBackToLong(), format); }

void to_json(nlohmann::json& j, const HiddenLong& v) {
    // Writes the raw members without initialising, so an untouched wrapper is saved as false, 0,
    // 0.
    j = nlohmann::json{{"isInited", v.isInited}, {"encryptionKey", v.encryptionKey}, {"actualValue", v.actualValue}};
}

void from_json(const nlohmann::json& j, HiddenLong& v) {
    // Absent members keep the defaults. Without isInited the first read replaces the loaded pair
    // by an encoded 0.
    HiddenLong fresh;
    fresh.isInited = engine::JsonMemberOr(j, "isInited", fresh.isInited);
    fresh.encryptionKey = engine::JsonMemberOr(j, "encryptionKey", fresh.encryptionKey);
    fresh.actualValue = engine::JsonMemberOr(j, "actualValue", fresh.actualValue);
    v = fresh;
}

}  // namespace game
