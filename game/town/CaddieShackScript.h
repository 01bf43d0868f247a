#pragma once
// The clubhouse: owner of the party of four (the player first, then up to three caddies), the roll
// of caddies offered for hire with their figures on the seats and in the pen, hiring and firing,
// re-hiring last run's caddies, the rooms' occupants, the bed, and what a town upgrade changes here
// once TownUpgradeSaveLoad has paid for it.
//
// Its save rows: PLAYER_PARTY (the party and the roll) and CADDIE_ROOM_DATA (the rooms'
// occupants, read after the caddie and upgrade records, which it needs). It wakes after the load
// step, so its creation sees every loaded record and a finished run already applied.
//
// Sections of the code: CaddieShackScript.cpp (records and lifecycle), CaddieShackParty.cpp (party,
// roll, figures and cards), CaddieShackRooms.cpp (rooms, bed and upgrade effects).
#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/ui/EventData.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "game/caddies/CaddiePartySaveLoad.h"
#include "game/core/Singleton.h"
#include "game/persistence/RequiresSaveLoad.h"
#include "game/town/TownUpgradeData.h"

namespace game {

class CaddieMoreInfoUI;
class CaddieObject;
class CaddieRoomScript;
class CaddieShackCaddies;
class DragAndDropCaddies;
class DynamicCurrencyText;
class FriendlyObject;
class PreviewCartCosmetics;
class TableChairManager;
class TownUpgradeSaveLoad;

class CaddieShackScript : public RequiresSaveLoad {
public:
    static constexpr int PARTY_SLOTS = CaddiePartySaveLoad::SLOTS;
    static constexpr int ROOMS = 9;
    /// Added to the highest open course's index when the clubhouse wakes: its course location,
    /// which indexes the hire prices.
    static constexpr int COURSE_LOCATION_OFFSET = 4;
    static constexpr int SEATS_PER_LEVEL = 2;
    static constexpr int MAX_SEATS = 8;
    /// A roll candidate is coded list x this + position.
    static constexpr int CANDIDATE_CODE = 100;
    static constexpr const char* RANDOM_STREAM = "CaddieShackScript";
    static constexpr const char* SLOT_TAG = "ClubHouseDragAndDropContainer";
    static constexpr const char* EXIT_TAG = "ExitLayer";
    static constexpr const char* FULL_TEAM_HEX = "#FFFF00";
    static constexpr float MUSIC_FADE_SECONDS = 1.5f;

    /// Slot 0 the player; an empty slot is none.
    std::array<FriendlyObject*, PARTY_SLOTS> FriendlyParty{};
    engine::Ref<engine::GameObject> CaddieShackUIPanelRef;
    engine::Ref<CaddieMoreInfoUI> cmiUI;
    engine::Ref<CaddieRoomScript> crs;
    engine::Ref<engine::GameObject> FriendlyPartyMoreInfoUI;
    engine::Ref<engine::GameObject> CaddieShackUpgradeUI;
    engine::Ref<engine::GameObject> CaddieTreeObject;
    engine::Ref<engine::RectTransform> CaddieCanvas, WallRect, FloorRect;
    /// The upgrade record: levels, roll bounds, room stars and bed charges.
    engine::Ref<TownUpgradeSaveLoad> upgrades;
    /// The roll, sorted; hiring does not take a caddie out of it.
    std::vector<CaddieObject*> CaddiesToSpawn;
    std::vector<engine::Ref<engine::GameObject>> CaddieSceneObjects;
    std::vector<engine::Ref<DragAndDropCaddies>> currentCaddieTeamUI;
    engine::Ref<engine::GameObject> UIBlocker, HelperText;
    engine::Ref<engine::Text> teamCountText;
    engine::Ref<CaddieShackCaddies> tutorialCaddie;
    CaddieObject* tutorialCaddieObject = nullptr;
    engine::Ref<TableChairManager> tableChairManager;
    /// The pen, parent of the wandering figures.
    engine::Ref<engine::RectTransform> CaddieSpawnArea;
    std::vector<engine::Ref<CaddieShackCaddies>> CaddiePenCaddies, CaddieSeatCaddies;
    engine::Ref<engine::Button> bedButton;
    engine::Ref<engine::Text> bedCharges;
    engine::Ref<engine::GameObject> bedPromptUI;
    engine::Ref<DynamicCurrencyText> bedCostUI;
    engine::Ref<engine::Button> bedConfirmButton;
    /// The golf cart with the party seated on it.
    engine::Ref<PreviewCartCosmetics> cartCosmetics;
    std::vector<engine::Ref<CaddieShackCaddies>> unusedPenCaddies, unusedSeatCaddies;
    /// Each roll caddie standing in the clubhouse now, with its figure (none when the pool ran out).
    std::map<CaddieObject*, engine::Ref<CaddieShackCaddies>> CaddiesInClubHouse;
    CaddieObject* tempEntityObjectRef = nullptr;
    int currentCourseIndex = 0;
    bool shouldSpawnNewCaddies = false;
    int numberOfClubHouseSeats = 0;
    /// The caddie of each room, none when empty; nine entries once loaded.
    std::vector<CaddieObject*> caddiesInRoom;

