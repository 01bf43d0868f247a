#include "engine/render/GLRenderBackend.h"

#include <epoxy/gl.h>
#include <imgui.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <initializer_list>
#include <map>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/Log.h"
#include "engine/render/CanvasPictures.h"
#include "engine/render/GLShaders.h"
#include "engine/render/AtlasFontMetrics.h"
#include "engine/render/GlSurface.h"
#include "engine/render/HsvShift.h"
#include "engine/render/MeshFacts.h"

namespace engine {

namespace {

constexpr const char* kFontRegular = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
constexpr const char* kFontBold = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";
// Text is rasterised at this size and scaled; big enough that large labels stay crisp.
constexpr float kFontBakeSize = 32.0f;
// Smaller text is drawn from a bake at its own size in whole pixels: scaled down from the big
// one, a stem one pixel wide smears over two at half strength.
constexpr int kSharpFontMin = 9, kSharpFontMax = 28;
constexpr float kAlphaTestCutoff = 0.5f;

// A shader from one or more texts, in order (shared functions go between a head and a body).
GLuint Compile(GLenum kind, std::initializer_list<const char*> parts, std::string& err) {
    GLuint s = glCreateShader(kind);
    std::vector<const char*> src(parts);
    glShaderSource(s, static_cast<GLsizei>(src.size()), src.data(), nullptr);
    glCompileShader(s);
    GLint ok = 0;
    glGetShaderiv(s, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        char log[2048];
        glGetShaderInfoLog(s, sizeof log, nullptr, log);
        err = log;
        glDeleteShader(s);
        return 0;
    }
    return s;
}

GLuint Link(std::initializer_list<const char*> vs, std::initializer_list<const char*> fs, std::string& err) {
    GLuint v = Compile(GL_VERTEX_SHADER, vs, err);
    if (!v) return 0;
    GLuint f = Compile(GL_FRAGMENT_SHADER, fs, err);
    if (!f) {
        glDeleteShader(v);
        return 0;
    }
    GLuint p = glCreateProgram();
    glAttachShader(p, v);
    glAttachShader(p, f);
    glLinkProgram(p);
    glDeleteShader(v);
    glDeleteShader(f);
    GLint ok = 0;
    glGetProgramiv(p, GL_LINK_STATUS, &ok);
    if (!ok) {
        char log[2048];
        glGetProgramInfoLog(p, sizeof log, nullptr, log);
        err = log;
        glDeleteProgram(p);
        return 0;
    }
    return p;
}

GLenum BlendOf(float f) {
    switch (static_cast<BlendFactor>(static_cast<int>(f))) {
        case BlendFactor::Zero: return GL_ZERO;
        case BlendFactor::One: return GL_ONE;
        case BlendFactor::DstColor: return GL_DST_COLOR;
        case BlendFactor::SrcColor: return GL_SRC_COLOR;
        case BlendFactor::OneMinusDstColor: return GL_ONE_MINUS_DST_COLOR;
        case BlendFactor::SrcAlpha: return GL_SRC_ALPHA;
        case BlendFactor::OneMinusSrcColor: return GL_ONE_MINUS_SRC_COLOR;
        case BlendFactor::DstAlpha: return GL_DST_ALPHA;
        case BlendFactor::OneMinusDstAlpha: return GL_ONE_MINUS_DST_ALPHA;
        case BlendFactor::OneMinusSrcAlpha: return GL_ONE_MINUS_SRC_ALPHA;
    }
    return GL_ONE;
}

/// Pixels in a target, bottom-left origin, from (x0, y0) up to but not including (x1, y1).
struct PixelBox {
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    bool empty() const { return x0 >= x1 || y0 >= y1; }
    void Merge(const PixelBox& o) {
        if (o.empty()) return;
        if (empty()) {
            *this = o;
            return;
        }
        x0 = std::min(x0, o.x0), y0 = std::min(y0, o.y0), x1 = std::max(x1, o.x1), y1 = std::max(y1, o.y1);
    }
    /// Grows to every pixel a quad with these corners can touch, within a w x h target.
    void Add(const Vector2 (&c)[4], int w, int h) {
        float lx = c[0].x, hx = c[0].x, ly = c[0].y, hy = c[0].y;
        for (const Vector2& p : c) lx = std::min(lx, p.x), hx = std::max(hx, p.x), ly = std::min(ly, p.y), hy = std::max(hy, p.y);
        // A pixel more on each side keeps rounding out; clamped as floats, so no overflow on the way to int.
        auto clampTo = [](float v, int most) { return static_cast<int>(std::clamp(v, 0.0f, static_cast<float>(most))); };
        Merge({clampTo(std::floor(lx) - 1, w), clampTo(std::floor(ly) - 1, h), clampTo(std::ceil(hx) + 1, w), clampTo(std::ceil(hy) + 1, h)});
    }
};

struct Target {
    GLuint fbo = 0, color = 0, depth = 0;
    int width = 0, height = 0;
    /// The window's own framebuffer (frame buffer 0): sized by the window, never made or freed here.
    bool window = false;
    /// Where the UI may have left stencil marks since it last cleared them.
    PixelBox stencilDirty;
    /// The whole depth buffer is to read as cleared from here on, but the clear (a pass over every
    /// pixel) waits until something tests against it: often nothing does before the next frame's
    /// own clear.
    bool depthClearOwed = false;
    void Ensure(int w, int h) {
        if (fbo && w == width && h == height) return;
        Release();
        width = w;
        height = h;
        depthClearOwed = false;
        // A new buffer holds anything.
        stencilDirty = {0, 0, w, h};
        glGenTextures(1, &color);
        glBindTexture(GL_TEXTURE_2D, color);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, w, h, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        glGenRenderbuffers(1, &depth);
        glBindRenderbuffer(GL_RENDERBUFFER, depth);
        glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, w, h);
        glGenFramebuffers(1, &fbo);
        glBindFramebuffer(GL_FRAMEBUFFER, fbo);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, color, 0);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, depth);
    }
    void Release() {
        if (fbo) glDeleteFramebuffers(1, &fbo);
        if (color) glDeleteTextures(1, &color);
        if (depth) glDeleteRenderbuffers(1, &depth);
        fbo = color = depth = 0;
    }
    bool Read(Texture2D& out) const {
        if (!fbo && !window) return false;
        out.Resize(width, height);
        glBindFramebuffer(GL_READ_FRAMEBUFFER, fbo);
        glPixelStorei(GL_PACK_ALIGNMENT, 1);
        glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, out.rawData().data());
        out.Apply();
        return true;
    }
};

// The mesh's box wholly on the outer side of one of the view's clip planes: it cannot
// touch a pixel. Worked in clip space, so corners behind the camera count rightly.
bool OutsideView(const Mesh& mesh, const Matrix4x4& clipFromModel) {
    const Bounds& b = mesh.bounds();
    Vector4 c[8];
    for (int k = 0; k < 8; ++k) {
        const Vector3 p = b.center + Vector3(k & 1 ? b.extents.x : -b.extents.x, k & 2 ? b.extents.y : -b.extents.y,
                                             k & 4 ? b.extents.z : -b.extents.z);
        c[k] = clipFromModel * Vector4(p.x, p.y, p.z, 1.0f);
    }
    auto allOutside = [&](auto outside) {
        for (const Vector4& v : c)
            if (!outside(v)) return false;
        return true;
    };
    return allOutside([](const Vector4& v) { return v.x < -v.w; }) || allOutside([](const Vector4& v) { return v.x > v.w; }) ||
           allOutside([](const Vector4& v) { return v.y < -v.w; }) || allOutside([](const Vector4& v) { return v.y > v.w; }) ||
           allOutside([](const Vector4& v) { return v.z < -v.w; }) || allOutside([](const Vector4& v) { return v.z > v.w; });
}

float Determinant(const Matrix4x4& a) {
    auto m = [&](int r, int c) { return static_cast<double>(a.at(r, c)); };
    double det = 0;
    // Along the first row, each minor by the rule of Sarrus.
    for (int c = 0; c < 4; ++c) {
        int k[3], n = 0;
        for (int j = 0; j < 4; ++j)
            if (j != c) k[n++] = j;
        const double minor = m(1, k[0]) * (m(2, k[1]) * m(3, k[2]) - m(2, k[2]) * m(3, k[1])) -
                             m(1, k[1]) * (m(2, k[0]) * m(3, k[2]) - m(2, k[2]) * m(3, k[0])) +
                             m(1, k[2]) * (m(2, k[0]) * m(3, k[1]) - m(2, k[1]) * m(3, k[0]));
        det += (c % 2 ? -1.0 : 1.0) * m(0, c) * minor;
    }
    return static_cast<float>(det);
}

// The camera and its near clipping rectangle: a solid whose box reaches into this one may be
// seen from inside, or cut open by the near plane, and shows its far faces there.
Bounds NearRegion(const CameraPass& pass, const Matrix4x4& viewProj) {
    const Matrix4x4 inv = viewProj.inverse();
    Bounds b(pass.view.position, Vector3(0, 0, 0));
    for (float x : {-1.0f, 1.0f})
        for (float y : {-1.0f, 1.0f}) b.Encapsulate(inv.MultiplyPoint(Vector3(x, y, -1.0f)));
    return b;
}

