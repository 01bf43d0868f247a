#pragma once
// What the UI knows of a sprite: its id (the renderer looks the texture up by it), its size, its
// nine-slice borders and, for alpha hit tests, its alpha channel.
#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

struct Sprite {
    std::string id;
    /// Pixel size of the sprite's area in its texture.
    int width = 0;
    int height = 0;
    /// Nine-slice borders in pixels: left, bottom, right, top.
    Vector4 border;
    /// Canvas units per pixel at native size are 100 / pixelsPerUnit.
    float pixelsPerUnit = 100.0f;
    /// Alpha per pixel, rows from the bottom, width x height bytes; empty means fully opaque.
    std::vector<uint8_t> alpha;

    /// Alpha (0..1) at a normalised point of the sprite ((0,0) bottom-left); outside gives 0.
    float AlphaAt(Vector2 uv) const {
        if (uv.x < 0.0f || uv.y < 0.0f || uv.x > 1.0f || uv.y > 1.0f) return 0.0f;
        if (alpha.empty() || width <= 0 || height <= 0) return 1.0f;
        int x = std::min(width - 1, static_cast<int>(uv.x * width));
        int y = std::min(height - 1, static_cast<int>(uv.y * height));
        size_t i = static_cast<size_t>(y) * width + x;
        return i < alpha.size() ? alpha[i] / 255.0f : 1.0f;
    }
};

using SpriteRef = std::shared_ptr<const Sprite>;

/// A UI material: named numbers, colours and switches the renderer reads (hue shifts, tints,
/// font effects). Shared by reference; Copy() makes a graphic's own instance.
class UIMaterial {
public:
    std::string shader;
    std::vector<std::pair<std::string, float>> floats;
    std::vector<std::pair<std::string, Vector4>> vectors;
    std::vector<std::string> keywords;

    void SetFloat(const std::string& name, float v) { Put(floats, name, v); }
    void SetVector(const std::string& name, Vector4 v) { Put(vectors, name, v); }
    /// Colours travel as (r, g, b, a).
    float GetFloat(const std::string& name, float fallback = 0.0f) const { return Get(floats, name, fallback); }
    Vector4 GetVector(const std::string& name, Vector4 fallback = {}) const { return Get(vectors, name, fallback); }
    bool HasProperty(const std::string& name) const {
        for (auto& f : floats) if (f.first == name) return true;
        for (auto& v : vectors) if (v.first == name) return true;
        return false;
    }
    void EnableKeyword(const std::string& k) { if (!IsKeywordEnabled(k)) keywords.push_back(k); }
    void DisableKeyword(const std::string& k) { std::erase(keywords, k); }
    bool IsKeywordEnabled(const std::string& k) const {
        for (auto& x : keywords) if (x == k) return true;
        return false;
    }
    std::shared_ptr<UIMaterial> Copy() const { return std::make_shared<UIMaterial>(*this); }

private:
    template <class T> static void Put(std::vector<std::pair<std::string, T>>& list, const std::string& n, T v) {
        for (auto& e : list) if (e.first == n) { e.second = v; return; }
        list.emplace_back(n, v);
    }
    template <class T> static T Get(const std::vector<std::pair<std::string, T>>& list, const std::string& n, T fb) {
        for (auto& e : list) if (e.first == n) return e.second;
        return fb;
    }
};

}  // namespace engine
