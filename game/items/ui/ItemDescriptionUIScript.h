#pragma once
// A clickable item slot: a press raises "ItemDescription" for the slot's item, so the screen's
// tooltip opens beside it. Slots of legendary and rarer items pulse rings of their rarity's colour.
#include <vector>

#include "engine/core/Coroutine.h"
#include "game/items/ui/DisplayItemInfo.h"

namespace game {

class ItemDescriptionUIScript : public DisplayItemInfo {
public:
    static constexpr int PULSE_IMAGE_COUNT = 5;

    engine::Ref<engine::RectTransform> localRect;
    /// The pulse rings, at least five (the rarest items use five), under `animationParent`.
    std::vector<engine::Ref<engine::Image>> RareItemAnimationImages;
    engine::Ref<engine::GameObject> animationParent;
    float expandSize = 1.5f;
    float timeToExpand = 1.0f;
    float repeatDelay = 0.75f;
    float timeBetweenEachPulse = 0.25f;
    engine::Vector3 startSize{1.0f, 1.0f, 1.0f};
    engine::Vector3 endSize{1.5f, 1.5f, 1.0f};
    engine::Color startColor = engine::Color::white();
    engine::Color endColor = engine::Color::white();

    /// Raises "ItemDescription" for the slot's item (the tooltip picks the view).
    void ShowItemDescription();
    /// The slot forgets its item.
    void DeactivateSlot() { itemReference = nullptr; }

    /// How many rings pulse for a rarity: none below legendary, 1 legendary, 3 set, 5 rarer.
    static int PulseCount(Rarities rarity);

    /// Makes a slot under `parent` whose press shows the tooltip.
    static ItemDescriptionUIScript* Make(engine::GameObject* parent);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    // A slot filled while already shown starts (or stops) pulsing for its new item.
    void OnNewItem() override;

private:
    void ResetPulseImages();
    void StartPulse();
    void StopPulse();
    engine::Routine PulseCycle(int d);
    engine::Routine Pulse(engine::Image* image, float duration);

    std::vector<engine::CoroutineHandle> pulses_;
};

}  // namespace game
