/*
 * Shows a boss ability's effect on each target's slot: a shield that grows for a barrier, an
 * animation for summoning and charging. SetNewAnimations finds the slot's parts through the table
 * that BuildLookUps makes, starts a HideAfter coroutine per target and returns how long the caller
 * should wait.
 */
#include "game/battle/ui/BossIndicatorAnimationManager.h"

#include "engine/core/Log.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"
#include "game/core/GameColors.h"

namespace game {

// The table holds copies, so it must be rebuilt after AnimationLinks changes; if an entity is
// listed twice, the later link wins.
void BossIndicatorAnimationManager::BuildLookUps() {
    QuickAnimationLookUps.clear();
    for (const AnimationLinkToEntity& link : AnimationLinks)
        if (link.ety) QuickAnimationLookUps[link.ety] = link;
}

// -1 means no countdown and gives no text, 1 reads as charged, and 3 reads "Charged in" with "3
// turns" on the next line.
std::string BossIndicatorAnimationManager::ChargeText(int turnsLeft) {
    if (turnsLeft == -1) return "";
    if (turnsLeft == 1) return "<color=red>CHARGED!</color>";
    return std::string("<color=") + GameColors::LOSE_CURRENCY_HEX + ">Charged in\n</color>" + std::to_string(turnsLeft) + " turns";
}

// Measures on the first link's animator for every target, so one length serves them all; with none
// it logs and gives 0.
float BossIndicatorAnimationManager::FindAnimationStateLength(const std::string& state) const {
    const engine::Animator* anim = AnimationLinks.empty() ? nullptr : AnimationLinks.front().anim.get();
    if (!anim) {
        engine::Debug::LogError("Error: Clip name not found in animator!");
        return 0.0f;
    }
    return anim->GetClipLength(state);
}

float BossIndicatorAnimationManager::SetNewAnimations(BossAbilityType abilityType, const std::vector<Entity*>& targets, float maxDimension,
                                                      int turnsLeft) {
    if (targets.empty()) return 0.0f;
    float wait = 0.0f;
    const char* state = nullptr;
    switch (abilityType) {
        case BossAbilityType::BARRIER: wait = BARRIER_SECONDS; break;
        case BossAbilityType::ENEMY_SUMMONING:
            state = SUMMONING_STATE;
            wait = FindAnimationStateLength(state);
            break;
        case BossAbilityType::CHARGE_UP:
            state = CHARGING_STATE;
            wait = FindAnimationStateLength(state);
            break;
        default:
            engine::Debug::LogError(std::string("Error: Unknown boss animation type in animator: ") + BossAbilityTypeName(abilityType));
            break;
    }
    for (Entity* target : targets) {
        auto it = QuickAnimationLookUps.find(target);
        // Targets without a link are passed over, yet the returned wait stays the same.
        if (it == QuickAnimationLookUps.end()) continue;
        const AnimationLinkToEntity& link = it->second;
        if (abilityType == BossAbilityType::BARRIER) {
            if (link.txt) link.txt->SetText("");
            if (engine::Image* shield = link.ShieldImage.get()) {
                // Scaled to nothing before it is activated, so the shield doesn't flash up at full
                // size.
                shield->transform()->SetLocalScale({0.0f, 0.0f, 0.0f});
                shield->SetSprite(BarrierSprite);
                shield->gameObject()->SetActive(true);
                if (auto* rect = shield->GetComponent<engine::RectTransform>()) rect->SetSizeDelta({maxDimension, maxDimension});
                engine::Tweens::Scale(shield->transform(), 1.0f, BARRIER_SECONDS)->SetLink(shield->gameObject());
            }
            // The shield stays for twice its growing time, while the caller is told to wait for
            // the growing alone.
            StartCoroutine(HideAfter(link, 2.0f * BARRIER_SECONDS, true));
            continue;
        }
        if (engine::Animator* anim = link.anim.get()) {
            // HideAfter left both the animator and its object off, so both go on again before
            // Play.
            anim->SetEnabled(true);
            if (link.txt) link.txt->SetText(ChargeText(turnsLeft));
            anim->gameObject()->SetActive(true);
            if (state) anim->Play(state);
        }
        StartCoroutine(HideAfter(link, wait, false));
    }
    return wait;
}

// Takes the link by value because it runs on after SetNewAnimations returns, and BuildLookUps may
// clear the table meanwhile. The wait is in real time, so time scaling doesn't stretch it.
engine::Routine BossIndicatorAnimationManager::HideAfter(AnimationLinkToEntity link, float seconds, bool barrier) {
    co_await engine::WaitForSecondsRealtime{seconds};
    if (barrier) {
        if (link.ShieldImage) link.ShieldImage->gameObject()->SetActive(false);
    } else if (link.anim) {
        link.anim->SetEnabled(false);
        link.anim->gameObject()->SetActive(false);
    }
}

}  // namespace game
