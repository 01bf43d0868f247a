#pragma once
// What the three authoring screens share: the paste row, the choice button and chosen-item panel
// of the master-shop tool (the weekly tool's list of kinds uses the same button), the pictures of
// the event kinds, and the save of a finished payload into the game's remote values.
#include <functional>
#include <string>

#include "engine/core/Core.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "game/items/Item.h"

namespace game::authoring {

/// A choice button: picture, caption, and a fade group that dims it while it cannot be chosen.
class GenerateMasterShopItems : public engine::Component {
public:
    static constexpr float DIMMED_ALPHA = 0.5f;

    engine::Ref<engine::Button> btn;
    engine::Ref<engine::CanvasGroup> cg;
    engine::Ref<engine::Image> img;
    /// The placeholder picture's short label and the choice's name under it.
    engine::Ref<engine::Text> imgLabel;
    engine::Ref<engine::Text> caption;

    /// The button calls `c(idx)`; usable as `SetItemInteractability(active)`.
    void InitUI(const ItemSpriteData& spt, std::function<void(int)> c, int idx, bool active);
    void SetItemInteractability(bool interactable);
    int index() const { return index_; }

private:
    int index_ = -1;
};

/// A chosen item: picture, name, and a remove button that passes the panel's index on.
class GenerateMasterShopItemPanels : public engine::Component {
public:
    engine::Ref<engine::Image> itemImg;
    engine::Ref<engine::Text> itemImgLabel;
    engine::Ref<engine::Text> itemName;
    engine::Ref<engine::Button> removeItemBtn;
    int index = -1;

    void InitItemPanel(const ItemSpriteData& spt, const std::string& nme, int idx, std::function<void(int)> c2);
    void UpdateItem(const ItemSpriteData& spt, const std::string& nme, int idx);
    void UpdateUI(const ItemSpriteData& spt, const std::string& name);
};

inline constexpr engine::Vector2 CHOICE_SIZE{200, 240};
inline constexpr engine::Vector2 ITEM_PANEL_SIZE{220, 300};

/// The template of a choice button.
GenerateMasterShopItems* MakeChoiceButton(engine::GameObject* parent);
/// The template of a chosen-item panel.
GenerateMasterShopItemPanels* MakeItemPanel(engine::GameObject* parent);

/// A one-line text field with its placeholder.
engine::InputField* MakeField(const std::string& name, engine::GameObject* parent, engine::Vector2 anchor, engine::Vector2 at,
                              engine::Vector2 size, const std::string& placeholder,
                              engine::InputField::ContentType type = engine::InputField::ContentType::Standard);

/// The row where a published payload is pasted: the field (its end of edit loads what it holds)
/// and a button that loads the clipboard.
engine::InputField* MakePasteRow(engine::GameObject* parent, float y, const std::function<void(const std::string&)>& load);

/// The picture of a kind of daily event: the town's icon for it, drawn as a coloured tile with a
/// short label while the art is placeholder.
ItemSpriteData EventKindPicture(int kind);

/// Writes a finished payload under `key` into the remote values of the game's data folder, which
/// the town reads at its next fetch; logs where it went, or why it could not.
bool PublishToolPayload(const std::string& key, const std::string& text);

/// Takes a panel out of its list at once (layout and touches) and destroys it at the end of the
/// frame, so the list is laid out without it before anything else is tapped.
void DestroyPanel(engine::GameObject* go);

/// Shows a placeholder picture: its colour and label.
void ShowPicture(engine::Image* image, engine::Text* label, const ItemSpriteData& spt);

}  // namespace game::authoring
