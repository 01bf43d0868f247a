#pragma once
// One row of the achievement list: picture, title, description, the tier counter, the progress
// toward the next tier with its bar, or the completion text once nothing is left to reach.
#include <cstdint>
#include <string>

#include "engine/core/Core.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"

namespace game {

class AchievementEntryUI : public engine::Component {
public:
    engine::Ref<engine::Image> AchievementImage;
    engine::Ref<engine::Text> AchievementTitle;
    engine::Ref<engine::Text> AchievementDesc;
    engine::Ref<engine::Text> TieredProgress;
    engine::Ref<engine::Text> AchievementProgress;
    /// The fill image inside the progress bar; the bar is its parent.
    engine::Ref<engine::Image> ProgressFill;
    engine::Ref<engine::Text> AchievementCompletion;

    void InitAchievementUI(int currentProgressIndex, int maxProgressIndex, engine::SpriteRef imageRef, const std::string& description,
                           const std::string& title, int64_t currentProgress, int64_t nextTier, const std::string& completionText);
};

}  // namespace game
