/*
 * Runs an item slot that announces its item when pressed and sends out expanding, fading rings for
 * rare items. OnEnable and OnNewItem lead to StartPulse, which stops the old animation, picks ring
 * count and colours, and starts PulseCycle; that in turn starts one Pulse per ring. The handles
 * are kept in pulses_, so StopPulse can end the cycle and its rings together.
 */
#include "game/items/ui/ItemDescriptionUIScript.h"

#include <algorithm>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/core/Time.h"
#include "game/core/AllGameEvents.h"
#include "game/core/EventManager.h"
#include "game/core/GameColors.h"
#include "game/items/ui/ItemSlotBuilder.h"
#include "game/items/ui/ShowItemDescriptionEvent.h"
#include "game/ui/SceneWidgets.h"

namespace game {

// Sends only the slot's rectangle and item through the event; the panel itself is the listener's
// concern.
void ItemDescriptionUIScript::ShowItemDescription() {
    if (!itemReference) {
        engine::Debug::LogError("Error: Description trying to show with no item!");
        return;
    }
    ShowItemDescriptionEvent e;
    e.rectReference = localRect.get();
    e.itemReference = itemReference;
    EventManager::TriggerEvent(AllGameEvents::SHOW_ITEM_DESCRIPTION, e.ToJson());
}

// Depends on the order of Rarities: all below LEGENDARY give 0, LEGENDARY 1, SET 3, and the
// remaining values above LEGENDARY 5.
int ItemDescriptionUIScript::PulseCount(Rarities rarity) {
    if (static_cast<int>(rarity) < static_cast<int>(Rarities::LEGENDARY)) return 0;
    if (rarity == Rarities::LEGENDARY) return 1;
    if (rarity == Rarities::SET) return 3;
    return 5;
}

// endSize is fixed here, so a later change of expandSize does not affect the rings.
void ItemDescriptionUIScript::Awake() { endSize = engine::Vector3(expandSize, expandSize, 1.0f); }

void ItemDescriptionUIScript::OnEnable() { StartPulse(); }

void ItemDescriptionUIScript::OnDisable() {
    StopPulse();
    if (animationParent) animationParent->SetActive(false);
}

void ItemDescriptionUIScript::OnNewItem() {
    // An inactive slot needs nothing now, because OnEnable starts the pulse for whatever item it
    // holds by then.
    if (gameObject()->activeInHierarchy()) StartPulse();
}

void ItemDescriptionUIScript::ResetPulseImages() {
    for (auto& ref : RareItemAnimationImages) {
        engine::Image* image = ref.get();
        if (!image) continue;
        image->transform()->SetLocalScale(engine::Vector3(1.0f, 1.0f, 1.0f));
        image->SetColor(engine::Color::white());
    }
}

void ItemDescriptionUIScript::StopPulse() {
    for (auto& handle : pulses_) handle.Stop();
    pulses_.clear();
}

void ItemDescriptionUIScript::StartPulse() {
    // Stopping comes before the reset, so no old ring can change scale or colour afterwards.
    StopPulse();
    ResetPulseImages();
    const int wanted = itemReference ? PulseCount(itemReference->Rarity) : 0;
    // Never more rings than the slot has.
    const int d = std::min(wanted, static_cast<int>(RareItemAnimationImages.size()));
    if (d <= 0) {
        if (animationParent) animationParent->SetActive(false);
        return;
    }
    if (animationParent) animationParent->SetActive(true);
    const auto& outlines = GameColors::RARITY_OUTLINES();
    const auto rarity = static_cast<size_t>(itemReference->Rarity);
    startColor = rarity < outlines.size() ? outlines[rarity] : engine::Color::white();
    // Same colour with alpha 0, so a ring fades out without changing hue.
    endColor = engine::Color(startColor.r, startColor.g, startColor.b, 0.0f);
    pulses_.push_back(StartCoroutine(PulseCycle(d)));
}

engine::Routine ItemDescriptionUIScript::PulseCycle(int d) {
    const float e = timeBetweenEachPulse * static_cast<float>(static_cast<int>(RareItemAnimationImages.size()) - d);
    const float duration = timeToExpand + e / static_cast<float>(d);
    const float cycleWait = timeToExpand + e + repeatDelay;
    while (true) {
        for (int k = 0; k < d; ++k) {
            pulses_.push_back(StartCoroutine(Pulse(RareItemAnimationImages[static_cast<size_t>(k)].get(), duration)));
            if (k < d - 1) co_await engine::WaitForSeconds{timeBetweenEachPulse};
        }
        co_await engine::WaitForSeconds{cycleWait};
        ResetPulseImages();
        // Finished ring pulses are dropped so the list does not grow with every cycle.
        pulses_.erase(std::remove_if(pulses_.begin() + 1, pulses_.end(), [](const engine::CoroutineHandle& h) { return !h.running(); }),
                      pulses_.end());
    }
}

engine::Routine ItemDescriptionUIScript::Pulse(engine::Image* image, float duration) {
    if (!image) co_return;
    // A duration of 0 still draws one frame, at the end state, and avoids dividing by zero.
    for (float t = 0.0f; t <= duration; t += engine::Time::deltaTime()) {
        const float f = duration > 0.0f ? t / duration : 1.0f;
        image->transform()->SetLocalScale(engine::Vector3::Lerp(startSize, endSize, f));
        image->SetColor(engine::Color::Lerp(startColor, endColor, f));
        co_await engine::NextFrame{};
    }
}

ItemDescriptionUIScript* ItemDescriptionUIScript::Make(engine::GameObject* parent) {
    engine::GameObject* root = engine::GameObject::CreateWith<engine::RectTransform>("Item Slot", parent);
    scene_widgets::RectOf(root)->SetSizeDelta({item_slot::SIZE, item_slot::SIZE});
    auto* slot = root->AddComponent<ItemDescriptionUIScript>();
    // The rings sit behind the slot's face and grow out past its frame.
    engine::GameObject* rings = engine::GameObject::CreateWith<engine::RectTransform>("Rare Pulse", root);
    scene_widgets::RectOf(rings)->SetAnchors({0, 0}, {1, 1});
    scene_widgets::RectOf(rings)->SetSizeDelta({0, 0});
    for (int k = 0; k < PULSE_IMAGE_COUNT; ++k) {
        engine::GameObject* ring = engine::GameObject::CreateWith<engine::RectTransform>("Pulse " + std::to_string(k + 1), rings);
        scene_widgets::RectOf(ring)->SetAnchors({0, 0}, {1, 1});
        scene_widgets::RectOf(ring)->SetSizeDelta({0, 0});
        slot->RareItemAnimationImages.push_back(scene_widgets::Fill(ring, engine::Color::white(), false));
    }
    slot->animationParent = rings;
    rings->SetActive(false);
    // Runs after the rings are created, so the face draws over them, and before the listener
    // below, which needs callbackButton.
    item_slot::Fill(*slot);
    slot->localRect = scene_widgets::RectOf(root);
    slot->callbackButton->onClick.AddPersistent([slot] { slot->ShowItemDescription(); });
    return slot;
}

}  // namespace game