struct GpuMesh {
    GLuint vao = 0, vbo = 0, ebo = 0;
    uint64_t version = 0;
    std::vector<std::pair<size_t, size_t>> subMeshes;  // (first index, count)
    MeshFacts facts;
    bool wide = false;
    bool used = false;
};

// Mark the UI draw list's state changes (hue shift, stencil) and its runs of depth-tested quads;
// never called, only compared.
void UiStateMarker(const ImDrawList*, const ImDrawCmd*) {}
void UiDepthMarker(const ImDrawList*, const ImDrawCmd*) {}

struct UiDepthVertex {
    float x, y, z, u, v;
    ImU32 color;
};

struct UiDepthBatch {
    GLuint texture = 0;
    size_t first = 0, count = 0;
};

struct UiState {
    Vector3 hsv{0, 1, 1};
    Canvas2D::Stencil stencil;
    /// Drawing a picture's texture: its colours are already multiplied by their alpha.
    bool premultiplied = false;
    /// For a write at level 1: the stencil to clear first (not part of the state's identity).
    PixelBox clear;
    bool operator==(const UiState& o) const {
        return hsv.x == o.hsv.x && hsv.y == o.hsv.y && hsv.z == o.hsv.z && stencil.op == o.stencil.op &&
               stencil.level == o.stencil.level && premultiplied == o.premultiplied;
    }
};

// The canvas pictures kept between frames: a picture not drawn in a frame goes at its end, and
// past these bounds a frame's new ones are drawn and then let go at once.
constexpr size_t kMaxUiPictures = 64;
constexpr long kMaxUiPicturePixels = 2L * 1024 * 1024;

struct UiPicture {
    Target target;
    /// What its key names by address, kept alive with it.
    std::vector<std::shared_ptr<Texture>> textures;
    uint64_t frame = 0;
};

struct GpuTexture {
    GLuint id = 0;
    uint64_t version = 0;
    bool used = false;
};

}  // namespace

struct GLRenderBackend::Impl {
    GLuint skyProgram = 0, pixelProgram = 0, uiProgram = 0, uiDepthProgram = 0, uiPlainProgram = 0;
    GLuint emptyVao = 0, uiVao = 0, uiVbo = 0, uiEbo = 0, whiteTex = 0, fontTex = 0;
    GLuint uiDepthVao = 0, uiDepthVbo = 0;
    Target offscreen, post, window;
    /// Where this frame is drawn: the window, or the offscreen buffer copied to it at the end.
    Target* frame = &offscreen;
    /// The window's swap count when a frame was last begun or finished in it.
    uint64_t drawnAtSwap = 0;
    bool drewFrame = false;
    std::map<const RenderTexture*, Target> renderTargets;
    std::map<const Mesh*, GpuMesh> meshes;
    std::map<const Texture*, GpuTexture> textures;
    std::unordered_map<std::string, UiPicture> uiPictures;
    long uiPicturePixels = 0;
    uint64_t frameSerial = 0;
    ImGuiContext* imgui = nullptr;
    ImFont* regular = nullptr;
    ImFont* bold = nullptr;
    // The pixel-sized bakes of each, from kSharpFontMin up, one per pixel of size.
    std::vector<ImFont*> sharpRegular, sharpBold;
    int width = 1, height = 1;
    /// The frame starts black; that clear waits for the first drawing, so a first camera that
    /// clears the whole frame anyway does it alone (each full clear is a pass over every pixel).
    bool frameCleared = false;
    /// See GLRenderBackend::SetDrawSavings.
    bool drawSavings = true;
    void EnsureFrameCleared() {
        if (frameCleared) return;
        frameCleared = true;
        frame->depthClearOwed = false;
        glBindFramebuffer(GL_FRAMEBUFFER, frame->fbo);
        glDisable(GL_SCISSOR_TEST);
        glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
        glDepthMask(GL_TRUE);
        glStencilMask(0xFF);
        glClearColor(0, 0, 0, 1);
        glClearStencil(0);
        // Stencil too: one clear of the packed depth-stencil buffer instead of a masked one.
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
        frame->stencilDirty = {};
    }

    GLint U(GLuint prog, const char* name) { return glGetUniformLocation(prog, name); }

    /// Pays a target's owed depth clear; leaves it bound, with no scissor.
    void PayDepthClear(Target& t) {
        if (!t.depthClearOwed) return;
        t.depthClearOwed = false;
        glBindFramebuffer(GL_FRAMEBUFFER, t.fbo);
        glDisable(GL_SCISSOR_TEST);
        glDepthMask(GL_TRUE);
        // With no UI marks in the stencil, clearing it too makes one clear of the packed buffer.
        if (t.stencilDirty.empty()) {
            glStencilMask(0xFF);
            glClearStencil(0);
            glClear(GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
        } else {
            glClear(GL_DEPTH_BUFFER_BIT);
        }
    }

    /// The mesh programs' uniform locations, looked up once at link time instead of by name at
    /// every draw.
    struct MeshUniforms {
        GLint viewProj = -1, lightDir = -1, sunColor = -1, ambient = -1, camPos = -1, fogColor = -1, fogStartScale = -1, tex = -1,
              model = -1, normalMatrix = -1, color = -1, tint = -1, emissionColor = -1, emission = -1, hsv = -1, uvst = -1,
              alphaCutoff = -1;
    };
    MeshUniforms LookUpMeshUniforms(GLuint p) {
        MeshUniforms u;
        u.viewProj = U(p, "uViewProj"), u.lightDir = U(p, "uLightDir"), u.sunColor = U(p, "uSunColor"), u.ambient = U(p, "uAmbient");
        u.camPos = U(p, "uCamPos"), u.fogColor = U(p, "uFogColor"), u.fogStartScale = U(p, "uFogStartScale");
        u.tex = U(p, "uTex"), u.model = U(p, "uModel"), u.normalMatrix = U(p, "uNormalMatrix");
        u.color = U(p, "uColor"), u.tint = U(p, "uTintColor"), u.emissionColor = U(p, "uEmissionColor");
        u.emission = U(p, "uEmission"), u.hsv = U(p, "uHsv"), u.uvst = U(p, "uUVST");
        u.alphaCutoff = U(p, "uAlphaCutoff");
        return u;
    }
    // What a mesh program is built for: the shading mode in the low bits, then the switches.
    static constexpr unsigned kModeMask = 3, kHasTex = 4, kHsv = 8, kCutout = 16, kFog = 32, kTint = 64, kEmission = 128,
                              kFlatLit = 256, kUniformBase = 512, kFogFull = 1024;
    struct MeshProgram {
        GLuint id = 0;
        MeshUniforms u;
        /// The pass whose camera, sun and fog this program holds.
        uint64_t pass = 0;
    };
    std::map<unsigned, MeshProgram> meshPrograms;
    uint64_t passSerial = 0;
    /// The program of one kind of draw, built the first time that kind is met; one that does not
    /// build is logged once and its draws are skipped.
    MeshProgram& MeshProgramFor(unsigned key, std::string* error = nullptr) {
        auto [it, added] = meshPrograms.try_emplace(key);
        if (!added) return it->second;
        std::string defines = "#define MODE " + std::to_string(key & kModeMask) + "\n";
        if (key & kHasTex) defines += "#define HAS_TEX\n";
        if (key & kHsv) defines += "#define HSV\n";
        if (key & kCutout) defines += "#define ALPHA_CUTOFF\n";
        if (key & kFog) defines += "#define FOG\n";
        if (key & kTint) defines += "#define TINT\n";
        if (key & kEmission) defines += "#define EMISSION\n";
        if (key & kFlatLit) defines += "#define FLAT_LIT\n";
        if (key & kUniformBase) defines += "#define UNIFORM_BASE\n";
        if (key & kFogFull) defines += "#define FOG_FULL\n";
        std::string err;
        it->second.id = Link({glsl::kMeshVertexHead, defines.c_str(), glsl::kMeshVertexBody}, {glsl::kMeshFragmentHead, defines.c_str(), glsl::kHsvFunctions, glsl::kMeshFragmentBody}, err);
        if (it->second.id) it->second.u = LookUpMeshUniforms(it->second.id);
        else if (error) *error = err;
        else Debug::LogError("A mesh program did not build (" + defines + "): " + err);
        return it->second;
    }
    /// The UI's flat drawing onto a target (the frame, or a camera's texture), in its pixels.
    void DrawFlat(const Canvas2D& canvas, Target& target);
    /// The texture of each of the canvas's pictures (0: nothing to draw), drawn now unless kept
    /// from an earlier frame; `transient` gets the keys to let go once they are drawn.
    std::vector<GLuint> DrawPictures(const Canvas2D& canvas, const std::vector<CanvasPicture>& cut,
                                     std::vector<std::string>& transient);
    void DropUiPicture(std::unordered_map<std::string, UiPicture>::iterator it) {
        uiPicturePixels -= static_cast<long>(it->second.target.width) * it->second.target.height;
        it->second.target.Release();
        uiPictures.erase(it);
    }

    GLuint TextureOf(const Texture* t) {
        if (!t) return whiteTex;
        if (auto* rt = dynamic_cast<const RenderTexture*>(t)) {
            auto it = renderTargets.find(rt);
            return it == renderTargets.end() ? whiteTex : it->second.color;
        }
        auto* t2 = dynamic_cast<const Texture2D*>(t);
        if (!t2 || t2->width() == 0 || t2->height() == 0) return whiteTex;
        GpuTexture& g = textures[t];
        g.used = true;
        if (g.id && g.version == t->version()) return g.id;
        if (!g.id) glGenTextures(1, &g.id);
        glBindTexture(GL_TEXTURE_2D, g.id);
        glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, t2->width(), t2->height(), 0, GL_RGBA, GL_UNSIGNED_BYTE,
                     t2->rawData().data());
        GLint filter = t->filterMode == FilterMode::Point ? GL_NEAREST : GL_LINEAR;
        GLint wrap = t->wrapMode == TextureWrapMode::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
        g.version = t->version();
        return g.id;
    }

