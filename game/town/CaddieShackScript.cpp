#include "game/town/CaddieShackScript.h"

#include "game/caddies/CaddieManager.h"
#include "game/caddies/CaddieObject.h"
#include "game/items/PlayerInventoryManager.h"
#include "game/persistence/SaveLoad.h"
#include "game/progression/PlayerProgressData.h"
#include "game/town/TownUpgradeManager.h"
#include "game/town/TownUpgradeSaveLoad.h"

namespace game {

using File = SaveLoadFileNames;

void CaddieShackScript::Awake() { currentCourseIndex += COURSE_LOCATION_OFFSET; }

void CaddieShackScript::Load(SaveLoadFolderNames folder, SaveLoadFileNames file) {
    if (file != File::PLAYER_PARTY) return;
    LoadPartyData(SaveLoad<CaddiePartySaveLoad>::Load(folder, file).value_or(CaddiePartySaveLoad{}));
}

void CaddieShackScript::Save(SaveLoadFolderNames folder, SaveLoadFileNames file, bool isCloudSave) {
    if (file != File::PLAYER_PARTY || isCloudSave) return;
    SaveLoad<CaddiePartySaveLoad>::Save(SavePartyData(), folder, file);
}

std::optional<ByteBuffer> CaddieShackScript::GrabCorruptedSaveData(SaveLoadFolderNames, SaveLoadFileNames file) {
    if (file != File::PLAYER_PARTY) return std::nullopt;
    return SaveLoad<CaddiePartySaveLoad>::ConfigureBugReportData(SavePartyData());
}

void CaddieShackScript::PrintCurrentSaveData() { SaveLoad<CaddiePartySaveLoad>::PrintEncryptedData(SavePartyData()); }

void CaddieShackScript::LoadInTutorialData(SaveLoadFileNames file, const std::string& data) {
    if (file != File::PLAYER_PARTY) return;
    if (auto record = SaveLoad<CaddiePartySaveLoad>::LoadTutorialData(data)) LoadPartyData(*record);
}

void CaddieShackScript::LoadPartyData(const CaddiePartySaveLoad& record) {
    CaddieManager* caddies = CaddieManager::Instance();
    caddies->EnsureReady();
    FriendlyParty.fill(nullptr);
    for (size_t i = 0; i < FriendlyParty.size() && i < record.CaddieParty.size(); ++i) {
        const CaddiePartyList& slot = record.CaddieParty[i];
        if (slot.courseIndex == CaddiePartyList::PLAYER)
            FriendlyParty[i] = caddies->PlayerSOReference;
        else if (slot.courseIndex != CaddiePartyList::EMPTY)
            FriendlyParty[i] = caddies->FindCaddie(slot.courseIndex, slot.hiddenId);
    }
    CaddiesInClubHouse = record.CaddiesInClubHouse;
}

CaddiePartySaveLoad CaddieShackScript::SavePartyData() const {
    CaddiePartySaveLoad record;
    for (size_t i = 0; i < FriendlyParty.size(); ++i) {
        const FriendlyObject* member = FriendlyParty[i];
        CaddiePartyList& slot = record.CaddieParty[i];
        slot = CaddiePartyList{};
        // The first slot is always the player's, whether or not the player's asset is at hand.
        if (i == 0 || (member && member->IsPlayer())) {
            slot.courseIndex = CaddiePartyList::PLAYER;
            continue;
        }
        if (!member) continue;
        if (member->IsPlayer()) {
            slot.courseIndex = CaddiePartyList::PLAYER;
        } else if (const auto* caddie = dynamic_cast<const CaddieObject*>(member)) {
            slot.courseIndex = static_cast<int>(caddie->CourseUnlockLocation);
            slot.hiddenId = caddie->caddieIndex;
            slot.caddieLevel = caddie->caddieLevel;
        }
    }
    record.CaddiesInClubHouse = CaddiesInClubHouse;
    return record;
}

bool CaddieShackScript::AtHand(const CaddieObject& caddie) const {
    if (caddie.isInRoom || caddie.CourseUnlockLocation == CourseDropLocation::PURCHASED) return true;
    for (const CaddiePartyList& figure : CaddiesInClubHouse)
        if (figure.courseIndex == static_cast<int>(caddie.CourseUnlockLocation) && figure.hiddenId == caddie.caddieIndex) return true;
    return false;
}

int64_t CaddieShackScript::PurchaseOldTeam(const std::vector<FriendlyObject*>& team) {
    PlayerInventoryManager* wallet = PlayerInventoryManager::Instance();
    int64_t paid = 0;
    for (size_t i = 1; i < team.size() && i < FriendlyParty.size(); ++i) {
        auto* caddie = dynamic_cast<CaddieObject*>(team[i]);
        if (!caddie || caddie->isOnTeam || FriendlyParty[i] || !AtHand(*caddie)) continue;
        int64_t price = CaddieManager::Instance()->GetCaddiePriceByCourseIndex(currentCourseIndex);
        if (caddie->isPermPurchased) price -= static_cast<int64_t>(caddie->pricePercentOff * static_cast<float>(price));
        if (!wallet->HasEnoughGold(price)) continue;
        wallet->DecreaseGold(price);
        FriendlyParty[i] = caddie;
        caddie->isOnTeam = true;
        PlayerProgressData::Instance()->UpdateIndividualValue(PlayerProgressDataTypes::HIRE_CADDIES, 1, true);
        paid += price;
    }
    return paid;
}

void CaddieShackScript::ResetBedCharges() {
    if (upgrades) upgrades->numberOfBedCharges = static_cast<int>(TownUpgradeBonusManager::Instance()->GetTownUpgradeBonus(TownUpgradeTypes::BED));
}

}  // namespace game
