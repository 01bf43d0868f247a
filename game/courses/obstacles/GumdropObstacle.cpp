/*
 * Builds three bumpers that answer a ball hit with a sound, a squash and an impulse away from the
 * bumper's centre. The animator's enabled flag doubles as the sign that a squash is running: a hit
 * turns it on and plays the clip, and the clip's closing event calls DisableAnimator to turn it
 * off. One controller serves every bumper, so that event finds its bumper through the game object
 * it is handed.
 */
#include "game/courses/obstacles/GumdropObstacle.h"

#include <algorithm>
#include <memory>
#include <nlohmann/json.hpp>

#include "engine/anim/AnimatorController.h"
#include "engine/physics/SphereCollider.h"
#include "game/audio/SoundManager.h"
#include "game/golf/BallScript.h"
#include "game/golf/CourseLayers.h"

namespace game {

void GumdropObstacle::Awake() {
    if (anim) anim->SetEnabled(false);
}

// With the defaults, speed 4 gives 8, speed 1 gives 2 and is raised to 5, and speed 15 gives 30
// and is cut to 20. minForce must not exceed maxForce, as std::clamp requires.
float GumdropObstacle::BounceImpulse(float speed) const { return std::clamp(speed * forceMultiplier, minForce, maxForce); }

void GumdropObstacle::OnCollisionEnter(const engine::Collision& collision) {
    if (!collision.gameObject || !collision.gameObject->CompareTag(CourseTags::BALL)) return;
    auto* ball = collision.gameObject->GetComponent<BallScript>();
    // A hit during a running squash does not restart it; the sound and the push below still
    // happen.
    if (anim && !anim->enabled()) {
        anim->SetEnabled(true);
        anim->Play(ANIMATION_STATE, 0, 0.0f);
    }
    if (SoundManager* sound = SoundManager::Existing()) sound->PlaySoundEffect(SoundEffectID::BUMPER_BOUNCE, transform()->position());
    // Without a BallScript or a contact point there is nothing to push or no direction to push in,
    // so the hit ends with squash and sound.
    if (!ball || collision.contacts.empty()) return;
    // Points from the bumper's centre to the first contact, so the ball is pushed outward
    // whichever way it came.
    const engine::Vector3 d = (collision.contacts[0].point - transform()->position()).normalized();
    ball->ApplyOutsideForce(d * BounceImpulse(ball->vel.magnitude()), engine::ForceMode::Impulse);
}

void GumdropObstacle::DisableAnimator() {
    if (anim) anim->SetEnabled(false);
}

namespace {

std::shared_ptr<engine::AnimatorController> SquashController() {
    // Built on the first call and shared by later ones, so nothing in the clip may refer to one
    // particular bumper.
    static std::shared_ptr<engine::AnimatorController> controller = [] {
        auto clip = std::make_shared<engine::AnimationClip>();
        clip->name = GumdropObstacle::ANIMATION_STATE;
        clip->length = GumdropObstacle::SQUASH_TIME;
        const float t = GumdropObstacle::SQUASH_TIME;
        // The height dips to 0.65 at 0.1225 s, overshoots to 1.1 at 0.245 s and is back at 1 at
        // 0.35 s. The two width curves below move the opposite way at the same times.
        clip->floats.push_back({"Drop", engine::TransformChannel::ScaleY, "", engine::AnimationCurve::Smooth({{0.0f, 1.0f}, {t * 0.35f, 0.65f}, {t * 0.7f, 1.1f}, {t, 1.0f}})});
        for (auto channel : {engine::TransformChannel::ScaleX, engine::TransformChannel::ScaleZ})
            clip->floats.push_back({"Drop", channel, "", engine::AnimationCurve::Smooth({{0.0f, 1.0f}, {t * 0.35f, 1.2f}, {t * 0.7f, 0.95f}, {t, 1.0f}})});
        // Fires at the clip's full length; without it the animator would stay enabled and later
        // hits would not start a new squash.
        clip->events.push_back({t, "DisableAnimator", [](engine::GameObject* go) {
                                    if (auto* g = go->GetComponent<GumdropObstacle>()) g->DisableAnimator();
                                }});
        auto c = std::make_shared<engine::AnimatorController>();
        c->name = "Gumdrop";
        c->AddState(GumdropObstacle::ANIMATION_STATE, clip);
        return c;
    }();
    return controller;
}

}  // namespace

BaseObstacleScript* GumdropObstacle::Build(engine::GameObject* obj, const nlohmann::json& parameters, const ObstacleBuildContext& context) {
    // Three bumpers, two at the lane's sides and one off its middle, so a straight putt gets by.
    const engine::Vector3 spots[] = {{-1.2f, 0.0f, -0.8f}, {1.2f, 0.0f, -0.8f}, {0.75f, 0.0f, 1.0f}};
    const engine::Color candy[] = {ObstacleCourseColor(context.courseNumber), {0.35f, 0.85f, 0.45f, 1}, {0.95f, 0.80f, 0.25f, 1}};
    for (int i = 0; i < 3; ++i) {
        engine::GameObject* bumper = MakeObstacleNode("Gumdrop", obj, spots[i]);
        bumper->AddComponent<engine::SphereCollider>()->SetRadius(0.45f);
        engine::GameObject* drop = MakeObstaclePart("Drop", engine::PrimitiveType::Sphere, candy[i], bumper, {0.0f, 0.1f, 0.0f}, {0.9f, 0.8f, 0.9f});
        // The clip's curves address their target as "Drop", so this name must match them.
        drop->SetName("Drop");
        auto* animator = bumper->AddComponent<engine::Animator>();
        animator->SetController(SquashController());
        auto* gumdrop = bumper->AddComponent<GumdropObstacle>();
        gumdrop->anim = animator;
        ReadObstacleParameter(parameters, "maxForce", gumdrop->maxForce);
        ReadObstacleParameter(parameters, "minForce", gumdrop->minForce);
        ReadObstacleParameter(parameters, "forceMultiplier", gumdrop->forceMultiplier);
    }
    // GumdropObstacle is not a BaseObstacleScript, so there is no script to hand back.
    return nullptr;
}

}  // namespace game
