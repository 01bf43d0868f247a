// Any bytes given to the save reader: a record file's decryption, then its JSON into records of
// every kind of field. Failures must be exceptions the save manager handles, never a crash or
// undefined behaviour.
#include <cstddef>
#include <cstdint>
#include <exception>
#include <string>

#include "engine/core/Log.h"
#include "game/persistence/AESEncryption.h"
#include "game/persistence/JsonDateTime.h"
#include "game/persistence/SaveLoad.h"
#include "game/settings/SettingsSaveData.h"

namespace {

struct Nested {
    int level = 1;
    std::vector<float> weights;
};
SAVE_RECORD_JSON(Nested, level, weights)

struct Everything {
    int gold = 0;
    unsigned char small = 0;
    long long big = 0;
    double time = 0;
    bool open = false;
    std::string name;
    std::vector<int> list;
    std::array<Nested, 2> pair{};
    std::map<std::string, long long> table;
    game::JsonDateTime when;
};
SAVE_RECORD_JSON(Everything, gold, small, big, time, open, name, list, pair, table, when)

template <class T> void TryParse(const std::string& text) {
    try {
        game::SaveLoad<T>::Parse(text);
    } catch (const std::exception&) {
    }
}

}  // namespace

// The readers log every refusal; printing them all would slow the search to a crawl.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
    engine::Debug::SetEcho(false);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string text(reinterpret_cast<const char*>(data), size);
    TryParse<Everything>(text);
    TryParse<game::SettingsSaveData>(text);
    try {
        TryParse<Everything>(game::AESEncryption::DecryptData(game::ByteBuffer(data, data + size)));
    } catch (const std::exception&) {
    }
    return 0;
}
