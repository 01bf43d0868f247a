#pragma once
// Shaders (ours, chosen by name) and materials with named properties.
//
// Sharing: a material is held by shared_ptr. A renderer's shared material is the same object
// wherever it is used, so an edit of it is seen everywhere and lasts for the process; asking a
// renderer for its own material makes a per-renderer copy once and edits only that copy.
//
// A material starts with its shader's defaults for every property the shader reads; a property
// read that was never set gives the shader default, else zero (colours: transparent black).
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Math.h"
#include "engine/render/Texture.h"

namespace engine {

/// Which of our programs a shader uses; the backend picks its program from this.
enum class ShaderProgram { Lit, Unlit, Sky, Particles, Pixelate, Sprite };

/// Render queue values: lower draws first; 3000 and above are transparent (drawn after opaque,
/// back to front).
struct RenderQueue {
    static constexpr int kFromShader = -1;
    static constexpr int kBackground = 1000;
    static constexpr int kGeometry = 2000;
    static constexpr int kAlphaTest = 2450;
    static constexpr int kTransparent = 3000;
    static constexpr int kOverlay = 4000;
};

/// Blend factors as the "_SrcBlend"/"_DstBlend" floats carry them.
enum class BlendFactor { Zero = 0, One = 1, DstColor = 2, SrcColor = 3, OneMinusDstColor = 4, SrcAlpha = 5,
                         OneMinusSrcColor = 6, DstAlpha = 7, OneMinusDstAlpha = 8, OneMinusSrcAlpha = 10 };

class Shader {
public:
    /// Our shaders: "Fairlune/Lit" (opaque, colour, tint flash, HSV shift, scrolling texture,
    /// emission, fog), "Fairlune/LitTransparent", "Fairlune/Unlit", "Fairlune/Sky" ("_Tint"),
    /// "Fairlune/HsvShift" (unlit pictures with "_HsvShift"/"_HsvSaturation"/"_HsvBright"),
    /// "Fairlune/ScrollingTexture", "Fairlune/Particles" ("_TintColor", "_EmissionColor"),
    /// "Fairlune/Pixelate" ("_PixelDensity", "_AspectRatioMultiplier"), "Fairlune/Sprite".
    /// Unknown names give none and an error.
    static std::shared_ptr<const Shader> Find(const std::string& name);

    std::string name;
    ShaderProgram program = ShaderProgram::Lit;
    int renderQueue = RenderQueue::kGeometry;
    bool transparent = false;
    bool lit = true;
    std::map<std::string, Color> colorDefaults;
    std::map<std::string, float> floatDefaults;
    std::map<std::string, Vector4> vectorDefaults;
};

class Material {
public:
    explicit Material(std::shared_ptr<const Shader> shader);
    /// A copy with the same shader and properties (a per-renderer instance).
    static std::shared_ptr<Material> CopyOf(const Material& source);

    std::string name;
    const std::shared_ptr<const Shader>& shader() const { return shader_; }
    /// Keeps properties already set; adds the new shader's defaults for the others.
    void SetShader(std::shared_ptr<const Shader> shader);

    bool HasProperty(const std::string& name) const;
    Color GetColor(const std::string& name) const;
    void SetColor(const std::string& name, Color c);
    float GetFloat(const std::string& name) const;
    void SetFloat(const std::string& name, float v);
    int GetInt(const std::string& name) const { return static_cast<int>(GetFloat(name)); }
    void SetInt(const std::string& name, int v) { SetFloat(name, static_cast<float>(v)); }
    Vector4 GetVector(const std::string& name) const;
    void SetVector(const std::string& name, Vector4 v);
    std::shared_ptr<Texture> GetTexture(const std::string& name) const;
    void SetTexture(const std::string& name, std::shared_ptr<Texture> tex);
    Vector2 GetTextureOffset(const std::string& name) const;
    void SetTextureOffset(const std::string& name, Vector2 offset);
    Vector2 GetTextureScale(const std::string& name) const;
    void SetTextureScale(const std::string& name, Vector2 scale);

    /// The main colour, "_Color".
    Color color() const { return GetColor("_Color"); }
    void SetColorMain(Color c) { SetColor("_Color", c); }
    std::shared_ptr<Texture> mainTexture() const { return GetTexture("_MainTex"); }
    void SetMainTexture(std::shared_ptr<Texture> t) { SetTexture("_MainTex", std::move(t)); }
    Vector2 mainTextureOffset() const { return GetTextureOffset("_MainTex"); }
    void SetMainTextureOffset(Vector2 o) { SetTextureOffset("_MainTex", o); }

    void EnableKeyword(const std::string& k) { keywords_.insert(k); }
    void DisableKeyword(const std::string& k) { keywords_.erase(k); }
    bool IsKeywordEnabled(const std::string& k) const { return keywords_.count(k) > 0; }
    const std::set<std::string>& keywords() const { return keywords_; }

    void SetOverrideTag(const std::string& tag, const std::string& value) { tags_[tag] = value; }
    /// "" when the tag was never set.
    std::string GetTag(const std::string& tag) const;

    /// -1 means the shader's queue.
    int renderQueue() const { return renderQueue_ == RenderQueue::kFromShader && shader_ ? shader_->renderQueue : renderQueue_; }
    int rawRenderQueue() const { return renderQueue_; }
    void SetRenderQueue(int q) { renderQueue_ = q; }
    /// Transparent when the queue is 3000 or above, or "_ALPHABLEND_ON"/"_ALPHAPREMULTIPLY_ON" is on.
    bool isTransparent() const;

    /// Copies every property, keyword, tag and the queue from `other`; keeps this shader.
    void CopyPropertiesFromMaterial(const Material& other);

    const std::map<std::string, Color>& colors() const { return colors_; }
    const std::map<std::string, float>& floats() const { return floats_; }
    const std::map<std::string, Vector4>& vectors() const { return vectors_; }

private:
    std::shared_ptr<const Shader> shader_;
    std::map<std::string, Color> colors_;
    std::map<std::string, float> floats_;
    std::map<std::string, Vector4> vectors_;
    std::map<std::string, std::shared_ptr<Texture>> textures_;
    std::map<std::string, Vector4> textureST_;  // scale xy, offset zw
    std::set<std::string> keywords_;
    std::map<std::string, std::string> tags_;
    int renderQueue_ = RenderQueue::kFromShader;
};

}  // namespace engine
