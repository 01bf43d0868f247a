#pragma once
// Plays an animation controller on its object (layer 0 only).
//
// Timing: enabled animators on active objects advance after the frame's updates by the scaled
// frame time times `speed` and the state's speed (unscaled with `UnscaledTime`), then put the
// pose on. A disabled animator holds its pose. Play() moves to a state's start at once; the
// pose follows at the next advance, and Update(0) puts it on immediately.
// End of a clip: every event whose time the advance passed runs (in time order), then
// `onClipEnd` with the clip's name when a non-looping clip reaches its length (once) or a looping
// clip wraps (each time).
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/AnimatorController.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"

namespace engine {

enum class AnimatorUpdateMode { Normal, UnscaledTime };

struct AnimatorStateInfo {
    std::string name;
    /// Time in clip lengths: 0 at the start, 1 at the end, above 1 after a looping clip wrapped.
    float normalizedTime = 0.0f;
    /// Seconds of the clip at the state's speed.
    float length = 0.0f;
    bool loop = false;
    bool IsName(const std::string& n) const { return name == n; }
};

struct AnimatorClipInfo {
    std::shared_ptr<AnimationClip> clip;
    float weight = 1.0f;
};

class Animator : public Component {
public:
    float speed = 1.0f;
    AnimatorUpdateMode updateMode = AnimatorUpdateMode::Normal;
    /// Keep the state and time through a deactivation (else back to the default state).
    bool keepAnimatorStateOnDisable = false;
    /// Runs with the clip's name when a clip ends (see above).
    Event<const std::string&> onClipEnd;

    const std::shared_ptr<RuntimeAnimatorController>& runtimeAnimatorController() const { return controller_; }
    /// Assigning restarts in the controller's default state; parameters take their defaults.
    void SetController(std::shared_ptr<RuntimeAnimatorController> controller);

    /// Jumps to `stateName` at `normalizedTime` (0: its start). Unknown state: a warning, no change.
    void Play(const std::string& stateName, int layer = 0, float normalizedTime = 0.0f);
    /// Advances by `deltaTime` seconds (times speed) now, transitions included, and puts the pose on.
    void Update(float deltaTime);

    void SetBool(const std::string& name, bool value);
    bool GetBool(const std::string& name) const;
    void SetTrigger(const std::string& name);
    void ResetTrigger(const std::string& name);

    AnimatorStateInfo GetCurrentAnimatorStateInfo(int layer = 0) const;
    std::vector<AnimatorClipInfo> GetCurrentAnimatorClipInfo(int layer = 0) const;
    /// Name of the clip playing on layer 0; "" with none.
    std::string currentClipName() const;
    /// Length in seconds of the first clip of the controller with that name; 0 and the error
    /// "Error: Clip name not found in animator!" with none.
    float GetClipLength(const std::string& clipName) const;
    bool hasController() const { return controller_ != nullptr; }

    /// Advance by the frame's time (called by the animation module).
    void Tick();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    const AnimatorState* current() const;
    void EnterState(const std::string& name, float normalizedTime);
    bool ConditionsMet(const AnimatorTransition& t) const;
    void ConsumeTriggers(const AnimatorTransition& t);
    void ResetParameters();

    std::shared_ptr<RuntimeAnimatorController> controller_;
    std::string state_;
    float time_ = 0.0f;  // seconds into the state's clip
    bool ended_ = false;
    std::map<std::string, bool> bools_;
    std::map<std::string, bool> triggers_;
};

}  // namespace engine
