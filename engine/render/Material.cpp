/*
 * Builds the table of named shaders and keeps the property values of materials. A shader here is a
 * description: a program, a queue and default values. A material copies those defaults into its
 * own maps when the shader is set, so later reads look only in the material. Shaders are shared
 * and constant, while each material owns its values and shares its textures.
 */
#include "engine/render/Material.h"

#include "engine/core/Log.h"

namespace engine {

namespace {

std::shared_ptr<Shader> Make(const std::string& name, ShaderProgram program, bool lit, bool transparent) {
    auto s = std::make_shared<Shader>();
    s->name = name;
    s->program = program;
    s->lit = lit;
    s->transparent = transparent;
    s->renderQueue = transparent ? RenderQueue::kTransparent : RenderQueue::kGeometry;
    s->colorDefaults["_Color"] = Color(1, 1, 1, 1);
    return s;
}

// These defaults leave the picture as it is: a tint of alpha 0 mixes in nothing, the emission adds
// black, and the HSV shift is 0 degrees with factors of 1.
void AddSurfaceDefaults(Shader& s) {
    s.colorDefaults["_TintColor"] = Color(0, 0, 0, 0);
    s.colorDefaults["_EmissionColor"] = Color(0, 0, 0, 1);
    s.floatDefaults["_Emission"] = 0.0f;
    s.floatDefaults["_HsvShift"] = 0.0f;
    s.floatDefaults["_HsvSaturation"] = 1.0f;
    s.floatDefaults["_HsvBright"] = 1.0f;
    s.floatDefaults["_ScrollXSpeed"] = 0.0f;
    s.floatDefaults["_ScrollYSpeed"] = 0.0f;
    s.floatDefaults["_Mode"] = s.transparent ? 2.0f : 0.0f;
    // The plain 1 and 0 of the opaque case are BlendFactor::One and Zero: the new colour replaces
    // what was there.
    s.floatDefaults["_SrcBlend"] = s.transparent ? static_cast<float>(BlendFactor::SrcAlpha) : 1.0f;
    s.floatDefaults["_DstBlend"] = s.transparent ? static_cast<float>(BlendFactor::OneMinusSrcAlpha) : 0.0f;
    s.floatDefaults["_ZWrite"] = s.transparent ? 0.0f : 1.0f;
}

std::map<std::string, std::shared_ptr<const Shader>> BuildShaders() {
    std::map<std::string, std::shared_ptr<const Shader>> all;
    auto add = [&](std::shared_ptr<Shader> s) { all[s->name] = std::move(s); };
    for (auto [name, program, lit, transparent] :
         {std::tuple{"Fairlune/Lit", ShaderProgram::Lit, true, false},
          std::tuple{"Fairlune/LitTransparent", ShaderProgram::Lit, true, true},
          std::tuple{"Fairlune/Unlit", ShaderProgram::Unlit, false, false},
          std::tuple{"Fairlune/HsvShift", ShaderProgram::Unlit, false, true},
          std::tuple{"Fairlune/ScrollingTexture", ShaderProgram::Unlit, false, false},
          std::tuple{"Fairlune/Sprite", ShaderProgram::Sprite, false, true}}) {
        auto s = Make(name, program, lit, transparent);
        AddSurfaceDefaults(*s);
        add(s);
    }
    auto sky = Make("Fairlune/Sky", ShaderProgram::Sky, false, false);
    // Replaces the geometry queue that Make chose, so the sky sorts ahead of opaque objects at
    // 2000.
    sky->renderQueue = RenderQueue::kBackground;
    sky->colorDefaults["_Tint"] = Color(0.5f, 0.5f, 0.5f, 1);
    sky->colorDefaults["_GroundColor"] = Color(0.37f, 0.35f, 0.34f, 1);
    sky->floatDefaults["_Exposure"] = 1.3f;
    add(sky);
    auto particles = Make("Fairlune/Particles", ShaderProgram::Particles, false, true);
    // The particle program doubles the tint, so 0.5 comes out as 1 and leaves texture and vertex
    // colour unchanged. AddSurfaceDefaults is not called here, so the particle shader declares no
    // HSV or scroll properties.
    particles->colorDefaults["_TintColor"] = Color(0.5f, 0.5f, 0.5f, 0.5f);
    particles->colorDefaults["_EmissionColor"] = Color(0, 0, 0, 1);
    particles->floatDefaults["_SrcBlend"] = static_cast<float>(BlendFactor::SrcAlpha);
    particles->floatDefaults["_DstBlend"] = static_cast<float>(BlendFactor::OneMinusSrcAlpha);
    particles->floatDefaults["_ZWrite"] = 0.0f;
    add(particles);
    auto pixelate = Make("Fairlune/Pixelate", ShaderProgram::Pixelate, false, false);
    pixelate->floatDefaults["_PixelDensity"] = 64.0f;
    pixelate->vectorDefaults["_AspectRatioMultiplier"] = Vector4(1, 1, 0, 0);
    add(pixelate);
    return all;
}

}  // namespace

std::shared_ptr<const Shader> Shader::Find(const std::string& name) {
    // Built at the first call and kept for the rest of the run, so materials that ask for the same
    // name hold the same Shader object.
    static const auto shaders = BuildShaders();
    auto it = shaders.find(name);
    if (it == shaders.end()) {
        Debug::LogError("Shader not found: " + name);
        return nullptr;
    }
    return it->second;
}

Material::Material(std::shared_ptr<const Shader> shader) { SetShader(std::move(shader)); }

std::shared_ptr<Material> Material::CopyOf(const Material& source) {
    // The constructor fills in the shader's defaults, and the copy below then overwrites them with
    // the source's values. Textures are copied as pointers, so both materials show the same
    // Texture objects.
    auto m = std::make_shared<Material>(source.shader_);
    m->CopyPropertiesFromMaterial(source);
    m->name = source.name + " (Instance)";
    return m;
}

void Material::SetShader(std::shared_ptr<const Shader> shader) {
    shader_ = std::move(shader);
    if (!shader_) return;
    // try_emplace leaves an existing entry alone, whether a caller set it or an earlier shader's
    // defaults put it there.
    for (auto& [k, v] : shader_->colorDefaults) colors_.try_emplace(k, v);
    for (auto& [k, v] : shader_->floatDefaults) floats_.try_emplace(k, v);
    for (auto& [k, v] : shader_->vectorDefaults) vectors_.try_emplace(k, v);
}

// Looks for the name alone: a texture stored as null still counts, while a name with only an
// offset or scale does not.
bool Material::HasProperty(const std::string& n) const {
    return colors_.count(n) || floats_.count(n) || vectors_.count(n) || textures_.count(n);
}

Color Material::GetColor(const std::string& n) const {
    auto it = colors_.find(n);
    return it == colors_.end() ? Color(0, 0, 0, 0) : it->second;
}
void Material::SetColor(const std::string& n, Color c) { colors_[n] = c; }

float Material::GetFloat(const std::string& n) const {
    auto it = floats_.find(n);
    return it == floats_.end() ? 0.0f : it->second;
}
void Material::SetFloat(const std::string& n, float v) { floats_[n] = v; }

Vector4 Material::GetVector(const std::string& n) const {
    auto it = vectors_.find(n);
    return it == vectors_.end() ? Vector4() : it->second;
}
void Material::SetVector(const std::string& n, Vector4 v) { vectors_[n] = v; }

std::shared_ptr<Texture> Material::GetTexture(const std::string& n) const {
    auto it = textures_.find(n);
    return it == textures_.end() ? nullptr : it->second;
}
void Material::SetTexture(const std::string& n, std::shared_ptr<Texture> tex) { textures_[n] = std::move(tex); }

Vector2 Material::GetTextureOffset(const std::string& n) const {
    auto it = textureST_.find(n);
    return it == textureST_.end() ? Vector2() : Vector2{it->second.z, it->second.w};
}
void Material::SetTextureOffset(const std::string& n, Vector2 o) {
    // A first write starts from scale 1 and offset 0, so setting an offset alone does not shrink
    // the texture to nothing: an offset of (0.5, 0) is stored as (1, 1, 0.5, 0).
    auto [it, fresh] = textureST_.try_emplace(n, Vector4(1, 1, 0, 0));
    it->second.z = o.x;
    it->second.w = o.y;
}
Vector2 Material::GetTextureScale(const std::string& n) const {
    auto it = textureST_.find(n);
    // A scale never set reads as 1, the same neutral value the setters start from.
    return it == textureST_.end() ? Vector2(1, 1) : Vector2{it->second.x, it->second.y};
}
void Material::SetTextureScale(const std::string& n, Vector2 s) {
    auto [it, fresh] = textureST_.try_emplace(n, Vector4(1, 1, 0, 0));
    it->second.x = s.x;
    it->second.y = s.y;
}

std::string Material::GetTag(const std::string& tag) const {
    auto it = tags_.find(tag);
    return it == tags_.end() ? std::string() : it->second;
}

bool Material::isTransparent() const {
    // Asks for the effective queue, so a value set on the material outweighs its shader's. Either
    // keyword is enough by itself, even at queue 2000.
    return renderQueue() >= RenderQueue::kTransparent || IsKeywordEnabled("_ALPHABLEND_ON") ||
           IsKeywordEnabled("_ALPHAPREMULTIPLY_ON");
}

void Material::CopyPropertiesFromMaterial(const Material& other) {
    if (&other == this) return;
    // The property maps are merged by name: values that only this material has stay as they are.
    for (auto& [k, v] : other.colors_) colors_[k] = v;
    for (auto& [k, v] : other.floats_) floats_[k] = v;
    for (auto& [k, v] : other.vectors_) vectors_[k] = v;
    for (auto& [k, v] : other.textures_) textures_[k] = v;
    for (auto& [k, v] : other.textureST_) textureST_[k] = v;
    // Keywords and tags are replaced as whole sets, unlike the properties above, so those found
    // only here are dropped.
    keywords_ = other.keywords_;
    tags_ = other.tags_;
    // Copies the raw value: a -1 stays -1 and then means the queue of this material's own shader,
    // which may differ from the other's.
    renderQueue_ = other.renderQueue_;
}

}  // namespace engine
