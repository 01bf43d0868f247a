/*
 * Binds the widgets of the weekly event editor to the GenerateWeeklyBonuses model held in tool.
 * Init wires the day panels and the choices of event kinds, then loads the first data; afterwards
 * a widget callback changes the model and the affected widgets are refreshed from it. Changing the
 * day or loading data rebuilds the event panels, while adding or removing one event touches just
 * its own panel. Event panels are keyed by kind, so a day is shown with at most one mapped panel
 * per kind.
 */
#include "game/authoring/GenerateWeeklyBonusesUI.h"

#include "engine/core/NumberFormat.h"
#include "game/live/TimeManager.h"
#include "game/live/TownOverlayManager.h"

namespace game::authoring {

namespace {
constexpr float USABLE_ALPHA = 1.0f;
constexpr float UNUSABLE_ALPHA = 0.5f;
}  // namespace

// Meant to be called once per panel, since it adds listeners to the field and the remove button.
// The amount is put in the field before its listener is attached, so setting up does not report a
// change.
void GenerateWeeklyBonusPanel::InitUI(std::function<void(int, float)> update, std::function<void(int)> remove, const ItemSpriteData& spt,
                                      int idx, float currentVal) {
    updateAmt = std::move(update);
    callbackIdx = idx;
    ShowPicture(img.get(), imgLabel.get(), spt);
    // This has to follow ShowPicture, so that the town's event sprite is the one left on the
    // image.
    if (img) img->SetSprite(TownOverlayManager::Instance()->GetEventSprite(static_cast<DailyEventTypes>(idx)));
    if (kindName) kindName->SetText(TownOverlayManager::GetBonusName(static_cast<DailyEventTypes>(idx)));
    if (input) {
        input->SetTextWithoutNotify(engine::NumberFormat::ToString(currentVal));
        input->onEndEdit.AddListener([this](const std::string& s) { AttemptToUpdateBonusAmount(s); });
    }
    if (removeBtn) removeBtn->onClick.AddListener([remove = std::move(remove), idx] { remove(idx); });
}

// ReadBonusAmount returns the number to store and fills shown with the text that stands for it.
// Writing that text back keeps the field in step with the model when the typed value was replaced.
void GenerateWeeklyBonusPanel::AttemptToUpdateBonusAmount(const std::string& s) {
    std::string shown;
    const float amt = GenerateWeeklyBonuses::ReadBonusAmount(s, shown);
    if (input) input->SetTextWithoutNotify(shown);
    if (updateAmt) updateAmt(callbackIdx, amt);
}

void GenerateWeeklyBonusesUI::Init() {
    // The panels run from Monday to Sunday but the days are numbered from Sunday as 0. Panel 0 is
    // therefore day 1, panel 5 is day 6 and panel 6 is day 0; UpdateNavigationIcons uses the same
    // conversion and must stay in agreement.
    for (size_t k = 0; k < WeeklyEventNavigation.size(); ++k)
        if (DailyEventScheduleUI* day = WeeklyEventNavigation[k].get())
            day->SetOnclick([this](int idx) { ChangeCurrentActiveDayCallback(idx); }, k < 6 ? static_cast<int>(k) + 1 : 0);
    for (int kind = 0; kind < GenerateWeeklyBonuses::EVENT_KIND_COUNT && addNewBonusPrefab; ++kind) {
        GenerateMasterShopItems* choice = addNewBonusPrefab(AddBonusContent.get());
        choice->gameObject()->SetName("Kind " + std::to_string(kind));
        choice->InitUI(EventKindPicture(kind), [this](int idx) { AddNewBonusOnCurrentDayCallback(idx); }, kind, true);
        if (choice->img) choice->img->SetSprite(TownOverlayManager::Instance()->GetEventSprite(static_cast<DailyEventTypes>(kind)));
        if (choice->caption) choice->caption->SetText(TownOverlayManager::GetBonusName(static_cast<DailyEventTypes>(kind)));
        AddNewBonusReferenceList.emplace_back(choice);
    }
    UpdateNavigationIcons();
    LoadData();
}

void GenerateWeeklyBonusesUI::UpdateNavigationIcons() {
    for (size_t k = 0; k < WeeklyEventNavigation.size(); ++k) {
        DailyEventScheduleUI* panel = WeeklyEventNavigation[k].get();
        const int day = k < 6 ? static_cast<int>(k) + 1 : 0;
        // A day without a panel, or beyond the lists the model holds, is skipped, which keeps the
        // lookup below within range.
        if (!panel || static_cast<size_t>(day) >= tool.weeklyEvents.EventLists.size()) continue;
        const DailyEvents& events = tool.weeklyEvents.EventLists[static_cast<size_t>(day)];
        panel->SetDailyEvents(events, GenerateWeeklyBonuses::ShortDayName(day), EventState::UPCOMING);
        // Events beyond the number of preview images get no icon here. The sprites are set after
        // SetDailyEvents so that these are the ones that remain.
        for (size_t i = 0; i < events.Events.size() && i < panel->EventPreviewImages.size(); ++i)
            if (engine::Image* icon = panel->EventPreviewImages[i].get()) {
                icon->SetSprite(ItemPictures::ForEvent(static_cast<int>(events.Events[i].eventType)));
                icon->SetColor(engine::Color::white());
            }
        panel->SetAsCurrentDay(day == tool.currentDaySelected);
    }
}

void GenerateWeeklyBonusesUI::ChangeCurrentActiveDayCallback(int idx) {
    // Pressing the day already being edited would otherwise destroy its panels and build the same
    // ones again.
    if (idx == tool.currentDaySelected) return;
    tool.ChangeCurrentActiveDayCallback(idx);
    UpdateNavigationIcons();
    ShowDayPanels();
}

// The old widgets, the list and the map all go before the rows are read, because AddNewObject
// fills both containers again. The add area then moves behind the new panels, and the list of
// kinds is closed because its choices depend on the day.
void GenerateWeeklyBonusesUI::ShowDayPanels() {
    if (CurrentDay) CurrentDay->SetText(tool.CurrentDay);
    for (auto& panel : CurrentDayPanels)
        if (panel) DestroyPanel(panel->gameObject());
    CurrentDayPanels.clear();
    CurrentBonusPanelsMapped.clear();
    for (const game::GenerateWeeklyBonusPanel& row : tool.CurrentDayPanels) AddNewObject(row.callbackIdx, row.amount);
    if (AddBonusPanel) AddBonusPanel->transform()->SetAsLastSibling();
    AttemptToAddNewBonus(false);
    UpdateAddButtonInteractability();
}

// Creates the widget alone and leaves the model as it is, so the caller must already have the
// event in tool. This lets ShowDayPanels use it for existing rows without adding them twice.
void GenerateWeeklyBonusesUI::AddNewObject(int idx, float amt) {
    if (!bonusPanelPrefab) return;
    GenerateWeeklyBonusPanel* panel = bonusPanelPrefab(AddBonusScrollContent.get());
    panel->gameObject()->SetName("Event " + std::to_string(idx));
    panel->InitUI([this](int kind, float value) { UpdatePercentCallback(kind, value); }, [this](int kind) { RemoveBonusCallback(kind); },
                  EventKindPicture(idx), idx, amt);
    CurrentBonusPanelsMapped[idx] = panel;
    CurrentDayPanels.emplace_back(panel);
}

void GenerateWeeklyBonusesUI::UpdateAddButtonInteractability() {
    const bool usable = tool.AddButtonUsable();
    if (addNewBonusCg) {
        addNewBonusCg->interactable = usable;
        addNewBonusCg->alpha = usable ? USABLE_ALPHA : UNUSABLE_ALPHA;
    }
}

// The model decides whether the list really opens, so its flag is read back instead of trusting
// toggle. The choices are refreshed at each opening, since the usable kinds change as events are
// added and removed.
void GenerateWeeklyBonusesUI::AttemptToAddNewBonus(bool toggle) {
    tool.AttemptToAddNewBonus(toggle);
    if (AddBonusScrollPanel) AddBonusScrollPanel->SetActive(tool.addBonusListShown);
    if (tool.addBonusListShown)
        for (auto& choice : AddNewBonusReferenceList)
            if (choice) choice->SetItemInteractability(tool.KindUsable(choice->index()));
}

void GenerateWeeklyBonusesUI::AddNewBonusOnCurrentDayCallback(int idx) {
    // An unchanged row count means the model did not add the kind; returning here leaves the
    // panels and the open list untouched.
    const size_t before = tool.CurrentDayPanels.size();
    tool.AddNewBonusOnCurrentDayCallback(idx);
    if (tool.CurrentDayPanels.size() == before) return;
    AddNewObject(idx, GenerateWeeklyBonuses::MIN_EFFECTIVENESS);
    if (AddBonusPanel) AddBonusPanel->transform()->SetAsLastSibling();
    UpdateAddButtonInteractability();
    AttemptToAddNewBonus(false);
    UpdateNavigationIcons();
}

// The model is updated first because the add button and the day icons are redrawn from it at the
// end, even if no panel was mapped to this kind.
void GenerateWeeklyBonusesUI::RemoveBonusCallback(int idx) {
    tool.RemoveBonusCallback(idx);
    auto mapped = CurrentBonusPanelsMapped.find(idx);
    if (mapped != CurrentBonusPanelsMapped.end()) {
        GenerateWeeklyBonusPanel* panel = mapped->second.get();
        std::erase_if(CurrentDayPanels, [panel](const engine::Ref<GenerateWeeklyBonusPanel>& p) { return p.get() == panel; });
        if (panel) DestroyPanel(panel->gameObject());
        CurrentBonusPanelsMapped.erase(mapped);
    }
    UpdateAddButtonInteractability();
    UpdateNavigationIcons();
}

// No redraw is needed for the field: AttemptToUpdateBonusAmount has already written the accepted
// text into it.
void GenerateWeeklyBonusesUI::UpdatePercentCallback(int idx, float amt) { tool.UpdatePercentCallback(idx, amt); }

// The widgets are rebuilt from whatever the model holds after the call, whether or not the text
// changed it.
void GenerateWeeklyBonusesUI::SetCloudData(const std::string& str) {
    tool.SetCloudData(str);
    if (loadJSONInput) loadJSONInput->SetTextWithoutNotify("");
    UpdateNavigationIcons();
    ShowDayPanels();
}

void GenerateWeeklyBonusesUI::LoadData() {
    tool.LoadData();
    UpdateNavigationIcons();
    ShowDayPanels();
}

void GenerateWeeklyBonusesUI::GenerateJSONData() { PublishToolPayload(TimeManager::WEEKLY_EVENTS_KEY, tool.GenerateJSONData()); }

}  // namespace game::authoring
