/*
 * Turns the party, the roll and the room lodgers into save records and back, and sets the
 * clubhouse up in Awake. Saved rows name a caddie by course and id, and loading looks it up
 * through CaddieManager. Loading has to be done by the time Awake runs, since Awake builds the
 * figures from the loaded roll, or draws a new one if no party was saved. Room loading reads the
 * stars in upgrades, so those must be there earlier still. Afterwards the cards, panels and
 * upgrades reach this class through the callbacks Awake hands out.
 */
#include "game/town/CaddieShackScript.h"

#include <algorithm>

#include "game/caddies/CaddieManager.h"
#include "game/caddies/CaddieObject.h"
#include "game/caddies/TableChairManager.h"
#include "game/items/Item.h"
#include "game/persistence/SaveLoad.h"
#include "game/persistence/SaveRecordRow.h"
#include "game/town/CaddieMoreInfoUI.h"
#include "game/town/CaddieRoomScript.h"
#include "game/town/CaddieShackCaddies.h"
#include "game/town/DragAndDropCaddies.h"
#include "game/town/TownUpgradeSaveLoad.h"

namespace game {

using File = SaveLoadFileNames;

// A missing party is passed on as nullopt, because LoadPlayerParty must tell it from an empty one;
// missing room data simply becomes an empty record.
void CaddieShackScript::Load(SaveLoadFolderNames folder, SaveLoadFileNames file) {
    if (file == File::PLAYER_PARTY) LoadPlayerParty(SaveLoad<CaddiePartySaveLoad>::Load(folder, file));
    if (file == File::CADDIE_ROOM_DATA) LoadCaddieRoomData(SaveLoad<CaddieRoomSaveLoad>::Load(folder, file).value_or(CaddieRoomSaveLoad{}));
}

void CaddieShackScript::Save(SaveLoadFolderNames folder, SaveLoadFileNames file, bool isCloudSave) {
    // The party belongs to the run on this device: it has no cloud copy, so it is always a file.
    if (file == File::PLAYER_PARTY) SaveLoad<CaddiePartySaveLoad>::Save(SaveCaddieParty(), folder, file);
    if (file == File::CADDIE_ROOM_DATA) SaveRecordRow(SaveCaddieRoomData(), folder, file, isCloudSave);
}

std::optional<ByteBuffer> CaddieShackScript::GrabCorruptedSaveData(SaveLoadFolderNames, SaveLoadFileNames file) {
    if (file == File::PLAYER_PARTY) return SaveLoad<CaddiePartySaveLoad>::ConfigureBugReportData(SaveCaddieParty());
    if (file == File::CADDIE_ROOM_DATA) return SaveLoad<CaddieRoomSaveLoad>::ConfigureBugReportData(SaveCaddieRoomData());
    return std::nullopt;
}

void CaddieShackScript::PrintCurrentSaveData() {
    SaveLoad<CaddiePartySaveLoad>::PrintEncryptedData(SaveCaddieParty());
    SaveLoad<CaddieRoomSaveLoad>::PrintEncryptedData(SaveCaddieRoomData());
}

void CaddieShackScript::LoadInTutorialData(SaveLoadFileNames file, const std::string& data) {
    if (file == File::PLAYER_PARTY) LoadPlayerParty(SaveLoad<CaddiePartySaveLoad>::LoadTutorialData(data));
    if (file == File::CADDIE_ROOM_DATA)
        LoadCaddieRoomData(SaveLoad<CaddieRoomSaveLoad>::LoadTutorialData(data).value_or(CaddieRoomSaveLoad{}));
}

// Without a saved party both party and roll end up empty, and shouldSpawnNewCaddies makes Awake
// draw a roll. The tutorial's data takes the same path.
void CaddieShackScript::LoadPlayerParty(const std::optional<CaddiePartySaveLoad>& newParty) {
    if (!newParty) shouldSpawnNewCaddies = true;
    const CaddiePartySaveLoad record = newParty.value_or(CaddiePartySaveLoad{});
    CaddieManager* caddies = CaddieManager::Instance();
    caddies->EnsureReady();
    FriendlyParty.fill(nullptr);
    for (size_t i = 0; i < FriendlyParty.size() && i < record.CaddieParty.size(); ++i) {
        const CaddiePartyList& slot = record.CaddieParty[i];
        if (slot.IsEmptySlot()) continue;
        if (slot.IsPlayer()) {
            FriendlyParty[i] = caddies->PlayerSOReference;
            continue;
        }
        // A row whose caddie is not found leaves its slot empty; the others keep their places.
        CaddieObject* caddie = caddies->FindCaddie(slot.courseIndex, slot.hiddenId);
        if (!caddie) continue;
        caddie->LoadCaddieTreeData();
        FriendlyParty[i] = caddie;
    }
    CaddiesToSpawn.clear();
    for (const CaddiePartyList& row : record.CaddiesInClubHouse)
        if (CaddieObject* caddie = caddies->FindCaddie(row.courseIndex, row.hiddenId)) CaddiesToSpawn.push_back(caddie);
    // Roll position decides who gets a seat, so the loaded roll is put in the same order
    // SpawnNewCaddies uses.
    std::stable_sort(CaddiesToSpawn.begin(), CaddiesToSpawn.end(),
                     [](const CaddieObject* a, const CaddieObject* b) { return CaddieSort::Compare(*a, *b) < 0; });
}

namespace {
// The level is written too, but both loaders look a caddie up by the first two fields alone.
CaddiePartyList RowOf(const CaddieObject& caddie) {
    return {static_cast<int>(caddie.CourseUnlockLocation), caddie.caddieIndex, caddie.caddieLevel};
}
constexpr CaddiePartyList PLAYER_ROW{CaddiePartyList::PLAYER, CaddiePartyList::PLAYER_ID, -1};
// A course index of -1 is how LoadCaddieRoomData knows an empty room.
constexpr CaddiePartyList NO_ROOM_ROW{-1, -1, -1};
}  // namespace

CaddiePartySaveLoad CaddieShackScript::SaveCaddieParty() const {
    CaddiePartySaveLoad record;
    record.CaddieParty.assign(PARTY_SLOTS, CaddiePartyList{});
    for (size_t i = 0; i < FriendlyParty.size(); ++i) {
        const FriendlyObject* member = FriendlyParty[i];
        // The first slot is always the player's, whether or not the player's asset is at hand.
        if (i == 0 || (member && member->IsPlayer())) {
            record.CaddieParty[i] = PLAYER_ROW;
        } else if (const auto* caddie = dynamic_cast<const CaddieObject*>(member)) {
            record.CaddieParty[i] = RowOf(*caddie);
        }
    }
    // The whole roll is kept, hired caddies included, so that one dismissed after a reload can
    // still return to the floor.
    for (const CaddieObject* caddie : CaddiesToSpawn)
        if (caddie) record.CaddiesInClubHouse.push_back(RowOf(*caddie));
    return record;
}

// Leaves exactly ROOMS entries, null for an empty or locked room, because the index is the room
// number. Stars of -1 mean locked, and a caddie saved for such a room is not brought back.
void CaddieShackScript::LoadCaddieRoomData(const CaddieRoomSaveLoad& newParty) {
    CaddieManager* caddies = CaddieManager::Instance();
    caddies->EnsureReady();
    caddiesInRoom.clear();
    for (size_t i = 0; i < ROOMS; ++i) {
        const int stars = upgrades && i < upgrades->starsOfRoom.size() ? upgrades->starsOfRoom[i] : -1;
        CaddieObject* caddie = nullptr;
        if (stars != -1 && i < newParty.CaddiesInRoomAndBoard.size() && newParty.CaddiesInRoomAndBoard[i].courseIndex != -1) {
            const CaddiePartyList& row = newParty.CaddiesInRoomAndBoard[i];
            caddie = caddies->FindCaddie(row.courseIndex, row.hiddenId);
            if (caddie) {
                caddie->isInRoom = true;
                caddie->LoadCaddieTreeData();
            }
        }
        caddiesInRoom.push_back(caddie);
    }
}

CaddieRoomSaveLoad CaddieShackScript::SaveCaddieRoomData() const {
    CaddieRoomSaveLoad record;
    for (size_t i = 0; i < ROOMS; ++i) {
        const CaddieObject* caddie = i < caddiesInRoom.size() ? caddiesInRoom[i] : nullptr;
        record.CaddiesInRoomAndBoard.push_back(caddie ? RowOf(*caddie) : NO_ROOM_ROW);
    }
    return record;
}

// Seats are read from the first entry of AllTownUpgrades and tables from the second, by position,
// so the order of that list must hold. Without the entry the level is 0.
int CaddieShackScript::SeatsLevel() const {
    return upgrades && !upgrades->AllTownUpgrades.empty() ? static_cast<int>(upgrades->AllTownUpgrades[0]->CurrentUpgradeLevel) : 0;
}

int CaddieShackScript::TablesLevel() const {
    return upgrades && upgrades->AllTownUpgrades.size() > 1 ? static_cast<int>(upgrades->AllTownUpgrades[1]->CurrentUpgradeLevel) : 0;
}

int CaddieShackScript::BaseHirePrice() const { return CaddieManager::Instance()->GetCaddiePriceByCourseIndex(currentCourseIndex); }

void CaddieShackScript::Awake() {
    // Keeps lodgers already loaded and only adds nulls where entries are lacking.
    caddiesInRoom.resize(ROOMS, nullptr);
    // If SEATS_PER_LEVEL were 2 and MAX_SEATS 8, level 3 would give 6 seats and level 5 would give
    // 8.
    numberOfClubHouseSeats = std::clamp(SeatsLevel() * SEATS_PER_LEVEL, 0, MAX_SEATS);
    // Free figures are stacks: the first seat is handed out first, a freed figure next.
    unusedSeatCaddies.clear();
    for (size_t i = std::min(CaddieSeatCaddies.size(), static_cast<size_t>(numberOfClubHouseSeats)); i-- > 0;)
        unusedSeatCaddies.push_back(CaddieSeatCaddies[i]);
    // Must happen before anything below asks for a price or a roll, as both go by the shifted
    // index. It adds on each call, so Awake may run only once per object.
    currentCourseIndex += COURSE_LOCATION_OFFSET;
    unusedPenCaddies.assign(CaddiePenCaddies.rbegin(), CaddiePenCaddies.rend());
    for (auto& card : currentCaddieTeamUI)
        if (card)
            card->SetCallbacks([this](bool player) { TeamInspectionUIBeginDragCaddie(player); },
                               [this](engine::PointerEventData& e, FriendlyObject* obj, int idx) { TeamInspectionUIOnDragEndCaddie(e, obj, idx); },
                               [this](FriendlyObject* obj, int idx) { TeamInspectionOnClickCaddie(obj, idx); });
    // The callback holds a bare this, so upgrades must not call it once this object is gone.
    if (upgrades) upgrades->onUpgradeApplied = [this](TownUpgradeTypes kind, const TownUpgradeData& u) { ApplyUpgrade(kind, u); };
    if (auto* rooms = crs.get())
        rooms->Init(caddiesInRoom, upgrades ? upgrades->starsOfRoom : std::vector<int>(ROOMS, -1), RoomPrices(),
                    [this](CaddieObject* eo) { DisplayCaddieInfoUI(nullptr, eo); }, [this](CaddieObject* eo) { RemoveCaddieFromRoom(eo); },
                    [this](int a, int b) { SwapCaddieRooms(a, b); });
    CleanUpCaddiePartyUI();
    if (auto* panel = cmiUI.get())
        panel->Init([this] { AddToParty(); }, [this](CaddieShackCaddies* f, CaddieObject* c) { DisplayCaddieInfoUI(f, c); },
                    [this](int index, CaddieObject* eo) { RemoveCaddie(index, eo); }, [this](CaddieObject* eo) { AddCaddieToRoom(eo); },
                    [this](CaddieObject* eo) { RemoveCaddieFromRoom(eo); }, BaseHirePrice());
    // A saved roll is kept. Either way CaddiesToSpawn must be complete before the figures are
    // built from it.
    if (shouldSpawnNewCaddies) SpawnNewCaddies();
    SpawnCaddiePrefabs();
    // Comes after SpawnCaddiePrefabs, which empties the map that the tutorial caddie's entry goes
    // into.
    if (tutorialCaddie && tutorialCaddieObject) {
        FriendlyParty[0] = CaddieManager::Instance()->PlayerSOReference;
        // Her tree gives her weapon, as the roll's caddies get theirs, before the weapons are readied:
        // her panel lists its abilities.
        tutorialCaddieObject->LoadCaddieTreeData();
        tutorialCaddie->Init(tutorialCaddieObject, [this](CaddieShackCaddies* f, CaddieObject* c) { DisplayCaddieInfoUI(f, c); });
        CaddiesInClubHouse[tutorialCaddieObject] = tutorialCaddie;
    }
    InitWeapons();
    DrawPartyCart();
}

void CaddieShackScript::InitWeapons() {
    // The caddie panel lists a weapon's abilities, which outside a fight are only named until then.
    auto init = [](FriendlyObject* member) {
        // A hired caddie can still be on the roll, so the loops below may reach the same weapon
        // twice. A null member, or one whose weapon is not a Weapons, is skipped.
        if (auto* weapon = member ? dynamic_cast<Weapons*>(member->EntityWeapon) : nullptr) weapon->Init();
    };
    for (FriendlyObject* member : FriendlyParty) init(member);
    for (CaddieObject* caddie : caddiesInRoom) init(caddie);
    for (CaddieObject* caddie : CaddiesToSpawn) init(caddie);
    init(tutorialCaddieObject);
}

void CaddieShackScript::Start() {
    // The floor takes the height the wall leaves: a canvas of 1080 and a wall of 400 give 680. The
    // width stays.
    if (FloorRect && CaddieCanvas && WallRect)
        FloorRect->SetSizeDelta({FloorRect->sizeDelta().x, CaddieCanvas->rect().height - WallRect->rect().height});
    DrawTablesAndChairs();
    UpdateBedUI();
}

void CaddieShackScript::DrawTablesAndChairs() {
    if (auto* tables = tableChairManager.get()) tables->InitTablesAndChairs(TablesLevel(), SeatsLevel());
}

void CaddieShackScript::LateUpdate() {
    engine::RectTransform* pen = CaddieSpawnArea.get();
    if (!pen) return;
    // A figure lower on the screen is drawn over those behind it.
    std::vector<engine::Transform*> children;
    // Copied first, because SetAsLastSibling changes the child order while the last loop runs.
    for (int i = 0; i < pen->childCount(); ++i) children.push_back(pen->GetChild(i));
    // Figures at equal height keep their order, so they do not swap from frame to frame.
    std::stable_sort(children.begin(), children.end(),
                     [](engine::Transform* a, engine::Transform* b) { return a->position().y > b->position().y; });
    // Moving each to the end in turn leaves them in sorted order: heights 300, 100, 200 become
    // 300, 200, 100, and the lowest is drawn last.
    for (engine::Transform* t : children) t->SetAsLastSibling();
}

}  // namespace game
