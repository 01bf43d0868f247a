/*
 * Moves each icon between two heights in an endless coroutine, with the manager starting them one
 * after another.
 */
#include "game/shops/MasterShopWaveManager.h"

#include <cmath>

#include "engine/core/Math.h"
#include "engine/core/Time.h"

namespace game {

void MasterShopWaveIcon::StartWave(float height, float speed) {
    if (!IconRectTransform) return;
    startingHeight = IconRectTransform->anchoredPosition().y;
    goalHeight = height;
    currentSpeed = speed;
    // A wave still running is stopped first, or two coroutines would move the same icon.
    if (wave_.running()) wave_.Stop();
    wave_ = StartCoroutine(Wave());
}

engine::Routine MasterShopWaveIcon::Wave() {
    // Both directions cover the same distance, so one duration serves: from 10 to 50 at speed 20
    // takes 2 seconds.
    const float duration = currentSpeed > 0.0f ? std::fabs(IconRectTransform->anchoredPosition().y - goalHeight) / currentSpeed : 0.0f;
    float elapsed = 0.0f;
    while (IconRectTransform) {
        elapsed += engine::Time::deltaTime();
        const float t = duration > 0.0f ? engine::Mathf::Clamp01(elapsed / duration) : 1.0f;
        engine::Vector2 p = IconRectTransform->anchoredPosition();
        p.y = engine::Mathf::Lerp(startingHeight, goalHeight, t);
        IconRectTransform->SetAnchoredPosition(p);
        // The clamped step above has already put the icon on its goal, so swapping the ends
        // reverses it without a jump.
        if (elapsed > duration) {
            std::swap(startingHeight, goalHeight);
            elapsed = 0.0f;
        }
        co_await engine::NextFrame{};
    }
}

void MasterShopWaveManager::Start() { StartCoroutine(StartIcons()); }

engine::Routine MasterShopWaveManager::StartIcons() {
    for (size_t i = 0; i < WaveIcons.size(); ++i) {
        // The first icon starts at once; at 0.5 seconds the third starts after 1. An empty slot
        // still takes its delay.
        if (i > 0) co_await engine::WaitForSeconds{OffsetBetweenNewMovement};
        if (WaveIcons[i]) WaveIcons[i]->StartWave(IconOffset, WaveSpeed);
    }
}

}  // namespace game
