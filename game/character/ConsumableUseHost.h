#pragma once
// What the changing room needs of the dialog host that uses a consumable: the host lives with the
// town's panels (stat points, the character creator), above this area, so the room sees it only
// through this face.
#include <cstdint>
#include <functional>

#include "engine/core/Core.h"
#include "game/items/ItemDataHolder.h"

namespace game {

class ConsumableUseHost : public engine::Component {
public:
    /// The owner's part: apply the stack's effect and take `amt` items off it.
    using ConsumableCallback = std::function<void(const ItemDataHolder& item, int64_t amt)>;

    virtual void SetCallback(ConsumableCallback callback) = 0;
    /// Starts using a stack: the host routes it by its type and reports the number used.
    virtual void SetNewConsumableUI(const ItemDataHolder& item) = 0;
};

}  // namespace game
