#pragma once
// Keyframed clips: float channels (transform channels, or any property a module registers),
// colour channels, object channels (sprites) and timed events. Seconds throughout.
#include <any>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/AnimationCurve.h"
#include "engine/core/Color.h"
#include "engine/core/Object.h"

namespace engine {

/// Transform channels every clip can drive; other float properties go by name through
/// AnimationBindings.
enum class TransformChannel {
    None, PositionX, PositionY, PositionZ, ScaleX, ScaleY, ScaleZ, EulerX, EulerY, EulerZ
};

struct FloatTrack {
    /// Path of the target below the animated object ("" the object itself, "a/b" a descendant).
    std::string path;
    TransformChannel channel = TransformChannel::None;
    /// With channel None: the registered property ("Image.color.a", ...).
    std::string property;
    AnimationCurve curve;
};

struct ColorTrack {
    std::string path;
    std::string property;  // registered colour property ("Image.color", "SpriteRenderer.color")
    /// (time, colour), sorted by time; linear blend between keys.
    std::vector<std::pair<float, Color>> keys;
    Color Evaluate(float t) const;
};

struct ObjectTrack {
    std::string path;
    std::string property;  // registered object property ("Image.sprite")
    /// (time, value), sorted by time; a value holds until the next key.
    std::vector<std::pair<float, std::any>> keys;
    const std::any* Evaluate(float t) const;
};

/// A call at a point of the clip; `fn` gets the animated object.
struct AnimationEvent {
    float time = 0.0f;
    std::string functionName;
    std::function<void(GameObject*)> fn;
};

class AnimationClip {
public:
    std::string name;
    /// Seconds. 0 is a single pose.
    float length = 0.0f;
    bool loop = false;
    std::vector<FloatTrack> floats;
    std::vector<ColorTrack> colors;
    std::vector<ObjectTrack> objects;
    std::vector<AnimationEvent> events;

    /// Puts the pose at time `t` (clamped to the clip) on `root` and the objects below it.
    void SampleAnimation(GameObject* root, float t) const;
};

/// Setters for properties outside the transform, registered by the modules that own them.
class AnimationBindings {
public:
    using FloatSetter = std::function<void(GameObject*, float)>;
    using ColorSetter = std::function<void(GameObject*, Color)>;
    using ObjectSetter = std::function<void(GameObject*, const std::any&)>;
    static void RegisterFloat(const std::string& property, FloatSetter fn);
    static void RegisterColor(const std::string& property, ColorSetter fn);
    static void RegisterObject(const std::string& property, ObjectSetter fn);
    /// None when nothing is registered under the name.
    static const FloatSetter* FindFloat(const std::string& property);
    static const ColorSetter* FindColor(const std::string& property);
    static const ObjectSetter* FindObject(const std::string& property);
};

}  // namespace engine
