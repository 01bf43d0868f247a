#pragma once
// The caddie catalogue and keeper of the caddies' lasting progress: one caddie list per course
// location (a caddie's identity in every record is its list and position), the hire and contract
// price tables, the player's own asset and the three special caddies.
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "game/battle/FriendlyObject.h"
#include "game/caddies/CaddieObject.h"
#include "game/core/Singleton.h"
#include "game/items/PlayerObject.h"
#include "game/persistence/JsonRecord.h"
#include "game/persistence/RequiresSaveLoad.h"

namespace game {

struct CaddieLists {
    std::vector<CaddieObject*> ListOfCaddiesOnThisCourse;
};

/// The record of CADDIE_SAVE_DATA: one row per caddie of the catalogue.
struct AllCaddieSaveLoad {
    std::vector<CaddieData> AllCaddieSaveLoadData;
};
SAVE_RECORD_JSON(AllCaddieSaveLoad, AllCaddieSaveLoadData)

class CaddieManager : public Singleton<CaddieManager> {
public:
    /// The town-upgrade kinds that discount hiring and contracts.
    static constexpr int CADDIE_HIRE_UPGRADE = 13;
    static constexpr int CADDIE_CONTRACT_UPGRADE = 14;

    /// Indexed by course location number.
    std::vector<CaddieLists> CaddieList;
    /// Base hire price by course location number.
    std::vector<int> CaddieHirePricesByCourse;
    /// Base contract price by the number of contracts already made.
    std::vector<int> CaddiePermPriceByCount;
    FriendlyObject* PlayerSOReference = nullptr;
    CaddieObject* ScottSOReference = nullptr;
    CaddieObject* AlbaSOReference = nullptr;
    CaddieObject* DuffySOReference = nullptr;
    int numberOfPermCaddies = 0;
    /// The current effect of a town upgrade kind; the town sets it (no upgrades: none).
    std::function<float(int upgradeType)> townUpgradeBonus;

    /// The caddie `hiddenId` of course location `courseIndex`; none outside the lists.
    CaddieObject* FindCaddie(int courseIndex, int hiddenId) const;
    int64_t GetBallAbilityTokensFromCaddies(int courseIdx) const;
    /// Applies a loaded record; rows outside the catalogue are skipped.
    void LoadCaddieData(const AllCaddieSaveLoad& caddieData);
    void WipeData();
    void RemoveAllCaddiesFromTeam();
    AllCaddieSaveLoad SaveCaddieData() const;
    /// The hire price of a course location after the hiring discount; 0 (logged) beyond the table.
    int GetCaddiePriceByCourseIndex(int courseIdx) const;
    /// The next contract's price after the contract discount; 0 (logged) beyond the table.
    int GetCurrentPermPurchasePrice() const;
    void IncreasePermPurchase() { ++numberOfPermCaddies; }
    void ValidateIndexes();
    /// Uses the shared caddie content when the scene set no lists.
    void UseContentIfUnset();
    /// Makes sure the lists and the player's asset are there, also when asked before this
    /// manager woke (the golf scene loads the party while its managers are still being made).
    void EnsureReady();

protected:
    void Awake() override;

private:
    int Discounted(const std::vector<int>& table, int index, int upgradeType) const;
    /// The player character made when the scene sets none.
    std::unique_ptr<PlayerObject> ownPlayer_;
};

/// Orders caddies by level, then list, then name.
struct CaddieSort {
    static int Compare(const CaddieObject& x, const CaddieObject& y);
};

class CaddieManagerSaveLoad : public RequiresSaveLoad {
public:
    void Load(SaveLoadFolderNames folder, SaveLoadFileNames file) override;
    void Save(SaveLoadFolderNames folder, SaveLoadFileNames file, bool isCloudSave) override;
    std::optional<ByteBuffer> GrabCorruptedSaveData(SaveLoadFolderNames folder, SaveLoadFileNames file) override;
    void PrintCurrentSaveData() override;
    void LoadInTutorialData(SaveLoadFileNames file, const std::string& data) override;
    /// None (no file) wipes every caddie's progress.
    static void LoadCaddieData(const std::optional<AllCaddieSaveLoad>& caddieData);
};

}  // namespace game
