#pragma once
// The caddie catalogue as the golf scene reads it: per course location the caddies hired there,
// the player character, and the three caddies held apart from the course lists.
#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "game/battle/FriendlyObject.h"
#include "game/caddies/CaddieObject.h"
#include "game/core/Singleton.h"

namespace game {

struct CaddieLists {
    std::vector<CaddieObject*> ListOfCaddiesOnThisCourse;
};

class CaddieManager : public Singleton<CaddieManager> {
public:
    /// Indexed by course location number.
    std::vector<CaddieLists> CaddieList;
    FriendlyObject* PlayerSOReference = nullptr;
    CaddieObject* ScottSOReference = nullptr;
    CaddieObject* AlbaSOReference = nullptr;
    CaddieObject* DuffySOReference = nullptr;

    /// The caddie `hiddenId` of course location `courseIndex`; none outside the lists.
    CaddieObject* FindCaddie(int courseIndex, int hiddenId) const;
    int64_t GetBallAbilityTokensFromCaddies(int courseIdx) const;

protected:
    void Awake() override;

private:
    /// The player character made when the scene sets none.
    std::unique_ptr<FriendlyObject> ownPlayer_;
};

}  // namespace game