    GpuMesh* MeshOf(const Mesh* m) {
        GpuMesh& g = meshes[m];
        g.used = true;
        if (g.vao && g.version == m->version()) return &g;
        if (!g.vao) {
            glGenVertexArrays(1, &g.vao);
            glGenBuffers(1, &g.vbo);
            glGenBuffers(1, &g.ebo);
        }
        const auto& v = m->vertices();
        const auto& n = m->normals();
        const auto& uv = m->uv();
        const auto& c = m->colors();
        std::vector<float> data;
        data.reserve(v.size() * 12);
        for (size_t i = 0; i < v.size(); ++i) {
            Vector3 nn = i < n.size() ? n[i] : Vector3::up();
            Vector2 t = i < uv.size() ? uv[i] : Vector2();
            Color cc = i < c.size() ? c[i] : Color(1, 1, 1, 1);
            data.insert(data.end(), {v[i].x, v[i].y, v[i].z, nn.x, nn.y, nn.z, t.x, t.y, cc.r, cc.g, cc.b, cc.a});
        }
        g.wide = m->indexFormat() == IndexFormat::UInt32;
        g.subMeshes.clear();
        std::vector<uint32_t> idx32;
        std::vector<uint16_t> idx16;
        for (int s = 0; s < m->subMeshCount(); ++s) {
            const auto& tris = m->GetTriangles(s);
            size_t first = g.wide ? idx32.size() : idx16.size();
            for (uint32_t i : tris) {
                if (g.wide) idx32.push_back(i);
                else idx16.push_back(static_cast<uint16_t>(i));
            }
            g.subMeshes.push_back({first, tris.size()});
        }
        glBindVertexArray(g.vao);
        glBindBuffer(GL_ARRAY_BUFFER, g.vbo);
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(data.size() * sizeof(float)), data.data(), GL_DYNAMIC_DRAW);
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, g.ebo);
        if (g.wide)
            glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(idx32.size() * 4), idx32.data(), GL_DYNAMIC_DRAW);
        else
            glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(idx16.size() * 2), idx16.data(), GL_DYNAMIC_DRAW);
        const GLsizei stride = 12 * sizeof(float);
        const int sizes[4] = {3, 3, 2, 4};
        size_t offset = 0;
        for (GLuint a = 0; a < 4; ++a) {
            glEnableVertexAttribArray(a);
            glVertexAttribPointer(a, sizes[a], GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offset * sizeof(float)));
            offset += static_cast<size_t>(sizes[a]);
        }
        glBindVertexArray(0);
        g.facts = StudyMesh(*m);
        g.version = m->version();
        return &g;
    }

    void DrawItems(const std::vector<DrawItem>& items, const CameraPass& pass, bool transparent) {
        Matrix4x4 vp = pass.view.projection * pass.view.view;
        const uint64_t serial = ++passSerial;
        // Towards the sun, of unit length: once per pass, not at every pixel. No direction, no sunlight.
        const Vector3& s = pass.sunDirection;
        const float sunLength = std::sqrt(s.x * s.x + s.y * s.y + s.z * s.z);
        const Vector3 toSun = sunLength > 0.0f ? Vector3(-s.x / sunLength, -s.y / sunLength, -s.z / sunLength) : Vector3(0, 0, 0);
        const Bounds nearRegion = NearRegion(pass, vp);
        glActiveTexture(GL_TEXTURE0);
        GLuint current = 0;
        bool culling = false;
        for (const DrawItem& it : items) {
            const Material& m = *it.material;
            if (!m.shader() || !it.mesh || it.mesh->vertexCount() == 0) continue;
            const Matrix4x4 clipFromModel = vp * it.model;
            // Off-screen meshes still cost their vertices' shading and clipping.
            if (OutsideView(*it.mesh, clipFromModel)) continue;
            GpuMesh* g = MeshOf(it.mesh);
            if (it.subMesh < 0 || static_cast<size_t>(it.subMesh) >= g->subMeshes.size()) continue;
            auto [first, count] = g->subMeshes[static_cast<size_t>(it.subMesh)];
            if (count == 0) continue;
            const SubMeshFacts& shape = g->facts.subMeshes[static_cast<size_t>(it.subMesh)];
            ShaderProgram prog = m.shader()->program;
            const unsigned mode = prog == ShaderProgram::Lit ? 0 : prog == ShaderProgram::Particles ? 2 : prog == ShaderProgram::Sprite ? 3 : 1;
            const float hsvShift = m.GetFloat("_HsvShift");
            const float hsvSaturation = m.HasProperty("_HsvSaturation") ? m.GetFloat("_HsvSaturation") : 1.0f;
            const float hsvBright = m.HasProperty("_HsvBright") ? m.GetFloat("_HsvBright") : 1.0f;
            auto tex = m.mainTexture();
            // Only alpha-tested materials can discard; the others keep the early depth test.
            const bool cutout = m.IsKeywordEnabled("_ALPHATEST_ON");
            unsigned key = mode;
            if (tex) key |= kHasTex;
            // Particles take no hue shift.
            if (mode != 2 && !(hsvShift == 0.0f && hsvSaturation == 1.0f && hsvBright == 1.0f)) key |= kHsv;
            if (cutout) key |= kCutout;
            if (pass.fog) key |= kFog;
            // A tint of alpha 0 and a black emission leave the colour as it is: no arithmetic at
            // every pixel for them.
            Color c = m.GetColor("_Color");
            const Color t = m.GetColor("_TintColor"), e = m.GetColor("_EmissionColor");
            const float emission = m.GetFloat("_Emission");
            if (mode != 2 && t.a != 0.0f) key |= kTint;
            if (mode != 2 && (e.r != 0.0f || e.g != 0.0f || e.b != 0.0f || emission != 0.0f)) key |= kEmission;
            bool cull = false;
            if (drawSavings) {
                // One colour at every vertex is folded into the draw's; with no texture either, the
                // colour is the same at every pixel until lit, so its shift and tint are worked here.
                if (mode != 2 && g->facts.uniformColor) {
                    const Color& v = *g->facts.uniformColor;
                    c = Color(c.r * v.r, c.g * v.g, c.b * v.b, c.a * v.a);
                    key |= kUniformBase;
                    if (!tex && (key & kHsv)) c = ShiftHsv(c, Vector3(hsvShift, hsvSaturation, hsvBright));
                    if (!tex && (key & kTint))
                        c = Color(c.r + (t.r - c.r) * t.a, c.g + (t.g - c.g) * t.a, c.b + (t.b - c.b) * t.a, c.a);
                    if (!tex) key &= ~(kHsv | kTint);
                }
                if (mode == 0 && shape.flatNormals) key |= kFlatLit;
                const Bounds world = TransformBounds(it.mesh->bounds(), it.model);
                if (pass.fog) {
                    // The fog's share is nought nearer than its start and whole beyond its end.
                    const Vector3 eye = pass.view.position;
                    float farthest = 0.0f;
                    for (int k = 0; k < 8; ++k) {
                        const Vector3 corner = world.center + Vector3(k & 1 ? world.extents.x : -world.extents.x,
                                                                      k & 2 ? world.extents.y : -world.extents.y,
                                                                      k & 4 ? world.extents.z : -world.extents.z);
                        farthest = std::max(farthest, (corner - eye).magnitude());
                    }
                    if (farthest <= pass.fogStart) key &= ~kFog;
                    else if (pass.fogEnd > pass.fogStart && std::sqrt(world.SqrDistance(eye)) >= pass.fogEnd) key |= kFogFull;
                }
                // The far faces of a closed solid seen from outside are always behind its near
                // ones; nothing shows through an opaque face with no holes cut in it.
                cull = !transparent && !cutout && shape.outsideWinding != 0 && !world.Intersects(nearRegion);
                if (cull) {
                    // Which way round a face turned to the camera lands on the screen follows from
                    // its winding and whether the transform mirrors.
                    const bool clockwise = (Determinant(clipFromModel) > 0.0f) == (shape.outsideWinding > 0);
                    glFrontFace(clockwise ? GL_CW : GL_CCW);
                }
            }
            if (cull != culling) {
                culling = cull;
                if (cull) glEnable(GL_CULL_FACE);
                else glDisable(GL_CULL_FACE);
            }
            MeshProgram& p = MeshProgramFor(key);
            if (!p.id) continue;
            if (p.id != current) glUseProgram(current = p.id);
            const MeshUniforms& u = p.u;
            if (p.pass != serial) {
                p.pass = serial;
                glUniformMatrix4fv(u.viewProj, 1, GL_FALSE, vp.m);
                glUniform3f(u.lightDir, toSun.x, toSun.y, toSun.z);
                glUniform3f(u.sunColor, pass.sunColor.r, pass.sunColor.g, pass.sunColor.b);
                glUniform3f(u.ambient, pass.ambient.r, pass.ambient.g, pass.ambient.b);
                glUniform3f(u.camPos, pass.view.position.x, pass.view.position.y, pass.view.position.z);
                glUniform3f(u.fogColor, pass.fogColor.r, pass.fogColor.g, pass.fogColor.b);
                glUniform2f(u.fogStartScale, pass.fogStart, 1.0f / std::max(pass.fogEnd - pass.fogStart, 1e-5f));
                glUniform1i(u.tex, 0);
            }
            glUniformMatrix4fv(u.model, 1, GL_FALSE, it.model.m);
            // Column-major like the model matrix: the upper 3x3 of its inverse transpose.
            const Matrix4x4 normal = it.model.inverse().transpose();
            const float n[9] = {normal.m[0], normal.m[1], normal.m[2], normal.m[4], normal.m[5], normal.m[6], normal.m[8], normal.m[9], normal.m[10]};
            glUniformMatrix3fv(u.normalMatrix, 1, GL_FALSE, n);
            glUniform4f(u.color, c.r, c.g, c.b, c.a);
            glUniform4f(u.tint, t.r, t.g, t.b, t.a);
            glUniform4f(u.emissionColor, e.r, e.g, e.b, e.a);
            glUniform1f(u.emission, emission);
            glUniform3f(u.hsv, hsvShift, hsvSaturation, hsvBright);
            Vector2 sc = m.GetTextureScale("_MainTex"), off = m.GetTextureOffset("_MainTex");
            off.x += m.GetFloat("_ScrollXSpeed") * pass.time;
            off.y += m.GetFloat("_ScrollYSpeed") * pass.time;
            glUniform4f(u.uvst, sc.x, sc.y, off.x, off.y);
            glBindTexture(GL_TEXTURE_2D, TextureOf(tex.get()));
            if (cutout) glUniform1f(u.alphaCutoff, kAlphaTestCutoff);
            if (transparent) {
                glEnable(GL_BLEND);
                glBlendFunc(BlendOf(m.GetFloat("_SrcBlend")), BlendOf(m.GetFloat("_DstBlend")));
                if (!m.HasProperty("_SrcBlend")) glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
                glDepthMask(m.GetFloat("_ZWrite") > 0.5f ? GL_TRUE : GL_FALSE);
            } else {
                glDisable(GL_BLEND);
                glDepthMask(GL_TRUE);
            }
            glBindVertexArray(g->vao);
            glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(count), g->wide ? GL_UNSIGNED_INT : GL_UNSIGNED_SHORT,
                           reinterpret_cast<void*>(first * (g->wide ? 4 : 2)));
        }
        glBindVertexArray(0);
        glDepthMask(GL_TRUE);
        glDisable(GL_BLEND);
        glDisable(GL_CULL_FACE);
        glFrontFace(GL_CCW);
    }

    void DrawSky(const CameraPass& pass) {
        glUseProgram(skyProgram);
        Matrix4x4 inv = (pass.view.projection * pass.view.view).inverse();
        glUniformMatrix4fv(U(skyProgram, "uInvViewProj"), 1, GL_FALSE, inv.m);
        Color tint = pass.sky->GetColor("_Tint"), ground = pass.sky->GetColor("_GroundColor");
        glUniform4f(U(skyProgram, "uTint"), tint.r, tint.g, tint.b, tint.a);
        glUniform4f(U(skyProgram, "uGround"), ground.r, ground.g, ground.b, ground.a);
        glUniform1f(U(skyProgram, "uExposure"), pass.sky->HasProperty("_Exposure") ? pass.sky->GetFloat("_Exposure") : 1.0f);
        glDepthMask(GL_FALSE);
        glDisable(GL_DEPTH_TEST);
        glBindVertexArray(emptyVao);
        glDrawArrays(GL_TRIANGLES, 0, 3);
        glEnable(GL_DEPTH_TEST);
        glDepthMask(GL_TRUE);
    }

    bool InitImGui() {
        IMGUI_CHECKVERSION();
        ImGuiContext* previous = ImGui::GetCurrentContext();
        imgui = ImGui::CreateContext();
        ImGui::SetCurrentContext(imgui);
        ImGuiIO& io = ImGui::GetIO();
        io.IniFilename = nullptr;
        io.LogFilename = nullptr;
        // The draw loop honours each command's vertex offset, so a busy screen past 65,536
        // vertices is split into runs that 16-bit indices can reach instead of aborting.
        io.BackendFlags |= ImGuiBackendFlags_RendererHasVtxOffset;
        namespace fs = std::filesystem;
        if (fs::exists(kFontRegular)) regular = io.Fonts->AddFontFromFileTTF(kFontRegular, kFontBakeSize);
        if (fs::exists(kFontBold)) bold = io.Fonts->AddFontFromFileTTF(kFontBold, kFontBakeSize);
        if (!regular) {
            Debug::LogWarning(std::string("UI font not found (") + kFontRegular + "); using the built-in one");
            regular = io.Fonts->AddFontDefault();
        }
        if (!bold) bold = regular;
        ImFontConfig sharp;
        sharp.OversampleH = 1;
        sharp.OversampleV = 1;
        sharp.PixelSnapH = true;
        for (int px = kSharpFontMin; px <= kSharpFontMax && fs::exists(kFontRegular) && fs::exists(kFontBold); ++px) {
            sharpRegular.push_back(io.Fonts->AddFontFromFileTTF(kFontRegular, static_cast<float>(px), &sharp));
            sharpBold.push_back(io.Fonts->AddFontFromFileTTF(kFontBold, static_cast<float>(px), &sharp));
        }
        unsigned char* pixels = nullptr;
        int w = 0, h = 0;
        io.Fonts->GetTexDataAsRGBA32(&pixels, &w, &h);
        glGenTextures(1, &fontTex);
        glBindTexture(GL_TEXTURE_2D, fontTex);
        glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, w, h, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        io.Fonts->SetTexID(reinterpret_cast<ImTextureID>(static_cast<intptr_t>(fontTex)));
        // The UI lays text out with the same glyphs we draw.
        FontMetrics::SetFallback(std::make_shared<AtlasFontMetrics>(regular, bold));
        if (previous) ImGui::SetCurrentContext(previous);
        return true;
    }
};

