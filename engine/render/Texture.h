#pragma once
// Textures with readable pixels, and render textures.
//
// Pixel (0, 0) is the bottom-left corner, as the game's picture code counts rows. Pixels are
// 8-bit RGBA; GetPixel/SetPixel convert from and to float colours (0..1). Changes reach the GPU
// after Apply().
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Math.h"
#include "engine/core/Rect.h"

namespace engine {

enum class FilterMode { Point, Bilinear };
enum class TextureWrapMode { Repeat, Clamp };

class Texture {
public:
    virtual ~Texture() = default;
    std::string name;
    int width() const { return width_; }
    int height() const { return height_; }
    FilterMode filterMode = FilterMode::Bilinear;
    TextureWrapMode wrapMode = TextureWrapMode::Repeat;
    Texture() { Touch(); }
    /// Changes with Apply() or a resize, unique across all textures of the process; the GPU
    /// copy is refreshed when it differs.
    uint64_t version() const { return version_; }

protected:
    void Touch();
    int width_ = 0, height_ = 0;
    uint64_t version_ = 0;
};

class Texture2D : public Texture {
public:
    Texture2D(int width, int height, Color fill = Color(1, 1, 1, 1));

    /// Loads a PNG (or any picture stb reads). None, with an error naming the file, when it cannot.
    static std::shared_ptr<Texture2D> LoadFromFile(const std::string& path);

    /// Out-of-range coordinates are clamped to the edge.
    Color GetPixel(int x, int y) const;
    void SetPixel(int x, int y, Color c);
    std::vector<Color> GetPixels() const;
    /// Refused (error) when the count is not width x height.
    bool SetPixels(const std::vector<Color>& pixels);
    void Apply() { Touch(); }
    /// Rows bottom to top, 4 bytes a pixel.
    const std::vector<uint8_t>& rawData() const { return data_; }
    std::vector<uint8_t>& rawData() { return data_; }
    void Resize(int width, int height);

    /// Writes the texture as a PNG file (top row first, as viewers expect). False on failure.
    bool EncodeToPNGFile(const std::string& path) const;

private:
    std::vector<uint8_t> data_;
};

/// A texture cameras draw into (the small 3D previews). Its pixels can be read back after a
/// frame through the renderer.
class RenderTexture : public Texture {
public:
    RenderTexture(int width, int height) {
        width_ = width;
        height_ = height;
    }
    void Resize(int width, int height) {
        width_ = width;
        height_ = height;
        Touch();
    }
};

}  // namespace engine
