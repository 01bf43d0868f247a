#pragma once
// The level-and-XP bar shared by the caddie screens, the changing room, the after-action report
// and the cloud-save slots: the level, a fill that animates to the XP inside the level, and the
// XP still needed, counting down as the bar fills.
#include <cstdint>

#include "engine/core/Coroutine.h"
#include "engine/core/Core.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"

namespace game {

class XPLoadingBarUI : public engine::Component {
public:
    engine::Ref<engine::Image> XPBar;
    engine::Ref<engine::Text> XPText;
    engine::Ref<engine::Text> CurrentLevel;
    engine::Ref<engine::GameObject> XPLeftToLevelText;
    engine::Ref<engine::RectTransform> XPTextRect;
    float XPBarAnimationTime = 0.5f;

    /// The level, the XP inside it, the level's step (or the battles a caddie needs) and whether
    /// the level is the last.
    void StartXPMovementAnimation(int currentLevel, int64_t XP, int64_t maxXP, bool isMaxLevel);

private:
    engine::Routine Animate(int64_t xp, int64_t maxXP);
    void Show(float fill, int64_t needed);
    void RebuildTextLayout();

    engine::CoroutineHandle animation_;
};

}  // namespace game
