#include "game/caddies/CaddieManager.h"

#include <algorithm>

#include "game/courses/CourseDropLocation.h"

namespace game {

namespace {

constexpr int TOKENS_PER_CADDIE = 1;
constexpr int TOKENS_PER_HIGH_LEVEL_CADDIE = 3;
constexpr int HIGH_LEVEL_FOR_TOKENS = 35;
// Lists below the golf cart's only count through the special caddies.
constexpr int FIRST_TOKEN_LIST = static_cast<int>(CourseDropLocation::GOLF_CART);

int64_t TokensOf(const CaddieObject* caddie) {
    if (!caddie) return 0;
    return caddie->caddieLevel >= HIGH_LEVEL_FOR_TOKENS ? TOKENS_PER_HIGH_LEVEL_CADDIE : TOKENS_PER_CADDIE;
}

}  // namespace

void CaddieManager::Awake() {
    // A fresh party names the player by marker only; it must resolve to a character.
    if (!PlayerSOReference) {
        ownPlayer_ = std::make_unique<FriendlyObject>();
        ownPlayer_->id = "player";
        ownPlayer_->EntityName = "Player";
        PlayerSOReference = ownPlayer_.get();
    }
}

CaddieObject* CaddieManager::FindCaddie(int courseIndex, int hiddenId) const {
    if (courseIndex < 0 || courseIndex >= static_cast<int>(CaddieList.size())) return nullptr;
    const auto& list = CaddieList[static_cast<size_t>(courseIndex)].ListOfCaddiesOnThisCourse;
    if (hiddenId < 0 || hiddenId >= static_cast<int>(list.size())) return nullptr;
    return list[static_cast<size_t>(hiddenId)];
}

int64_t CaddieManager::GetBallAbilityTokensFromCaddies(int courseIdx) const {
    int64_t tokens = 0;
    const int last = std::min(courseIdx + FIRST_COURSE_DROP_LOCATION, static_cast<int>(CaddieList.size()) - 1);
    for (int i = FIRST_TOKEN_LIST; i <= last; ++i)
        for (const CaddieObject* caddie : CaddieList[static_cast<size_t>(i)].ListOfCaddiesOnThisCourse) tokens += TokensOf(caddie);
    tokens += TokensOf(ScottSOReference) + TokensOf(AlbaSOReference) + TokensOf(DuffySOReference);
    return tokens;
}

}  // namespace game
