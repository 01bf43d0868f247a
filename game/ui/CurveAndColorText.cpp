/*
 * Runs two endless coroutines on one text: ColorLoop blends its colour through a list, and
 * WarpLoop bends its mesh along a curve whenever the text reports a change. Both stop once the
 * text is gone.
 */
#include "game/ui/CurveAndColorText.h"

#include <cmath>

#include "engine/core/Time.h"

namespace game {

namespace {

constexpr float RAD_TO_DEG = 57.29578f;
constexpr float FULL_TURN = 360.0f;

engine::Color LerpColor(engine::Color a, engine::Color b, float t) {
    t = engine::Mathf::Clamp01(t);
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

}  // namespace

void CurveAndColorText::Start() {
    StartCoroutine(ColorLoop());
    StartCoroutine(WarpLoop());
}

engine::Routine CurveAndColorText::ColorLoop() {
    // With no colours the modulo below would divide by zero.
    if (LerpColors.empty() || !TextToCurve) co_return;
    engine::Color start = TextToCurve->color();
    size_t target = 0;
    float timer = 0.0f;
    while (TextToCurve) {
        while (timer <= TimeToSwitchColors) {
            // A zero duration jumps straight to the target colour instead of dividing by zero.
            float t = TimeToSwitchColors > 0.0f ? timer / TimeToSwitchColors : 1.0f;
            TextToCurve->SetColor(LerpColor(start, LerpColors[target], t));
            timer += engine::Time::deltaTime();
            co_await engine::NextFrame{};
            if (!TextToCurve) co_return;
        }
        timer = 0.0f;
        // The last step may stop short of the target, so the next blend starts from the colour
        // really shown and does not jump.
        start = TextToCurve->color();
        target = (target + 1) % LerpColors.size();
    }
}

engine::Routine CurveAndColorText::WarpLoop() {
    VertexCurve.preWrapMode = engine::WrapMode::Once;
    VertexCurve.postWrapMode = engine::WrapMode::Once;
    if (TextToCurve) TextToCurve->havePropertiesChanged = true;
    while (TextToCurve) {
        if (TextToCurve->havePropertiesChanged) WarpText();
        co_await engine::NextFrame{};
    }
}

void CurveAndColorText::WarpText() {
    engine::Text* text = TextToCurve.get();
    if (!text) return;
    text->ForceMeshUpdate();
    // Cleared after the rebuild, or WarpLoop would warp again every frame.
    text->havePropertiesChanged = false;
    engine::TextInfo& info = text->textInfo();
    if (info.characterCount == 0) return;
    engine::Rect bounds = text->textBounds();
    float minX = bounds.x;
    float maxX = bounds.xMax();
    float span = maxX - minX;
    // A text without width would make the division for x0 fail.
    if (span <= 0.0f) return;
    for (auto& ch : info.characterInfo) {
        if (!ch.isVisible) continue;
        engine::Vector3 anchor((ch.bottomLeft.x + ch.topRight.x) / 2.0f, ch.baseLine, 0.0f);
        // Position along the text from 0 to 1: with minX -100 and span 200, an anchor at -50 gives
        // 0.25, where the default curve's value is 2.
        float x0 = (anchor.x - minX) / span;
        float x1 = x0 + CURVE_TEXT_SLOPE_STEP;
        float y0 = VertexCurve.Evaluate(x0) * CurveScale;
        float y1 = VertexCurve.Evaluate(x1) * CurveScale;
        // The slope is the short step from this point of the curve to the one at x1, with x turned
        // back into text units.
        engine::Vector3 tangent = engine::Vector3(minX + x1 * span, y1, 0.0f) - engine::Vector3(anchor.x, y0, 0.0f);
        float len = tangent.magnitude();
        float cosA = len > 0.0f ? engine::Mathf::Clamp(tangent.x / len, -1.0f, 1.0f) : 1.0f;
        float angle = std::acos(cosA) * RAD_TO_DEG;
        // The arc cosine gives 0 to 180 degrees, so a falling slope is mirrored; a flat one
        // becomes 360, which turns nothing.
        if (!(tangent.y > 0.0f)) angle = FULL_TURN - angle;
        float rad = angle / RAD_TO_DEG;
        float c = std::cos(rad);
        float s = std::sin(rad);
        for (auto& v : ch.vertices) {
            // Turns the corner about the character's baseline centre, then lifts it by y0.
            engine::Vector3 p = v - anchor;
            engine::Vector3 r(p.x * c - p.y * s, p.x * s + p.y * c, p.z);
            r.y += y0;
            v = r + anchor;
        }
    }
    text->UpdateVertexData();
}

}  // namespace game
