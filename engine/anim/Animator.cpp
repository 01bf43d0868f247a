/*
 * Runs a one-layer state machine over a controller's clips: state_ names the current state and
 * time_ counts seconds into its clip. Tick passes the frame time to Update, which fires the events
 * passed, reports clip ends, samples the pose and then takes at most one transition. Bools and
 * triggers are only stored when set; they take effect when Update tests the transitions. Callbacks
 * can switch the state or destroy the animator, so Update tests for both before it poses or takes
 * a transition.
 */
#include "engine/anim/Animator.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/AnimationSystem.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace engine {

void Animator::SetController(std::shared_ptr<RuntimeAnimatorController> controller) {
    controller_ = std::move(controller);
    ResetParameters();
    EnterState(controller_ ? controller_->defaultState() : std::string(), 0.0f);
}

void Animator::ResetParameters() {
    // Names from the previous controller go too, so setting one of them afterwards only logs a
    // warning.
    bools_.clear();
    triggers_.clear();
    if (!controller_) return;
    for (auto& p : controller_->parameters()) {
        if (p.type == AnimatorParameterType::Bool) bools_[p.name] = p.defaultBool;
        else triggers_[p.name] = false;
    }
}

// Looked up by name on each call, so no pointer into the controller's state list is stored between
// updates. Null when state_ names no state.
const AnimatorState* Animator::current() const { return controller_ ? controller_->FindState(state_) : nullptr; }

void Animator::EnterState(const std::string& name, float normalizedTime) {
    state_ = name;
    ended_ = false;
    time_ = 0.0f;
    // Turns clip lengths into seconds: 0.5 in a 2 s clip gives time_ = 1. Negative values count as
    // 0, and without a clip the time stays 0.
    if (const AnimatorState* s = current())
        if (auto clip = controller_->ClipOf(*s)) time_ = std::max(normalizedTime, 0.0f) * clip->length;
}

void Animator::Play(const std::string& stateName, int layer, float normalizedTime) {
    if (layer != 0 || !controller_ || !controller_->FindState(stateName)) {
        Debug::LogWarning("Animator.Play: State could not be found: " + stateName);
        return;
    }
    EnterState(stateName, normalizedTime);
}

void Animator::SetBool(const std::string& name, bool value) {
    if (auto it = bools_.find(name); it != bools_.end()) it->second = value;
    else Debug::LogWarning("Parameter '" + name + "' does not exist.");
}

bool Animator::GetBool(const std::string& name) const {
    auto it = bools_.find(name);
    return it != bools_.end() && it->second;
}

void Animator::SetTrigger(const std::string& name) {
    if (auto it = triggers_.find(name); it != triggers_.end()) it->second = true;
    else Debug::LogWarning("Parameter '" + name + "' does not exist.");
}

void Animator::ResetTrigger(const std::string& name) {
    if (auto it = triggers_.find(name); it != triggers_.end()) it->second = false;
}

// An empty list passes, so Update itself must reject transitions with neither a condition nor an
// exit time. Bools are looked up before triggers, and a name that is neither blocks the
// transition.
bool Animator::ConditionsMet(const AnimatorTransition& t) const {
    for (auto& c : t.conditions) {
        if (auto b = bools_.find(c.parameter); b != bools_.end()) {
            if (b->second != c.value) return false;
        } else if (auto tr = triggers_.find(c.parameter); tr != triggers_.end()) {
            if (!tr->second) return false;
        } else {
            return false;
        }
    }
    return true;
}

// Called only once a transition is taken, so a trigger set while its transition still waits for
// the exit time stays set.
void Animator::ConsumeTriggers(const AnimatorTransition& t) {
    for (auto& c : t.conditions)
        if (auto tr = triggers_.find(c.parameter); tr != triggers_.end()) tr->second = false;
}

