/*
 * Stores an int as a random key and the value XOR that key, decoding on each use. The key source
 * here also serves HiddenFloat. Reads go through ConvertBackToInt, which sets up a never-set
 * wrapper first; changes decode, compute and encode again, so key and word must be replaced
 * together.
 */
#include "game/core/HiddenInt.h"

#include "engine/core/JsonRead.h"

#include <nlohmann/json.hpp>

#include "engine/core/NumberFormat.h"

#include "game/core/StaticRandomNumber.h"

namespace game {

namespace {
// Keys are large and never 0, so the stored word always differs from the value: 5 under key
// 1000000000 is stored as 1000000005.
constexpr int kKeyMin = 1000000000;
constexpr int kKeyMaxExclusive = 2147483647;
}  // namespace

int HiddenInt::GenerateEncryptionKeyValue() { return StaticRandomNumber::GetRandomInt(kKeyMin, kKeyMaxExclusive); }

HiddenInt::HiddenInt(int value) : isInited(true), encryptionKey(GenerateEncryptionKeyValue()) {
    // Done in the body because it needs the key drawn in the initialiser list.
    actualValue = EncryptHiddenValue(value, encryptionKey);
}

void HiddenInt::InitIfNeeded() const {
    if (isInited) return;
    isInited = true;
    encryptionKey = GenerateEncryptionKeyValue();
    actualValue = EncryptHiddenValue(0, encryptionKey);
}

int HiddenInt::ConvertBackToInt() const {
    InitIfNeeded();
    return DecryptHiddenValue(actualValue, encryptionKey);
}

HiddenInt HiddenInt::Increment(const HiddenInt& input, int increment) {
    HiddenInt out = input;
    // Plain int arithmetic, so the sum must stay within the range of int. The decoding also gives
    // an unset copy its key before the next line uses it.
    int value = out.ConvertBackToInt() + increment;
    out.actualValue = EncryptHiddenValue(value, out.encryptionKey);
    return out;
}

HiddenInt& HiddenInt::operator++() { return *this = Increment(*this, 1); }
HiddenInt HiddenInt::operator++(int) {
    HiddenInt before = *this;
    ++*this;
    return before;
}
HiddenInt& HiddenInt::operator--() { return *this = Increment(*this, -1); }
HiddenInt HiddenInt::operator--(int) {
    HiddenInt before = *this;
    --*this;
    return before;
}

bool HiddenInt::Equals(const HiddenInt& other) const {
    InitIfNeeded();
    other.InitIfNeeded();
    // XOR with one key is one-to-one, so equal words mean equal values and no decoding is needed.
    if (encryptionKey == other.encryptionKey) return actualValue == other.actualValue;
    return ConvertBackToInt() == other.ConvertBackToInt();
}

int HiddenInt::CompareTo(int other) const {
    int v = ConvertBackToInt();
    return v < other ? -1 : (v > other ? 1 : 0);
}

void HiddenInt::GenerateNewEncryption() {
    // Read under the old key before it is replaced.
    int value = ConvertBackToInt();
    encryptionKey = GenerateEncryptionKeyValue();
    actualValue = EncryptHiddenValue(value, encryptionKey);
}

std::string HiddenInt::ToString(std::string_view format) const { return engine::NumberFormat::Format(ConvertBackToInt(), format); }

void to_json(nlohmann::json& j, const HiddenInt& v) {
    // Written as stored, without initialising: an unset wrapper is saved as unset and still reads
    // 0 after loading.
    j = nlohmann::json{{"isInited", v.isInited}, {"encryptionKey", v.encryptionKey}, {"actualValue", v.actualValue}};
}

void from_json(const nlohmann::json& j, HiddenInt& v) {
    HiddenInt fresh;
    fresh.isInited = engine::JsonMemberOr(j, "isInited", fresh.isInited);
    fresh.encryptionKey = engine::JsonMemberOr(j, "encryptionKey", fresh.encryptionKey);
    fresh.actualValue = engine::JsonMemberOr(j, "actualValue", fresh.actualValue);
    // Assigned only after the three reads, so v keeps its old state if one of them throws.
    v = fresh;
}

}  // namespace game
