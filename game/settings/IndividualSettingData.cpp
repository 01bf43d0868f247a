/*
 * Shows one setting in the widget group that fits its type and turns the player's input back into
 * text. InitSettingData fills the row and may be called again for another setting, since it reuses
 * the option buttons already made. Input from the toggle, the slider or an option button goes
 * through InternalCallback, which branches on the stored settingType, to Report, which hands the
 * text and settingCallback to the owner's callback.
 */
#include "game/settings/IndividualSettingData.h"

#include "engine/core/Log.h"
#include "engine/core/NumberFormat.h"
#include "engine/core/NumberParse.h"
#include "engine/core/Scene.h"
#include "game/core/GameColors.h"
#include "game/core/HelperFunctions.h"
#include "game/core/SettingsText.h"

namespace game {

void IndividualSettingData::Awake() {
    // The listeners test this Ref before calling. They drop the event's value, because
    // InternalCallback reads the widget itself.
    engine::Ref<IndividualSettingData> self(this);
    if (toggle)
        toggle->onValueChanged.AddPersistent(self, [self](bool) {
            if (self) self->InternalCallback(0);
        });
    if (slider)
        slider->onValueChanged.AddPersistent(self, [self](float) {
            if (self) self->InternalCallback(0);
        });
}

void IndividualSettingData::InitSettingData(SettingTypes sType, SettingCallback sCallback, const std::string& sName,
                                            const std::string& currentValue,
                                            const std::vector<std::string>& selectableNames) {
    gameObject()->SetActive(true);
    // Type and setting are stored before the widgets are filled, so if filling one raises its
    // change event, the report already names the new setting.
    settingType = sType;
    settingCallback = sCallback;
    if (settingName) settingName->SetText(sName);
    switch (sType) {
    case SettingTypes::TOGGLE: {
        bool on = false;
        SettingsText::TryParseBool(currentValue, on);
        if (toggle) toggle->SetIsOn(on);
        break;
    }
    case SettingTypes::SLIDER: {
        float v = 0.0f;
        engine::NumberParse::TryParseFloat(currentValue, v);
        if (slider) slider->SetValue(v);
        if (sliderValue) sliderValue->SetText(HelperFunctions::ConvertFloatToInt(v));
        break;
    }
    case SettingTypes::SELECTABLE: {
        // An index of -1 means that no option is selected; PaintOption ignores it.
        int selected = -1;
        engine::NumberParse::TryParseInt(currentValue, selected);
        prevIdx = selected;
        int count = static_cast<int>(selectableNames.size());
        // Buttons are added only when too few exist. A row that has five and now needs two keeps
        // all five and hides the last three below.
        while (static_cast<int>(SelectableObjects.size()) < count) {
            engine::GameObject* go = engine::Templates::Instantiate(selectableTemplate, selectableSpawnPoint.get());
            auto* choice = go ? go->GetComponent<SettingSelectableChoice>() : nullptr;
            if (!choice) {
                engine::Debug::LogError("Settings row: the option template \"" + selectableTemplate +
                                        "\" makes no option button");
                // Leaving the loop matters here: the list did not grow, so the loop condition
                // would stay true.
                break;
            }
            SelectableObjects.push_back(choice);
        }
        engine::Ref<IndividualSettingData> self(this);
        for (int j = 0; j < static_cast<int>(SelectableObjects.size()); ++j) {
            SettingSelectableChoice* choice = SelectableObjects[static_cast<size_t>(j)].get();
            if (!choice) continue;
            if (j < count) {
                choice->InitOptionData(selectableNames[static_cast<size_t>(j)], j, [self](int idx) {
                    if (self) self->InternalCallback(idx);
                });
            } else {
                choice->gameObject()->SetActive(false);
            }
        }
        // Must follow the loop, because InitOptionData paints each button it sets up as
        // unselected.
        PaintOption(prevIdx, GameColors::SELECTED_TAB_GRAY);
        break;
    }
    }
    if (toggleUI) toggleUI->SetActive(sType == SettingTypes::TOGGLE);
    if (sliderUI) sliderUI->SetActive(sType == SettingTypes::SLIDER);
    if (selectableUI) selectableUI->SetActive(sType == SettingTypes::SELECTABLE);
}

void IndividualSettingData::InternalCallback(int idx) {
    switch (settingType) {
    case SettingTypes::TOGGLE:
        if (toggle) Report(SettingsText::FromBool(toggle->isOn()));
        break;
    case SettingTypes::SLIDER:
        if (!slider) break;
        if (sliderValue) sliderValue->SetText(HelperFunctions::ConvertFloatToInt(slider->value()));
        Report(engine::NumberFormat::ToString(slider->value()));
        break;
    case SettingTypes::SELECTABLE:
        // Tapping the option already chosen reports nothing. With option 1 chosen, a tap on 3
        // greys out 1, highlights 3 and reports "3".
        if (idx == prevIdx) break;
        PaintOption(prevIdx, GameColors::UNSELECTED_TAB_GRAY);
        PaintOption(idx, GameColors::SELECTED_TAB_GRAY);
        prevIdx = idx;
        Report(std::to_string(idx));
        break;
    }
}

void IndividualSettingData::Report(const std::string& value) {
    if (settingChangeCallback) settingChangeCallback(value, settingCallback);
}

// Indices outside the list, the -1 of no selection among them, paint nothing.
void IndividualSettingData::PaintOption(int idx, engine::Color clr) {
    if (idx < 0 || idx >= static_cast<int>(SelectableObjects.size())) return;
    if (SettingSelectableChoice* choice = SelectableObjects[static_cast<size_t>(idx)].get()) choice->UpdateButtonColor(clr);
}

}  // namespace game
