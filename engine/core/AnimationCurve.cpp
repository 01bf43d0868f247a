/*
 * Evaluates keyed curves and edits their keys. Every lookup relies on the keys being sorted by
 * time, which the constructor sets up and AddKey and RemoveKey preserve. Evaluate first brings a
 * time outside the keys into range by the wrap mode, then finds the two keys around it and blends
 * them with a cubic Hermite. Tangents are stored per key and are not refreshed when a neighbour
 * changes, so SmoothTangents has to be run again after such edits.
 */
#include "engine/core/AnimationCurve.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
float Hermite(const Keyframe& a, const Keyframe& b, float t) {
    float dt = b.time - a.time;
    if (dt <= 0.0f) return a.value;
    float s = (t - a.time) / dt;
    float s2 = s * s, s3 = s2 * s;
    float h00 = 2 * s3 - 3 * s2 + 1;
    float h10 = s3 - 2 * s2 + s;
    float h01 = -2 * s3 + 3 * s2;
    float h11 = s3 - s2;
    // An infinite tangent marks a step: hold the left value until the next key.
    if (std::isinf(a.outTangent) || std::isinf(b.inTangent)) return a.value;
    // Tangents are slopes per time unit while s runs from 0 to 1, hence the factor dt. With flat
    // tangents and values 0 and 1, s = 0.25 gives 0.15625.
    return h00 * a.value + h10 * dt * a.outTangent + h01 * b.value + h11 * dt * b.inTangent;
}

// Maps t outside [start, end] into it by the wrap mode.
float Wrap(float t, float start, float end, WrapMode mode) {
    float len = end - start;
    if (len <= 0.0f) return start;
    switch (mode) {
        case WrapMode::Loop: {
            float f = std::fmod(t - start, len);
            // fmod keeps the sign of its first argument, so times before the start come out
            // negative. With keys from 1 to 3, t = 0 gives -1, then 1, and so maps to 2.
            if (f < 0.0f) f += len;
            return start + f;
        }
        case WrapMode::PingPong: {
            float f = std::fmod(t - start, 2.0f * len);
            if (f < 0.0f) f += 2.0f * len;
            // The second half of the double-length period runs backwards: on a range from 0 to 2,
            // t = 3 maps to 1.
            return start + (f <= len ? f : 2.0f * len - f);
        }
        case WrapMode::Once:
        case WrapMode::ClampForever:
            break;
    }
    return std::clamp(t, start, end);
}
}  // namespace

AnimationCurve::AnimationCurve(std::vector<Keyframe> keys) : keys_(std::move(keys)) {
    // Stable, so keys sharing a time keep their given order. Unlike AddKey, this path accepts such
    // duplicates.
    std::stable_sort(keys_.begin(), keys_.end(), [](auto& a, auto& b) { return a.time < b.time; });
}

AnimationCurve AnimationCurve::Smooth(std::initializer_list<std::pair<float, float>> points) {
    AnimationCurve c;
    for (auto& p : points) c.AddKey(p.first, p.second);
    // A second pass, because a tangent depends on both neighbours. A point repeating an earlier
    // time was already dropped by AddKey.
    for (int i = 0; i < c.length(); ++i) c.SmoothTangents(i);
    return c;
}

AnimationCurve AnimationCurve::Linear(float t0, float v0, float t1, float v1) {
    float slope = t1 != t0 ? (v1 - v0) / (t1 - t0) : 0.0f;
    return AnimationCurve({{t0, v0, 0, slope}, {t1, v1, slope, 0}});
}

AnimationCurve AnimationCurve::EaseInOut(float t0, float v0, float t1, float v1) {
    return AnimationCurve({{t0, v0, 0, 0}, {t1, v1, 0, 0}});
}

AnimationCurve AnimationCurve::Constant(float t0, float t1, float value) {
    return AnimationCurve({{t0, value, 0, 0}, {t1, value, 0, 0}});
}

float AnimationCurve::Evaluate(float t) const {
    if (keys_.empty()) return 0.0f;
    if (keys_.size() == 1) return keys_.front().value;
    float start = keys_.front().time, end = keys_.back().time;
    if (t < start) t = Wrap(t, start, end, preWrapMode);
    if (t > end) t = Wrap(t, start, end, postWrapMode);
    if (t <= start) return keys_.front().value;
    if (t >= end) return keys_.back().value;
    // Here t lies strictly between the first and last key times, so hi has a key before it and is
    // never end(). Among keys sharing a time, the last one becomes the left key.
    auto hi = std::upper_bound(keys_.begin(), keys_.end(), t, [](float v, const Keyframe& k) { return v < k.time; });
    return Hermite(*(hi - 1), *hi, t);
}

int AnimationCurve::AddKey(Keyframe key) {
    auto at = std::lower_bound(keys_.begin(), keys_.end(), key.time,
                               [](const Keyframe& k, float v) { return k.time < v; });
    if (at != keys_.end() && at->time == key.time) return -1;
    auto index = at - keys_.begin();
    keys_.insert(at, key);
    return static_cast<int>(index);
}

int AnimationCurve::AddKey(float time, float value) { return AddKey(Keyframe{time, value}); }

void AnimationCurve::RemoveKey(int index) {
    if (index >= 0 && index < length()) keys_.erase(keys_.begin() + index);
}

void AnimationCurve::SmoothTangents(int index) {
    if (index < 0 || index >= length()) return;
    Keyframe& k = keys_[index];
    auto slope = [](const Keyframe& a, const Keyframe& b) {
        float dt = b.time - a.time;
        return dt > 0.0f ? (b.value - a.value) / dt : 0.0f;
    };
    float tangent = 0.0f;
    if (length() == 1) {
        tangent = 0.0f;
    } else if (index == 0) {
        tangent = slope(k, keys_[1]);
    } else if (index == length() - 1) {
        tangent = slope(keys_[index - 1], k);
    } else {
        const Keyframe& prev = keys_[index - 1];
        const Keyframe& next = keys_[index + 1];
        float left = slope(prev, k), right = slope(k, next);
        // Also catches neighbours at the same time, whose slope counts as 0, so the division below
        // never sees a zero width.
        if (left * right <= 0.0f) {
            tangent = 0.0f;  // a peak, dip or plateau stays flat
        } else {
            float wl = k.time - prev.time, wr = next.time - k.time;
            // Each slope is weighted by the opposite width, so the nearer neighbour counts more.
            // Keys (0,0), (1,1), (3,7) have slopes 1 and 3, giving (1*2 + 3*1) / 3, about 1.67.
            tangent = (left * wr + right * wl) / (wl + wr);
        }
    }
    k.inTangent = k.outTangent = tangent;
}

}  // namespace engine
