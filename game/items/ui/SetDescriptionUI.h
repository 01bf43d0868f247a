#pragma once
// The set and mythic texts of an item screen. A set item lists its set's name, its pieces (the
// worn ones lit), its resistance bonus and its bonuses for two, three and more pieces, each lit
// once enough pieces are worn; a mythic item shows its resistance bonus and its passive.
#include <vector>

#include "engine/core/Core.h"
#include "engine/ui/Text.h"

namespace game {

class EquippableItems;
class Passives;
struct ItemSpecialStatsData;

class SetDescriptionUI : public engine::Component {
public:
    static constexpr int PIECE_SLOTS = 6;
    static constexpr int BONUS_SLOTS = 5;
    static constexpr float LINE_FONT = 20.0f;

    engine::Ref<engine::Text> SetGroupName;
    engine::Ref<engine::Text> SetResistanceBonus;
    std::vector<engine::Ref<engine::Text>> SetItemNames;
    /// Each bonus text sits in a row object that is shown or hidden.
    std::vector<engine::Ref<engine::Text>> SetItemBonuses;

    /// Fills the panel for a SET item; the worn pieces are the player's.
    void InitNewSetItem(const EquippableItems& setItem);
    void UnsetData();

    static SetDescriptionUI* Build(engine::GameObject* parent, float width);
};

class MythicDescriptionUI : public engine::Component {
public:
    engine::Ref<engine::Text> MythicResistanceBonus;
    engine::Ref<engine::Text> MythicPassiveDescription;

    /// For a MYTHIC item whose first special entry has a passive.
    void InitNewMythicItem(const EquippableItems& newMythic);

    static MythicDescriptionUI* Build(engine::GameObject* parent, float width);
};

/// The passive of a special entry, resolved by its id when the entry holds only that.
const Passives* PassiveOf(const ItemSpecialStatsData& entry);
/// A MYTHIC item whose first special entry has a passive: it shows the mythic texts.
bool ShowsMythicText(const EquippableItems& item);

}  // namespace game
