#pragma once
// The record of the party file: four slots (the player, a caddie or empty) and the clubhouse's
// roll; its row also names the caddie of each room in the room record.
#include <vector>

#include "game/persistence/JsonRecord.h"

namespace game {

struct CaddiePartyList {
    static constexpr int PLAYER = -1;
    static constexpr int EMPTY = 0;
    /// The player's row, and what an empty slot and an empty room are written as.
    static constexpr int PLAYER_ID = -1;
    static constexpr int NO_ID = -1;
    /// -1 the player, 0 an empty slot, else the caddie's course location.
    int courseIndex = EMPTY;
    /// The caddie's index in that course's list; -1 the player.
    int hiddenId = NO_ID;
    /// The caddie's level when written; the golf scene builds the caddie at it.
    int caddieLevel = 1;

    bool IsEmptySlot() const { return courseIndex == EMPTY; }
    /// Old files wrote the player with only the course index marked; both marks are read.
    bool IsPlayer() const { return courseIndex == PLAYER || hiddenId == PLAYER_ID; }
};
SAVE_RECORD_JSON(CaddiePartyList, courseIndex, hiddenId, caddieLevel)

struct CaddiePartySaveLoad {
    static constexpr int SLOTS = 4;
    /// A new party: the player in the first slot, the other three empty.
    std::vector<CaddiePartyList> CaddieParty{{CaddiePartyList::PLAYER, CaddiePartyList::PLAYER_ID, -1}, {}, {}, {}};
    /// The roll, in roll order.
    std::vector<CaddiePartyList> CaddiesInClubHouse;
};
SAVE_RECORD_JSON(CaddiePartySaveLoad, CaddieParty, CaddiesInClubHouse)

/// The record of the room file: row i is room i, (-1, -1, -1) for a room without a caddie.
struct CaddieRoomSaveLoad {
    std::vector<CaddiePartyList> CaddiesInRoomAndBoard;
};
SAVE_RECORD_JSON(CaddieRoomSaveLoad, CaddiesInRoomAndBoard)

}  // namespace game