GLRenderBackend::GLRenderBackend(GlSurface* window) : impl_(std::make_unique<Impl>()), window_(window) {
    if (epoxy_gl_version() < 33) {
        error_ = "OpenGL 3.3 is needed, the context offers " + std::to_string(epoxy_gl_version() / 10) + "." +
                 std::to_string(epoxy_gl_version() % 10);
        return;
    }
    Impl& d = *impl_;
    std::string err;
    // Every line of the mesh shader is in one of these two; the other kinds are built when met.
    const bool meshBuilds =
        d.MeshProgramFor(0 | Impl::kHasTex | Impl::kHsv | Impl::kCutout | Impl::kFog | Impl::kTint | Impl::kEmission, &err).id &&
        d.MeshProgramFor(2 | Impl::kHasTex | Impl::kCutout | Impl::kFog, &err).id;
    if (meshBuilds) d.skyProgram = Link({glsl::kFullscreenVertex}, {glsl::kSkyFragment}, err);
    if (d.skyProgram) d.pixelProgram = Link({glsl::kFullscreenVertex}, {glsl::kPixelateFragment}, err);
    if (d.pixelProgram) d.uiProgram = Link({glsl::kUiVertex}, {glsl::kUiFragmentHead, glsl::kHsvFunctions, glsl::kUiFragmentBody}, err);
    if (d.uiProgram) d.uiDepthProgram = Link({glsl::kUiDepthVertex}, {glsl::kUiFragmentHead, glsl::kHsvFunctions, glsl::kUiFragmentBody}, err);
    if (d.uiDepthProgram) d.uiPlainProgram = Link({glsl::kUiVertex}, {glsl::kUiPlainFragment}, err);
    if (!d.uiPlainProgram) {
        error_ = "shader build failed: " + err;
        return;
    }
    glGenVertexArrays(1, &d.emptyVao);
    glGenTextures(1, &d.whiteTex);
    glBindTexture(GL_TEXTURE_2D, d.whiteTex);
    const uint8_t white[4] = {255, 255, 255, 255};
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, white);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glGenVertexArrays(1, &d.uiVao);
    glGenBuffers(1, &d.uiVbo);
    glGenBuffers(1, &d.uiEbo);
    glBindVertexArray(d.uiVao);
    glBindBuffer(GL_ARRAY_BUFFER, d.uiVbo);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, d.uiEbo);
    glEnableVertexAttribArray(0);
    glEnableVertexAttribArray(1);
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, sizeof(ImDrawVert), reinterpret_cast<void*>(IM_OFFSETOF(ImDrawVert, pos)));
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(ImDrawVert), reinterpret_cast<void*>(IM_OFFSETOF(ImDrawVert, uv)));
    glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(ImDrawVert), reinterpret_cast<void*>(IM_OFFSETOF(ImDrawVert, col)));
    glGenVertexArrays(1, &d.uiDepthVao);
    glGenBuffers(1, &d.uiDepthVbo);
    glBindVertexArray(d.uiDepthVao);
    glBindBuffer(GL_ARRAY_BUFFER, d.uiDepthVbo);
    for (GLuint a = 0; a < 3; ++a) glEnableVertexAttribArray(a);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(UiDepthVertex), reinterpret_cast<void*>(offsetof(UiDepthVertex, x)));
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(UiDepthVertex), reinterpret_cast<void*>(offsetof(UiDepthVertex, u)));
    glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(UiDepthVertex),
                          reinterpret_cast<void*>(offsetof(UiDepthVertex, color)));
    glBindVertexArray(0);
    d.InitImGui();
    d.window.window = true;
    const char* renderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    deviceName_ = renderer ? renderer : "OpenGL";
    ok_ = true;
}

