/*
 * Lines wait in a text queue until the panel opens; OnEnable then builds the rows if needed,
 * closes an expanded one and lets FlushQueue move the waiting lines in. Rows never change place:
 * only their texts shift down, so a row's index stays valid for its tap handler and for
 * currentExpandedEntry.
 */
#include "game/battle/ui/BattleLog.h"

#include <algorithm>

namespace game {

void BattleLogEntry::SetEntry(const std::string& text) {
    if (auto* t = EntryData.get()) t->SetText(text);
    gameObject()->SetActive(true);
}

std::string BattleLogEntry::GetEntry() const {
    if (auto* t = EntryData.get()) return t->text();
    return "";
}

void BattleLogEntry::ResetHeight() {
    if (auto* r = containerRect.get()) r->SetSizeWithCurrentAnchors(engine::Axis::Vertical, COLLAPSED_HEIGHT);
}

void BattleLogEntry::Expand() {
    ResetHeight();
    if (auto* c = content.get()) c->SetEnabled(true);
}

void BattleLogEntry::Collapse() {
    ResetHeight();
    if (auto* c = content.get()) c->SetEnabled(false);
}

// The fitter's enabled flag is the row's only record of being expanded.
bool BattleLogEntry::IsExpanded() const {
    auto* c = content.get();
    return c && c->enabled();
}

void BattleLog::AddNewEntry(const std::string& text) {
    if (static_cast<int>(EntryQ.size()) >= MAX_ENTRIES) EntryQ.pop_front();
    EntryQ.push_back(text);
}

// If a row can't be made, inited stays false, so OnEnable stops there and tries again at the next
// opening.
void BattleLog::MakeEntries() {
    for (int i = 0; i < MAX_ENTRIES; ++i) {
        engine::GameObject* row = engine::Templates::Instantiate(entryTemplate, contentSpawn.get());
        BattleLogEntry* entry = row ? row->GetComponent<BattleLogEntry>() : nullptr;
        if (!entry) {
            engine::Debug::LogError("Error: The battle log's row template \"" + entryTemplate + "\" makes no log entry!");
            if (row) engine::Object::Destroy(row);
            Entries.clear();
            return;
        }
        if (auto* b = entry->btn.get()) b->onClick.AddListener([this, i] { ExpandEntry(i); });
        entry->Collapse();
        row->SetActive(false);
        Entries.emplace_back(entry);
    }
    inited = true;
}

void BattleLog::OnEnable() {
    if (!inited) MakeEntries();
    if (!inited) return;
    // Texts are about to shift, so a row left expanded would show a different line than the one
    // tapped.
    if (currentExpandedEntry >= 0) {
        if (auto* e = Entries[currentExpandedEntry].get()) e->Collapse();
        currentExpandedEntry = -1;
    }
    if (EntryQ.empty()) return;
    FlushQueue();
    if (auto* r = rect.get()) r->SetVerticalNormalizedPosition(1.0f);
}

// With 3 rows used and 2 lines queued, rows 2, 1, 0 copy to 4, 3, 2, then rows 1 and 0 take the
// new lines. Copying from the bottom up keeps a text from being overwritten before it has moved.
// With all 30 used, copying starts at row 27 into 29, so the two oldest texts drop out.
void BattleLog::FlushQueue() {
    const int n = static_cast<int>(EntryQ.size());
    int j = std::min(usedEntries + n - 1, MAX_ENTRIES - 1);
    for (int i = std::min(usedEntries - 1, MAX_ENTRIES - 1 - n); i >= 0; --i, --j)
        if (auto* to = Entries[j].get()) to->SetEntry(Entries[i]->GetEntry());
    usedEntries = std::min(usedEntries + n, MAX_ENTRIES);
    // Oldest first, so the newest lands on row 0.
    for (int row = n - 1; row >= 0; --row) {
        if (auto* e = Entries[row].get()) e->SetEntry(EntryQ.front());
        EntryQ.pop_front();
    }
}

void BattleLog::Start() { RebuildLayout(); }

// With row 2 open, a tap on 5 closes 2 and opens 5; a second tap on 5 leaves none open.
void BattleLog::ExpandEntry(int index) {
    if (index < 0 || index >= static_cast<int>(Entries.size())) return;
    if (index == currentExpandedEntry) {
        if (auto* e = Entries[index].get()) e->Collapse();
        currentExpandedEntry = -1;
        return;
    }
    if (currentExpandedEntry >= 0)
        if (auto* e = Entries[currentExpandedEntry].get()) e->Collapse();
    if (auto* e = Entries[index].get()) e->Expand();
    currentExpandedEntry = index;
    RebuildLayout();
}

void BattleLog::RebuildLayout() {
    if (auto* go = contentSpawn.get())
        if (auto* r = dynamic_cast<engine::RectTransform*>(go->transform())) engine::LayoutRebuilder::ForceRebuildLayoutImmediate(r);
}

}  // namespace game
