#pragma once
// The record of the party file: four slots (the player, a caddie or empty) and the caddies kept in
// the clubhouse.
#include <vector>

#include "game/persistence/JsonRecord.h"

namespace game {

struct CaddiePartyList {
    static constexpr int PLAYER = -1;
    static constexpr int EMPTY = 0;
    /// -1 the player, 0 an empty slot, else the caddie's course location.
    int courseIndex = EMPTY;
    /// The caddie's index in that course's list.
    int hiddenId = 0;
    int caddieLevel = 0;
};
SAVE_RECORD_JSON(CaddiePartyList, courseIndex, hiddenId, caddieLevel)

struct CaddiePartySaveLoad {
    static constexpr int SLOTS = 4;
    /// A new party: the player in the first slot, the other three empty.
    std::vector<CaddiePartyList> CaddieParty{{CaddiePartyList::PLAYER, 0, 0}, {}, {}, {}};
    std::vector<CaddiePartyList> CaddiesInClubHouse;
};
SAVE_RECORD_JSON(CaddiePartySaveLoad, CaddieParty, CaddiesInClubHouse)

}  // namespace game