GLRenderBackend::~GLRenderBackend() {
    Impl& d = *impl_;
    if (d.imgui) {
        ImGui::DestroyContext(d.imgui);
        FontMetrics::SetFallback(std::make_shared<FixedAdvanceFont>());
    }
    if (!ok_) return;
    d.offscreen.Release();
    d.post.Release();
    for (auto& [k, t] : d.renderTargets) t.Release();
    for (auto& [k, m] : d.meshes) {
        glDeleteVertexArrays(1, &m.vao);
        glDeleteBuffers(1, &m.vbo);
        glDeleteBuffers(1, &m.ebo);
    }
    for (auto& [k, t] : d.textures) glDeleteTextures(1, &t.id);
    for (auto& [k, p] : d.uiPictures) p.target.Release();
    GLuint progs[] = {d.skyProgram, d.pixelProgram, d.uiProgram, d.uiDepthProgram, d.uiPlainProgram};
    for (GLuint p : progs) glDeleteProgram(p);
    for (auto& [key, p] : d.meshPrograms) glDeleteProgram(p.id);
    glDeleteVertexArrays(1, &d.uiDepthVao);
    glDeleteBuffers(1, &d.uiDepthVbo);
}

void GLRenderBackend::BeginFrame(int width, int height) {
    if (!ok_) return;
    Impl& d = *impl_;
    d.width = std::max(width, 1);
    d.height = std::max(height, 1);
    // Straight into the window when it can hold the frame: no copy at the end. The window's
    // stencil is cleared with the frame, like the offscreen buffer's.
    if (window_ && window_->hasDepthStencil() && window_->width() == d.width && window_->height() == d.height) {
        d.offscreen.Release();
        d.window.width = d.width;
        d.window.height = d.height;
        d.frame = &d.window;
        d.drawnAtSwap = window_->swaps();
    } else {
        d.offscreen.Ensure(d.width, d.height);
        d.frame = &d.offscreen;
    }
    glBindFramebuffer(GL_FRAMEBUFFER, d.frame->fbo);
    glViewport(0, 0, d.width, d.height);
    glDisable(GL_SCISSOR_TEST);
    d.frameCleared = false;
    ++d.frameSerial;
    for (auto& [k, m] : d.meshes) m.used = false;
    for (auto& [k, t] : d.textures) t.used = false;
}

namespace {

// The pixelation's cells are no larger than the picture's pixels: each pixel samples itself.
bool PixelationIsIdentity(const CameraPass& pass) {
    const Material* m = pass.postProcess;
    if (!m || !m->shader() || m->shader()->program != ShaderProgram::Pixelate) return true;
    const float density = m->GetFloat("_PixelDensity");
    if (density <= 0.0f) return true;
    const Vector4 a = m->GetVector("_AspectRatioMultiplier");
    const float cx = std::max(1.0f, std::floor(density * a.x)), cy = std::max(1.0f, std::floor(density * a.y));
    return cx >= static_cast<float>(pass.width) && cy >= static_cast<float>(pass.height);
}

// Drawing in place gives what the copy would: the whole rectangle is cleared first (the copy
// writes all of it) and nothing blends with the destination's alpha (the copy's is one).
bool CopyIsIdentity(const CameraPass& pass) {
    if (pass.clearFlags != CameraClearFlags::SolidColor && pass.clearFlags != CameraClearFlags::Skybox) return false;
    for (const DrawItem& it : pass.transparent) {
        const Material& m = *it.material;
        if (!m.HasProperty("_SrcBlend")) continue;
        for (const char* f : {"_SrcBlend", "_DstBlend"}) {
            const auto b = static_cast<BlendFactor>(static_cast<int>(m.GetFloat(f)));
            if (b == BlendFactor::DstAlpha || b == BlendFactor::OneMinusDstAlpha) return false;
        }
    }
    return true;
}

}  // namespace

void GLRenderBackend::DrawCamera(const CameraPass& pass) {
    if (!ok_) return;
    Impl& d = *impl_;
    Target* final = d.frame;
    if (pass.target) {
        final = &d.renderTargets[pass.target];
        final->Ensure(std::max(pass.target->width(), 1), std::max(pass.target->height(), 1));
    }
    // With a post pass the picture is drawn on its own, then copied through the material.
    bool pixelate = pass.postProcess && pass.postProcess->shader() && pass.postProcess->shader()->program == ShaderProgram::Pixelate;
    bool post = pixelate || pass.gradeWeight > 0;
    // A copy that changes nothing is skipped (it is a full-screen pass, dear without a GPU): the
    // picture is drawn in place with its alpha kept at one, as the copy would leave it.
    const bool inPlace = post && pass.gradeWeight <= 0 && PixelationIsIdentity(pass) && CopyIsIdentity(pass);
    if (inPlace) post = false;
    {
        // A whole clear of this pass's own is the owed one too; anything less tests against it.
        const bool wholeDepthClear = !post && pass.clearFlags != CameraClearFlags::Nothing && pass.x <= 0 && pass.y <= 0 &&
                                     pass.x + pass.width >= final->width && pass.y + pass.height >= final->height;
        if (wholeDepthClear) final->depthClearOwed = false;
        else d.PayDepthClear(*final);
    }
    if (post) {
        d.post.Ensure(pass.width, pass.height);
        glBindFramebuffer(GL_FRAMEBUFFER, d.post.fbo);
        glViewport(0, 0, pass.width, pass.height);
    } else {
        glBindFramebuffer(GL_FRAMEBUFFER, final->fbo);
        glViewport(pass.x, pass.y, pass.width, pass.height);
    }
    const bool clearsColour = pass.clearFlags == CameraClearFlags::Skybox || pass.clearFlags == CameraClearFlags::SolidColor;
    Target& drawn = post ? d.post : *final;
    const bool whole = post || (pass.x <= 0 && pass.y <= 0 && pass.x + pass.width >= drawn.width && pass.y + pass.height >= drawn.height);
    if (final == d.frame) {
        // This camera's clear covers the frame's own.
        if (!post && whole && clearsColour) d.frameCleared = true;
        else d.EnsureFrameCleared();
        glBindFramebuffer(GL_FRAMEBUFFER, drawn.fbo);
    }
    glEnable(GL_SCISSOR_TEST);
    if (post) glScissor(0, 0, pass.width, pass.height);
    else glScissor(pass.x, pass.y, pass.width, pass.height);
    switch (pass.clearFlags) {
        case CameraClearFlags::Skybox:
        case CameraClearFlags::SolidColor:
            glClearColor(pass.backgroundColor.r, pass.backgroundColor.g, pass.backgroundColor.b, inPlace ? 1.0f : pass.backgroundColor.a);
            if (whole) {
                // The stencil with them: a whole clear of the packed depth-stencil buffer, not a
                // masked pass over it. The UI's marks go with it.
                glDisable(GL_SCISSOR_TEST);
                glClearStencil(0);
                glStencilMask(0xFF);
                glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
                glEnable(GL_SCISSOR_TEST);
                drawn.stencilDirty = {};
            } else {
                glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
            }
            break;
        case CameraClearFlags::Depth: glClear(GL_DEPTH_BUFFER_BIT); break;
        case CameraClearFlags::Nothing: break;
    }
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glDisable(GL_CULL_FACE);
    if (inPlace) glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_FALSE);
    if (pass.clearFlags == CameraClearFlags::Skybox && pass.sky) d.DrawSky(pass);
    d.DrawItems(pass.opaque, pass, false);
    d.DrawItems(pass.transparent, pass, true);
    if (inPlace) {
        glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
        // As after the copy: camera canvases draw on top of the picture, not against its depth.
        // A whole pass began with its stencil cleared and drawing left it so; its depth clear is
        // owed until something tests against it.
        if (whole) {
            final->depthClearOwed = true;
        } else {
            glClear(GL_DEPTH_BUFFER_BIT);
        }
    }
    if (post) {
        glBindFramebuffer(GL_FRAMEBUFFER, final->fbo);
        glViewport(pass.x, pass.y, pass.width, pass.height);
        glScissor(pass.x, pass.y, pass.width, pass.height);
        // The picture's depth stayed behind with it; camera canvases then draw on top rather than
        // against a texture's stale depth.
        glClear(GL_DEPTH_BUFFER_BIT);
        glDisable(GL_DEPTH_TEST);
        glUseProgram(d.pixelProgram);
        glActiveTexture(GL_TEXTURE0);
        glBindTexture(GL_TEXTURE_2D, d.post.color);
        glUniform1i(d.U(d.pixelProgram, "uTex"), 0);
        glUniform1f(d.U(d.pixelProgram, "uPixelDensity"), pixelate ? pass.postProcess->GetFloat("_PixelDensity") : 0.0f);
        Vector4 a = pixelate ? pass.postProcess->GetVector("_AspectRatioMultiplier") : Vector4(1, 1, 0, 0);
        glUniform2f(d.U(d.pixelProgram, "uAspect"), a.x, a.y);
        glUniform1f(d.U(d.pixelProgram, "uGradeWeight"), pass.gradeWeight);
        glUniform1f(d.U(d.pixelProgram, "uSaturation"), pass.gradeSaturation);
        glUniform1f(d.U(d.pixelProgram, "uContrast"), pass.gradeContrast);
        glUniform3f(d.U(d.pixelProgram, "uFilter"), pass.gradeFilter.r, pass.gradeFilter.g, pass.gradeFilter.b);
        glBindVertexArray(d.emptyVao);
        glDrawArrays(GL_TRIANGLES, 0, 3);
        glEnable(GL_DEPTH_TEST);
    }
    glDisable(GL_SCISSOR_TEST);
    glBindVertexArray(0);
}

