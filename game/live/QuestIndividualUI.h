#pragma once
// One row of the quest screen: the quest's icon, name and percent done; pressing it shows that
// quest's details.
#include <string>

#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "game/items/Item.h"

namespace game {

class QuestIndividualUI : public engine::Component {
public:
    engine::Ref<engine::Image> QuestImage;
    /// The icon's placeholder label, drawn over QuestImage.
    engine::Ref<engine::Text> QuestImageLabel;
    engine::Ref<engine::Image> BackgroundImage;
    engine::Ref<engine::Text> QuestName;
    engine::Ref<engine::Text> QuestPercent;

    void InitQuestData(const ItemSpriteData& questSprite, const std::string& questName, const std::string& questPercent);
    void MarkCollected();
    void SetBackgroundColor(bool isSelected);
};

}  // namespace game
