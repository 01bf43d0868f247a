/*
 * Places the emitter at its target's position plus the offset in LateUpdate, so it picks up where
 * the target ended after the frame's Update calls. The ball-emitter setting is read again on
 * enabling and at each toggle event. Awake has to find the particle system and the scene kind
 * first, because the toggle returns early without them.
 */
#include "game/golf/ParticleFollowScript.h"

#include "game/core/AllGameEvents.h"
#include "game/settings/SettingsManager.h"

namespace game {

void ParticleFollowScript::Awake() {
    ps = GetComponent<engine::ParticleSystem>();
    isGolfing = engine::Engine::Current().scenes().activeSceneName().find("Golf") != std::string::npos;
}

void ParticleFollowScript::OnEnable() {
    EventManager::StartListening(AllGameEvents::TOGGLE_SHOW_BALL_EMITTERS,
                                 EventHandler::Of(this, &ParticleFollowScript::ToggleBallEmitter));
    ToggleBallEmitter(std::nullopt);
}

void ParticleFollowScript::OnDisable() {
    EventManager::StopListening(AllGameEvents::TOGGLE_SHOW_BALL_EMITTERS,
                                EventHandler::Of(this, &ParticleFollowScript::ToggleBallEmitter));
}

void ParticleFollowScript::Init(engine::Transform* t) {
    toFollow = t;
    if (t) transform()->SetPosition(t->position() + offset);
}

void ParticleFollowScript::ToggleBallEmitter(const EventPayload& /*emptyEvent*/) {
    if (!isGolfing || !ps) return;
    SettingsManager* settings = SettingsManager::Existing();
    if (!settings) return;
    // Stopping the emission alone lets particles already in the air live out their time.
    if (!settings->BallEmitterOn()) ps->Stop(true, engine::ParticleStopBehavior::StopEmitting);
    else if (!ps->isPlaying()) ps->Play(true);
}

void ParticleFollowScript::LateUpdate() {
    if (toFollow) transform()->SetPosition(toFollow->position() + offset);
}

}  // namespace game
