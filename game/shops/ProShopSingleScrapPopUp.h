#pragma once
// The pro shop's count pop-up for scrapping part of one marked stack: + and - buttons step the
// count between 1 and the stack's count (held down they repeat after a pause), and the scrap
// button scraps that many, asking first for the top rarities.
#include <cstdint>
#include <functional>

#include "engine/core/Coroutine.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "game/items/ItemDataHolder.h"
#include "game/items/ui/InventoryUIHolderDynamicScroll.h"

namespace game {

class ProShopRareItemWarning;

class ProShopSingleScrapPopUp : public engine::Component {
public:
    using ActuallyScrapItem = std::function<void(ItemDataHolder* item, int64_t count)>;

    /// Seconds a held button waits before it repeats, then seconds between repeats.
    static constexpr float HOLD_DELAY = 1.25f;
    static constexpr float REPEAT_INTERVAL = 0.05f;

    engine::Ref<InventoryUIHolderDynamicScroll> ItemReference;
    engine::Ref<engine::Text> NumberToDeleteOfItem;
    engine::Ref<ProShopRareItemWarning> warningUI;
    engine::Ref<engine::Button> DecreaseButton;
    engine::Ref<engine::Button> IncreaseButton;
    engine::Ref<engine::Button> ScrapButton;
    ActuallyScrapItem scrapCallback;
    int64_t maxItemToDelete = 0;
    int64_t currentToDelete = 0;
    ItemDataHolder* itemRef = nullptr;
    Rarities itemRarity = Rarities::COMMON;
    int scrapNumberChangeDirection = 0;

    void SetNewItemUI(ItemDataHolder* item);
    void ChangeCount(int amount);
    void StartIncreasing();
    void StartDecreasing();
    void StopIncreasing();
    void StopDecreasing();
    /// Ends the hold-repeat whatever its direction.
    void StopChanging();
    void ExitUI();
    /// The scrap button.
    void DecideProperCallback();
    /// The top rarities, which ask before they are scrapped.
    static bool IsRare(Rarities rarity);

protected:
    void OnDisable() override;

private:
    void StartChanging(int direction, const engine::Ref<engine::Button>& button);
    engine::Routine HoldRepeat();
    engine::CoroutineHandle repeat_;
};

/// On a + or - button: a press (only while the button is enabled) runs `pressEvent`; lifting the
/// finger or leaving the button runs `releaseEvent`.
class AddSubtractSingleItemScrap : public engine::Component, public engine::IPointerDownHandler,
                                   public engine::IPointerUpHandler, public engine::IPointerExitHandler {
public:
    std::function<void()> pressEvent;
    std::function<void()> releaseEvent;
    engine::Ref<engine::Button> actionButton;

    void OnPointerDown(engine::PointerEventData& e) override;
    void OnPointerUp(engine::PointerEventData& e) override;
    void OnPointerExit(engine::PointerEventData& e) override;
};

}  // namespace game
