/*
 * Checks the number types that keep their value in an encoded word beside a random key. The tests
 * go through the life of such a value: the first read of an unset one, encoding, comparison,
 * stepping, conversion, formatting and a round trip through JSON. They read isInited,
 * encryptionKey and actualValue directly, since a correct decoded value alone would not show how
 * it is stored.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <unordered_set>

#include "engine/core/NumberFormat.h"
#include "game/core/HiddenFloat.h"
#include "game/core/HiddenInt.h"
#include "game/core/HiddenLong.h"

using namespace game;

TEST(HiddenNumbersTest, UnsetAndZeroBothReadZeroAndTheReadInitialises) {
    HiddenInt never;
    // The check must come before the conversion, because reading the value is what sets the flag.
    EXPECT_FALSE(never.isInited);
    EXPECT_EQ(static_cast<int>(never), 0);
    EXPECT_TRUE(never.isInited);
    EXPECT_EQ(static_cast<int>(HiddenInt(0)), 0);
    EXPECT_EQ(static_cast<float>(HiddenFloat()), 0.0f);
    EXPECT_EQ(static_cast<int64_t>(HiddenLong()), 0);
}

TEST(HiddenNumbersTest, NeverHeldInTheClearAndKeysInRange) {
    // The key is random, so the range and the encoding are checked over many draws.
    for (int i = 0; i < 500; ++i) {
        HiddenInt h = 5;
        EXPECT_GE(h.encryptionKey, 1000000000);
        EXPECT_LT(h.encryptionKey, 2147483647);
        EXPECT_NE(h.actualValue, 5);
        EXPECT_EQ(static_cast<int>(h), 5);
    }
}

TEST(HiddenNumbersTest, EqualityByStoredWordWithSameKeyElseByValue) {
    HiddenInt a = 5, b = 5;
    EXPECT_TRUE(a == b);
    // Two independent draws may give the same key, and then equal words are correct.
    if (a.encryptionKey != b.encryptionKey) {
        EXPECT_NE(a.actualValue, b.actualValue);
    }
    HiddenInt c = a;
    c.actualValue ^= 1;  // same key, other word
    EXPECT_FALSE(a.Equals(c));
    HiddenInt d = 6;
    EXPECT_FALSE(a == d);
    EXPECT_TRUE(a == 5);
    EXPECT_LT(a, d);
    EXPECT_EQ(a.CompareTo(d), -1);
    EXPECT_EQ(d.CompareTo(5), 1);
    EXPECT_EQ(std::hash<HiddenInt>{}(a), std::hash<int>{}(5));
    // The two fives can carry different keys, so hashing the stored word instead of the value
    // could leave three entries.
    std::unordered_set<HiddenInt> set{a, b, d};
    EXPECT_EQ(set.size(), 2u);
}

TEST(HiddenNumbersTest, IncrementKeepsTheKeyAndAssignmentDrawsANewOne) {
    HiddenInt h = 7;
    int key = h.encryptionKey;
    ++h;
    EXPECT_EQ(static_cast<int>(h), 8);
    EXPECT_EQ(h.encryptionKey, key);
    h--;
    h--;
    EXPECT_EQ(static_cast<int>(h), 6);
    EXPECT_EQ(h.encryptionKey, key);
    // Increment returns a new value and leaves its argument at 6, as the read after the re-keying
    // confirms.
    EXPECT_EQ(static_cast<int>(HiddenInt::Increment(h, 10)), 16);
    h.GenerateNewEncryption();
    EXPECT_EQ(static_cast<int>(h), 6);

    HiddenFloat f = 1.5f;
    int fkey = f.encryptionKey;
    // Assigning another hidden number takes over its key; a plain number would draw a new one.
    f = HiddenFloat::Increment(f, 2);
    EXPECT_FLOAT_EQ(static_cast<float>(f), 3.5f);
    EXPECT_EQ(f.encryptionKey, fkey);
}

TEST(HiddenNumbersTest, LongKeepsUpperHalfAndFloatRearrangesBytes) {
    // The value has bits above the lower 32, so the upper half is 256 and must stay readable in
    // the stored word while the lower half is encoded.
    int64_t big = (int64_t{1} << 40) + 3;
    HiddenLong l = big;
    EXPECT_EQ(static_cast<int64_t>(l), big);
    EXPECT_EQ(l.actualValue >> 32, big >> 32);
    EXPECT_NE(l.actualValue, big);
    EXPECT_EQ(HiddenLong::DecryptHiddenValue(HiddenLong::EncryptHiddenValue(-9, 1234567890), 1234567890), -9);

    for (float v : {0.0f, -0.0f, 1.5f, -273.15f, 3.4e38f}) {
        HiddenFloat f = v;
        EXPECT_EQ(static_cast<float>(f), v);
        uint32_t bits;
        std::memcpy(&bits, &v, 4);
        // A plain XOR of the float's bits with the key would equal the stored word; the byte order
        // must differ as well.
        EXPECT_NE(static_cast<uint32_t>(f.actualValue), bits ^ static_cast<uint32_t>(f.encryptionKey)) << "bytes rearranged";
    }
    HiddenInt i = 12;
    HiddenFloat fromInt = i;
    EXPECT_EQ(static_cast<float>(fromInt), 12.0f);
}

TEST(HiddenNumbersTest, FormatsAndSerialisesAsDesignerData) {
    EXPECT_EQ(HiddenInt(1234).ToString(), std::to_string(1234));
    for (const char* format : {"", "0", "#,0", "D6", "F2", "N1", "0.##"}) {
        EXPECT_EQ(HiddenInt(1234).ToString(format), engine::NumberFormat::Format(1234, format)) << format;
        EXPECT_EQ(HiddenLong(1234).ToString(format), engine::NumberFormat::Format(int64_t{1234}, format)) << format;
        EXPECT_EQ(HiddenFloat(12.345f).ToString(format), engine::NumberFormat::Format(12.345f, format)) << format;
    }
    EXPECT_EQ(HiddenInt(-7).ToString(), "-7");
    EXPECT_EQ(HiddenFloat(2.5f).ToString(), "2.5");
    HiddenInt h = 42;
    // The key travels with the encoded word, since without it the reader could not get 42 back.
    nlohmann::json j = h;
    EXPECT_TRUE(j.contains("isInited") && j.contains("encryptionKey") && j.contains("actualValue"));
    EXPECT_EQ(static_cast<int>(j.get<HiddenInt>()), 42);
}
