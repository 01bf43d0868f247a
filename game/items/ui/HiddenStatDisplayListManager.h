#pragma once
// The short list of the hidden stats one item grants, for the tooltip and the inspection window:
// one line per stat in stat order, shown only for the stats the item's special entries name.
#include <vector>

#include "engine/core/Core.h"
#include "engine/ui/Text.h"

namespace game {

class EquippableItems;

class HiddenStatDisplayListManager : public engine::Component {
public:
    static constexpr float LINE_FONT = 20.0f;

    /// Where the lines are made; they stack from its top.
    engine::Ref<engine::GameObject> DescriptionContent;
    /// The 34 lines, in stat order.
    std::vector<engine::Ref<engine::Text>> CurrentDescriptions;
    float lineWidth = 0.0f;
    bool hasInit = false;

    /// Every pair of every special entry (no set rule here), with a cart's or ball's level growth;
    /// a later pair of the same stat replaces an earlier one. The resistance bonus is not listed.
    void ShowNewDescriptions(const EquippableItems& item, int itemLevel);
    void RefreshUI();
    void CheckInit();
    /// How many lines show.
    int ShownCount() const;

    /// A list under `parent`, `width` wide.
    static HiddenStatDisplayListManager* Build(engine::GameObject* parent, float width);

protected:
    void Awake() override { CheckInit(); }
};

}  // namespace game