void GLRenderBackend::DrawCanvas(const Canvas2D& canvas) {
    if (!ok_ || canvas.commands().empty()) return;
    impl_->EnsureFrameCleared();
    impl_->DrawFlat(canvas, *impl_->frame);
}

void GLRenderBackend::DrawCanvasInto(const Canvas2D& canvas, const RenderTexture& target) {
    if (!ok_ || canvas.commands().empty()) return;
    // Only a texture its camera drew into this process has a frame buffer to draw on.
    auto it = impl_->renderTargets.find(&target);
    if (it == impl_->renderTargets.end()) return;
    impl_->DrawFlat(canvas, it->second);
}

namespace {

/// A glyph as drawn: the bake it comes from and its corners on screen.
struct PlacedGlyph {
    const ImFontGlyph* glyph = nullptr;
    ImFont* font = nullptr;
    Vector2 corners[4];
};

/// Where the text's layout put the big bake's glyph `fg`, drawn instead from the pixel-sized bake
/// nearest its size on screen and, when upright, moved onto whole pixels so its texels meet the
/// screen's one to one.
PlacedGlyph Sharpen(const Canvas2D::Glyph& g, ImFont* base, const ImFontGlyph* fg, const std::vector<ImFont*>& sharp) {
    PlacedGlyph out;
    out.glyph = fg;
    out.font = base;
    for (int k = 0; k < 4; ++k) out.corners[k] = g.corners[k];
    const float bw = fg->X1 - fg->X0, bh = fg->Y1 - fg->Y0;
    if (sharp.empty() || bw <= 0 || bh <= 0) return out;
    // Corners: 0 bottom-left, 1 top-left, 2 top-right, 3 bottom-right; the bake's y runs down.
    const Vector2 ex = (g.corners[3] - g.corners[0]) * (1.0f / bw), ey = (g.corners[0] - g.corners[1]) * (1.0f / bh);
    const float onScreen = base->FontSize * ey.magnitude();
    const int px = static_cast<int>(std::lround(onScreen));
    if (px < kSharpFontMin || px > kSharpFontMax || std::fabs(onScreen - static_cast<float>(px)) > 0.5f) return out;
    ImFont* font = sharp[static_cast<size_t>(px - kSharpFontMin)];
    const ImFontGlyph* sg = font ? font->FindGlyphNoFallback(static_cast<ImWchar>(g.codepoint)) : nullptr;
    if (!sg || !sg->Visible) return out;
    const Vector2 origin = g.corners[1] - ex * fg->X0 - ey * fg->Y0;
    const float k = base->FontSize / font->FontSize;
    auto at = [&](float x, float y) { return origin + ex * (x * k) + ey * (y * k); };
    Vector2 c[4] = {at(sg->X0, sg->Y1), at(sg->X0, sg->Y0), at(sg->X1, sg->Y0), at(sg->X1, sg->Y1)};
    const bool upright = std::fabs(ex.y) < 1e-4f * ex.magnitude() && std::fabs(ey.x) < 1e-4f * ey.magnitude();
    if (upright) {
        const Vector2 snap(std::round(c[1].x) - c[1].x, std::round(c[1].y) - c[1].y);
        for (Vector2& v : c) v = v + snap;
    }
    out.glyph = sg;
    out.font = font;
    for (int i = 0; i < 4; ++i) out.corners[i] = c[i];
    return out;
}

}  // namespace

std::vector<GLuint> GLRenderBackend::Impl::DrawPictures(const Canvas2D& canvas, const std::vector<CanvasPicture>& cut,
                                                        std::vector<std::string>& transient) {
    std::vector<GLuint> out(cut.size(), 0);
    for (size_t i = 0; i < cut.size(); ++i) {
        const CanvasPicture& p = cut[i];
        if (p.empty() || p.close == p.open + 1) continue;
        auto it = uiPictures.find(p.key);
        if (it == uiPictures.end()) {
            const long pixels = static_cast<long>(p.width) * p.height;
            if (uiPictures.size() >= kMaxUiPictures || uiPicturePixels + pixels > kMaxUiPicturePixels)
                for (auto old = uiPictures.begin(); old != uiPictures.end();) {
                    auto next = std::next(old);
                    if (old->second.frame != frameSerial) DropUiPicture(old);
                    old = next;
                }
            it = uiPictures.try_emplace(p.key).first;
            UiPicture& e = it->second;
            e.textures = p.textures;
            e.target.Ensure(p.width, p.height);
            uiPicturePixels += pixels;
            glBindFramebuffer(GL_FRAMEBUFFER, e.target.fbo);
            glDisable(GL_SCISSOR_TEST);
            glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
            glDepthMask(GL_TRUE);
            glStencilMask(0xFF);
            glClearColor(0, 0, 0, 0);
            glClearStencil(0);
            glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
            e.target.stencilDirty = {};
            // Drawn on clear pixels with the usual blending, the texture holds the picture's
            // colours multiplied by its coverage, ready to lay over the target in one step.
            DrawFlat(PictureContent(canvas, p), e.target);
            if (uiPictures.size() > kMaxUiPictures || uiPicturePixels > kMaxUiPicturePixels) transient.push_back(p.key);
        }
        it->second.frame = frameSerial;
        out[i] = it->second.target.color;
    }
    return out;
}

