/*
 * Holds pictures as 8-bit RGBA rows in one byte vector, loads and saves them through stb, and
 * converts to and from float colours in the pixel calls. Writing pixels leaves the version as it
 * was; Apply() or Resize() then takes a fresh number from a process-wide counter.
 */
#include "engine/render/Texture.h"

#include <stb_image.h>
#include <stb_image_write.h>

#include <algorithm>
#include <atomic>
#include <cmath>

#include "engine/core/Log.h"

namespace engine {

namespace {
// Atomic, so textures touched on different threads still get distinct numbers.
std::atomic<uint64_t> gNextTextureVersion{1};
// Rounds to the nearest step: 0.5 gives 127.5 and so 128, and a byte read as b / 255 is written
// back as b.
uint8_t ToByte(float v) { return static_cast<uint8_t>(std::lround(Mathf::Clamp01(v) * 255.0f)); }
}  // namespace

void Texture::Touch() { version_ = gNextTextureVersion++; }

Texture2D::Texture2D(int width, int height, Color fill) {
    width_ = std::max(width, 0);
    height_ = std::max(height, 0);
    data_.resize(static_cast<size_t>(width_) * static_cast<size_t>(height_) * 4);
    for (size_t i = 0; i < data_.size(); i += 4) {
        data_[i] = ToByte(fill.r);
        data_[i + 1] = ToByte(fill.g);
        data_[i + 2] = ToByte(fill.b);
        data_[i + 3] = ToByte(fill.a);
    }
}

std::shared_ptr<Texture2D> Texture2D::LoadFromFile(const std::string& path) {
    int w = 0, h = 0, n = 0;
    // Puts the bottom row first, to match pixel (0, 0). This is a global stb setting and stays on
    // for later loads.
    stbi_set_flip_vertically_on_load(1);
    // The final 4 asks for RGBA whatever the file holds, so the copy below can count on four bytes
    // a pixel.
    unsigned char* pixels = stbi_load(path.c_str(), &w, &h, &n, 4);
    if (!pixels) {
        Debug::LogError("Cannot read the picture " + path + ": " + (stbi_failure_reason() ? stbi_failure_reason() : "unknown error"));
        return nullptr;
    }
    auto tex = std::make_shared<Texture2D>(w, h);
    std::copy(pixels, pixels + static_cast<size_t>(w) * static_cast<size_t>(h) * 4, tex->data_.begin());
    stbi_image_free(pixels);
    size_t slash = path.find_last_of('/');
    std::string file = slash == std::string::npos ? path : path.substr(slash + 1);
    // "ui/icon.big.png" gives "icon.big"; without a dot, npos makes substr keep the whole name.
    tex->name = file.substr(0, file.find_last_of('.'));
    return tex;
}

Color Texture2D::GetPixel(int x, int y) const {
    if (width_ == 0 || height_ == 0) return Color(0, 0, 0, 0);
    x = std::clamp(x, 0, width_ - 1);
    y = std::clamp(y, 0, height_ - 1);
    // Byte offset of the pixel: in a texture 4 wide, (1, 2) is at (2 * 4 + 1) * 4 = 36.
    size_t i = (static_cast<size_t>(y) * static_cast<size_t>(width_) + static_cast<size_t>(x)) * 4;
    return Color(data_[i] / 255.0f, data_[i + 1] / 255.0f, data_[i + 2] / 255.0f, data_[i + 3] / 255.0f);
}

void Texture2D::SetPixel(int x, int y, Color c) {
    // A write outside the picture is dropped rather than clamped, so it cannot smear onto the edge
    // pixels.
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
    size_t i = (static_cast<size_t>(y) * static_cast<size_t>(width_) + static_cast<size_t>(x)) * 4;
    data_[i] = ToByte(c.r);
    data_[i + 1] = ToByte(c.g);
    data_[i + 2] = ToByte(c.b);
    data_[i + 3] = ToByte(c.a);
}

std::vector<Color> Texture2D::GetPixels() const {
    std::vector<Color> out;
    out.reserve(static_cast<size_t>(width_) * static_cast<size_t>(height_));
    for (int y = 0; y < height_; ++y)
        for (int x = 0; x < width_; ++x) out.push_back(GetPixel(x, y));
    return out;
}

bool Texture2D::SetPixels(const std::vector<Color>& pixels) {
    if (pixels.size() != static_cast<size_t>(width_) * static_cast<size_t>(height_)) {
        Debug::LogError("Texture '" + name + "': SetPixels needs width x height colours");
        return false;
    }
    size_t k = 0;
    for (int y = 0; y < height_; ++y)
        for (int x = 0; x < width_; ++x) SetPixel(x, y, pixels[k++]);
    return true;
}

void Texture2D::Resize(int width, int height) {
    width_ = std::max(width, 0);
    height_ = std::max(height, 0);
    // The old picture is not kept: every pixel becomes opaque white.
    data_.assign(static_cast<size_t>(width_) * static_cast<size_t>(height_) * 4, 255);
    Touch();
}

bool Texture2D::EncodeToPNGFile(const std::string& path) const {
    if (width_ == 0 || height_ == 0) return false;
    int stride = width_ * 4;
    // Our rows run bottom to top; PNG rows top to bottom.
    const uint8_t* last = data_.data() + static_cast<size_t>(height_ - 1) * static_cast<size_t>(stride);
    // The negative stride walks backwards from the last row: for 2 x 3 pixels the rows start at
    // bytes 16, 8 and 0.
    return stbi_write_png(path.c_str(), width_, height_, 4, last, -stride) != 0;
}

}  // namespace engine
