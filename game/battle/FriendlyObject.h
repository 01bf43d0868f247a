#pragma once
// A party member's designer asset: the player character or a caddie.
#include <string>

#include "game/battle/EntityObject.h"

namespace game {

class FriendlyObject : public EntityObject {
public:
    static constexpr const char* PLAYER_NAME = "Player";
    std::string id;

    bool IsPlayer() const { return EntityName == PLAYER_NAME; }
    /// The share of the player's stats a caddie receives; the player takes its own stats.
    virtual float GetCaddieStatPercentage() const { return 1.0f; }
};

}  // namespace game
