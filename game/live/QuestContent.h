#pragma once
// The daily-quest catalogue of the content folder (content/quests), loaded once per process and
// shared by reference like every designer asset. A file is a JSON object whose "quests" member lists
// the 17 quest types in QuestTypes order, each {"questType": name, "tiers": [...]}: NONE holds one
// placeholder tier, every other type five. A tier has "progressType" (a counter's name),
// "amountToComplete", "QuestName", "QuestDescription", "QuestSprite" and "QuestSplash"
// ({"color", "label"}) and "QuestRewards" ([{"reward": reward id, "rewardAmount"}]). A type out of
// order, a missing tier, an unknown counter or a reward that names nothing fails the load with the
// file and the quest.
#include <filesystem>
#include <memory>
#include <vector>

#include "engine/assets/LoadResult.h"
#include "game/live/QuestDataObject.h"

namespace game {

class RewardContent;

class QuestContent {
public:
    /// The catalogue of the game's content folder, loaded on first use; none (logged) when it does not load.
    static const QuestContent* Shared();
    static std::unique_ptr<QuestContent> LoadFrom(const std::filesystem::path& fileOrFolder, const RewardContent& rewards,
                                                  engine::LoadResult& result);

    /// Indexed by QuestTypes value, then QuestTier value.
    const std::vector<AllQuestObjectData>& quests() const { return quests_; }

private:
    std::vector<std::unique_ptr<QuestDataObject>> owned_;
    std::vector<AllQuestObjectData> quests_;
};

}  // namespace game
