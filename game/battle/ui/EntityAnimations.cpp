/*
 * Builds the battle figures' animator controllers in code: one shared base for the enemies with an
 * override set per kind, and one for the friendly side. Motions are written as lists of poses,
 * which a clip builder turns into a curve per channel plus, for enemies, a colour track. States
 * are added first, then the returns to idle, and last the transitions into dying, which are
 * attached to the states present by then. Each controller is created on first use and shared from
 * then on, so changing one would affect its other users.
 */
#include "game/battle/ui/EntityAnimations.h"

#include <vector>

#include "engine/anim/AnimationClip.h"
#include "game/battle/Entity.h"
#include "game/battle/EntityAnimationSets.h"

namespace game {

namespace {

using engine::AnimationClip;
using engine::AnimationCurve;
using engine::Color;
using ClipRef = std::shared_ptr<AnimationClip>;

/// How far a fallen member's feet are moved to bring its lying body to the middle of its slot.
constexpr float FRIENDLY_LYING_X = -89.0f;

/// A fallen body is drawn in this tint.
const Color FALLEN_TINT(0.55f, 0.55f, 0.6f, 1.0f);

/// One key of a picture's motion, in canvas units and degrees, relative to its rest place.
struct Pose {
    // Seconds from the start of the clip.
    float t = 0;
    float x = 0, y = 0;
    float sx = 1, sy = 1;
    float rot = 0;
    /// 0 alive, 1 the fallen tint.
    float fallen = 0;
    // Like the fallen value, this takes effect only in clips built with a tint.
    float alpha = 1;
};

// A track names its target in one of two ways: a transform channel, with property null, or a
// property by name, with the channel set to None.
engine::FloatTrack Track(const std::string& path, engine::TransformChannel channel, const char* property, AnimationCurve curve) {
    engine::FloatTrack track;
    track.path = path;
    track.channel = channel;
    if (property) track.property = property;
    track.curve = std::move(curve);
    return track;
}

/// Every channel is keyed in every clip, so a state never keeps what the one before it moved.
ClipRef Clip(const std::string& name, const std::string& path, float length, bool loop, const std::vector<Pose>& keys, bool tint) {
    auto clip = std::make_shared<AnimationClip>();
    clip->name = name;
    clip->length = length;
    clip->loop = loop;
    auto curve = [&](float Pose::*field) {
        AnimationCurve c;
        for (const Pose& k : keys) c.AddKey(k.t, k.*field);
        // A second pass, because smoothing a key needs its neighbours on both sides to be in the
        // curve.
        for (int i = 0; i < c.length(); ++i) c.SmoothTangents(i);
        return c;
    };
    using engine::TransformChannel;
    clip->floats.push_back(Track(path, TransformChannel::None, "RectTransform.anchoredPosition.x", curve(&Pose::x)));
    clip->floats.push_back(Track(path, TransformChannel::None, "RectTransform.anchoredPosition.y", curve(&Pose::y)));
    clip->floats.push_back(Track(path, TransformChannel::ScaleX, nullptr, curve(&Pose::sx)));
    clip->floats.push_back(Track(path, TransformChannel::ScaleY, nullptr, curve(&Pose::sy)));
    clip->floats.push_back(Track(path, TransformChannel::EulerZ, nullptr, curve(&Pose::rot)));
    if (tint) {
        engine::ColorTrack colour;
        colour.path = path;
        colour.property = "Graphic.color";
        for (const Pose& k : keys) {
            // Keys with fallen at 0 write plain white, so a figure that leaves the dying state
            // gets its own colours back.
            const Color c = Color::Lerp(Color(1, 1, 1, 1), FALLEN_TINT, k.fallen);
            colour.keys.emplace_back(k.t, Color(c.r, c.g, c.b, k.alpha));
        }
        clip->colors.push_back(colour);
    }
    return clip;
}

/// Lying on its side across the slot, feet to the right: turned about the feet, then moved so the
/// body rests on the ground in the middle of the slot.
Pose Lying(float t) {
    Pose p;
    p.t = t;
    p.x = 110;
    p.y = 46;
    p.rot = 84;
    p.fallen = 1;
    return p;
}

// Length of one breath and the pose at its furthest point; the pose's own time is not used.
struct Idle {
    float seconds;
    Pose middle;
};

ClipRef IdleClip(const std::string& name, const std::string& path, const Idle& idle, bool tint) {
    // Start and end are both the rest pose, so the loop has no jump. The tank's 2.2 seconds become
    // keys at 0, 1.1 and 2.2, widest and flattest at 1.1.
    Pose start, middle = idle.middle, end;
    middle.t = idle.seconds * 0.5f;
    end.t = idle.seconds;
    return Clip(name, path, idle.seconds, true, {start, middle, end}, tint);
}

// Has to run after the last AddState, since a state added later would have no way to fall. Dying
// is left out so that it does not start over while the flag stays set.
void FallWhenDead(engine::AnimatorController& c) {
    // Walks a copy of the states because AddTransition changes the controller being read.
    for (const engine::AnimatorState& s : std::vector<engine::AnimatorState>(c.states()))
        if (s.name != Entity::DYING_STATE) c.AddTransition(s.name, {Entity::DYING_STATE, {{Entity::IS_DEAD, true}}});
}

void BackToIdleAtEnd(engine::AnimatorController& c, const char* from) {
    engine::AnimatorTransition t;
    t.to = Entity::IDLE_STATE;
    t.hasExitTime = true;
    // Exit time is a fraction of the clip, so 1 means its end; no condition is attached.
    t.exitTime = 1.0f;
    c.AddTransition(from, t);
}

// Both the name of the base's idle clip and the key under which the sets replace it, so the two
// uses must match.
constexpr const char* ENEMY_IDLE_CLIP = "EnemyIdle";

Pose At(float t, float x, float y, float sx, float sy, float rot) {
    Pose p;
    p.t = t;
    p.x = x;
    p.y = y;
    p.sx = sx;
    p.sy = sy;
    p.rot = rot;
    return p;
}

/// Each kind's idle: how long one breath takes and how far it goes.
Idle KindIdle(const std::string& kind) {
    if (kind == "tank") return {2.2f, At(0, 0, 0, 1.04f, 0.96f, 0)};
    if (kind == "flyer") return {0.9f, At(0, 0, 16, 0.93f, 1.02f, 0)};
    if (kind == "archer") return {1.8f, At(0, 0, 2, 1, 1.01f, -3)};
    if (kind == "champion") return {1.6f, At(0, 0, 3, 1, 1.03f, 0)};
    if (kind == "warden") return {2.4f, At(0, 0, 8, 1, 1, 2)};
    if (kind == "lord") return {2.0f, At(0, 0, 2, 1.03f, 1.04f, 0)};
    // The grunt's idle, and that of a kind not listed above.
    return {1.4f, At(0, 0, 4, 0.98f, 1.03f, 0)};
}

}  // namespace

std::shared_ptr<engine::RuntimeAnimatorController> EntityAnimations::EnemyBase() {
    static std::shared_ptr<engine::AnimatorController> base = [] {
        const std::string path = FIGURE;
        auto c = std::make_shared<engine::AnimatorController>();
        c->name = "enemy";
        c->AddParameter(Entity::IS_DEAD, engine::AnimatorParameterType::Bool, false);
        Pose rest;
        // Below the ground line, squashed and fully transparent; the entrance reaches full alpha
        // at its next key, 0.3 seconds in.
        Pose hidden = At(0, 0, -30, 1.2f, 0.6f, 0);
        hidden.alpha = 0;
        c->AddState(Entity::DEFAULT_STATE, Clip("EnemyDefault", path, 0, false, {rest}, true));
        c->AddState(Entity::ACTIVATE_STATE, Clip(Entity::ACTIVATE_STATE, path, ENTRANCE_SECONDS, false,
                                                  {hidden, At(0.3f, 0, 6, 0.95f, 1.08f, 0), At(ENTRANCE_SECONDS, 0, 0, 1, 1, 0)}, true));
        c->AddState(Entity::IDLE_STATE, IdleClip(ENEMY_IDLE_CLIP, path, KindIdle("grunt"), true));
        c->AddState(Entity::HIT_STATE, Clip("EnemyHit", path, HIT_SECONDS, false,
                                             {rest, At(0.06f, 14, 0, 0.92f, 1.05f, -8), At(0.15f, -6, 0, 1.02f, 0.98f, 3), At(HIT_SECONDS, 0, 0, 1, 1, 0)},
                                             true));
        // The charge ends in this crouch and has no return to idle, so the attack can take over
        // from it.
        const Pose wound = At(CHARGE_SECONDS, 0, -4, 1.1f, 0.86f, 5);
        c->AddState(Entity::CHARGE_ATTACK_STATE, Clip("EnemyCharge", path, CHARGE_SECONDS, false, {rest, wound}, true));
        // The same crouch as the attack's first key, so going from charge to attack shows no jump.
        Pose woundStart = wound;
        woundStart.t = 0;
        c->AddState(Entity::ATTACK_STATE, Clip("EnemyAttack", path, ATTACK_SECONDS, false,
                                                {woundStart, At(0.1f, 0, 8, 0.92f, 1.12f, -10), At(ATTACK_SECONDS, 0, 0, 1, 1, 0)}, true));
        // Turns edge-on and back, so the new form shows from the middle.
        c->AddState(Entity::REPLACEMENT_STATE, Clip("EnemyReplacement", path, REPLACEMENT_SECONDS, false,
                                                     {rest, At(REPLACEMENT_SECONDS * 0.5f, 0, 10, 0.08f, 1.05f, 0), At(REPLACEMENT_SECONDS, 0, 0, 1, 1, 0)},
                                                     true));
        // A short hop with a lean, then down into the lying pose, which also brings the fallen
        // tint.
        c->AddState(Entity::DYING_STATE, Clip("EnemyDying", path, DYING_SECONDS, false, {rest, At(0.15f, 0, 12, 1, 1, 10), Lying(DYING_SECONDS)}, true));
        c->SetDefaultState(Entity::DEFAULT_STATE);
        BackToIdleAtEnd(*c, Entity::ACTIVATE_STATE);
        BackToIdleAtEnd(*c, Entity::ATTACK_STATE);
        BackToIdleAtEnd(*c, Entity::REPLACEMENT_STATE);
        FallWhenDead(*c);
        return c;
    }();
    return base;
}

// Built like the enemy base but with four states, on another path and without colour tracks, so
// these clips leave the picture's colour and alpha alone.
std::shared_ptr<engine::RuntimeAnimatorController> EntityAnimations::Friendly() {
    static std::shared_ptr<engine::AnimatorController> controller = [] {
        const std::string path = STAND;
        auto c = std::make_shared<engine::AnimatorController>();
        c->name = "friendly";
        c->AddParameter(Entity::IS_DEAD, engine::AnimatorParameterType::Bool, false);
        Pose rest;
        c->AddState(Entity::DEFAULT_STATE, Clip("FriendlyDefault", path, 0, false, {rest}, false));
        c->AddState(Entity::ACTIVATE_STATE, Clip(Entity::FRIENDLY_ENTRANCE_CLIP, path, ENTRANCE_SECONDS, false,
                                                  {At(0, 0, -40, 1, 1, 0), At(0.35f, 0, 4, 1, 1, 0), At(ENTRANCE_SECONDS, 0, 0, 1, 1, 0)}, false));
        c->AddState(Entity::IDLE_STATE, IdleClip("FriendlyIdle", path, {2.0f, At(0, 0, 1, 1, 1.015f, 0)}, false));
        // The other way round, head to the right: turned about the feet, the drawn body reaches
        // about 180 units to the right of them, so it is brought back by half of that.
        Pose lying = Lying(DYING_SECONDS);
        // Replaces the shift meant for a body falling the other way; the height from the shared
        // lying pose still fits.
        lying.x = FRIENDLY_LYING_X;
        lying.rot = -84;
        c->AddState(Entity::DYING_STATE, Clip("FriendlyDying", path, DYING_SECONDS, false, {rest, At(0.15f, 0, 8, 1, 1, -8), lying}, false));
        c->SetDefaultState(Entity::DEFAULT_STATE);
        BackToIdleAtEnd(*c, Entity::ACTIVATE_STATE);
        FallWhenDead(*c);
        return c;
    }();
    return controller;
}

void EntityAnimations::RegisterEnemySets() {
    // The static makes the first call do the work and later calls do nothing.
    static const bool registered = [] {
        const std::shared_ptr<engine::RuntimeAnimatorController> base = EnemyBase();
        for (const char* kind : {"tank", "grunt", "flyer", "archer", "champion", "warden", "lord"}) {
            // Each set takes its states and transitions from the base and differs in its idle clip
            // alone, so a change to the base reaches every kind.
            auto set = std::make_shared<engine::AnimatorOverrideController>(base);
            set->name = std::string("enemy_") + kind;
            set->SetOverride(ENEMY_IDLE_CLIP, IdleClip(std::string(ENEMY_IDLE_CLIP) + "_" + kind, FIGURE, KindIdle(kind), true));
            // The set is registered under its own name, for example enemy_tank, so renaming a kind
            // here changes the name it is looked up by.
            EntityAnimationSets::Register(set->name, set);
        }
        return true;
    }();
    (void)registered;
}

}  // namespace game
