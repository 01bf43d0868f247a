// Any bytes as the remote-configuration values file: values or a failed fetch, never a crash.
#include <cstddef>
#include <cstdint>
#include <string>

#include "services/RemoteValuesFile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string text(reinterpret_cast<const char*>(data), size);
    services::ParseRemoteValues(text, "production", "fuzz-values.json");
    services::ParseRemoteValues(text, "testing", "fuzz-values.json");
    return 0;
}
