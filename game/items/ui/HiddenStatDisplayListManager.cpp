/*
 * Keeps a pool of ready text lines, one per hidden stat, and switches them on and off instead of
 * making lines for each item. Showing an item hides the whole pool, then rewrites and activates
 * the lines its special entries name, with the stat's enum value as the index into the pool. The
 * pool is filled once, from Awake, Build or the first show, whichever first finds
 * DescriptionContent set.
 */
#include "game/items/ui/HiddenStatDisplayListManager.h"

#include "game/battle/EntityBaseHiddenStats.h"
#include "game/items/Item.h"
#include "game/items/ui/HiddenStatTexts.h"

namespace game {

namespace texts = hidden_stat_texts;

void HiddenStatDisplayListManager::CheckInit() {
    // A call before DescriptionContent is set leaves hasInit false, so a later call, such as the
    // one at the end of Build, can still fill the pool.
    if (hasInit || !DescriptionContent) return;
    hasInit = true;
    CurrentDescriptions.clear();
    for (int i = 0; i < HIDDEN_STAT_COUNT; ++i) {
        engine::Text* line = texts::ColumnLine("Stat " + std::to_string(i), DescriptionContent.get(), lineWidth, LINE_FONT);
        line->SetText(EntityBaseHiddenStats::HiddenStatNames[static_cast<size_t>(i)] + ":0%");
        line->gameObject()->SetActive(false);
        CurrentDescriptions.emplace_back(line);
    }
}

void HiddenStatDisplayListManager::RefreshUI() {
    for (auto& line : CurrentDescriptions)
        if (line) line->gameObject()->SetActive(false);
}

void HiddenStatDisplayListManager::ShowNewDescriptions(const EquippableItems& item, int itemLevel) {
    RefreshUI();
    CheckInit();
    for (const ItemSpecialStatsData& entry : item.ItemSpecialStats.specialItemStats)
        for (const HiddenStatData& pair : entry.stats.HiddenStats) {
            const auto i = static_cast<size_t>(pair.Stat);
            // A stat value outside the pool is skipped; a negative one turns into a huge index and
            // fails the same test.
            if (i >= CurrentDescriptions.size() || !CurrentDescriptions[i]) continue;
            const float v = texts::GrownValue(item, pair.Stat, pair.HiddenStatValue, itemLevel);
            CurrentDescriptions[i]->SetText(texts::ColouredPair(pair.Stat, v));
            CurrentDescriptions[i]->gameObject()->SetActive(true);
        }
}

int HiddenStatDisplayListManager::ShownCount() const {
    int n = 0;
    for (const auto& line : CurrentDescriptions)
        if (line && line->gameObject()->activeSelf()) ++n;
    return n;
}

HiddenStatDisplayListManager* HiddenStatDisplayListManager::Build(engine::GameObject* parent, float width) {
    engine::GameObject* column = texts::Column("Hidden Stats", parent, width);
    auto* list = column->AddComponent<HiddenStatDisplayListManager>();
    list->DescriptionContent = column;
    list->lineWidth = width;
    list->CheckInit();
    return list;
}

}  // namespace game
