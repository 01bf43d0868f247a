/*
 * Writes ready-made values into the row's widgets and keeps no quest state of its own, so a row
 * shows what it was last given until the next call. Missing name, percent or background widgets
 * are skipped.
 */
#include "game/live/QuestIndividualUI.h"

#include "game/core/GameColors.h"

namespace game {

void QuestIndividualUI::InitQuestData(const ItemSpriteData& questSprite, const std::string& questName, const std::string& questPercent) {
    ShowItemPicture(QuestImage.get(), questSprite, PictureSlot::QUEST, QuestImageLabel.get());
    if (QuestName) QuestName->SetText(questName);
    if (QuestPercent) QuestPercent->SetText(questPercent);
}

void QuestIndividualUI::MarkCollected() {
    if (QuestPercent) QuestPercent->SetText("Completed");
}

void QuestIndividualUI::SetBackgroundColor(bool isSelected) {
    if (BackgroundImage) BackgroundImage->SetColor(isSelected ? GameColors::SELECTED_TAB_GRAY : GameColors::UNSELECTED_TAB_GRAY);
}

}  // namespace game
