#pragma once
// Keyed curves: cubic Hermite segments between keys with in/out tangents (slopes, value units
// per time unit), and a wrap mode for times before the first and after the last key.
#include <initializer_list>
#include <vector>

namespace engine {

struct Keyframe {
    float time = 0;
    float value = 0;
    float inTangent = 0;
    float outTangent = 0;
    constexpr Keyframe() = default;
    constexpr Keyframe(float t, float v) : time(t), value(v) {}
    constexpr Keyframe(float t, float v, float in, float out) : time(t), value(v), inTangent(in), outTangent(out) {}
};

/// What a curve does outside its keys' time range.
enum class WrapMode {
    /// Evaluate once: hold the end key's value (no repetition).
    Once,
    /// Repeat the key range.
    Loop,
    /// Repeat forwards then backwards.
    PingPong,
    /// Hold the end key's value (same as Once for a curve).
    ClampForever,
};

class AnimationCurve {
public:
    AnimationCurve() = default;
    /// Keys as given, tangents included.
    explicit AnimationCurve(std::vector<Keyframe> keys);
    /// Keys (time, value) with smooth tangents computed for every key.
    static AnimationCurve Smooth(std::initializer_list<std::pair<float, float>> points);
    /// A straight line from (t0, v0) to (t1, v1).
    static AnimationCurve Linear(float t0, float v0, float t1, float v1);
    /// Flat tangents at both ends: an S-shaped ease.
    static AnimationCurve EaseInOut(float t0, float v0, float t1, float v1);
    static AnimationCurve Constant(float t0, float t1, float value);

    /// Value at t. No keys gives 0; one key gives its value everywhere.
    float Evaluate(float t) const;

    /// Inserts keeping the keys sorted by time; returns its index, or -1 when a key already
    /// sits at that time.
    int AddKey(Keyframe key);
    int AddKey(float time, float value);
    void RemoveKey(int index);
    const std::vector<Keyframe>& keys() const { return keys_; }
    int length() const { return static_cast<int>(keys_.size()); }

    /// Sets key `index`'s tangents to the time-weighted mean of the slopes to its neighbours
    /// (one-sided at the ends), flattened at a local peak or dip so the curve never overshoots
    /// a key there.
    void SmoothTangents(int index);

    WrapMode preWrapMode = WrapMode::ClampForever;
    WrapMode postWrapMode = WrapMode::ClampForever;

private:
    std::vector<Keyframe> keys_;
};

}  // namespace engine
