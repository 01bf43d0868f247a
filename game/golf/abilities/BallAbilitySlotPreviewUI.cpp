/*
 * Draws the loadout tabs and slot diagram and passes clicks on them to two callbacks.
 * InitializeSlotData stores the callbacks and attaches the buttons; ViewNewSlot then redraws the
 * diagram for a chosen loadout, and the small update methods write single numbers. Icon ids drive
 * the drawing: the prefix picks the colour and the rest becomes the label. Which loadout is shown
 * is not remembered here, so the caller passes both the old and the new one.
 */
#include "game/golf/abilities/BallAbilitySlotPreviewUI.h"

#include "game/core/GameColors.h"
#include "game/ui/ItemPicture.h"

namespace game {

namespace {

using engine::Color;

// Searching backwards from position 0 can only match at the start, so this is a prefix test. An id
// with none of these prefixes gets the last colour.
Color KindColour(const std::string& id) {
    if (id.empty() || id.rfind("slot_", 0) == 0) return Color{0.32f, 0.33f, 0.38f, 1.0f};
    if (id.rfind("kind_", 0) == 0) return Color{0.3f, 0.55f, 0.75f, 1.0f};
    if (id.rfind("ability_", 0) == 0) return Color{0.95f, 0.75f, 0.25f, 1.0f};
    if (id.rfind("misc_", 0) == 0) return Color{0.45f, 0.8f, 0.45f, 1.0f};
    if (id.rfind("axis_", 0) == 0) return Color{0.55f, 0.6f, 0.95f, 1.0f};
    return Color{0.85f, 0.45f, 0.55f, 1.0f};
}

// Drops the text up to the first underscore and turns the others into spaces: "misc_extra_roll"
// becomes "extra roll". An id without an underscore is kept whole.
std::string IconName(const std::string& id) {
    const auto cut = id.find('_');
    std::string name = cut == std::string::npos ? id : id.substr(cut + 1);
    for (char& c : name)
        if (c == '_') c = ' ';
    return name;
}

}  // namespace

void ShowAlterationIcon(engine::Image* image, const std::string& id) {
    if (!image) return;
    auto* label = image->gameObject()->GetComponentInChildren<engine::Text>(true);
    // A ball ability has a painted picture of its own, as on the in-hole bar.
    if (id.rfind("ability_", 0) == 0 && ItemPictures::Knows(id)) {
        ShowItemPicture(image, {id, Color::white(), ""}, PictureSlot::BALL_ABILITY, label);
        return;
    }
    // List images are reused for other ids, so an earlier picture has to be removed before the
    // flat colour is set.
    image->SetSprite({});
    image->SetColor(KindColour(id));
    if (label) label->SetText(IconName(id));
}

void BallAbilitySlotPreviewUI::InitializeSlotData(const std::vector<std::string>& labels, ClickSlotCallback slotCallback,
                                                  ClickAlterationCallback kindCallback) {
    slotCallback_ = std::move(slotCallback);
    kindCallback_ = std::move(kindCallback);
    for (size_t i = 0; i < labels.size() && i < SlotText.size(); ++i)
        if (SlotText[i]) SlotText[i]->SetText(labels[i]);
    for (size_t i = 0; i < SlotButtons.size(); ++i)
        if (SlotButtons[i])
            SlotButtons[i]->onClick.AddPersistent(this, [this, i] {
                if (slotCallback_) slotCallback_(static_cast<int>(i));
            });
    for (size_t j = 0; j < DiagramButtons.size(); ++j)
        if (DiagramButtons[j])
            DiagramButtons[j]->onClick.AddPersistent(this, [this, j] {
                if (kindCallback_) kindCallback_(static_cast<int>(j));
            });
}

void BallAbilitySlotPreviewUI::ViewNewSlot(int newSlot, int oldSlot, const std::vector<std::string>& icons) {
    auto tint = [this](int slot, Color c) {
        if (slot < 0 || slot >= static_cast<int>(SlotButtons.size()) || !SlotButtons[static_cast<size_t>(slot)]) return;
        if (auto* image = SlotButtons[static_cast<size_t>(slot)]->gameObject()->GetComponent<engine::Image>()) image->SetColor(c);
    };
    // An old slot of -1 means there is no tab to restore. The old tab is tinted first, so if both
    // are the same it ends up selected.
    if (oldSlot != -1) tint(oldSlot, GameColors::UNSELECTED_TAB_GRAY);
    tint(newSlot, GameColors::SELECTED_TAB_GRAY);
    // Slot 0 holds the ability. If its id is empty, all the diagram icons show the empty picture,
    // even where a lesser slot has an id.
    const bool hasAbility = !icons.empty() && !icons[0].empty();
    for (size_t j = 0; j < DiagramIcons.size(); ++j) {
        const std::string& icon = hasAbility && j < icons.size() && !icons[j].empty() ? icons[j] : EmptySlotIcon;
        ShowAlterationIcon(DiagramIcons[j].get(), icon);
    }
    ToggleLesserAlterations(hasAbility);
}

void BallAbilitySlotPreviewUI::ToggleLesserAlterations(bool on) {
    // Starts at 1 so that the ability slot stays clickable; otherwise an empty loadout could not
    // be given an ability from the diagram.
    for (size_t j = 1; j < DiagramButtons.size(); ++j)
        if (DiagramButtons[j]) DiagramButtons[j]->SetInteractable(on);
    for (size_t j = 1; j < DiagramDisablers.size(); ++j)
        if (DiagramDisablers[j]) DiagramDisablers[j]->SetActive(!on);
}

void BallAbilitySlotPreviewUI::UpdateAvailableTokenCount(long long tokens) {
    if (TotalTokens) TotalTokens->SetText(std::to_string(tokens));
}

void BallAbilitySlotPreviewUI::UpdateAbilityResetCount(long long count) {
    if (ResetTokens) ResetTokens->SetText(std::to_string(count));
}

void BallAbilitySlotPreviewUI::UpdateAbilityCooldown(int cooldown) {
    if (AbilityTotalCooldown) AbilityTotalCooldown->SetText(std::to_string(cooldown));
}

// For 7 tokens this shows "7" as spent and "+7" on the reset button.
void BallAbilitySlotPreviewUI::UpdateAbilityTokensSpent(int tokens) {
    if (TokensSpent) TokensSpent->SetText(std::to_string(tokens));
    if (resetButtonText) resetButtonText->SetCost("+" + std::to_string(tokens));
}

void BallAbilitySlotPreviewUI::SetSlotName(int loadout, const std::string& text) {
    if (loadout >= 0 && loadout < static_cast<int>(SlotText.size()) && SlotText[static_cast<size_t>(loadout)])
        SlotText[static_cast<size_t>(loadout)]->SetText(text);
}

}  // namespace game
