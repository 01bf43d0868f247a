#pragma once
// GLSL 330 sources of our programs (internal to the OpenGL backend).

namespace engine::glsl {

// Colour-space conversions shared by the mesh and UI fragment shaders (for "_HsvShift" and kin);
// each of those is compiled from its head, these functions and its body.
inline constexpr const char* kHsvFunctions = R"(
vec3 rgb2hsv(vec3 c) {
    vec4 K = vec4(0.0, -1.0 / 3.0, 2.0 / 3.0, -1.0);
    vec4 p = mix(vec4(c.bg, K.wz), vec4(c.gb, K.xy), step(c.b, c.g));
    vec4 q = mix(vec4(p.xyw, c.r), vec4(c.r, p.yzx), step(p.x, c.r));
    float d = q.x - min(q.w, q.y);
    float e = 1.0e-10;
    return vec3(abs(q.z + (q.w - q.y) / (6.0 * d + e)), d / (q.x + e), q.x);
}
vec3 hsv2rgb(vec3 c) {
    vec4 K = vec4(1.0, 2.0 / 3.0, 1.0 / 3.0, 3.0);
    vec3 p = abs(fract(c.xxx + K.xyz) * 6.0 - K.www);
    return c.z * mix(K.xxx, clamp(p - K.xxx, 0.0, 1.0), c.y);
}
)";

// The mesh programs' vertex stage: the same switches as their fragment stage are defined between
// this head and the body.
inline constexpr const char* kMeshVertexHead = "#version 330 core\n";
inline constexpr const char* kMeshVertexBody = R"(
layout(location = 0) in vec3 aPos;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUV;
layout(location = 3) in vec4 aColor;
uniform mat4 uModel;
// The model's inverse transpose, worked out once per draw rather than at every vertex.
uniform mat3 uNormalMatrix;
uniform mat4 uViewProj;
uniform vec4 uUVST;
uniform vec3 uCamPos;
// From the camera: only the fog reads it, as a length.
out vec3 vFromEye;
out vec3 vNormal;
out vec2 vUV;
out vec4 vColor;
#ifdef FLAT_LIT
uniform vec3 uLightDir;
uniform vec3 uSunColor;
uniform vec3 uAmbient;
flat out vec3 vLight;
#endif
void main() {
    vec4 w = uModel * vec4(aPos, 1.0);
    vFromEye = w.xyz - uCamPos;
    vNormal = uNormalMatrix * aNormal;
    vUV = aUV * uUVST.xy + uUVST.zw;
    vColor = aColor;
#ifdef FLAT_LIT
    // The three normals of each triangle are one: so is the light across it, worked here once.
    vLight = uAmbient + uSunColor * max(dot(normalize(vNormal), uLightDir), 0.0);
#endif
    gl_Position = uViewProj * w;
}
)";

// Compiled once per kind of draw actually met: MODE (0 lit, 1 unlit, 2 particles, 3 sprite) and
// the HAS_TEX, HSV, ALPHA_CUTOFF, FOG, TINT and EMISSION switches are defined between head and
// body, so a software rasteriser runs only the arithmetic a draw needs at every pixel. Work that
// is the same across a draw is left to the CPU or the vertices: UNIFORM_BASE (every vertex has
// the colour already folded into uColor), FLAT_LIT (the light comes per triangle from the vertex
// stage) and FOG_FULL (the whole draw lies beyond the fog's end).
inline constexpr const char* kMeshFragmentHead = R"(#version 330 core
in vec3 vFromEye;
in vec3 vNormal;
in vec2 vUV;
in vec4 vColor;
out vec4 fragColor;
uniform vec4 uColor;        // _Color
uniform vec4 uTintColor;    // _TintColor
uniform vec4 uEmissionColor;
uniform float uEmission;
uniform vec3 uHsv;          // shift (degrees), saturation, brightness
uniform sampler2D uTex;
uniform vec3 uLightDir;     // towards the sun, unit length
uniform vec3 uSunColor;
uniform vec3 uAmbient;
uniform vec3 uFogColor;
uniform vec2 uFogStartScale; // start, and one over the distance to full fog
uniform float uAlphaCutoff;

)";
inline constexpr const char* kMeshFragmentBody = R"(
#ifdef FLAT_LIT
flat in vec3 vLight;
#endif
void main() {
#ifdef HAS_TEX
    vec4 tex = texture(uTex, vUV);
#else
    vec4 tex = vec4(1.0);
#endif
    vec4 c;
#if MODE == 2
    c = vColor * tex * (2.0 * uTintColor);
    c.rgb += uEmissionColor.rgb;
#else
#ifdef UNIFORM_BASE
    c = tex * uColor;
#else
    c = tex * uColor * vColor;
#endif
#ifdef HSV
    vec3 h = rgb2hsv(c.rgb);
    h.x = fract(h.x + uHsv.x / 360.0);
    h.y = clamp(h.y * uHsv.y, 0.0, 1.0);
    h.z = h.z * uHsv.z;
    c.rgb = hsv2rgb(h);
#endif
#ifdef TINT
    c.rgb = mix(c.rgb, uTintColor.rgb, uTintColor.a);
#endif
#if MODE == 0 && defined(FLAT_LIT)
    c.rgb = c.rgb * vLight;
#elif MODE == 0
    vec3 n = normalize(vNormal);
    float diff = max(dot(n, uLightDir), 0.0);
    c.rgb = c.rgb * (uAmbient + uSunColor * diff);
#endif
#ifdef EMISSION
    c.rgb += uEmissionColor.rgb + c.rgb * uEmission;
#endif
#endif
#ifdef ALPHA_CUTOFF
    if (c.a < uAlphaCutoff) discard;
#endif
#ifdef FOG_FULL
    c.rgb = uFogColor;
#elif defined(FOG)
    float f = clamp((length(vFromEye) - uFogStartScale.x) * uFogStartScale.y, 0.0, 1.0);
    c.rgb = mix(c.rgb, uFogColor, f);
#endif
    fragColor = c;
}
)";

