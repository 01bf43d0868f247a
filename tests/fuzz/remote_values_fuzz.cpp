// Any bytes as the remote-configuration values file: values or a failed fetch, never a crash.
#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/core/Log.h"
#include "services/RemoteValuesFile.h"

// The readers log every refusal; printing them all would slow the search to a crawl.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
    engine::Debug::SetEcho(false);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string text(reinterpret_cast<const char*>(data), size);
    services::ParseRemoteValues(text, "production", "fuzz-values.json");
    services::ParseRemoteValues(text, "testing", "fuzz-values.json");
    return 0;
}
