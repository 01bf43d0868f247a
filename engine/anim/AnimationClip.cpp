/*
 * Poses an object tree by sampling keyframed tracks at one time and writing the results to their
 * targets. SampleAnimation drives it: it clamps the time, then takes float, colour and object
 * tracks in that order, finds each target by path and evaluates the track. Values reach the
 * transform directly or go through setters held in one shared registry, which must be registered
 * before sampling. A track without a target or setter is skipped silently.
 */
#include "engine/anim/AnimationClip.h"

#include <algorithm>

#include "engine/core/Log.h"

namespace engine {

namespace {

struct Registry {
    std::map<std::string, AnimationBindings::FloatSetter> floats;
    std::map<std::string, AnimationBindings::ColorSetter> colors;
    std::map<std::string, AnimationBindings::ObjectSetter> objects;
};
// Built on first use, so registrations made from static initialisers in other source files still
// find it ready.
Registry& R() {
    static Registry r;
    return r;
}

GameObject* Resolve(GameObject* root, const std::string& path) {
    if (path.empty()) return root;
    Transform* t = root->transform()->Find(path);
    return t ? t->gameObject() : nullptr;
}

void ApplyChannel(Transform* t, TransformChannel c, float v) {
    Vector3 p = t->localPosition(), s = t->localScale(), e = t->localEulerAngles();
    switch (c) {
        case TransformChannel::None: return;
        case TransformChannel::PositionX: p.x = v; break;
        case TransformChannel::PositionY: p.y = v; break;
        case TransformChannel::PositionZ: p.z = v; break;
        case TransformChannel::ScaleX: s.x = v; break;
        case TransformChannel::ScaleY: s.y = v; break;
        case TransformChannel::ScaleZ: s.z = v; break;
        case TransformChannel::EulerX: e.x = v; break;
        case TransformChannel::EulerY: e.y = v; break;
        case TransformChannel::EulerZ: e.z = v; break;
    }
    // Writes back only the vector that changed. The default stands for the Euler channels, as None
    // has already returned, so a new channel needs a case in both switches.
    switch (c) {
        case TransformChannel::PositionX:
        case TransformChannel::PositionY:
        case TransformChannel::PositionZ: t->SetLocalPosition(p); break;
        case TransformChannel::ScaleX:
        case TransformChannel::ScaleY:
        case TransformChannel::ScaleZ: t->SetLocalScale(s); break;
        default: t->SetLocalEulerAngles(e); break;
    }
}

}  // namespace

Color ColorTrack::Evaluate(float t) const {
    if (keys.empty()) return Color(1, 1, 1, 1);
    if (t <= keys.front().first) return keys.front().second;
    for (size_t i = 1; i < keys.size(); ++i)
        if (t < keys[i].first) {
            float span = keys[i].first - keys[i - 1].first;
            // Keys at 1 s and 3 s give (1.5 - 1) / 2 = 0.25 at 1.5 s.
            float f = span > 0 ? (t - keys[i - 1].first) / span : 1.0f;
            return Color::LerpUnclamped(keys[i - 1].second, keys[i].second, f);
        }
    return keys.back().second;
}

const std::any* ObjectTrack::Evaluate(float t) const {
    const std::any* v = nullptr;
    for (auto& k : keys) {
        // The check on v lets the first key apply before its own time too; only an empty track
        // gives null.
        if (k.first > t && v) break;
        v = &k.second;
    }
    return v;
}

void AnimationClip::SampleAnimation(GameObject* root, float t) const {
    if (!root) return;
    t = std::clamp(t, 0.0f, length);
    for (auto& track : floats) {
        GameObject* target = Resolve(root, track.path);
        if (!target) continue;
        float v = track.curve.Evaluate(t);
        // A transform channel wins: property is read only when channel is None.
        if (track.channel != TransformChannel::None) {
            ApplyChannel(target->transform(), track.channel, v);
        } else if (auto* fn = AnimationBindings::FindFloat(track.property)) {
            (*fn)(target, v);
        }
    }
    for (auto& track : colors)
        if (GameObject* target = Resolve(root, track.path))
            if (auto* fn = AnimationBindings::FindColor(track.property)) (*fn)(target, track.Evaluate(t));
    for (auto& track : objects)
        if (GameObject* target = Resolve(root, track.path))
            if (auto* fn = AnimationBindings::FindObject(track.property))
                if (const std::any* v = track.Evaluate(t)) (*fn)(target, *v);
}

// Registering a name again replaces its setter. An empty function would be stored and then throw
// when sampling calls it.
void AnimationBindings::RegisterFloat(const std::string& p, FloatSetter fn) { R().floats[p] = std::move(fn); }
void AnimationBindings::RegisterColor(const std::string& p, ColorSetter fn) { R().colors[p] = std::move(fn); }
void AnimationBindings::RegisterObject(const std::string& p, ObjectSetter fn) { R().objects[p] = std::move(fn); }

// The pointer refers into the map and stays valid as other names are added, since std::map does
// not move its entries.
const AnimationBindings::FloatSetter* AnimationBindings::FindFloat(const std::string& p) {
    auto it = R().floats.find(p);
    return it == R().floats.end() ? nullptr : &it->second;
}
const AnimationBindings::ColorSetter* AnimationBindings::FindColor(const std::string& p) {
    auto it = R().colors.find(p);
    return it == R().colors.end() ? nullptr : &it->second;
}
const AnimationBindings::ObjectSetter* AnimationBindings::FindObject(const std::string& p) {
    auto it = R().objects.find(p);
    return it == R().objects.end() ? nullptr : &it->second;
}

}  // namespace engine