void Animator::Update(float deltaTime) {
    const AnimatorState* s = current();
    if (!s) return;
    auto clip = controller_->ClipOf(*s);
    float step = deltaTime * speed * s->speed;
    float len = clip ? clip->length : 0.0f;
    // A negative step counts as 0: time never runs backwards here.
    float from = time_, to = time_ + std::max(step, 0.0f);
    GameObject* go = gameObject();
    std::string stateAtStart = state_;
    // Covers times after a up to and including b, so an event on the border of two advances fires
    // once. includeStart adds an event exactly at a, which is needed at time 0.
    auto fireEvents = [&](float a, float b, bool includeStart) {
        if (!clip) return;
        std::vector<const AnimationEvent*> due;
        for (auto& e : clip->events)
            if ((e.time > a || (includeStart && e.time == a)) && e.time <= b && e.fn) due.push_back(&e);
        std::stable_sort(due.begin(), due.end(), [](auto* x, auto* y) { return x->time < y->time; });
        for (auto* e : due) Engine::Current().SafeCall("AnimationEvent", this, [&] { e->fn(go); });
    };
    auto clipEnd = [&] {
        std::string n = clip ? clip->name : std::string();
        Engine::Current().SafeCall("AnimationEnd", this, [&] { onClipEnd.Invoke(n); });
    };
    if (clip && clip->loop && len > 0) {
        float a = from;
        // Update(0) must not fire an event at time 0: time_ would stay 0 and the next advance
        // would fire it again.
        bool start = from == 0.0f && step > 0;
        // One pass per cycle touched. With len 2, from 1.5 and to 2.5, the first pass fires events
        // in 1.5 to 2 and reports the end; the second fires those from 0 to 0.5, both included.
        while (true) {
            float cycleEnd = (std::floor(a / len) + 1.0f) * len;
            // At a cycle's end a / len can round just under the whole number: step past it.
            if (cycleEnd <= a) cycleEnd += len;
            if (to < cycleEnd) {
                fireEvents(std::fmod(a, len), std::fmod(to, len), start);
                break;
            }
            fireEvents(std::fmod(a, len), len, start);
            clipEnd();
            if (!alive() || state_ != stateAtStart) return;
            a = cycleEnd;
            start = true;
            if (step <= 0) break;
        }
        // Not folded back into one cycle, so that the normalised time keeps counting loops: 2.5 s
        // of a 2 s clip is 1.25.
        time_ = to;
    } else {
        // A state without a clip has len 0, so its end is reported on the first Update, with an
        // empty name.
        float end = std::min(to, len);
        fireEvents(from, end, from == 0.0f && step > 0);
        time_ = end;
        if (!ended_ && end >= len && alive() && state_ == stateAtStart) {
            // Set before the callback: a Play from there clears the flag for the new state, and
            // setting it afterwards would undo that.
            ended_ = true;
            clipEnd();
        }
    }
    if (!alive() || state_ != stateAtStart) return;
    if (clip) clip->SampleAnimation(go, clip->loop && len > 0 ? std::fmod(time_, len) : time_);

    float normalized = len > 0 ? time_ / len : 1.0f;
    // The first transition in list order that passes wins. On a looping 2 s clip an exitTime of
    // 1.5 passes from 3 s on; a non-looping clip never gets above 1.
    for (auto& t : s->transitions) {
        if (!ConditionsMet(t) || (t.hasExitTime && normalized < t.exitTime)) continue;
        if (t.conditions.empty() && !t.hasExitTime) continue;
        ConsumeTriggers(t);
        EnterState(t.to, 0.0f);
        // Shows the new state's first pose in this same advance. What is left of the step is not
        // carried over into it.
        if (const AnimatorState* next = current())
            if (auto nc = controller_->ClipOf(*next)) nc->SampleAnimation(go, 0.0f);
        break;
    }
}

void Animator::Tick() {
    if (!isActiveAndEnabled() || !controller_) return;
    Update(updateMode == AnimatorUpdateMode::UnscaledTime ? Time::unscaledDeltaTime() : Time::deltaTime());
}

AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo(int layer) const {
    AnimatorStateInfo info;
    const AnimatorState* s = layer == 0 ? current() : nullptr;
    if (!s) return info;
    info.name = s->name;
    if (auto clip = controller_->ClipOf(*s)) {
        info.loop = clip->loop;
        // A 2 s clip at a combined speed of 2 reports 1 s; at speed 0 it never finishes, hence
        // infinity.
        float sp = std::fabs(speed * s->speed);
        info.length = sp > 0 ? clip->length / sp : INFINITY;
        info.normalizedTime = clip->length > 0 ? time_ / clip->length : 1.0f;
    }
    return info;
}

std::vector<AnimatorClipInfo> Animator::GetCurrentAnimatorClipInfo(int layer) const {
    const AnimatorState* s = layer == 0 ? current() : nullptr;
    if (!s) return {};
    auto clip = controller_->ClipOf(*s);
    if (!clip) return {};
    return {{clip, 1.0f}};
}

std::string Animator::currentClipName() const {
    auto info = GetCurrentAnimatorClipInfo(0);
    return info.empty() ? std::string() : info.front().clip->name;
}

float Animator::GetClipLength(const std::string& clipName) const {
    if (controller_)
        for (auto& c : controller_->animationClips())
            if (c->name == clipName) return c->length;
    Debug::LogError("Error: Clip name not found in animator!");
    return 0.0f;
}

void Animator::OnEnable() { Engine::Current().GetOrAddModule<AnimationSystem>().Register(this); }

void Animator::OnDisable() {
    if (auto* sys = Engine::Current().GetModule<AnimationSystem>()) sys->Unregister(this);
    // Only deactivating the object resets the animator; disabling just the component keeps state,
    // time and parameters.
    if (!keepAnimatorStateOnDisable && controller_ && !gameObject()->activeInHierarchy()) {
        ResetParameters();
        EnterState(controller_->defaultState(), 0.0f);
    }
}

}  // namespace engine
