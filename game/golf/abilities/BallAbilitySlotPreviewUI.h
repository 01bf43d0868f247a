#pragma once
// The loadout screen's preview: the three loadout tabs, the six-slot diagram of the shown loadout
// (the lesser slots covered until it holds an ability), its spent tokens and shot cooldown, the
// free tokens, the reset items owned and the reset button's refund.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Core.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "game/ui/DynamicCurrencyText.h"

namespace game {

/// An alteration icon: a ball ability's painted picture, else placeholder art, a flat colour by
/// kind with the icon's name on it (the image's label child). An empty id shows the empty slot.
void ShowAlterationIcon(engine::Image* image, const std::string& id);

class BallAbilitySlotPreviewUI : public engine::Component {
public:
    using ClickSlotCallback = std::function<void(int loadout)>;
    using ClickAlterationCallback = std::function<void(int slotKind)>;
    static constexpr int DIAGRAM_SLOTS = 6;

    engine::Ref<DynamicCurrencyText> resetButtonText;
    engine::Ref<engine::Text> TotalTokens, TokensSpent, AbilityTotalCooldown, ResetTokens;
    std::vector<engine::Ref<engine::Text>> SlotText;
    std::vector<engine::Ref<engine::Button>> SlotButtons;
    std::string EmptySlotIcon;
    std::vector<engine::Ref<engine::Image>> DiagramIcons;
    std::vector<engine::Ref<engine::GameObject>> DiagramDisablers;
    std::vector<engine::Ref<engine::Button>> DiagramButtons;

    void InitializeSlotData(const std::vector<std::string>& labels, ClickSlotCallback slotCallback, ClickAlterationCallback kindCallback);
    /// `icons` holds six ids, empty where a slot is empty; a loadout without an ability covers
    /// the lesser slots.
    void ViewNewSlot(int newSlot, int oldSlot, const std::vector<std::string>& icons);
    void ToggleLesserAlterations(bool on);
    void UpdateAvailableTokenCount(long long tokens);
    void UpdateAbilityResetCount(long long count);
    void UpdateAbilityCooldown(int cooldown);
    /// Also the reset button's refund, "+" and the tokens.
    void UpdateAbilityTokensSpent(int tokens);
    void SetSlotName(int loadout, const std::string& text);

private:
    ClickSlotCallback slotCallback_;
    ClickAlterationCallback kindCallback_;
};

}  // namespace game
