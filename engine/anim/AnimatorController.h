#pragma once
// Animation controllers: named states with clips on layer 0, bool and trigger parameters, and
// transitions (on conditions, at an exit time, or both). Override sets swap the clips of a base
// controller by the original clip's name, sharing everything else.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/AnimationClip.h"

namespace engine {

struct AnimatorCondition {
    std::string parameter;
    /// For a bool: the value that lets the transition through. Triggers ignore it.
    bool value = true;
};

struct AnimatorTransition {
    std::string to;
    std::vector<AnimatorCondition> conditions;
    /// With an exit time the transition waits until the state's normalised time reaches it.
    bool hasExitTime = false;
    float exitTime = 1.0f;
};

struct AnimatorState {
    std::string name;
    std::shared_ptr<AnimationClip> clip;
    float speed = 1.0f;
    std::vector<AnimatorTransition> transitions;
};

enum class AnimatorParameterType { Bool, Trigger };

struct AnimatorParameter {
    std::string name;
    AnimatorParameterType type = AnimatorParameterType::Bool;
    bool defaultBool = false;
};

/// What an animator runs: a controller or an override set of one.
class RuntimeAnimatorController {
public:
    virtual ~RuntimeAnimatorController() = default;
    std::string name;
    virtual const std::vector<AnimatorState>& states() const = 0;
    virtual const std::vector<AnimatorParameter>& parameters() const = 0;
    virtual const std::string& defaultState() const = 0;
    /// The clip a state plays here (after overrides); none for an unknown state.
    virtual std::shared_ptr<AnimationClip> ClipOf(const AnimatorState& state) const = 0;
    const AnimatorState* FindState(const std::string& stateName) const;
    /// Every clip played by some state, in state order (overrides applied).
    std::vector<std::shared_ptr<AnimationClip>> animationClips() const;
};

class AnimatorController final : public RuntimeAnimatorController {
public:
    /// The first state added is the default unless set.
    AnimatorState& AddState(std::string stateName, std::shared_ptr<AnimationClip> clip);
    void AddParameter(std::string paramName, AnimatorParameterType type, bool defaultValue = false);
    void SetDefaultState(std::string stateName) { default_ = std::move(stateName); }
    /// Adds a transition from `from`; false when either state is unknown.
    bool AddTransition(const std::string& from, AnimatorTransition t);

    const std::vector<AnimatorState>& states() const override { return states_; }
    const std::vector<AnimatorParameter>& parameters() const override { return params_; }
    const std::string& defaultState() const override { return default_; }
    std::shared_ptr<AnimationClip> ClipOf(const AnimatorState& s) const override { return s.clip; }

private:
    std::vector<AnimatorState> states_;
    std::vector<AnimatorParameter> params_;
    std::string default_;
};

class AnimatorOverrideController final : public RuntimeAnimatorController {
public:
    explicit AnimatorOverrideController(std::shared_ptr<const RuntimeAnimatorController> base);
    /// Replaces, wherever the base plays the clip named `originalClipName`, that clip by `clip`
    /// (none removes the override).
    void SetOverride(const std::string& originalClipName, std::shared_ptr<AnimationClip> clip);
    std::shared_ptr<AnimationClip> GetOverride(const std::string& originalClipName) const;
    const std::shared_ptr<const RuntimeAnimatorController>& base() const { return base_; }

    /// Without a base there are no states, parameters or clips.
    const std::vector<AnimatorState>& states() const override;
    const std::vector<AnimatorParameter>& parameters() const override;
    const std::string& defaultState() const override;
    std::shared_ptr<AnimationClip> ClipOf(const AnimatorState& s) const override;

private:
    std::shared_ptr<const RuntimeAnimatorController> base_;
    std::map<std::string, std::shared_ptr<AnimationClip>> overrides_;
};

}  // namespace engine
