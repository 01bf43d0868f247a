#pragma once
// The pro shop's warning before top-rarity items are scrapped: it remembers what the scrap would
// take (one stack and a count, or every marked stack) and runs the scrap on its button.
#include <cstdint>
#include <functional>

#include "engine/ui/Selectable.h"
#include "game/items/ItemDataHolder.h"

namespace game {

class ProShopRareItemWarning : public engine::Component {
public:
    using CallbackDelegate = std::function<void(ItemDataHolder* item, int64_t count)>;

    /// None for a scrap of every marked stack.
    ItemDataHolder* singleItem = nullptr;
    /// -1 for a scrap of every marked stack.
    int64_t amount = -1;
    engine::Ref<engine::Button> ScrapButton;

    void SetNewWarning(ItemDataHolder* item, int64_t number);
    void InitScrapCallback(CallbackDelegate callback) { scrapCallback_ = std::move(callback); }
    /// The warning's scrap button: scraps the remembered pair, then closes.
    void ConfirmScrap();
    void ExitUI();

protected:
    void OnDisable() override;

private:
    CallbackDelegate scrapCallback_;
};

}  // namespace game