void GLRenderBackend::Impl::DrawFlat(const Canvas2D& canvas, Target& target) {
    Impl& d = *this;
    const int width = target.width, height = target.height;
    // Pictures first: each is a flat drawing of its own, on its own texture.
    const std::vector<CanvasPicture> pictures = CutPictures(canvas, width, height);
    std::vector<std::string> transient;
    const std::vector<GLuint> pictureTextures = pictures.empty() ? std::vector<GLuint>{} : DrawPictures(canvas, pictures, transient);
    ImGuiContext* previous = ImGui::GetCurrentContext();
    ImGui::SetCurrentContext(d.imgui);
    ImGuiIO& io = ImGui::GetIO();
    io.DisplaySize = ImVec2(static_cast<float>(width), static_cast<float>(height));
    io.DeltaTime = 1.0f / 60.0f;
    ImGui::NewFrame();
    ImDrawList* dl = ImGui::GetForegroundDrawList();
    float H = static_cast<float>(height);
    auto flip = [H](Vector2 p) { return ImVec2(p.x, H - p.y); };
    auto col = [](Color c) {
        return IM_COL32(static_cast<int>(Mathf::Clamp01(c.r) * 255 + 0.5f), static_cast<int>(Mathf::Clamp01(c.g) * 255 + 0.5f),
                        static_cast<int>(Mathf::Clamp01(c.b) * 255 + 0.5f), static_cast<int>(Mathf::Clamp01(c.a) * 255 + 0.5f));
    };
    std::vector<UiState> states(1);
    UiState current;
    // Only what the masks touched is cleared: a whole-screen stencil clear of a packed
    // depth-stencil buffer is a full-screen pass for a software rasteriser.
    PixelBox dirty = target.stencilDirty;
    auto marked = [&](const Vector2 (&c)[4]) {
        if (current.stencil.op == Canvas2D::Stencil::Op::Write) dirty.Add(c, width, height);
    };
    // Depth-tested quads bypass the 2D list: runs of them (one texture, one clip) are drawn at
    // their place in it.
    std::vector<UiDepthVertex> depthVerts;
    std::vector<UiDepthBatch> batches;
    bool batchOpen = false;
    std::optional<Rect> batchClip;
    auto setState = [&](UiState s, bool force) {
        if (s == current && !force) return;
        if (force) {
            s.clear = dirty;
            dirty = {};
        }
        states.push_back(s);
        dl->AddCallback(&UiStateMarker, reinterpret_cast<void*>(static_cast<intptr_t>(states.size() - 1)));
        current = s;
        batchOpen = false;
    };
    auto sameClip = [](const std::optional<Rect>& a, const std::optional<Rect>& b) {
        if (!a || !b) return !a && !b;
        return a->x == b->x && a->y == b->y && a->width == b->width && a->height == b->height;
    };
    auto depthQuad = [&](GLuint tex, const std::optional<Rect>& clip, const Vector2 (&p)[4], const float (&z)[4],
                         const ImVec2 (&uv)[4], const ImU32 (&c)[4]) {
        if (!batchOpen || batches.back().texture != tex || !sameClip(batchClip, clip)) {
            batches.push_back({tex, depthVerts.size(), 0});
            dl->AddCallback(&UiDepthMarker, reinterpret_cast<void*>(static_cast<intptr_t>(batches.size() - 1)));
            batchOpen = true;
            batchClip = clip;
        }
        for (int k : {0, 1, 2, 0, 2, 3}) depthVerts.push_back({p[k].x, p[k].y, z[k], uv[k].x, uv[k].y, c[k]});
        batches.back().count += 6;
    };
    const auto& commands = canvas.commands();
    size_t nextPicture = 0;
    for (size_t index = 0; index < commands.size(); ++index) {
        const auto& cmd = commands[index];
        if (cmd.picture) {
            if (nextPicture >= pictures.size() || pictures[nextPicture].open != index) continue;
            const CanvasPicture& p = pictures[nextPicture];
            const GLuint tex = pictureTextures[nextPicture++];
            index = p.close;
            if (!tex) continue;
            UiState s = current;
            s.hsv = Vector3(0, 1, 1);
            s.premultiplied = true;
            setState(s, false);
            batchOpen = false;
            const float x0 = static_cast<float>(p.x), y0 = static_cast<float>(p.y);
            const float x1 = static_cast<float>(p.x + p.width), y1 = static_cast<float>(p.y + p.height);
            const Vector2 corners[4] = {{x0, y0}, {x0, y1}, {x1, y1}, {x1, y0}};
            marked(corners);
            if (cmd.clip) dl->PushClipRect(ImVec2(cmd.clip->x, H - cmd.clip->yMax()), ImVec2(cmd.clip->xMax(), H - cmd.clip->y), true);
            dl->AddImageQuad(reinterpret_cast<ImTextureID>(static_cast<intptr_t>(tex)), flip(corners[0]), flip(corners[1]),
                             flip(corners[2]), flip(corners[3]), ImVec2(0, 0), ImVec2(0, 1), ImVec2(1, 1), ImVec2(1, 0),
                             IM_COL32_WHITE);
            if (cmd.clip) dl->PopClipRect();
            continue;
        }
        if (cmd.stencil) {
            UiState s = current;
            s.stencil = *cmd.stencil;
            // Writing level 1 clears the stencil, so it must run even when the state looks the same.
            setState(s, cmd.stencil->op == Canvas2D::Stencil::Op::Write && cmd.stencil->level == 1);
        }
        if (cmd.quad || cmd.glyph || cmd.text) {
            UiState s = current;
            s.hsv = cmd.quad ? cmd.quad->hsv : Vector3(0, 1, 1);
            s.premultiplied = false;
            setState(s, false);
        }
        bool maskWrite = current.stencil.op == Canvas2D::Stencil::Op::Write;
        if (cmd.clip) dl->PushClipRect(ImVec2(cmd.clip->x, H - cmd.clip->yMax()), ImVec2(cmd.clip->xMax(), H - cmd.clip->y), true);
        if (cmd.quad && cmd.quad->depthTested) {
            const auto& q = *cmd.quad;
            const ImVec2 uv[4] = {ImVec2(q.uv.x, q.uv.y), ImVec2(q.uv.x, q.uv.yMax()), ImVec2(q.uv.xMax(), q.uv.yMax()),
                                  ImVec2(q.uv.xMax(), q.uv.y)};
            ImU32 c = maskWrite ? IM_COL32_WHITE : col(q.color);
            const ImU32 cs[4] = {c, c, c, c};
            marked(q.corners);
            depthQuad(d.TextureOf(q.texture.get()), cmd.clip, q.corners, q.depth, uv, cs);
        } else if (cmd.quad) {
            batchOpen = false;
            const auto& q = *cmd.quad;
            marked(q.corners);
            ImTextureID tex = reinterpret_cast<ImTextureID>(static_cast<intptr_t>(d.TextureOf(q.texture.get())));
            dl->AddImageQuad(tex, flip(q.corners[0]), flip(q.corners[1]), flip(q.corners[2]), flip(q.corners[3]),
                             ImVec2(q.uv.x, q.uv.y), ImVec2(q.uv.x, q.uv.yMax()), ImVec2(q.uv.xMax(), q.uv.yMax()),
                             ImVec2(q.uv.xMax(), q.uv.y), maskWrite ? IM_COL32_WHITE : col(q.color));
        }
        if (cmd.text) {
            batchOpen = false;
            const auto& t = *cmd.text;
            if (maskWrite) dirty = {0, 0, width, height};
            dl->AddText(t.bold ? d.bold : d.regular, t.size, flip(t.position), col(t.color), t.text.c_str(), nullptr,
                        t.wrapWidth);
        }
        if (cmd.glyph) {
            const auto& g = *cmd.glyph;
            ImFont* font = g.bold ? d.bold : d.regular;
            const ImFontGlyph* fg = font->FindGlyphNoFallback(static_cast<ImWchar>(g.codepoint));
            if (!fg) fg = font->FallbackGlyph;
            if (fg && fg->Visible) {
                const PlacedGlyph pg = Sharpen(g, font, fg, g.bold ? d.sharpBold : d.sharpRegular);
                const ImFontGlyph* sg = pg.glyph;
                marked(pg.corners);
                const auto texId = pg.font->ContainerAtlas->TexID;
                if (g.depthTested) {
                    const ImVec2 uv[4] = {ImVec2(sg->U0, sg->V1), ImVec2(sg->U0, sg->V0), ImVec2(sg->U1, sg->V0), ImVec2(sg->U1, sg->V1)};
                    const ImU32 cs[4] = {col(g.colors[0]), col(g.colors[1]), col(g.colors[2]), col(g.colors[3])};
                    depthQuad(static_cast<GLuint>(reinterpret_cast<intptr_t>(texId)), cmd.clip, pg.corners, g.depth, uv, cs);
                } else {
                    batchOpen = false;
                    dl->PushTextureID(texId);
                    dl->PrimReserve(6, 4);
                    auto base = static_cast<ImDrawIdx>(dl->_VtxCurrentIdx);
                    dl->PrimWriteVtx(flip(pg.corners[0]), ImVec2(sg->U0, sg->V1), col(g.colors[0]));
                    dl->PrimWriteVtx(flip(pg.corners[1]), ImVec2(sg->U0, sg->V0), col(g.colors[1]));
                    dl->PrimWriteVtx(flip(pg.corners[2]), ImVec2(sg->U1, sg->V0), col(g.colors[2]));
                    dl->PrimWriteVtx(flip(pg.corners[3]), ImVec2(sg->U1, sg->V1), col(g.colors[3]));
                    for (int k : {0, 1, 2, 0, 2, 3}) dl->PrimWriteIdx(static_cast<ImDrawIdx>(base + k));
                    dl->PopTextureID();
                }
            }
        }
        if (cmd.clip) dl->PopClipRect();
    }
    ImGui::Render();
    ImDrawData* data = ImGui::GetDrawData();
    // Only the depth-tested quads read the cameras' depth.
    if (!depthVerts.empty()) d.PayDepthClear(target);
    target.stencilDirty = dirty;

    glBindFramebuffer(GL_FRAMEBUFFER, target.fbo);
    glViewport(0, 0, width, height);
    glEnable(GL_BLEND);
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_SCISSOR_TEST);
    Matrix4x4 proj = Matrix4x4::Ortho(0, static_cast<float>(width), static_cast<float>(height), 0, -1, 1);
    glUseProgram(d.uiPlainProgram);
    glUniformMatrix4fv(d.U(d.uiPlainProgram, "uProj"), 1, GL_FALSE, proj.m);
    glUniform1i(d.U(d.uiPlainProgram, "uTex"), 0);
    glUseProgram(d.uiProgram);
    GLuint active = d.uiProgram;
    auto use = [&](GLuint program) {
        if (program != active) glUseProgram(active = program);
    };
    glUniformMatrix4fv(d.U(d.uiProgram, "uProj"), 1, GL_FALSE, proj.m);
    glUniform1i(d.U(d.uiProgram, "uTex"), 0);
    GLint uHsv = d.U(d.uiProgram, "uHsv"), uMaskWrite = d.U(d.uiProgram, "uMaskWrite");
    glUniform3f(uHsv, 0, 1, 1);
    glUniform1i(uMaskWrite, 0);
    glDisable(GL_STENCIL_TEST);
    auto apply = [&](const UiState& s) {
        const bool plain = s.hsv == Vector3(0, 1, 1) && s.stencil.op != Canvas2D::Stencil::Op::Write;
        use(plain ? d.uiPlainProgram : d.uiProgram);
        if (!plain) {
            glUniform3f(uHsv, s.hsv.x, s.hsv.y, s.hsv.z);
            glUniform1i(uMaskWrite, s.stencil.op == Canvas2D::Stencil::Op::Write ? 1 : 0);
        }
        glBlendFuncSeparate(s.premultiplied ? GL_ONE : GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        const Canvas2D::Stencil& st = s.stencil;
        bool write = st.op == Canvas2D::Stencil::Op::Write;
        glColorMask(!write, !write, !write, !write);
        if (st.op == Canvas2D::Stencil::Op::Off) {
            glDisable(GL_STENCIL_TEST);
            return;
        }
        glEnable(GL_STENCIL_TEST);
        glStencilMask(0xFF);
        // Every draw sets its own scissor, so the clear's can stay.
        if (write && st.level == 1 && !s.clear.empty()) {
            glScissor(s.clear.x0, s.clear.y0, s.clear.x1 - s.clear.x0, s.clear.y1 - s.clear.y0);
            glClearStencil(0);
            glClear(GL_STENCIL_BUFFER_BIT);
        }
        // Each mask adds one where the ones before it all were; the masked draw needs every one.
        glStencilFunc(GL_EQUAL, write ? st.level - 1 : st.level, 0xFF);
        glStencilOp(GL_KEEP, GL_KEEP, write ? GL_INCR : GL_KEEP);
    };
    const UiState* applied = &states[0];
    GLuint dp = d.uiDepthProgram;
    glUseProgram(dp);
    Matrix4x4 flatProj = Matrix4x4::Ortho(0, static_cast<float>(width), 0, static_cast<float>(height), -1, 1);
    glUniformMatrix4fv(d.U(dp, "uProj"), 1, GL_FALSE, flatProj.m);
    glUniform1i(d.U(dp, "uTex"), 0);
    glUseProgram(d.uiProgram);
    if (!depthVerts.empty()) {
        glBindBuffer(GL_ARRAY_BUFFER, d.uiDepthVbo);
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(depthVerts.size() * sizeof(UiDepthVertex)), depthVerts.data(),
                     GL_STREAM_DRAW);
    }
    auto drawBatch = [&](const UiDepthBatch& b) {
        glUseProgram(dp);
        glUniform3f(d.U(dp, "uHsv"), applied->hsv.x, applied->hsv.y, applied->hsv.z);
        glUniform1i(d.U(dp, "uMaskWrite"), applied->stencil.op == Canvas2D::Stencil::Op::Write ? 1 : 0);
        glBindVertexArray(d.uiDepthVao);
        glBindTexture(GL_TEXTURE_2D, b.texture);
        // Nearer than the cameras' picture only; the UI leaves the depth as it found it.
        glEnable(GL_DEPTH_TEST);
        glDepthFunc(GL_LEQUAL);
        glDepthMask(GL_FALSE);
        glDrawArrays(GL_TRIANGLES, static_cast<GLint>(b.first), static_cast<GLsizei>(b.count));
        glDepthMask(GL_TRUE);
        glDisable(GL_DEPTH_TEST);
        glUseProgram(active);
        glBindVertexArray(d.uiVao);
    };
    apply(*applied);
    glActiveTexture(GL_TEXTURE0);
    glBindVertexArray(d.uiVao);
    for (int n = 0; n < data->CmdListsCount; ++n) {
        const ImDrawList* list = data->CmdLists[n];
        glBindBuffer(GL_ARRAY_BUFFER, d.uiVbo);
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(list->VtxBuffer.Size) * static_cast<GLsizeiptr>(sizeof(ImDrawVert)),
                     list->VtxBuffer.Data, GL_STREAM_DRAW);
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, d.uiEbo);
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(list->IdxBuffer.Size) * static_cast<GLsizeiptr>(sizeof(ImDrawIdx)),
                     list->IdxBuffer.Data, GL_STREAM_DRAW);
        for (const ImDrawCmd& c : list->CmdBuffer) {
            if (c.UserCallback) {
                auto index = static_cast<size_t>(reinterpret_cast<intptr_t>(c.UserCallbackData));
                if (c.UserCallback == &UiStateMarker) {
                    applied = &states[index];
                    apply(*applied);
                } else if (c.UserCallback == &UiDepthMarker) {
                    glScissor(static_cast<GLint>(c.ClipRect.x), static_cast<GLint>(H - c.ClipRect.w),
                              static_cast<GLsizei>(c.ClipRect.z - c.ClipRect.x), static_cast<GLsizei>(c.ClipRect.w - c.ClipRect.y));
                    drawBatch(batches[index]);
                }
                continue;
            }
            glScissor(static_cast<GLint>(c.ClipRect.x), static_cast<GLint>(H - c.ClipRect.w),
                      static_cast<GLsizei>(c.ClipRect.z - c.ClipRect.x), static_cast<GLsizei>(c.ClipRect.w - c.ClipRect.y));
            glBindTexture(GL_TEXTURE_2D, static_cast<GLuint>(reinterpret_cast<intptr_t>(c.GetTexID())));
            glDrawElementsBaseVertex(GL_TRIANGLES, static_cast<GLsizei>(c.ElemCount),
                                     sizeof(ImDrawIdx) == 2 ? GL_UNSIGNED_SHORT : GL_UNSIGNED_INT,
                                     reinterpret_cast<void*>(c.IdxOffset * sizeof(ImDrawIdx)), static_cast<GLint>(c.VtxOffset));
        }
    }
    glBindVertexArray(0);
    glDisable(GL_STENCIL_TEST);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_BLEND);
    glEnable(GL_DEPTH_TEST);
    for (const std::string& key : transient)
        if (auto it = d.uiPictures.find(key); it != d.uiPictures.end()) d.DropUiPicture(it);
    ImGui::SetCurrentContext(previous ? previous : d.imgui);
}

