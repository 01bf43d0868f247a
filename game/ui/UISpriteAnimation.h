#pragma once
// A frame-by-frame sprite animation on an image; it loops until its object is deactivated.
#include <vector>

#include "engine/ui/Graphic.h"

namespace game {

struct UIFrames {
    engine::SpriteRef sprite;
    /// Seconds.
    float duration = 0.0f;
};

/// Holds at least one frame.
struct UIAnimation {
    std::vector<UIFrames> AnimationFrames;
};

class UISpriteAnimation : public engine::Component {
public:
    engine::Ref<engine::Image> image;
    UIAnimation SpriteAnimations;
    bool PlayOnStart = false;
    bool canPlay = false;
    int index = 0;
    float timer = 0.0f;
    int frameCount = 0;

    void PlayAnimation() { canPlay = true; }

protected:
    void Awake() override;
    void OnEnable() override;
    void Update() override;

private:
    void Show(int frame);
};

}  // namespace game
