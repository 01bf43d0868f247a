/*
 * Update adds up frame time and steps to the next sprite once the current one's duration has
 * passed. The frame count is taken in Awake, so frames added later are not played.
 */
#include "game/ui/UISpriteAnimation.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace game {

void UISpriteAnimation::Awake() {
    frameCount = static_cast<int>(SpriteAnimations.AnimationFrames.size());
    if (frameCount == 0) engine::Debug::LogError("UISpriteAnimation on " + gameObject()->path() + " has no frames");
}

void UISpriteAnimation::OnEnable() {
    index = 0;
    timer = 0.0f;
    Show(0);
    if (PlayOnStart) PlayAnimation();
}

void UISpriteAnimation::Show(int frame) {
    if (image && frame < frameCount) image->SetSprite(SpriteAnimations.AnimationFrames[static_cast<size_t>(frame)].sprite);
}

void UISpriteAnimation::Update() {
    if (!canPlay || frameCount == 0) return;
    timer += engine::Time::deltaTime();
    if (timer < SpriteAnimations.AnimationFrames[static_cast<size_t>(index)].duration) return;
    index = (index + 1) % frameCount;
    // Time beyond the duration is dropped, and one update advances at most one frame, however long
    // it took.
    timer = 0.0f;
    Show(index);
}

}  // namespace game
