#include "services/ScreenshotSource.h"

#include <atomic>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <unistd.h>

#include "engine/core/Engine.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "services/LocalErrorReports.h"
#include "services/Services.h"

namespace services {

namespace {

std::optional<std::string> CurrentFramePng() {
    if (!engine::Engine::HasCurrent()) return std::nullopt;
    // Only look for a renderer: asking for one would make a renderer in a game that has none.
    auto* renderer = engine::Engine::Current().GetModule<engine::Renderer>();
    if (!renderer || !renderer->backend().drawsPixels()) return std::nullopt;
    engine::Texture2D frame(1, 1);
    if (!renderer->ReadScreen(frame)) return std::nullopt;

    // The texture only encodes to a file; a private temporary one is read back and removed.
    static std::atomic<int> serial{0};
    namespace fs = std::filesystem;
    std::error_code ec;
    fs::path file = fs::temp_directory_path(ec) /
                    ("fairlune-screenshot-" + std::to_string(::getpid()) + "-" + std::to_string(++serial) + ".png");
    if (ec || !frame.EncodeToPNGFile(file.string())) return std::nullopt;
    std::ifstream in(file, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    in.close();
    fs::remove(file, ec);
    std::string png = bytes.str();
    if (png.empty()) return std::nullopt;
    return png;
}

}  // namespace

bool InstallScreenshotSource() {
    LocalServices* local = Services::Local();
    if (!local || !local->reports) return false;
    local->reports->SetScreenshotSource(CurrentFramePng);
    return true;
}

}  // namespace services
