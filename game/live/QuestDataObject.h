#pragma once
// The daily quests' designer data: one quest of one type at one tier, and the catalogue that holds
// every type's five tiers, indexed by QuestTypes and QuestTier values.
#include <string>
#include <vector>

#include "game/items/Item.h"
#include "game/items/RewardItemObject.h"
#include "game/progression/PlayerProgressData.h"

namespace game {

/// NONE marks an empty slot and is never drawn.
enum class QuestTypes : int {
    NONE = 0, KILL_ENEMIES = 1, KILL_MINI_BOSSES = 2, KILL_MAIN_BOSSES = 3, COMPLETE_HOLES = 4,
    COMPLETE_HOLES_UNDER_PAR = 5, HOLE_IN_ONES = 6, SCRAP_ITEMS = 7, USE_POTIONS = 8, GOLF_DISTANCE = 9,
    EARN_GOLD = 10, HIRE_CADDIES = 11, CRIT = 12, EVADE = 13, MISS = 14, ITEM_COLLECTOR = 15, CADDIE_ABILITY = 16,
};
inline constexpr int QUEST_TYPE_COUNT = 17;

enum class QuestTier : int { TIER1 = 0, TIER2 = 1, TIER3 = 2, TIER4 = 3, TIER5 = 4 };
inline constexpr int QUEST_TIER_COUNT = 5;

/// The type's name as the content spells it ("KILL_ENEMIES"); false when no type has that name.
bool TryParseQuestType(const std::string& name, QuestTypes& out);

struct QuestDataObject {
    /// The lifetime counter that advances the quest.
    PlayerProgressDataTypes progressType = PlayerProgressDataTypes::ENEMY_KILLS;
    QuestTypes questType = QuestTypes::NONE;
    QuestTier questTier = QuestTier::TIER1;
    /// The goal before scaling (EARN_GOLD goals are multiples of a course run's average gold).
    float amountToComplete = 0.0f;
    std::string QuestName;
    std::string QuestDescription;
    ItemSpriteData QuestSprite;
    ItemSpriteData QuestSplash;
    std::vector<RewardItem> QuestRewards;
};

/// One quest type's tiers, indexed by QuestTier value.
struct AllQuestObjectData {
    std::vector<QuestDataObject*> QuestObject;
};

}  // namespace game
