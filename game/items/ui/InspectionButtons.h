#pragma once
// The inspection window of the changing room: its three tabs (picture, description, stats), the
// action button ("Equip", "Unequip" or "Use") and the leave button ("Cancel" or "Back"). The
// changing room fills the window for the picked stack and acts on the buttons.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Core.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "game/core/ConsumableType.h"

namespace game {

class InspectionButtons : public engine::Component {
public:
    enum Window { PICTURE_WINDOW = 0, DESCRIPTION_WINDOW = 1, STATS_WINDOW = 2 };
    using Equipped = std::function<void(bool isEquipped)>;
    using ExitUI = std::function<void()>;
    static constexpr const char* EQUIP_TEXT = "Equip";
    static constexpr const char* UNEQUIP_TEXT = "Unequip";
    static constexpr const char* USE_TEXT = "Use";
    static constexpr const char* CANCEL_TEXT = "Cancel";
    static constexpr const char* BACK_TEXT = "Back";

    engine::Ref<engine::Button> EquipButton;
    engine::Ref<engine::Text> EquipText;
    engine::Ref<engine::Button> CancelButton;
    engine::Ref<engine::Text> CancelText;
    /// In tab order: picture, description, stats.
    std::vector<engine::Ref<engine::GameObject>> InspectionWindows;
    std::vector<engine::Ref<engine::Image>> InspectionWindowTabs;
    std::vector<engine::SpriteRef> InspectionWindowTabsPressed;
    std::vector<engine::SpriteRef> InspectionWindowTabsUnpressed;
    bool equipped = false;

    /// The action button calls `equip`(equipped), the leave button `exit`.
    void Init(Equipped equip, ExitUI exit);
    /// Equipment gets the stats tab and "Equip" or "Unequip"; other items the description tab,
    /// "Back", and "Use" unless a health or mana potion or a reset item (which are used elsewhere).
    void SetNewItem(bool isEquipped, bool isEquippable, bool isCosmetic, ConsumableType consumableType);
    void ToggleInspectionWindow(int toView);
    static void SetButtonImages(engine::Button* btn, engine::Text* txt, engine::Color clr, const std::string& msg);
    void Deactivate();

private:
    Equipped equip_;
    ExitUI exit_;
};

/// The large picture of the inspected item.
class PictureInspection : public engine::Component {
public:
    engine::Ref<engine::Image> ItemImage;
    /// Placeholder art: the picture's label.
    engine::Ref<engine::Text> ItemLabel;

    /// Hides its window (the tab opened next decides), then shows the picture tinted `spriteColor`.
    void SetNewItem(const engine::SpriteRef& itemsprite, engine::Color spriteColor, const std::string& label = "");
    void Deactivate();
};

class Item;

/// The inspected item's rarity, name and description.
class DescriptionInspection : public engine::Component {
public:
    engine::Ref<engine::Text> RarityText;
    engine::Ref<engine::Text> NameOfItem;
    engine::Ref<engine::Text> DescriptionOfItem;
    engine::Ref<engine::ScrollRect> textScroll;

    void SetNewItem(const Item& item);
    void Deactivate();
};

}  // namespace game
