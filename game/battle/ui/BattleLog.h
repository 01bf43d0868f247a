#pragma once
// The battle log: the last 30 things that happened in the fight, newest on top, each a rich-text
// row that expands when tapped. Lines are queued whenever the fight writes them and move into
// the rows only when the panel opens, so a closed log costs nothing per move.
#include <deque>
#include <string>
#include <vector>

#include "engine/core/Core.h"
#include "engine/ui/Layout.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "game/ui/CustomButton.h"

namespace game {

/// One row of the log; hidden until it first gets a text.
class BattleLogEntry : public engine::Component {
public:
    /// A collapsed row is this tall; an expanded one is as tall as its text.
    static constexpr float COLLAPSED_HEIGHT = 150.0f;

    engine::Ref<engine::Text> EntryData;
    engine::Ref<CustomButton> btn;
    engine::Ref<engine::ContentSizeFitter> content;
    engine::Ref<engine::RectTransform> containerRect;

    void SetEntry(const std::string& text);
    std::string GetEntry() const;
    void Expand();
    void Collapse();
    bool IsExpanded() const;

private:
    void ResetHeight();
};

class BattleLog : public engine::Component {
public:
    static constexpr int MAX_ENTRIES = 30;

    engine::Ref<engine::ScrollRect> rect;
    engine::Ref<engine::GameObject> contentSpawn;
    /// The template each row is made from.
    std::string entryTemplate;
    std::vector<engine::Ref<BattleLogEntry>> Entries;
    std::deque<std::string> EntryQ;
    bool inited = false;
    int currentExpandedEntry = -1;
    int usedEntries = 0;

    /// Queues one line; with 30 queued the oldest goes first.
    void AddNewEntry(const std::string& text);
    /// The rows' tap handler.
    void ExpandEntry(int index);

protected:
    void OnEnable() override;
    void Start() override;

private:
    void MakeEntries();
    void FlushQueue();
    void RebuildLayout();
};

}  // namespace game