    // Records.
    void Load(SaveLoadFolderNames folder, SaveLoadFileNames file) override;
    void Save(SaveLoadFolderNames folder, SaveLoadFileNames file, bool isCloudSave) override;
    std::optional<ByteBuffer> GrabCorruptedSaveData(SaveLoadFolderNames folder, SaveLoadFileNames file) override;
    void PrintCurrentSaveData() override;
    void LoadInTutorialData(SaveLoadFileNames file, const std::string& data) override;
    /// None (no file) starts the default party and asks for a new roll.
    void LoadPlayerParty(const std::optional<CaddiePartySaveLoad>& newParty);
    CaddiePartySaveLoad SaveCaddieParty() const;
    void LoadCaddieRoomData(const CaddieRoomSaveLoad& newParty);
    CaddieRoomSaveLoad SaveCaddieRoomData() const;

    // Party and roll.
    /// The hire price of a caddie today: contracted caddies get their tree's discount.
    int HirePrice(const CaddieObject& caddie) const;
    /// What hiring a caddie takes and firing it gives back: the hire price, or nothing for the
    /// tutorial's caddie.
    int PriceOf(const CaddieObject& caddie) const;
    void AddToParty();
    void HireSpecialCaddie(int idx);
    void RemoveCaddie(int index, CaddieObject* eo);
    void SwapCaddies(int idxOne, int idxTwo);
    /// Hires the given party's caddies back into their old slots at the current price, each only
    /// when it is at hand and the gold suffices; the gold paid.
    int64_t PurchaseOldTeam(const std::vector<FriendlyObject*>& team);
    void SetShouldSpawnNewCaddies(bool v) { shouldSpawnNewCaddies = v; }
    void SetMaxCourseIndex(int v) { currentCourseIndex = v; }
    bool HasSpaceOnTeam() const;
    bool SpaceOnTeam() const { return HasSpaceOnTeam(); }
    bool HasCaddieOnTeam(const std::string& caddieName) const;
    int FindCorrectIndex(const FriendlyObject* eo) const;
    void DisplayCaddieInfoUI(CaddieShackCaddies* entityRef, CaddieObject* caddie);
    void TeamInspectionUIBeginDragCaddie(bool isPlayer);
    void TeamInspectionUIOnDragEndCaddie(engine::PointerEventData& pointerData, FriendlyObject* obj, int idx);
    void TeamInspectionOnClickCaddie(FriendlyObject* obj, int idx);
    void SpawnNewCaddies();
    void SpawnCaddiePrefabs();
    void SpawnCaddieToRoom(CaddieObject* eo);
    void UpdateTeamCountUI();

    // Screens.
    void ToggleCaddieShackUI(bool toggle);
    bool IsCaddieShackActive() const;
    void ToggleEditPartyUI(bool toggle);
    void ToggleCaddieTreeUI(bool toggle);
    void ToggleRoomUI(bool toggle);
    void ToggleCaddieShackUpgradeUI(bool toggle);
    void ToggleCaddiePrefabs(bool toggle);
    void InitCaddiePartyUI();
    void CleanUpCaddiePartyUI();

    // Rooms, bed and upgrades.
    void AddCaddieToRoom(CaddieObject* eo);
    void RemoveCaddieFromRoom(CaddieObject* eo);
    void SwapCaddieRooms(int idxOne, int idxTwo);
    /// The rooms' next-purchase prices, room index order.
    std::vector<std::optional<TownUpgradePrice>> RoomPrices() const;
    void UpdateBedUI();
    void PromptBedUse();
    void UseBedCharge(bool shouldUse);
    int64_t CalculateBedUseCost() const;
    /// The bed charges refilled to the bed upgrade's effect.
    void ResetBedCharges();
    /// What a paid upgrade changes in the clubhouse (the record has applied its level already).
    void ApplyUpgrade(TownUpgradeTypes kind, const TownUpgradeData& upgrade);

protected:
    void Awake() override;
    void Start() override;
    void LateUpdate() override;

private:
    int SeatsLevel() const;
    int TablesLevel() const;
    /// The hire price of the highest unlocked course.
    int BaseHirePrice() const;
    void ShowInCard(int slot);
    void DrawPartyCart();
    /// Readies the weapons of the party, the rooms and the roll for the caddie panel.
    void InitWeapons();
    void FreeFigure(CaddieObject* caddie);
    engine::Ref<CaddieShackCaddies> TakeFigure(size_t rollPosition);
    void DrawTablesAndChairs();
};

}  // namespace game
