#pragma once
// The game's content folder. __FILE__ may be relative to the build folder (compiler caches rewrite
// it), while tests run one folder below it.
#include <filesystem>

namespace town_test {

inline std::filesystem::path ContentDir() {
    const std::filesystem::path p = (std::filesystem::path(__FILE__).parent_path() / "../../../content").lexically_normal();
    if (p.is_absolute() || std::filesystem::exists(p)) return p;
    return (std::filesystem::path("..") / p).lexically_normal();
}

}  // namespace town_test
