#pragma once
// The clubhouse of the town: its screen (the floor with tables, seats and the pen, the party's
// bar and its panel of cards, the bed), the caddie details panel, the rooms screen, the caddie
// tree screen, and the three special caddies standing in the town with their pop-up.
#include "engine/core/Core.h"
#include "engine/core/Color.h"
#include "engine/core/Math.h"

namespace game {

class CaddieMoreInfoUI;
class DragAndDropCaddies;
class FriendlySpriteLayering;
class CaddieRoomScript;
class CaddieShackScript;
class TownManagerScript;
class TownUpgradeManager;
class TownUpgradeSaveLoad;
class TownWallet;

struct ClubhouseParts {
    /// The town's clubhouse screen (a panel named "Panel" inside) and its canvas.
    engine::GameObject* screen = nullptr;
    engine::GameObject* canvas = nullptr;
    /// The scrolling town, where the special caddies stand.
    engine::GameObject* townContent = nullptr;
    TownUpgradeSaveLoad* upgrades = nullptr;
    TownUpgradeManager* upgradeScreen = nullptr;
    TownWallet* wallet = nullptr;
    TownManagerScript* hub = nullptr;
    /// The tutorial town's clubhouse offers the tutorial's caddie.
    bool tutorial = false;
};

/// Builds the clubhouse; its component sits on an inactive object of its own, which the town
/// switches on once its records have loaded.
CaddieShackScript* BuildClubhouse(const ClubhouseParts& parts);

namespace clubhouse {

/// A body widget scaled down inside `parent`.
FriendlySpriteLayering* Body(engine::GameObject* parent, float scale);
/// A party or room card filling `slot`, lifted onto `dragLayer` while dragged.
DragAndDropCaddies* Card(engine::GameObject* slot, engine::Vector2 size, float bodyScale, bool withStats, engine::Transform* dragLayer,
                         engine::Color back = {0.2f, 0.24f, 0.32f, 1});

CaddieMoreInfoUI* BuildDetailsPanel(engine::GameObject* panel);
CaddieRoomScript* BuildRoomsScreen(engine::GameObject* panel, TownWallet* wallet, CaddieShackScript* shack);
/// The caddie tree screen; hidden.
engine::GameObject* BuildTreeScreen(engine::GameObject* panel, CaddieShackScript* shack);

}  // namespace clubhouse
}  // namespace game
