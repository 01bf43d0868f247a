// Any bytes as a designer data file: the loader must answer with a failure naming the file, or
// load it, and never crash.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/core/Log.h"
#include "engine/assets/DataLoader.h"

namespace fuzzdata {

struct Hole {
    std::string name;
    int par = 3;
    unsigned short tees = 1;
    float length = 0;
    std::vector<int> scores;
    engine::AssetRef<Hole> next;
    std::vector<engine::AssetRef<Hole>> links;
    template <class V> void VisitRefs(V& visit) {
        visit("next", next);
        visit("links", links);
    }
};

void from_json(const nlohmann::json& j, Hole& h) {
    engine::ReadField(j, "name", h.name);
    engine::ReadField(j, "par", h.par);
    engine::ReadField(j, "tees", h.tees);
    engine::ReadField(j, "length", h.length);
    engine::ReadField(j, "scores", h.scores);
    engine::ReadField(j, "next", h.next);
    engine::ReadField(j, "links", h.links);
}

}  // namespace fuzzdata

// The readers log every refusal; printing them all would slow the search to a crawl.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
    engine::Debug::SetEcho(false);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const std::filesystem::path file =
        std::filesystem::temp_directory_path() / ("fairlune-fuzz-" + std::to_string(::getpid()) + ".json");
    {
        std::ofstream out(file, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }
    engine::Catalogue<fuzzdata::Hole> catalogue;
    engine::DataStore store;
    if (engine::LoadRecords(catalogue, file)) engine::ResolveReferences(catalogue, store);
    return 0;
}
