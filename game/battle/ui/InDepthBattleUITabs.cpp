// The in-depth panel's four list tabs: buffs and debuffs, ailments, passives and hidden stats.
#include "engine/core/Scene.h"
#include "game/battle/EntityBaseHiddenStats.h"
#include "game/battle/Passives.h"
#include "game/battle/ui/InDepthBattleUIDataManager.h"
#include "game/core/GameColors.h"
#include "game/core/HelperFunctions.h"

namespace game {

namespace {

// ApplyZeroRule compares this with label text made by Percent, so both must write zero the same
// way.
constexpr const char* ZERO_PERCENT = "0%";

void SetText(engine::Text* text, const std::string& value) {
    if (text) text->SetText(value);
}

std::string Percent(float fraction) { return HelperFunctions::ConvertFloatToPercentInt(fraction) + "%"; }

/// Rows are made from the tab's template until there are `count`; never removed.
template <class Row>
void GrowRows(std::vector<engine::Ref<Row>>& rows, size_t count, const std::string& rowTemplate, engine::GameObject* parent) {
    // Rows are reused between calls: a list of 5 after one of 3 makes two more, and a later list
    // of 2 keeps all five, with the callers hiding the surplus.
    while (rows.size() < count) {
        engine::GameObject* go = engine::Templates::Instantiate(rowTemplate, parent);
        Row* row = go ? go->GetComponent<Row>() : nullptr;
        // A template that yields no row ends the growth, since trying again would loop forever.
        // There can then be fewer rows than `count`, which is why callers loop over the rows they
        // have and not over the list.
        if (!row) {
            if (go) engine::Object::Destroy(go);
            return;
        }
        rows.emplace_back(row);
    }
}

template <class Row>
void ShowRow(const engine::Ref<Row>& row, bool shown) {
    // SetActive is called only on a real change, so a refresh leaves rows already in the right
    // state alone.
    if (row && row->gameObject()->activeSelf() != shown) row->gameObject()->SetActive(shown);
}

}  // namespace

// Marker and scroll area are opposites: an empty list shows the marker and disables scrolling.
void InDepthBattleUIListTab::ShowEmpty(engine::GameObject* marker, bool empty) {
    if (marker) marker->SetActive(empty);
    if (rect) rect->SetEnabled(!empty);
}

void InDepthBattleUIListTab::ScrollToTop() {
    // The normalized position runs from 0 at the bottom to 1 at the top.
    if (rect) rect->SetVerticalNormalizedPosition(1.0f);
}

// One tab serves both lists, and `isBuffs` picks the wording, sign and colour. Row k belongs to
// entry k, so a spent entry hides its own row and the later ones do not move up: turns of 2, 0 and
// 1 show rows 0 and 2.
void InDepthBattleUIBuffDebuff::SetNewBuffsOrDebuffs(const std::vector<DebuffBuffData>& list, bool isBuffs) {
    // A spent entry (0 turns left) is not listed, yet still counts against the empty marker.
    ShowEmpty(noBuffOrDebuffObj.get(), list.empty());
    SetText(buffDebuffHeader.get(), isBuffs ? "Increase" : "Decrease");
    SetText(noBuffOrDebuff.get(), isBuffs ? "No Active Buffs" : "No Active Debuffs");
    GrowRows(BuffDebuffContainers, list.size(), rowTemplate, contentSpawn.get());
    for (size_t k = 0; k < BuffDebuffContainers.size(); ++k) {
        const engine::Ref<InDepthBattleUIBuffDebuffInfo>& row = BuffDebuffContainers[k];
        const bool shown = k < list.size() && list[k].turnsRemaining > 0;
        ShowRow(row, shown);
        // Past this point `k` is a valid index into the list and the row exists.
        if (!shown || !row) continue;
        const DebuffBuffData& entry = list[k];
        // Icon 0 goes to stats for which ResetsOnAttack is true and icon 1 to the others, so the
        // icon array must keep that order.
        if (row->typeIcon) row->typeIcon->SetSprite(AttackOrDefenseIcons[EntityBaseHiddenStats::ResetsOnAttack(entry.stat) ? 0 : 1]);
        if (row->buffDebuffAmt) {
            // The sign follows the kind of list and is not read from the amount.
            row->buffDebuffAmt->SetText((isBuffs ? "+" : "-") + Percent(entry.hiddenStatAmount));
            row->buffDebuffAmt->SetColor(isBuffs ? GameColors::GAIN_CURRENCY : GameColors::LOSE_CURRENCY);
        }
        SetText(row->buffDebuffDuration.get(), std::to_string(entry.turnsRemaining));
        SetText(row->buffDebuffName.get(), EntityBaseHiddenStats::Name(entry.stat));
    }
    ScrollToTop();
}

// Unlike the buff tab, this one shows a row for every entry, whatever its remaining turns.
void InDepthBattleUIAilment::SetAilments(const std::vector<AilmentData>& list) {
    ShowEmpty(noAilmentObj.get(), list.empty());
    GrowRows(AilmentUIContainers, list.size(), rowTemplate, contentSpawn.get());
    for (size_t k = 0; k < AilmentUIContainers.size(); ++k) {
        const engine::Ref<InDepthBattleUIAilmentInfo>& row = AilmentUIContainers[k];
        ShowRow(row, k < list.size());
        if (k >= list.size() || !row) continue;
        SetText(row->AilmentName.get(), GameColors::AilmentStrings(static_cast<int>(list[k].ailment), true));
        SetText(row->AilmentDamage.get(), "-" + HelperFunctions::FormatNumber(list[k].ailmentDamage));
        SetText(row->AilmentDuration.get(), std::to_string(list[k].turnsRemaining));
    }
    ScrollToTop();
}

void InDepthBattleUIPassives::SetNewPassives(const std::vector<const Passives*>& list) {
    ShowEmpty(noPassivesObj.get(), list.empty());
    GrowRows(PassiveUIContainers, list.size(), rowTemplate, contentSpawn.get());
    for (size_t k = 0; k < PassiveUIContainers.size(); ++k) {
        const engine::Ref<InDepthBattleUIPassiveInfo>& row = PassiveUIContainers[k];
        // A null entry hides its row but keeps its place, so row and list positions still match.
        const bool shown = k < list.size() && list[k];
        ShowRow(row, shown);
        if (!shown || !row) continue;
        SetText(row->PassiveName.get(), list[k]->PassiveName);
        SetText(row->PassiveDesc.get(), list[k]->PassiveDescription);
    }
    ScrollToTop();
}

// Builds the rows on the first view. The guard matters because a second pass would add another
// press listener to each button.
void InDepthBattleUIHiddenStats::Init() {
    if (inited) return;
    inited = true;
    GrowRows(HiddenStatUIContainers, HIDDEN_STAT_COUNT, rowTemplate, contentSpawn.get());
    for (size_t i = 0; i < HiddenStatUIContainers.size(); ++i) {
        InDepthBattleUIHiddenStatInfo* row = HiddenStatUIContainers[i].get();
        if (!row) continue;
        // A row's position is its HiddenStat value. GrowRows appends in order and stops at the
        // first failure, so even a short set of rows keeps this match.
        const auto stat = static_cast<HiddenStat>(i);
        SetText(row->HiddenStatName.get(), EntityBaseHiddenStats::Name(stat));
        if (row->btn) row->btn->onClick.AddListener([this, stat] { ViewHiddenStatDescriptionCallback(stat); });
    }
    if (show0PercentStatsToggle) show0PercentStatsToggle->SetColor(show0PercentStats ? GameColors::GAIN_CURRENCY : GameColors::LOSE_CURRENCY);
}

// The labels have to be written before ApplyZeroRule runs, because that rule reads their text.
// Values and rows are matched by position, and the shorter of the two ends the loop.
void InDepthBattleUIHiddenStats::ViewHiddenStats(const std::array<float, HIDDEN_STAT_COUNT>& values) {
    Init();
    for (size_t i = 0; i < HiddenStatUIContainers.size() && i < values.size(); ++i) {
        InDepthBattleUIHiddenStatInfo* row = HiddenStatUIContainers[i].get();
        if (!row || !row->HiddenStatAmount) continue;
        const float v = values[i];
        row->HiddenStatAmount->SetText(Percent(v));
        // The colour comes from the raw value, not the rounded text: a tiny positive value that
        // reads "0%" still gets the gain colour when zeros are shown.
        row->HiddenStatAmount->SetColor(v == 0.0f ? engine::Color::white() : v > 0.0f ? GameColors::GAIN_CURRENCY : GameColors::LOSE_CURRENCY);
    }
    ApplyZeroRule();
    ScrollToTop();
}

// Working from the label text means no values need to be kept, so the toggle can apply the rule
// again by itself.
void InDepthBattleUIHiddenStats::ApplyZeroRule() {
    // A small value that rounds to "0%" hides with the true zeros.
    for (const auto& row : HiddenStatUIContainers)
        if (row && row->HiddenStatAmount) ShowRow(row, show0PercentStats || row->HiddenStatAmount->text() != ZERO_PERCENT);
}

void InDepthBattleUIHiddenStats::ToggleZeroPercent() {
    show0PercentStats = !show0PercentStats;
    if (show0PercentStatsToggle) show0PercentStatsToggle->SetColor(show0PercentStats ? GameColors::GAIN_CURRENCY : GameColors::LOSE_CURRENCY);
    ApplyZeroRule();
}

// Moves the highlight from the old name to the new one and shows its description. Going from stat
// 2 to stat 5 turns name 2 white, marks name 5 and stores 5. Pressing 5 again returns early, so a
// press never clears the choice.
void InDepthBattleUIHiddenStats::ViewHiddenStatDescriptionCallback(HiddenStat stat) {
    const int s = static_cast<int>(stat);
    if (s == previousHiddenStatIdx || s < 0 || s >= static_cast<int>(HiddenStatUIContainers.size())) return;
    // A negative index means that no stat is chosen yet, so there is no name to reset.
    if (previousHiddenStatIdx >= 0)
        if (auto* previous = HiddenStatUIContainers[static_cast<size_t>(previousHiddenStatIdx)].get(); previous && previous->HiddenStatName)
            previous->HiddenStatName->SetColor(engine::Color::white());
    if (auto* row = HiddenStatUIContainers[static_cast<size_t>(s)].get(); row && row->HiddenStatName)
        row->HiddenStatName->SetColor(GameColors::SELECTED_TAB);
    previousHiddenStatIdx = s;
    SetText(hiddenStatDescription.get(), EntityBaseHiddenStats::HiddenStatDescription[static_cast<size_t>(s)]);
}

// Each showing of the page starts without a chosen stat. Before the first view there may be no
// rows, which the range test covers.
void InDepthBattleUIHiddenStats::OnEnable() {
    if (previousHiddenStatIdx >= 0 && previousHiddenStatIdx < static_cast<int>(HiddenStatUIContainers.size()))
        if (auto* previous = HiddenStatUIContainers[static_cast<size_t>(previousHiddenStatIdx)].get(); previous && previous->HiddenStatName)
            previous->HiddenStatName->SetColor(engine::Color::white());
    // Without this reset, pressing the stat chosen last time would count as a repeat and show no
    // description.
    previousHiddenStatIdx = -1;
    SetText(hiddenStatDescription.get(), hiddenStatNonSelected);
}

}  // namespace game
