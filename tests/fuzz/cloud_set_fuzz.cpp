// Any bytes as the cloud's key-value set (its stored text or its saved-game bytes) and as the
// cloud copy file: read or refused, never a crash or an exception out of the service.
#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/core/Log.h"
#include "services/KeyValueSet.h"
#include "services/SavedGameCopy.h"

// The readers log every refusal; printing them all would slow the search to a crawl.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
    engine::Debug::SetEcho(false);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string text(reinterpret_cast<const char*>(data), size);
    if (auto set = services::KeyValueSet::FromSavedGameBytes(text)) {
        // What was read must survive its own round trip.
        auto again = services::KeyValueSet::Parse(set->Serialize());
        if (!again || again->items.size() != set->items.size()) __builtin_trap();
    }
    services::ParseSavedGameCopy(text, "fuzz-copy.json");
    return 0;
}
