/*
 * Builds controllers from states, parameters and transitions, and lays clip swaps over a shared
 * base controller. FindState and animationClips go through the virtual states() and ClipOf(), so
 * they serve both kinds. The override kind forwards everything but ClipOf to its base.
 */
#include "engine/anim/AnimatorController.h"

namespace engine {

const AnimatorState* RuntimeAnimatorController::FindState(const std::string& stateName) const {
    for (auto& s : states())
        if (s.name == stateName) return &s;
    return nullptr;
}

// A clip played by two states appears twice.
std::vector<std::shared_ptr<AnimationClip>> RuntimeAnimatorController::animationClips() const {
    std::vector<std::shared_ptr<AnimationClip>> out;
    for (auto& s : states())
        if (auto c = ClipOf(s)) out.push_back(std::move(c));
    return out;
}

// The returned reference points into a vector, so adding another state may invalidate it.
AnimatorState& AnimatorController::AddState(std::string stateName, std::shared_ptr<AnimationClip> clip) {
    if (default_.empty()) default_ = stateName;
    states_.push_back({std::move(stateName), std::move(clip), 1.0f, {}});
    return states_.back();
}

void AnimatorController::AddParameter(std::string paramName, AnimatorParameterType type, bool defaultValue) {
    params_.push_back({std::move(paramName), type, defaultValue});
}

// Both states must already exist, so add all states before linking them.
bool AnimatorController::AddTransition(const std::string& from, AnimatorTransition t) {
    if (!FindState(t.to)) return false;
    for (auto& s : states_)
        if (s.name == from) {
            s.transitions.push_back(std::move(t));
            return true;
        }
    return false;
}

AnimatorOverrideController::AnimatorOverrideController(std::shared_ptr<const RuntimeAnimatorController> base)
    : base_(std::move(base)) {
    if (base_) name = base_->name;
}

void AnimatorOverrideController::SetOverride(const std::string& original, std::shared_ptr<AnimationClip> clip) {
    if (clip) overrides_[original] = std::move(clip);
    else overrides_.erase(original);
}

// Null means no override is set; the base's clip is not returned in its place.
std::shared_ptr<AnimationClip> AnimatorOverrideController::GetOverride(const std::string& original) const {
    auto it = overrides_.find(original);
    return it == overrides_.end() ? nullptr : it->second;
}

namespace {
// The getters return references, so the case without a base needs objects that outlive the call.
const std::vector<AnimatorState> kNoStates;
const std::vector<AnimatorParameter> kNoParameters;
const std::string kNoState;
}  // namespace

const std::vector<AnimatorState>& AnimatorOverrideController::states() const { return base_ ? base_->states() : kNoStates; }
const std::vector<AnimatorParameter>& AnimatorOverrideController::parameters() const {
    return base_ ? base_->parameters() : kNoParameters;
}
const std::string& AnimatorOverrideController::defaultState() const { return base_ ? base_->defaultState() : kNoState; }

std::shared_ptr<AnimationClip> AnimatorOverrideController::ClipOf(const AnimatorState& s) const {
    if (!base_) return nullptr;
    // The base applies its own overrides first, so with stacked override sets the key here is the
    // name of the clip the base ends up with.
    auto original = base_->ClipOf(s);
    if (!original) return nullptr;
    auto it = overrides_.find(original->name);
    return it == overrides_.end() ? original : it->second;
}

}  // namespace engine
