/*
 * Evaluates colour and alpha separately, each from its own key list, and joins them into one
 * Color. Both lists must be non-empty and sorted by time before evaluation. SetKeys establishes
 * this, and both constructors go through it, so Evaluate does no checks of its own.
 */
#include "engine/core/Gradient.h"

#include <algorithm>

namespace engine {

namespace {
// Shared walk over sorted keys: returns the value at t, blended or stepped.
template <class Key, class Value, class Get, class Mix>
Value Sample(const std::vector<Key>& keys, float t, GradientMode mode, Get get, Mix mix) {
    // front() needs at least one key, which SetKeys supplies.
    if (t <= keys.front().time) return get(keys.front());
    if (t >= keys.back().time) return get(keys.back());
    for (size_t i = 1; i < keys.size(); ++i) {
        const Key& hi = keys[i];
        if (t > hi.time) continue;
        const Key& lo = keys[i - 1];
        // With keys at 0.2 and 0.6, t = 0.3 takes the value of the key at 0.6.
        if (mode == GradientMode::Fixed) return get(hi);
        float span = hi.time - lo.time;
        // With keys at 0.2 and 0.6, t = 0.3 gives f = 0.1 / 0.4 = 0.25.
        float f = span > 0.0f ? (t - lo.time) / span : 1.0f;
        return mix(get(lo), get(hi), f);
    }
    return get(keys.back());
}
}  // namespace

Gradient::Gradient() { SetKeys({}, {}); }

Gradient::Gradient(std::vector<GradientColorKey> colorKeys, std::vector<GradientAlphaKey> alphaKeys) {
    SetKeys(std::move(colorKeys), std::move(alphaKeys));
}

void Gradient::SetKeys(std::vector<GradientColorKey> colorKeys, std::vector<GradientAlphaKey> alphaKeys) {
    if (colorKeys.empty()) colorKeys.push_back({Color::white(), 0.0f});
    if (alphaKeys.empty()) alphaKeys.push_back({1.0f, 0.0f});
    for (auto& k : colorKeys) k.time = std::clamp(k.time, 0.0f, 1.0f);
    for (auto& k : alphaKeys) k.time = std::clamp(k.time, 0.0f, 1.0f);
    // Stable, so keys sharing a time keep the caller's order and form a hard edge: the first ends
    // the blend below it, the last starts the blend above.
    std::stable_sort(colorKeys.begin(), colorKeys.end(), [](auto& a, auto& b) { return a.time < b.time; });
    std::stable_sort(alphaKeys.begin(), alphaKeys.end(), [](auto& a, auto& b) { return a.time < b.time; });
    colorKeys_ = std::move(colorKeys);
    alphaKeys_ = std::move(alphaKeys);
}

Color Gradient::Evaluate(float t) const {
    t = std::clamp(t, 0.0f, 1.0f);
    Color c = Sample<GradientColorKey, Color>(
        colorKeys_, t, mode, [](const GradientColorKey& k) { return k.color; },
        [](Color a, Color b, float f) { return Color::LerpUnclamped(a, b, f); });
    float alpha = Sample<GradientAlphaKey, float>(
        alphaKeys_, t, mode, [](const GradientAlphaKey& k) { return k.alpha; },
        [](float a, float b, float f) { return a + (b - a) * f; });
    // Replaces whatever alpha the colour keys carried.
    c.a = alpha;
    return c;
}

}  // namespace engine
