#pragma once
// The clubhouse's party: the four slots (the player first, then up to three caddies), the record
// of the party file, hiring last run's caddies back, and the bed charges.
#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "game/caddies/CaddiePartySaveLoad.h"
#include "game/core/Singleton.h"
#include "game/persistence/RequiresSaveLoad.h"

namespace game {

class CaddieObject;
class FriendlyObject;
class TownUpgradeSaveLoad;

class CaddieShackScript : public RequiresSaveLoad {
public:
    static constexpr int PARTY_SLOTS = CaddiePartySaveLoad::SLOTS;
    /// Added to the highest open course's index when the clubhouse wakes: its course location,
    /// which indexes the hire prices.
    static constexpr int COURSE_LOCATION_OFFSET = 4;

    /// Slot 0 the player; an empty slot is none.
    std::array<FriendlyObject*, PARTY_SLOTS> FriendlyParty{};
    int currentCourseIndex = 0;
    bool shouldSpawnNewCaddies = false;
    std::vector<CaddieObject*> CaddiesToSpawn;
    engine::Ref<TownUpgradeSaveLoad> upgrades;
    /// The caddies standing in the clubhouse, as the party file holds them.
    std::vector<CaddiePartyList> CaddiesInClubHouse;

    /// Hires the given party's caddies back into their old slots at the current price, each only
    /// when the gold suffices; the gold paid.
    int64_t PurchaseOldTeam(const std::vector<FriendlyObject*>& team);
    /// The bed charges refilled to the bed upgrade's effect.
    void ResetBedCharges();

    void Load(SaveLoadFolderNames folder, SaveLoadFileNames file) override;
    void Save(SaveLoadFolderNames folder, SaveLoadFileNames file, bool isCloudSave) override;
    std::optional<ByteBuffer> GrabCorruptedSaveData(SaveLoadFolderNames folder, SaveLoadFileNames file) override;
    void PrintCurrentSaveData() override;
    void LoadInTutorialData(SaveLoadFileNames file, const std::string& data) override;
    void LoadPartyData(const CaddiePartySaveLoad& record);
    CaddiePartySaveLoad SavePartyData() const;

protected:
    void Awake() override;

private:
    /// Standing in the clubhouse, in a room, or one of the bought caddies.
    bool AtHand(const CaddieObject& caddie) const;
};

}  // namespace game
