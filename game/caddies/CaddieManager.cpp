/*
 * Keeps the caddies' lasting progress on the CaddieObject assets that the lists point to, and
 * answers price and token questions from the same data. EnsureReady fills the lists, the prices
 * and the player from the shared content when the scene set none. A loaded record is applied row
 * by row through FindCaddie, and SaveCaddieData walks the same lists to write the rows back.
 * EnsureReady has to come before a record is applied, because FindCaddie finds nothing in empty
 * lists. The contract count is derived from the loaded rows and picks the next contract price.
 */
#include "game/caddies/CaddieManager.h"

#include <algorithm>
#include <set>

#include "engine/core/Log.h"
#include "game/caddies/CaddieContent.h"
#include "game/core/CourseDropLocation.h"
#include "game/items/BodyPartShapes.h"
#include "game/persistence/SaveRecordRow.h"

namespace game {

namespace {

constexpr int TOKENS_PER_CADDIE = 1;
constexpr int TOKENS_PER_HIGH_LEVEL_CADDIE = 3;
constexpr int HIGH_LEVEL_FOR_TOKENS = 35;
// Lists below the golf cart's only count through the special caddies.
constexpr int FIRST_TOKEN_LIST = static_cast<int>(CourseDropLocation::GOLF_CART);
constexpr int PURCHASED_LIST = static_cast<int>(CourseDropLocation::PURCHASED);
constexpr int ROOM_LEVEL_OUTSIDE = 1;

// Level 34 gives 1 token and level 35 gives 3. An unset special caddie gives 0, so the sum needs
// no null checks.
int64_t TokensOf(const CaddieObject* caddie) {
    if (!caddie) return 0;
    return caddie->caddieLevel >= HIGH_LEVEL_FOR_TOKENS ? TOKENS_PER_HIGH_LEVEL_CADDIE : TOKENS_PER_CADDIE;
}

const char* LocationName(int location) {
    // The names follow the location numbers, and the 7 in the bound is this array's length, so a
    // new location needs both changed.
    static const char* names[] = {"NONE", "PURCHASED", "GOLF_BALL", "GOLF_CART", "ROLLING_GREENS", "FORGOTTEN_SANDS", "CANDY_KINGDOM"};
    return location >= 0 && location < 7 ? names[location] : "UNKNOWN";
}

}  // namespace

void CaddieManager::Awake() { EnsureReady(); }

// The hook set at the end reads PlayerSOReference at each call, so it follows a later change of
// player; it yields null when that asset is not a PlayerObject.
void CaddieManager::EnsureReady() {
    // The content comes first because it may bring a player; the manager makes its own only if
    // none is set after that.
    UseContentIfUnset();
    // A fresh party names the player by marker only; it must resolve to a character.
    if (!PlayerSOReference) {
        ownPlayer_ = std::make_unique<PlayerObject>();
        ownPlayer_->id = "player";
        BodyPartShapes::FillMissingParts(*ownPlayer_);
        PlayerSOReference = ownPlayer_.get();
    }
    // The item screens sit below the caddies and reach the player's asset only through this.
    if (!PlayerObject::sceneReference)
        PlayerObject::sceneReference = [] { return dynamic_cast<PlayerObject*>(CaddieManager::Instance()->PlayerSOReference); };
}

void CaddieManager::UseContentIfUnset() {
    // Filled lists count as the scene's own catalogue, so its prices and special caddies are left
    // alone too.
    if (!CaddieList.empty()) return;
    const CaddieContent* content = CaddieContent::Shared();
    if (!content) return;
    // Only pointers are copied: the content still owns the caddies, so progress written through
    // this manager lands on the shared assets.
    CaddieList = content->lists;
    CaddieHirePricesByCourse = content->hirePrices;
    CaddiePermPriceByCount = content->contractPrices;
    ScottSOReference = content->scott;
    AlbaSOReference = content->alba;
    DuffySOReference = content->duffy;
    if (content->player && !PlayerSOReference) PlayerSOReference = content->player;
}

// Null can also mean an empty position inside a list, not just numbers outside it, so callers test
// the result once for both.
CaddieObject* CaddieManager::FindCaddie(int courseIndex, int hiddenId) const {
    if (courseIndex < 0 || courseIndex >= static_cast<int>(CaddieList.size())) return nullptr;
    const auto& list = CaddieList[static_cast<size_t>(courseIndex)].ListOfCaddiesOnThisCourse;
    if (hiddenId < 0 || hiddenId >= static_cast<int>(list.size())) return nullptr;
    return list[static_cast<size_t>(hiddenId)];
}

// Contracts and party membership play no part: a caddie in the counted lists adds its tokens by
// level alone.
int64_t CaddieManager::GetBallAbilityTokensFromCaddies(int courseIdx) const {
    int64_t tokens = 0;
    // courseIdx counts courses, and the offset turns it into a list number. The size is made
    // signed before the subtraction, so empty lists give -1 and the loop does not run.
    const int last = std::min(courseIdx + FIRST_COURSE_DROP_LOCATION, static_cast<int>(CaddieList.size()) - 1);
    for (int i = FIRST_TOKEN_LIST; i <= last; ++i)
        for (const CaddieObject* caddie : CaddieList[static_cast<size_t>(i)].ListOfCaddiesOnThisCourse) tokens += TokensOf(caddie);
    tokens += TokensOf(ScottSOReference) + TokensOf(AlbaSOReference) + TokensOf(DuffySOReference);
    return tokens;
}

// Caddies that no row names keep the progress they had, since nothing is wiped first.
void CaddieManager::LoadCaddieData(const AllCaddieSaveLoad& caddieData) {
    numberOfPermCaddies = 0;
    // A caddie named by two rows takes the later one but holds one contract, so a repeated row can
    // neither raise the contract count nor push the price lookup past its table.
    std::set<const CaddieObject*> contracted;
    for (const CaddieData& row : caddieData.AllCaddieSaveLoadData) {
        CaddieObject* caddie = FindCaddie(row.courseIndex, row.hiddenIndex);
        if (!caddie) {
            engine::Debug::LogWarning("Warning: a caddie row names course " + std::to_string(row.courseIndex) + " position " +
                                      std::to_string(row.hiddenIndex) + ", which the catalogue lacks; it is skipped");
            continue;
        }
        caddie->InitCaddieData(row.numberOfBattlesSurvived, row.isPermPurchase, row.isOnTeam, row.roomLevel, row.caddieLevel);
        // Contracts of the purchased list stay out of the count and so do not move the contract
        // price. Elsewhere the last row decides: rows A with, B with, then A without a contract
        // leave only B, a count of 1.
        if (row.courseIndex != PURCHASED_LIST) {
            if (row.isPermPurchase)
                contracted.insert(caddie);
            else
                contracted.erase(caddie);
        }
    }
    numberOfPermCaddies = static_cast<int>(contracted.size());
}

void CaddieManager::WipeData() {
    for (CaddieLists& list : CaddieList)
        for (CaddieObject* caddie : list.ListOfCaddiesOnThisCourse) {
            if (!caddie) continue;
            caddie->numberOfBattlesSurvived = 0;
            caddie->isPermPurchased = false;
            caddie->isOnTeam = false;
            // The room level multiplies the housing boost, so the neutral value is 1; a 0 would
            // cancel the boost.
            caddie->CaddieRoomLevel = ROOM_LEVEL_OUTSIDE;
            caddie->caddieLevel = CaddieObject::MIN_LEVEL;
        }
}

// Only raises a flag. isOnTeam keeps its value until the next InitCaddieData, which then stores
// false whatever the row says.
void CaddieManager::RemoveAllCaddiesFromTeam() {
    for (CaddieLists& list : CaddieList)
        for (CaddieObject* caddie : list.ListOfCaddiesOnThisCourse)
            if (caddie) caddie->ResetCaddieTeamData(true);
}

AllCaddieSaveLoad CaddieManager::SaveCaddieData() const {
    AllCaddieSaveLoad record;
    // Each row takes its list number from the caddie's CourseUnlockLocation and its position from
    // caddieIndex, not from this walk, so both must match where the caddie stands for FindCaddie
    // to reach it again on load.
    for (const CaddieLists& list : CaddieList)
        for (const CaddieObject* caddie : list.ListOfCaddiesOnThisCourse)
            if (caddie) record.AllCaddieSaveLoadData.push_back(caddie->GetData());
    return record;
}

int CaddieManager::Discounted(const std::vector<int>& table, int index, int upgradeType) const {
    if (index < 0 || index >= static_cast<int>(table.size())) {
        engine::Debug::LogError("Error: no caddie price for entry " + std::to_string(index));
        return 0;
    }
    const int p = table[static_cast<size_t>(index)];
    // Calling an empty std::function throws, so an unset hook is read as no discount.
    const float b = townUpgradeBonus ? townUpgradeBonus(upgradeType) : 0.0f;
    // The cast drops the fraction of the discount, which rounds the price up: 150 with a bonus of
    // 0.25 takes off 37, not 37.5, and costs 113.
    return p - static_cast<int>(b * static_cast<float>(p));
}

// Takes the location number as it is, without the course offset that
// GetBallAbilityTokensFromCaddies adds.
int CaddieManager::GetCaddiePriceByCourseIndex(int courseIdx) const {
    return Discounted(CaddieHirePricesByCourse, courseIdx, CADDIE_HIRE_UPGRADE);
}

// The count is the index: with no contracts yet the first entry applies, and each
// IncreasePermPurchase moves on by one.
int CaddieManager::GetCurrentPermPurchasePrice() const {
    return Discounted(CaddiePermPriceByCount, numberOfPermCaddies, CADDIE_CONTRACT_UPGRADE);
}

void CaddieManager::ValidateIndexes() {
    for (size_t l = 0; l < CaddieList.size(); ++l) {
        auto& list = CaddieList[l].ListOfCaddiesOnThisCourse;
        if (list.empty()) continue;
        for (size_t j = 0; j < list.size(); ++j) {
            CaddieObject* caddie = list[j];
            if (!caddie) continue;
            // -1 means not assigned, so the position is filled in. Any other mismatch is only
            // logged and keeps its value.
            if (caddie->caddieIndex == -1) caddie->caddieIndex = static_cast<int>(j);
            if (caddie->caddieIndex != static_cast<int>(j))
                engine::Debug::LogError("Error: caddie " + caddie->EntityName + " has an invalid index!");
        }
        engine::Debug::Log(std::string("Caddie verification done for course: ") + LocationName(static_cast<int>(l)));
    }
}

// A three-way result, lower level first, and 0 only when level, location and name all agree.
// Sorting needs Compare(x, y) < 0, since both -1 and 1 convert to true.
int CaddieSort::Compare(const CaddieObject& x, const CaddieObject& y) {
    if (x.caddieLevel != y.caddieLevel) return x.caddieLevel < y.caddieLevel ? -1 : 1;
    const int lx = static_cast<int>(x.CourseUnlockLocation), ly = static_cast<int>(y.CourseUnlockLocation);
    if (lx != ly) return lx < ly ? -1 : 1;
    return x.EntityName.compare(y.EntityName) < 0 ? -1 : (x.EntityName == y.EntityName ? 0 : 1);
}

void CaddieManagerSaveLoad::LoadCaddieData(const std::optional<AllCaddieSaveLoad>& caddieData) {
    // The rows load before the scene's managers wake: without its lists every row would be
    // skipped, and the next save would write the caddies back untrained.
    CaddieManager::Instance()->EnsureReady();
    if (caddieData)
        CaddieManager::Instance()->LoadCaddieData(*caddieData);
    else
        CaddieManager::Instance()->WipeData();
}

void CaddieManagerSaveLoad::Load(SaveLoadFolderNames folder, SaveLoadFileNames file) {
    LoadCaddieData(SaveLoad<AllCaddieSaveLoad>::Load(folder, file));
}

void CaddieManagerSaveLoad::Save(SaveLoadFolderNames folder, SaveLoadFileNames file, bool isCloudSave) {
    SaveRecordRow(CaddieManager::Instance()->SaveCaddieData(), folder, file, isCloudSave);
}

std::optional<ByteBuffer> CaddieManagerSaveLoad::GrabCorruptedSaveData(SaveLoadFolderNames, SaveLoadFileNames) {
    // The report is built from the caddies in memory, so folder and file are not used.
    return SaveLoad<AllCaddieSaveLoad>::ConfigureBugReportData(CaddieManager::Instance()->SaveCaddieData());
}

void CaddieManagerSaveLoad::PrintCurrentSaveData() {
    SaveLoad<AllCaddieSaveLoad>::PrintEncryptedData(CaddieManager::Instance()->SaveCaddieData());
}

void CaddieManagerSaveLoad::LoadInTutorialData(SaveLoadFileNames, const std::string& data) {
    CaddieManager::Instance()->EnsureReady();
    // Without a readable record the caddies stay as they are; unlike LoadCaddieData, this path
    // does not wipe them.
    if (auto record = SaveLoad<AllCaddieSaveLoad>::LoadTutorialData(data)) CaddieManager::Instance()->LoadCaddieData(*record);
}

}  // namespace game
