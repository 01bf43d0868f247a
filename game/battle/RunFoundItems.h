#pragma once
// The run's found items as the battle sees them: the rows its record saves and restores, and the
// panel automatic mode closes. The items side keeps the list itself.
#include <vector>

#include "game/persistence/ItemDataSaveLoad.h"

namespace game {

class RunFoundItems {
public:
    virtual ~RunFoundItems() = default;
    virtual std::vector<ItemDataSaveLoad> SaveSessionInventory() const = 0;
    virtual void LoadInSessionInventory(const std::vector<ItemDataSaveLoad>& rows) = 0;
    virtual void ForceCloseInventory() = 0;
};

}  // namespace game
