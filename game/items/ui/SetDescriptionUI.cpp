/*
 * Turns set and mythic equipment data into description texts. For a set item it counts how many of
 * the set's pieces the player wears, lights the worn names and marks each bonus as earned or
 * greyed from that count. `InitNewSetItem` first hides the previous item's lines through
 * `UnsetData` and then shows those it fills, so the text objects are reused between items. Both
 * `Build` functions create these objects in a column, and `PassiveOf` supplies passives to both
 * kinds of description.
 */
#include "game/items/ui/SetDescriptionUI.h"

#include <algorithm>

#include "game/battle/EntityBaseHiddenStats.h"
#include "game/battle/PassiveContent.h"
#include "game/battle/Passives.h"
#include "game/core/GameColors.h"
#include "game/core/HelperFunctions.h"
#include "game/items/Item.h"
#include "game/items/PlayerObject.h"
#include "game/items/ui/HiddenStatTexts.h"

namespace game {

namespace texts = hidden_stat_texts;
using engine::Color;

namespace {

// The outline table is indexed by the rarity's number; a table too short for it gives white in
// place of a read past its end.
Color SetColour() {
    const auto& outlines = GameColors::RARITY_OUTLINES();
    const auto i = static_cast<size_t>(Rarities::SET);
    return i < outlines.size() ? outlines[i] : Color::white();
}

void Show(const engine::Ref<engine::Text>& text, bool on) {
    if (text) text->gameObject()->SetActive(on);
}

/// The row object a bonus text sits in.
engine::GameObject* RowOf(const engine::Ref<engine::Text>& text) {
    // A bonus text has a parent row of its own, and showing or hiding goes through that row. Null
    // is returned for a missing text, which callers must check.
    return text ? text->gameObject()->parent() : nullptr;
}

// With no player in the scene, or a null piece in the set's list, the piece counts as not worn.
bool Worn(const EquippableItems* piece) {
    const PlayerObject* player = PlayerObject::InScene();
    return player && piece && player->HasItemEquipped(piece);
}

}  // namespace

// A direct reference wins over the id. The id is looked up only if there is no reference, and null
// comes back when the entry names no passive or the content is unavailable.
const Passives* PassiveOf(const ItemSpecialStatsData& entry) {
    if (entry.Passive) return entry.Passive;
    if (entry.passiveId.empty()) return nullptr;
    const PassiveContent* content = PassiveContent::Shared();
    return content ? content->Find(entry.passiveId) : nullptr;
}

// Tests that the first special entry names a passive, by reference or by id, without looking the
// id up. The emptiness check must come before `special[0]`.
bool ShowsMythicText(const EquippableItems& item) {
    const auto& special = item.ItemSpecialStats.specialItemStats;
    return item.Rarity == Rarities::MYTHIC && !special.empty() && (special[0].Passive || !special[0].passiveId.empty());
}

// Hides the lines but leaves their old text in place, and does not touch the group name, which
// `InitNewSetItem` overwrites each time.
void SetDescriptionUI::UnsetData() {
    for (auto& bonus : SetItemBonuses)
        if (engine::GameObject* row = RowOf(bonus)) row->SetActive(false);
    for (auto& name : SetItemNames) Show(name, false);
    Show(SetResistanceBonus, false);
}

void SetDescriptionUI::InitNewSetItem(const EquippableItems& setItem) {
    UnsetData();
    const auto& resistance = setItem.setMythicBonusResistance.stats.HiddenStats;
    if (!resistance.empty() && SetResistanceBonus) {
        SetResistanceBonus->SetText(texts::ResistanceBonus(resistance.front().Stat, resistance.front().HiddenStatValue));
        Show(SetResistanceBonus, true);
    }
    // The cast gives null when the unique data is not a set. The name is then blank, nothing
    // counts as worn, and the bonuses still appear, all greyed.
    const auto* set = dynamic_cast<const SetEquips*>(setItem.UniqueEquipmentData);
    if (SetGroupName) SetGroupName->SetText(set ? set->SetName : "");
    const Color lit = SetColour();
    int worn = 0;
    if (set)
        for (size_t j = 0; j < set->SetItems.size(); ++j) {
            const bool on = Worn(set->SetItems[j]);
            // Counted before the skip below, so a worn piece without a name line still adds to the
            // bonuses: with 6 pieces and 4 lines, all 6 can count.
            worn += on ? 1 : 0;
            if (j >= SetItemNames.size() || !SetItemNames[j]) continue;
            SetItemNames[j]->SetText(set->SetItems[j] ? set->SetItems[j]->ItemName : "");
            SetItemNames[j]->SetColor(on ? lit : Color::gray());
            Show(SetItemNames[j], true);
        }
    const std::string litHex = lit.ToHexRGB();
    const auto& bonuses = setItem.ItemSpecialStats.specialItemStats;
    for (size_t i = 0; i < bonuses.size() && i < SetItemBonuses.size(); ++i) {
        if (!SetItemBonuses[i]) continue;
        // The first bonus needs two pieces and each later one needs one more. With 3 worn, (2) and
        // (3) are earned and (4) stays grey.
        const int pieces = static_cast<int>(i) + 2;
        const bool earned = worn >= pieces;
        const auto& pairs = bonuses[i].stats.HiddenStats;
        std::string text = earned ? "<color=#" + litHex + ">(" + std::to_string(pieces) + ")</color> " : "(" + std::to_string(pieces) + ") ";
        // Stat pairs take precedence: the passive's description is used only when the entry has no
        // pairs. If no passive is found either, just the piece number remains.
        if (pairs.empty()) {
            const Passives* passive = PassiveOf(bonuses[i]);
            const std::string description = passive ? passive->PassiveDescription : "";
            // Unearned bonuses are greyed whole; their own colour tags would break that.
            text += earned ? description : HelperFunctions::StripHTML(description);
        } else {
            for (size_t p = 0; p < pairs.size(); ++p) {
                if (p > 0) text += ", ";
                const HiddenStatData& pair = pairs[p];
                if (earned) {
                    text += texts::ColouredPair(pair.Stat, pair.HiddenStatValue);
                } else {
                    // The plus sign is added by hand for values above zero. Plain text is used
                    // here so that the grey set below colours the whole line.
                    text += (pair.HiddenStatValue > 0.0f ? "+" : "") + texts::PercentNumber(pair.HiddenStatValue) + "% " +
                            EntityBaseHiddenStats::Name(pair.Stat);
                }
            }
        }
        SetItemBonuses[i]->SetText(text);
        // Earned text gets a white base, over which the colour tags inside it show.
        SetItemBonuses[i]->SetColor(earned ? Color::white() : Color::gray());
        if (engine::GameObject* row = RowOf(SetItemBonuses[i])) row->SetActive(true);
    }
}

// The resistance line is switched on or off by each call and the passive text is overwritten, even
// with an empty string, so nothing of the previous item stays visible.
void MythicDescriptionUI::InitNewMythicItem(const EquippableItems& newMythic) {
    const auto& resistance = newMythic.setMythicBonusResistance.stats.HiddenStats;
    if (MythicResistanceBonus) {
        MythicResistanceBonus->gameObject()->SetActive(!resistance.empty());
        if (!resistance.empty())
            MythicResistanceBonus->SetText(texts::ResistanceBonus(resistance.front().Stat, resistance.front().HiddenStatValue));
    }
    const auto& special = newMythic.ItemSpecialStats.specialItemStats;
    const Passives* passive = special.empty() ? nullptr : PassiveOf(special.front());
    if (MythicPassiveDescription) MythicPassiveDescription->SetText(passive ? passive->PassiveDescription : "");
}

SetDescriptionUI* SetDescriptionUI::Build(engine::GameObject* parent, float width) {
    engine::GameObject* column = texts::Column("Set Description", parent, width);
    auto* ui = column->AddComponent<SetDescriptionUI>();
    ui->SetGroupName = texts::ColumnLine("Set Name", column, width, LINE_FONT * 1.2f);
    ui->SetGroupName->SetColor(SetColour());
    for (int j = 0; j < PIECE_SLOTS; ++j) {
        engine::Text* name = texts::ColumnLine("Piece " + std::to_string(j), column, width, LINE_FONT);
        name->gameObject()->SetActive(false);
        ui->SetItemNames.emplace_back(name);
    }
    ui->SetResistanceBonus = texts::ColumnLine("Resistance Bonus", column, width, LINE_FONT);
    for (int i = 0; i < BONUS_SLOTS; ++i) {
        // Each bonus gets its own small column, because `RowOf` takes the text's parent: placed
        // directly in the main column, hiding one bonus would hide the whole description.
        engine::GameObject* row = texts::Column("Bonus " + std::to_string(i), column, width);
        ui->SetItemBonuses.emplace_back(texts::ColumnLine("Text", row, width, LINE_FONT));
        row->SetActive(false);
    }
    // Brings the new block to its empty state; of the lines it covers, the resistance line is the
    // one not yet hidden above.
    ui->UnsetData();
    return ui;
}

MythicDescriptionUI* MythicDescriptionUI::Build(engine::GameObject* parent, float width) {
    engine::GameObject* column = texts::Column("Mythic Description", parent, width);
    auto* ui = column->AddComponent<MythicDescriptionUI>();
    ui->MythicResistanceBonus = texts::ColumnLine("Resistance Bonus", column, width, SetDescriptionUI::LINE_FONT);
    ui->MythicPassiveDescription = texts::ColumnLine("Passive", column, width, SetDescriptionUI::LINE_FONT);
    return ui;
}

}  // namespace game
