#pragma once
// A party member's designer asset: the player character or a caddie. Shared by reference for the
// life of the process, like every designer asset.
#include <string>

namespace game {

class FriendlyObject {
public:
    virtual ~FriendlyObject() = default;
    std::string id;
    std::string EntityName;
};

}  // namespace game