void GLRenderBackend::EndFrame() {
    if (!ok_) return;
    Impl& d = *impl_;
    d.EnsureFrameCleared();
    if (d.frame == &d.window) {
        d.drawnAtSwap = window_->swaps();
    } else {
        glBindFramebuffer(GL_READ_FRAMEBUFFER, d.offscreen.fbo);
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
        glBlitFramebuffer(0, 0, d.width, d.height, 0, 0, d.width, d.height, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    }
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    d.drewFrame = true;
    // GPU copies of meshes not drawn this frame go; their owners may be gone.
    for (auto it = d.meshes.begin(); it != d.meshes.end();) {
        if (!it->second.used) {
            glDeleteVertexArrays(1, &it->second.vao);
            glDeleteBuffers(1, &it->second.vbo);
            glDeleteBuffers(1, &it->second.ebo);
            it = d.meshes.erase(it);
        } else {
            ++it;
        }
    }
    for (auto it = d.textures.begin(); it != d.textures.end();) {
        if (!it->second.used) {
            glDeleteTextures(1, &it->second.id);
            it = d.textures.erase(it);
        } else {
            ++it;
        }
    }
    // A picture not drawn this frame belongs to a label that changed or went.
    for (auto it = d.uiPictures.begin(); it != d.uiPictures.end();) {
        auto next = std::next(it);
        if (it->second.frame != d.frameSerial) d.DropUiPicture(it);
        it = next;
    }
}

size_t GLRenderBackend::uiPicturesKept() const { return impl_->uiPictures.size(); }

void GLRenderBackend::SetDrawSavings(bool on) { impl_->drawSavings = on; }

bool GLRenderBackend::ReadScreen(Texture2D& out) {
    if (!ok_) return false;
    Impl& d = *impl_;
    if (d.frame != &d.window) return d.frame->Read(out);
    // Once swapped, a window's back buffer holds whatever the driver left there (and its front
    // buffer cannot be read reliably either): the frame is gone.
    if (!d.drewFrame || (window_->swaps() != d.drawnAtSwap && !window_->swapKeepsBackBuffer())) return false;
    return d.window.Read(out);
}

bool GLRenderBackend::ReadRenderTexture(const RenderTexture& rt, Texture2D& out) {
    if (!ok_) return false;
    auto it = impl_->renderTargets.find(&rt);
    return it != impl_->renderTargets.end() && it->second.Read(out);
}

}  // namespace engine