inline constexpr const char* kFullscreenVertex = R"(#version 330 core
out vec2 vUV;
void main() {
    vec2 p = vec2((gl_VertexID << 1) & 2, gl_VertexID & 2);
    vUV = p;
    gl_Position = vec4(p * 2.0 - 1.0, 1.0, 1.0);
}
)";

inline constexpr const char* kSkyFragment = R"(#version 330 core
in vec2 vUV;
out vec4 fragColor;
uniform mat4 uInvViewProj;
uniform vec4 uTint;
uniform vec4 uGround;
uniform float uExposure;
void main() {
    vec4 a = uInvViewProj * vec4(vUV * 2.0 - 1.0, -1.0, 1.0);
    vec4 b = uInvViewProj * vec4(vUV * 2.0 - 1.0, 1.0, 1.0);
    vec3 dir = normalize(b.xyz / b.w - a.xyz / a.w);
    float up = dir.y;
    vec3 sky = mix(vec3(1.0), uTint.rgb, clamp(up * 1.5 + 0.3, 0.0, 1.0));
    vec3 c = up >= 0.0 ? sky : mix(sky, uGround.rgb, clamp(-up * 4.0, 0.0, 1.0));
    fragColor = vec4(c * uExposure * 0.75, 1.0);
}
)";

inline constexpr const char* kPixelateFragment = R"(#version 330 core
in vec2 vUV;
out vec4 fragColor;
uniform sampler2D uTex;
uniform float uPixelDensity;   // 0: no pixelation
uniform vec2 uAspect;
uniform float uGradeWeight;
uniform float uSaturation;
uniform float uContrast;
uniform vec3 uFilter;
void main() {
    vec2 uv = vUV;
    if (uPixelDensity > 0.0) {
        vec2 cells = max(vec2(1.0), floor(uPixelDensity * uAspect));
        uv = (floor(vUV * cells) + 0.5) / cells;
    }
    vec3 c = texture(uTex, uv).rgb;
    if (uGradeWeight > 0.0) {
        float grey = dot(c, vec3(0.2126, 0.7152, 0.0722));
        vec3 g = mix(vec3(grey), c, uSaturation);
        g = (g - 0.5) * uContrast + 0.5;
        g *= uFilter;
        c = mix(c, clamp(g, 0.0, 1.0), uGradeWeight);
    }
    fragColor = vec4(c, 1.0);
}
)";

inline constexpr const char* kUiVertex = R"(#version 330 core
layout(location = 0) in vec2 aPos;
layout(location = 1) in vec2 aUV;
layout(location = 2) in vec4 aColor;
uniform mat4 uProj;
out vec2 vUV;
out vec4 vColor;
void main() {
    vUV = aUV;
    vColor = aColor;
    gl_Position = uProj * vec4(aPos, 0.0, 1.0);
}
)";

// UI quads of camera canvases: pixel positions (bottom-left origin) with a window depth each.
inline constexpr const char* kUiDepthVertex = R"(#version 330 core
layout(location = 0) in vec3 aPos;
layout(location = 1) in vec2 aUV;
layout(location = 2) in vec4 aColor;
uniform mat4 uProj;
out vec2 vUV;
out vec4 vColor;
void main() {
    vUV = aUV;
    vColor = aColor;
    gl_Position = uProj * vec4(aPos.xy, 0.0, 1.0);
    gl_Position.z = aPos.z * 2.0 - 1.0;
}
)";

// UI drawing with no hue shift and no mask being shaped: the texel times the colour, and nothing
// more for a software rasteriser to run per pixel.
inline constexpr const char* kUiPlainFragment = R"(#version 330 core
in vec2 vUV;
in vec4 vColor;
out vec4 fragColor;
uniform sampler2D uTex;
void main() { fragColor = vColor * texture(uTex, vUV); }
)";

inline constexpr const char* kUiFragmentHead = R"(#version 330 core
in vec2 vUV;
in vec4 vColor;
out vec4 fragColor;
uniform sampler2D uTex;
uniform vec3 uHsv;        // shift (degrees), saturation, brightness
uniform int uMaskWrite;   // drawing a mask shape into the stencil: keep only the texels' alpha

)";
inline constexpr const char* kUiFragmentBody = R"(
void main() {
    vec4 t = texture(uTex, vUV);
    if (uMaskWrite != 0) {
        // The shape is the sprite's alpha whatever the image's colour, so a faint mask still masks.
        if (t.a < 0.5 / 255.0) discard;
        fragColor = vec4(0.0);
        return;
    }
    vec4 c = vColor * t;
    if (uHsv != vec3(0.0, 1.0, 1.0)) {
        vec3 h = rgb2hsv(c.rgb);
        h.x = fract(h.x + uHsv.x / 360.0);
        h.y = clamp(h.y * uHsv.y, 0.0, 1.0);
        h.z = h.z * uHsv.z;
        c.rgb = hsv2rgb(h);
    }
    fragColor = c;
}
)";

}  // namespace engine::glsl
