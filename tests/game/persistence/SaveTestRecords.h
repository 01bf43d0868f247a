/*
 * Gives the save tests a record with a number, text, enumeration, list, nested record and date,
 * plus file access that bypasses the store. Tests use the raw reads and writes to damage saves or
 * build them by hand, and OpenSslEnc uses the same functions to pass data to and from the command
 * line.
 */
#pragma once
// Records and helpers shared by the save-store tests.
#include <nlohmann/json.hpp>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "game/persistence/JsonDateTime.h"
#include "game/persistence/JsonRecord.h"

namespace savetest {

enum class Kind { A = 0, B = 1, C = 2 };

struct Inner {
    int level = 1;
    bool open = false;
};
SAVE_RECORD_JSON(Inner, level, open)

struct TestRecord {
    // The default is not zero, so a test can tell a field that was left out from one that was
    // zeroed.
    int gold = 900;
    std::string name = "Hero";
    Kind kind = Kind::B;
    std::vector<int> list;
    Inner inner;
    game::JsonDateTime when;
};
SAVE_RECORD_JSON(TestRecord, gold, name, kind, list, inner, when)

inline bool operator==(const TestRecord& a, const TestRecord& b) {
    return a.gold == b.gold && a.name == b.name && a.kind == b.kind && a.list == b.list && a.inner.level == b.inner.level &&
           a.inner.open == b.inner.open && a.when == b.when;
}

// A file that cannot be opened gives an empty vector, not an error.
inline std::vector<uint8_t> ReadFile(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), {});
}

inline void WriteFile(const std::filesystem::path& p, const std::vector<uint8_t>& bytes) {
    // Creates missing parent folders first, since opening a stream does not.
    std::filesystem::create_directories(p.parent_path());
    std::ofstream out(p, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

inline void WriteText(const std::filesystem::path& p, const std::string& text) {
    WriteFile(p, std::vector<uint8_t>(text.begin(), text.end()));
}

inline std::string Hex(const uint8_t* data, size_t n) {
    static const char* digits = "0123456789abcdef";
    std::string s;
    for (size_t i = 0; i < n; ++i) {
        // The high half goes first, so 0x5a becomes "5a".
        s += digits[data[i] >> 4];
        s += digits[data[i] & 15];
    }
    return s;
}

/// Runs the openssl command line on `input`; the result's bytes, or none on failure.
inline bool OpenSslEnc(bool decrypt, const std::string& keyHex, const std::string& ivHex, const std::vector<uint8_t>& input,
                       std::vector<uint8_t>& output, const std::filesystem::path& work) {
    // The names are fixed, so each call overwrites the files of the previous one in the same
    // folder.
    auto in = work / "openssl-in.bin";
    auto out = work / "openssl-out.bin";
    WriteFile(in, input);
    std::string cmd = std::string("openssl enc ") + (decrypt ? "-d " : "") + "-aes-128-cbc -K " + keyHex + " -iv " + ivHex +
                      " -in '" + in.string() + "' -out '" + out.string() + "' 2>/dev/null";
    // A non-zero exit status returns before output is touched.
    if (std::system(cmd.c_str()) != 0) return false;
    output = ReadFile(out);
    return true;
}

}  // namespace savetest
