#pragma once
// A caddie's designer asset: a party member with its tree, its lasting progress (contract, level,
// experience, room level, party and room flags) and the values its tree gives at its level, which
// LoadCaddieTreeData recomputes in place. The assets are shared scene data owned by the catalogue.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "game/battle/FriendlyObject.h"
#include "game/caddies/CaddieTree.h"
#include "game/core/CourseDropLocation.h"
#include "game/persistence/JsonRecord.h"
#include "game/progression/HiddenStat.h"

namespace game {

class EquippableItems;
class Passives;

/// One caddie's row of CADDIE_SAVE_DATA.
struct CaddieData {
    CaddieData() = default;
    CaddieData(int64_t battles, bool contracted, bool onTeam, int course, int hidden, int room, int level)
        : numberOfBattlesSurvived(battles), courseIndex(course), hiddenIndex(hidden), roomLevel(room), caddieLevel(level),
          isPermPurchase(contracted), isOnTeam(onTeam) {}
    int64_t numberOfBattlesSurvived = 0;
    int courseIndex = 0;
    int hiddenIndex = 0;
    int roomLevel = 0;
    int caddieLevel = 1;
    bool isPermPurchase = false;
    bool isOnTeam = false;
};
SAVE_RECORD_JSON(CaddieData, numberOfBattlesSurvived, courseIndex, hiddenIndex, roomLevel, caddieLevel, isPermPurchase, isOnTeam)

class CaddieObject : public FriendlyObject {
public:
    static constexpr int MIN_LEVEL = 1;
    static constexpr int MAX_LEVEL = 40;

    CaddieTree* Tree = nullptr;
    std::vector<Passives*> CaddiePassives;
    /// The passives' content ids, beside CaddiePassives.
    std::vector<std::string> caddiePassiveIds;
    game::CourseDropLocation CourseUnlockLocation = game::CourseDropLocation::NONE;
    bool isPermPurchased = false;
    bool isInRoom = false;
    bool isOnTeam = false;
    int64_t numberOfBattlesSurvived = 0;
    int caddieLevel = MIN_LEVEL;
    float housingXPBoost = 1.0f;
    float pricePercentOff = 1.0f;
    std::string caddieQuote;
    /// While set, a loaded caddie never comes back into the party.
    bool resetCaddieInformation = false;
    int caddieIndex = -1;
    float basePercentStatScaling = 0.8f;
    /// -1 until the tree was loaded once.
    float currentPercentStatScaling = -1.0f;
    std::array<float, HIDDEN_STAT_COUNT> currentTreeHiddenStatGains{};
    int CaddieRoomLevel = 1;

    /// Recomputes every value the tree gives at the caddie's level (level 1 without contract).
    void LoadCaddieTreeData();
    const BattleWeapon* GetBattleWeapon() const override;
    std::vector<HiddenStatData> GetEquipmentHiddenStats() const override;
    int GetCaddieLocation() const override { return static_cast<int>(CourseUnlockLocation); }
    int GetCaddieIndex() const override { return caddieIndex; }
    bool GetIsPermPurchased() const override { return isPermPurchased; }
    float GetHousingBoost() const override { return housingXPBoost * static_cast<float>(CaddieRoomLevel); }
    float GetCaddieStatPercentage() const override {
        return currentPercentStatScaling > 0.0f ? currentPercentStatScaling : basePercentStatScaling;
    }
    /// The tree gains plus the hidden stats of the four equipped items; the gains stay unchanged.
    std::array<float, HIDDEN_STAT_COUNT> GetCaddieTotalHiddenStats() const;
    const std::array<float, HIDDEN_STAT_COUNT>& GetTreeHiddenStats() const { return currentTreeHiddenStatGains; }
    std::vector<std::string> GetTreeDescriptions() const;
    int GetCaddieRoomLevel() const { return CaddieRoomLevel; }
    void SetCaddieRoomLevel(int level) { CaddieRoomLevel = level; }
    void ResetCaddieTeamData(bool shouldReset) { resetCaddieInformation = shouldReset; }
    void InitCaddieData(int64_t numBattles, bool isPerm, bool isTeam, int roomLevel, int cLevel);
    CaddieData GetData() const;
    /// Marks the caddie's equipment up to `currentLevel`'s rarity as seen, so the player may wear
    /// its looks.
    void UnlockEquipmentCosmeticsForPlayer(int currentLevel);
    static void GivePlayerCosmeticUnlocks(const std::array<EquippableItems*, 4>& items);
    static void UpgradeAndGiveRarity(int level, int threshold, std::array<EquippableItems*, 4>& items);

    /// The four equipped items in tree order.
    std::array<EquippableItems*, 4> EquippedItems() const { return {EntityWeapon, Helmet, BodyArmor, Gloves}; }
};

}  // namespace game
