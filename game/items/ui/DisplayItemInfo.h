#pragma once
// The square item slot every item screen draws: the item's picture on a frame and background in
// its rarity's colours, the count (or "E" when equipped), one pip per possible upgrade level filled
// up to the item's level, a prestige badge, a lock mark and a small better/worse mark. Pictures are
// placeholders: the item's flat colour with its short label.
#include <cstdint>
#include <vector>

#include "engine/core/Core.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "game/items/Item.h"
#include "game/ui/AtAGlanceAnimation.h"
#include "game/ui/CustomButton.h"

namespace game {

class DisplayItemInfo : public engine::Component {
public:
    static constexpr int LEVEL_PIP_COUNT = 4;
    static constexpr engine::Color PIP_FILLED{0.0f, 1.0f, 0.0f, 1.0f};
    static constexpr engine::Color PIP_EMPTY{0.5f, 0.5f, 0.5f, 1.0f};
    static constexpr const char* EQUIPPED_TEXT = "E";

    std::vector<engine::Ref<engine::Image>> ItemLevelUI;
    engine::Ref<engine::Image> RarityOutline;
    engine::Ref<engine::Image> RarityBackground;
    /// The picture; its label (the placeholder art's text) is `ItemLabel`.
    engine::Ref<engine::Image> Item;
    engine::Ref<engine::Text> ItemLabel;
    engine::Ref<CustomButton> callbackButton;
    engine::Ref<engine::Text> ItemCountText;
    engine::Ref<engine::Text> PrestigeCount;
    engine::Ref<engine::GameObject> lockIcon;
    engine::Ref<engine::Image> atAGlanceInfo;
    /// 0 better, 1 worse.
    std::vector<engine::SpriteRef> AtAGlanceSprites;
    engine::Ref<AtAGlanceAnimation> atAGlanceAnimation;
    const game::Item* itemReference = nullptr;
    bool isEquippableItem = false;
    int itemLevel = 0;
    int64_t itemCount = 0;

    void SetNewItemInfo(const game::Item* item, int level, int64_t count, bool isEquipped, int prestigeCnt);
    void SetCount(int64_t amount, bool isEquipped);
    void IncCount() { IncreaseCount(1); }
    void DecCount() { DecreaseCount(1); }
    void IncreaseCount(int64_t n);
    void DecreaseCount(int64_t n);
    void UpdateItemCountText(bool isEquipped);
    int64_t GetCount() const { return itemCount; }
    const game::Item* GetItem() const { return itemReference; }
    void SetLockIcon(bool isLocked);
    /// Index -1 hides the mark; otherwise the mark's picture `AtAGlanceSprites`[index].
    void SetAtAGlanceSprite(int index, bool isPositive);
    /// The level pips: as many as the rarity allows (at most four), shown only for equipment.
    void CleanUp(bool toggle, int rarity);

    virtual ~DisplayItemInfo() = default;

protected:
    /// Runs after `SetNewItemInfo` took its item, for kinds that react to a new item.
    virtual void OnNewItem() {}
};

}  // namespace game
