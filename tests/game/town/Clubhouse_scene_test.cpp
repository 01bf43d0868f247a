// The clubhouse's rules on a small catalogue: the roll and its figures, hiring and firing, the
// party record, re-hiring after a run, the rooms and their record, and the bed.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <vector>

#include "engine/ui/RectTransform.h"
#include "game/caddies/CaddieManager.h"
#include "game/character/FriendlySpriteLayeringBuilder.h"
#include "game/character/PreviewCartCosmetics.h"
#include "game/core/EventManager.h"
#include "game/core/ListExtensions.h"
#include "game/core/RandomNumber.h"
#include "game/items/PlayerInventoryManager.h"
#include "game/town/CaddieRoomScript.h"
#include "game/town/CaddieRoomUI.h"
#include "game/town/CaddieShackCaddies.h"
#include "game/town/CaddieShackScript.h"
#include "game/town/InventoryWallet.h"
#include "game/town/TownUpgradeManager.h"
#include "game/town/TownUpgradeSaveLoad.h"
#include "tests/support/EngineTest.h"

using namespace game;
using T = TownUpgradeTypes;

namespace {

// Placed at index 4 of the hire price list. Caddies hired from lists 2 and 3 cost this much too,
// so the price does not follow a caddie's own list.
constexpr int HIRE_PRICE = 1000;

// Makes an object with a RectTransform, under the given parent or at the top level without one.
engine::GameObject* Ui(const std::string& name, engine::GameObject* parent = nullptr) {
    return engine::GameObject::CreateWith<engine::RectTransform>(name, parent);
}

// Assembles a whole clubhouse by hand: a caddie catalogue, the upgrade record with its wallet,
// nine rooms, eight seats and a pen of twelve walkers. The clubhouse object itself stays inactive
// until Open has loaded the records, so a test decides what state it wakes up in.
class Clubhouse : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // Both generators a roll draws from (its size, its shuffle), so a fresh roll that happens
        // to repeat the last one cannot come and go from run to run.
        RandomNumber::SetSeedSource([](const std::string&) { return 11u; });
        ListExtensions::SetSeed(11);
        testing_support::MakeObjectWith<EventManager>("Events");
        engine::GameObject* catalogue = engine::GameObject::Create("Caddies");
        catalogue->SetActive(false);
        caddies = catalogue->AddComponent<CaddieManager>();
        // Lists are indexed by course number. Only 1 to 5 are filled; 0 and 6 exist but stay
        // empty.
        caddies->CaddieList.resize(7);
        const char* names[] = {"Ash", "Birch", "Cedar", "Dogwood"};
        for (int list : {1, 2, 3, 4, 5})
            for (int j = 0; j < (list == 1 ? 3 : 4); ++j) {
                // The catalogue holds plain pointers while the fixture owns the caddies. Growing
                // this vector moves the owning pointers, not the caddies, so addresses handed out
                // earlier stay good.
                owned_.push_back(std::make_unique<CaddieObject>());
                CaddieObject* c = owned_.back().get();
                c->EntityName = std::string(names[j]) + std::to_string(list);
                c->CourseUnlockLocation = static_cast<CourseDropLocation>(list);
                c->caddieIndex = j;
                caddies->CaddieList[static_cast<size_t>(list)].ListOfCaddiesOnThisCourse.push_back(c);
            }
        // List 1 has just three caddies, one for each of these references. They are the bought
        // caddies, who must not turn up in a roll.
        caddies->AlbaSOReference = Caddie(1, 0);
        caddies->DuffySOReference = Caddie(1, 1);
        caddies->ScottSOReference = Caddie(1, 2);
        caddies->CaddieHirePricesByCourse = {0, 0, 0, 0, HIRE_PRICE, 2000, 3000};
        caddies->CaddiePermPriceByCount = {100, 200, 300};
        catalogue->SetActive(true);

        // The order matters: seats at 0, tables at 1, the nine rooms at 2 to 10 and the bed at 11.
        // WithLevels fills its save record by these same positions.
        for (T kind : {T::SEATS, T::TABLES}) defs_.push_back(Upgrade(kind, 5));
        for (int r = 0; r < 9; ++r) defs_.push_back(Upgrade(static_cast<T>(static_cast<int>(T::ROOM_1) + r), 5));
        defs_.push_back(Upgrade(T::BED, 3));
        std::vector<TownUpgradeData*> list;
        for (auto& d : defs_) list.push_back(d.get());
        tum = testing_support::MakeObjectWith<TownUpgradeManager>("Upgrade Screen");
        testing_support::MakeObjectWith<TownUpgradeBonusManager>("Bonuses")->tum = tum;
        engine::GameObject* screen = engine::GameObject::Create("Clubhouse Screen");
        record = screen->AddComponent<TownUpgradeSaveLoad>();
        record->AllTownUpgrades = list;
        record->wallet = &wallet;
        record->tumUI = tum;

        engine::GameObject* roomsObj = Ui("Rooms");
        rooms = roomsObj->AddComponent<CaddieRoomScript>();
        for (int r = 0; r < 9; ++r) {
            auto* room = Ui("Room " + std::to_string(r), roomsObj)->AddComponent<CaddieRoomUI>();
            // The container is looked at when a room has nothing more to sell, where it must be
            // switched off.
            room->ButtonContainer = Ui("Buy", room->gameObject());
            rooms->caddieRoomUIList.emplace_back(room);
        }

        shackObj = engine::GameObject::Create("Clubhouse");
        shackObj->SetActive(false);
        shack = shackObj->AddComponent<CaddieShackScript>();
        shack->upgrades = record;
        shack->crs = rooms;
        engine::GameObject* floor = Ui("Floor");
        for (int s = 0; s < 8; ++s) {
            auto* seat = Ui("Seat " + std::to_string(s), floor)->AddComponent<CaddieShackCaddies>();
            // Seats and walkers are the same component. This flag is what tells them apart, and
            // SeatFigure relies on it.
            seat->shouldAnimated = false;
            seat->gameObject()->SetActive(false);
            shack->CaddieSeatCaddies.emplace_back(seat);
        }
        engine::GameObject* pen = Ui("Pen", floor);
        engine::RectTransform* penRect = scene_rect(pen);
        penRect->SetSizeDelta({1000, 600});
        for (int p = 0; p < 12; ++p) {
            auto* walker = Ui("Walker " + std::to_string(p), pen)->AddComponent<CaddieShackCaddies>();
            scene_rect(walker->gameObject())->SetSizeDelta({100, 150});
            walker->gameObject()->SetActive(false);
            shack->CaddiePenCaddies.emplace_back(walker);
        }
        shack->CaddieSpawnArea = penRect;
        // Starts with nothing, so a test that spends has to state its own budget.
        inventory()->SetGold(0);
    }
    void TearDown() override {
        RandomNumber::SetSeedSource({});
        EngineTest::TearDown();
    }
    static engine::RectTransform* scene_rect(engine::GameObject* go) { return dynamic_cast<engine::RectTransform*>(go->transform()); }
    // Level prices rise by 100: the first purchase costs 100, the second 200 and so on. For a
    // room, the first unlocks it and the second buys its first star.
    static std::unique_ptr<TownUpgradeData> Upgrade(T kind, int levels) {
        auto d = std::make_unique<TownUpgradeData>();
        d->upgradeType = kind;
        for (int i = 0; i < levels; ++i) d->UpgradeLevelPrices.push_back({100 * (i + 1), true});
        return d;
    }
    CaddieObject* Caddie(int list, int j) const { return caddies->FindCaddie(list, j); }
    static PlayerInventoryManager* inventory() { return PlayerInventoryManager::Instance(); }
    TownUpgradeData& Def(T kind) {
        return **std::find_if(defs_.begin(), defs_.end(), [kind](const auto& d) { return d->upgradeType == kind; });
    }
    /// The clubhouse created after its records loaded, as the town's load step leaves it.
    void Open(const std::optional<CaddiePartySaveLoad>& party, const CaddieRoomSaveLoad& roomRecord = {},
              const UpgradeSaveLoad& upgrades = {}) {
        // Upgrades come first because the room record is loaded only into rooms that the upgrades
        // have unlocked. An empty optional for the party stands for a first visit without a party
        // file, which makes the clubhouse draw a roll of its own.
        record->LoadUpgradeData(upgrades);
        shack->LoadPlayerParty(party);
        shack->LoadCaddieRoomData(roomRecord);
        shackObj->SetActive(true);
    }
    // Builds an upgrade record from a seat level, a bed level and one star count per room, where
    // -1 means locked.
    static UpgradeSaveLoad WithLevels(int seats, int bed = 0, std::vector<int> stars = std::vector<int>(9, -1)) {
        UpgradeSaveLoad u;
        u.UpgradeSaveData.assign(12, {false, 0});
        u.UpgradeSaveData[0].currentLevel = seats;
        u.UpgradeSaveData[11].currentLevel = bed;
        // An unlocked room's level is its stars plus one, since unlocking is itself a level: 2
        // stars are saved as level 3, 0 stars as level 1, and a locked room as not bought at level
        // 0.
        for (size_t r = 0; r < 9; ++r) u.UpgradeSaveData[2 + r] = {stars[r] >= 0, stars[r] < 0 ? 0 : stars[r] + 1};
        // Moved last, because the loop above still reads the stars.
        u.starsOfRooms = std::move(stars);
        return u;
    }
    // True for a caddie shown on a seat. One without a figure, or with a figure that walks in the
    // pen, gives false.
    bool SeatFigure(CaddieObject* c) const {
        auto it = shack->CaddiesInClubHouse.find(c);
        return it != shack->CaddiesInClubHouse.end() && it->second && !it->second->GetShouldAnimate();
    }
    // Mirrors the two steps of the screen: AddToParty takes no argument and hires whichever caddie
    // was selected beforehand.
    void Hire(CaddieObject* c) {
        shack->tempEntityObjectRef = c;
        shack->AddToParty();
    }

    InventoryWallet wallet;
    CaddieManager* caddies = nullptr;
    TownUpgradeManager* tum = nullptr;
    TownUpgradeSaveLoad* record = nullptr;
    CaddieRoomScript* rooms = nullptr;
    engine::GameObject* shackObj = nullptr;
    CaddieShackScript* shack = nullptr;
    // The caddies and upgrade definitions are fixture members, so they outlive TearDown, while
    // scene objects may still point at them.
    std::vector<std::unique_ptr<CaddieObject>> owned_;
    std::vector<std::unique_ptr<TownUpgradeData>> defs_;
};

// With no party file the clubhouse draws its own roll. The order of the roll decides who sits:
// seat level 1 gives two seats, so the first two get them and the third goes to the pen.
TEST_F(Clubhouse, AFirstVisitDrawsASortedRollOfTheOpenCoursesAndSeatsItsFirstTwo) {
    Open(std::nullopt, {}, WithLevels(1));
    EXPECT_EQ(shack->FriendlyParty[0], caddies->PlayerSOReference);
    EXPECT_TRUE(std::all_of(shack->FriendlyParty.begin() + 1, shack->FriendlyParty.end(), [](auto* m) { return !m; }));
    ASSERT_EQ(shack->CaddiesToSpawn.size(), 3u) << "bounds 3 and 4 give three caddies";
    for (const CaddieObject* c : shack->CaddiesToSpawn) {
        const int list = static_cast<int>(c->CourseUnlockLocation);
        EXPECT_TRUE(list == 2 || list == 3 || list == 4) << c->EntityName << ": neither the bought caddies nor a closed course";
    }
    EXPECT_TRUE(std::is_sorted(shack->CaddiesToSpawn.begin(), shack->CaddiesToSpawn.end(),
                               [](auto* a, auto* b) { return CaddieSort::Compare(*a, *b) < 0; }));
    EXPECT_EQ(shack->numberOfClubHouseSeats, 2);
    EXPECT_TRUE(SeatFigure(shack->CaddiesToSpawn[0]));
    EXPECT_TRUE(SeatFigure(shack->CaddiesToSpawn[1]));
    EXPECT_FALSE(SeatFigure(shack->CaddiesToSpawn[2])) << "the third wanders in the pen";
    EXPECT_TRUE(shack->CaddiesInClubHouse.at(shack->CaddiesToSpawn[2]));
}

TEST_F(Clubhouse, HiringFillsTheFirstFreeSlotAndFiringRefundsTodaysPriceAndGivesTheSeatBack) {
    CaddiePartySaveLoad party;
    // A party entry is course, index in that course's list, and level. Slot 0 is the player and
    // slot 2 is taken here, so the first free slot is 1.
    party.CaddieParty[2] = {4, 3, 1};
    party.CaddiesInClubHouse = {{2, 0, 1}, {3, 1, 1}};
    Open(party, {}, WithLevels(1));
    CaddieObject* seated = shack->CaddiesToSpawn[0];
    // Keeps hold of the seat before hiring, because the caddie's entry is removed from the map and
    // the same seat must come back after firing.
    engine::Ref<CaddieShackCaddies> seat = shack->CaddiesInClubHouse.at(seated);
    ASSERT_TRUE(seat);
    inventory()->SetGold(5000);

    Hire(seated);
    EXPECT_EQ(shack->FriendlyParty[1], seated) << "slots 0 and 2 were taken";
    EXPECT_TRUE(seated->isOnTeam);
    EXPECT_EQ(inventory()->GetGold(), 5000 - HIRE_PRICE);
    EXPECT_FALSE(shack->CaddiesInClubHouse.count(seated));
    EXPECT_FALSE(seat->gameObject()->activeSelf());
    EXPECT_EQ(std::count(shack->CaddiesToSpawn.begin(), shack->CaddiesToSpawn.end(), seated), 1) << "a hired caddie stays in the roll";

    // Contracted since: the refund is today's discounted price.
    seated->isPermPurchased = true;
    seated->pricePercentOff = 0.5f;
    // A slot of -1 means the caddie is found by pointer. The hire cost 1000 and the refund is 1000
    // x 0.5 = 500, so the gold ends at 5000 - 1000 + 500 = 4500.
    shack->RemoveCaddie(-1, seated);
    EXPECT_EQ(inventory()->GetGold(), 5000 - HIRE_PRICE + HIRE_PRICE / 2);
    EXPECT_EQ(shack->FriendlyParty[1], nullptr);
    EXPECT_FALSE(seated->isOnTeam);
    EXPECT_EQ(shack->CaddiesInClubHouse.at(seated), seat) << "it gets its seat back";

    // One who is not in the party changes nothing.
    shack->RemoveCaddie(-1, Caddie(5, 0));
    EXPECT_EQ(inventory()->GetGold(), 5000 - HIRE_PRICE + HIRE_PRICE / 2);
}

// The cart is assigned before the clubhouse opens, so that the saved party is already seated when
// it wakes, and then follows each hire, swap and firing.
TEST_F(Clubhouse, TheCartSeatsThePartyAsItIsHiredAndFired) {
    auto* cart = Ui("Cart")->AddComponent<PreviewCartCosmetics>();
    cart->isPreview = true;  // no look from the scene's player
    std::vector<FriendlySpriteLayering*> seats;
    for (int k = 0; k < PreviewCartCosmetics::SEATED_BODIES; ++k) {
        seats.push_back(FriendlySpriteLayeringBuilder::Build(cart->gameObject(), "Seated " + std::to_string(k)));
        cart->cartCaddieFsl[static_cast<size_t>(k)] = seats.back();
    }
    shack->cartCosmetics = cart;
    // Counts from seat 1, leaving out seat 0, so the figure is the number of caddies riding.
    auto riding = [&] {
        int n = 0;
        for (size_t k = 1; k < seats.size(); ++k) n += seats[k]->gameObject()->activeSelf() ? 1 : 0;
        return n;
    };
    CaddiePartySaveLoad party;
    party.CaddieParty[2] = {4, 3, 1};
    party.CaddiesInClubHouse = {{2, 0, 1}};
    Open(party, {}, WithLevels(1));
    EXPECT_EQ(riding(), 1) << "the saved party rides from the start";
    ASSERT_FALSE(shack->CaddiesToSpawn.empty());

    inventory()->SetGold(5000);
    // Two skins, to tell the riders apart.
    const engine::Color savedSkin{0.9f, 0.2f, 0.2f, 1}, hiredSkin{0.2f, 0.2f, 0.9f, 1};
    ASSERT_TRUE(shack->FriendlyParty[2]);
    // Colours are set before the hire, which seats the party again and so shows them on the cart;
    // the cart drawn at opening had the old ones.
    shack->FriendlyParty[2]->SkinColor = savedSkin;
    shack->CaddiesToSpawn[0]->SkinColor = hiredSkin;
    Hire(shack->CaddiesToSpawn[0]);
    EXPECT_EQ(riding(), 2);

    // Seats follow the party's order, so a swap of two caddies swaps their seats.
    std::vector<int> hired;
    // Collects the slots holding caddies, passing over empty ones and the player, because
    // SwapCaddies takes party slots and not cart seats.
    for (int i = 0; i < static_cast<int>(shack->FriendlyParty.size()); ++i)
        if (shack->FriendlyParty[static_cast<size_t>(i)] && !shack->FriendlyParty[static_cast<size_t>(i)]->IsPlayer()) hired.push_back(i);
    ASSERT_EQ(hired.size(), 2u);
    auto head = [&](size_t seat) { return seats[seat]->HeadImage->color(); };
    const engine::Color first = head(1), second = head(2);
    ASSERT_NE(first, second) << "the two caddies look different";
    shack->SwapCaddies(hired[0], hired[1]);
    EXPECT_EQ(head(1), second);
    EXPECT_EQ(head(2), first);

    // Here the caddie is named by slot and the pointer is null, the other way of calling
    // RemoveCaddie.
    shack->RemoveCaddie(2, nullptr);
    EXPECT_EQ(riding(), 1) << "a fired caddie leaves the cart";
}

// Saves a party with one hired caddie and loads it back. The roll keeps all three names, but the
// hired one rides with the party, so only two figures are placed.
TEST_F(Clubhouse, TheSavedRollKeepsHiredCaddiesWhoGetNoFigureWhileInTheParty) {
    Open(CaddiePartySaveLoad{}, {}, WithLevels(1));
    inventory()->SetGold(5000);
    // Open was given a party record, though an empty one, so no roll was drawn. The test draws it
    // and then places the figures, in that order, since figures are made from the roll.
    shack->SpawnNewCaddies();
    shack->SpawnCaddiePrefabs();
    CaddieObject* hired = shack->CaddiesToSpawn[1];
    Hire(hired);
    const CaddiePartySaveLoad saved = shack->SaveCaddieParty();
    ASSERT_EQ(saved.CaddieParty.size(), 4u);
    // The player is written as -1 and -1, while an empty slot is written as course 0, index -1 and
    // level 1. A reader has to tell an empty slot by its index, not its course.
    EXPECT_EQ(saved.CaddieParty[0].courseIndex, -1);
    EXPECT_EQ(saved.CaddieParty[0].hiddenId, -1);
    EXPECT_EQ(saved.CaddieParty[1].courseIndex, static_cast<int>(hired->CourseUnlockLocation));
    EXPECT_EQ(saved.CaddieParty[1].hiddenId, hired->caddieIndex);
    EXPECT_EQ(saved.CaddieParty[2].courseIndex, 0);
    EXPECT_EQ(saved.CaddieParty[2].hiddenId, -1);
    EXPECT_EQ(saved.CaddieParty[2].caddieLevel, 1);
    ASSERT_EQ(saved.CaddiesInClubHouse.size(), 3u);

    shack->LoadPlayerParty(saved);
    shack->SpawnCaddiePrefabs();
    EXPECT_EQ(shack->FriendlyParty[1], hired);
    EXPECT_FALSE(shack->shouldSpawnNewCaddies) << "a party file keeps its roll";
    EXPECT_FALSE(shack->CaddiesInClubHouse.count(hired));
    EXPECT_EQ(shack->CaddiesInClubHouse.size(), 2u);
}

// The old team is given slot by slot. A caddie who is no longer available leaves a gap instead of
// moving the others up, and the return value is the gold spent.
TEST_F(Clubhouse, AfterARunOnlyCaddiesAtHandAreHiredBackLowerSlotsFirst) {
    CaddiePartySaveLoad party;
    party.CaddiesInClubHouse = {{2, 0, 1}, {3, 0, 1}};
    Open(party);
    CaddieObject* drawnAgain = Caddie(2, 0);
    CaddieObject* alsoDrawn = Caddie(3, 0);
    CaddieObject* gone = Caddie(4, 2);
    // Exactly one hire. The missing caddie in slot 1 costs nothing, slot 2 takes all 1000, and
    // slot 3 can no longer be paid although its caddie is in the roll.
    inventory()->SetGold(HIRE_PRICE);
    EXPECT_EQ(shack->PurchaseOldTeam({caddies->PlayerSOReference, gone, drawnAgain, alsoDrawn}), HIRE_PRICE);
    EXPECT_EQ(shack->FriendlyParty[1], nullptr) << "neither in the roll nor in a room nor a bought caddie";
    EXPECT_EQ(shack->FriendlyParty[2], drawnAgain);
    EXPECT_EQ(shack->FriendlyParty[3], nullptr) << "the gold ran out";
    EXPECT_EQ(inventory()->GetGold(), 0);
    EXPECT_EQ(shack->PurchaseOldTeam({}), 0);
}

// Follows occupants through loading, adding, swapping, saving and leaving. Their level belongs to
// the room: none without stars, as for a caddie with no room, gives 1, and two stars give 4.
TEST_F(Clubhouse, RoomsLoadOnlyIntoUnlockedRoomsAndGiveTheirOccupantsTheirLevel) {
    std::vector<int> stars(9, -1);
    // Rooms 0 and 1 are unlocked, with no star and two stars; the other seven stay at -1. With
    // room 1 occupied from the record, one open spot is left.
    stars[0] = 0;
    stars[1] = 2;
    CaddieRoomSaveLoad roomRecord;
    roomRecord.CaddiesInRoomAndBoard.assign(9, {-1, -1, -1});
    roomRecord.CaddiesInRoomAndBoard[1] = {4, 0, 1};
    roomRecord.CaddiesInRoomAndBoard[4] = {4, 1, 1};  // room 4 is locked
    Open(CaddiePartySaveLoad{}, roomRecord, WithLevels(0, 0, stars));
    ASSERT_EQ(shack->caddiesInRoom.size(), 9u);
    EXPECT_EQ(shack->caddiesInRoom[1], Caddie(4, 0));
    EXPECT_EQ(shack->caddiesInRoom[4], nullptr);
    EXPECT_FALSE(Caddie(4, 1)->isInRoom);
    EXPECT_EQ(Caddie(4, 0)->CaddieRoomLevel, 4) << "two stars";
    EXPECT_EQ(rooms->numberOfOpenSpots, 1);

    CaddieObject* mover = Caddie(5, 2);
    mover->isPermPurchased = true;
    shack->AddCaddieToRoom(mover);
    EXPECT_EQ(shack->caddiesInRoom[0], mover) << "the first free unlocked room";
    EXPECT_EQ(mover->CaddieRoomLevel, 1) << "a room without stars";
    EXPECT_FALSE(rooms->HasOpenRoom());
    // Rooms 0 and 1 are now both taken, so there is nowhere to put this caddie and the call leaves
    // them as they were.
    shack->AddCaddieToRoom(Caddie(5, 3));
    EXPECT_FALSE(Caddie(5, 3)->isInRoom) << "locked rooms take no one, though they are empty";

    // The levels trade places along with the caddies: the mover goes from 1 to 4 and the other
    // from 4 to 1.
    shack->SwapCaddieRooms(0, 1);
    EXPECT_EQ(shack->caddiesInRoom[1], mover);
    EXPECT_EQ(mover->CaddieRoomLevel, 4);
    EXPECT_EQ(Caddie(4, 0)->CaddieRoomLevel, 1);

    const CaddieRoomSaveLoad saved = shack->SaveCaddieRoomData();
    ASSERT_EQ(saved.CaddiesInRoomAndBoard.size(), 9u);
    EXPECT_EQ(saved.CaddiesInRoomAndBoard[1].courseIndex, 5);
    EXPECT_EQ(saved.CaddiesInRoomAndBoard[1].hiddenId, 2);
    // The record that was loaded named a caddie for this locked room. Since that caddie was not
    // let in, the room is saved as empty.
    EXPECT_EQ(saved.CaddiesInRoomAndBoard[4].courseIndex, -1);

    shack->RemoveCaddieFromRoom(mover);
    EXPECT_FALSE(mover->isInRoom);
    EXPECT_EQ(mover->CaddieRoomLevel, 1);
    EXPECT_EQ(shack->caddiesInRoom[1], nullptr);
    EXPECT_TRUE(rooms->HasOpenRoom());
}

// Purchases arrive as an event naming the room, counted from 1, while the lists count from 0, so
// ROOM_9 is index 8. The first purchase takes a room from locked to no stars and each later one
// adds a star.
TEST_F(Clubhouse, RoomPurchasesUnlockThenStarTheRoomTheyName) {
    Open(CaddiePartySaveLoad{});
    inventory()->SetGold(100000);
    EventManager::TriggerEvent("UpgradePurchased", std::string("ROOM_9"));
    EXPECT_EQ(record->starsOfRoom[8], 0);
    EXPECT_EQ(rooms->numberOfOpenSpots, 1);
    CaddieRoomUI* room = rooms->caddieRoomUIList[8].get();
    ASSERT_TRUE(room->roomPrices);
    // The room shows its next price: unlocking was the first level at 100, so the next one is 200.
    EXPECT_EQ(room->roomPrices->price, 200) << "the price of its first star";

    CaddieObject* lodger = Caddie(4, 2);
    shack->AddCaddieToRoom(lodger);
    EXPECT_EQ(lodger->CaddieRoomLevel, 1);
    EventManager::TriggerEvent("UpgradePurchased", std::string("ROOM_9"));
    EXPECT_EQ(room->GetStarLevel(), 1);
    EXPECT_EQ(lodger->CaddieRoomLevel, 3) << "the first star counts at once";
    // Three more purchases bring the stars from 1 to 4. The lodger's level is stars plus two once
    // there is a star: 1 gives 3 and 4 gives 6.
    for (int i = 0; i < 3; ++i) EventManager::TriggerEvent("UpgradePurchased", std::string("ROOM_9"));
    EXPECT_EQ(lodger->CaddieRoomLevel, 6);
    EXPECT_FALSE(room->ButtonContainer->activeSelf()) << "nothing more to buy at four stars";
    // Read after the last star so that the comparison covers the refused purchase alone.
    const int64_t gold = inventory()->GetGold();
    EventManager::TriggerEvent("UpgradePurchased", std::string("ROOM_9"));
    EXPECT_EQ(inventory()->GetGold(), gold) << "a maxed room is not bought again";
    EXPECT_EQ(record->starsOfRoom[8], 4);

    // The same purchase through the screen's confirmation, which turns the chosen index into the
    // event name.
    rooms->roomAboutToPurchaseOrUpgrade = 0;
    rooms->PurchaseConfirmation(true);
    EXPECT_EQ(record->starsOfRoom[0], 0) << "room 0 sends ROOM_1";
}

// Using the bed costs gold and a charge and replaces the roll, but leaves the party alone. The
// fixed seeds in SetUp make the new roll repeatable, so comparing it with the old one gives the
// same answer on every run.
TEST_F(Clubhouse, TheBedRefillsToItsLevelAndRedrawsTheRollForThePartysHirePrice) {
    CaddiePartySaveLoad party;
    party.CaddieParty[1] = {4, 0, 1};
    party.CaddieParty[3] = {4, 1, 1};
    party.CaddiesInClubHouse = {{2, 0, 1}, {2, 1, 1}, {2, 2, 1}};
    Open(party, {}, WithLevels(1, 2));
    tum->Init(record->AllTownUpgrades);
    shack->ResetBedCharges();
    EXPECT_EQ(record->numberOfBedCharges, 2);
    // The party has two caddies in slots 1 and 3, with slot 2 empty, yet the cost is three hire
    // prices.
    EXPECT_EQ(shack->CalculateBedUseCost(), 3 * HIRE_PRICE);

    // Exactly the price of one use, so the first succeeds with nothing left over and the second
    // fails for lack of gold while a charge still remains.
    inventory()->SetGold(3 * HIRE_PRICE);
    // A copy, since the bed replaces the list in place.
    const std::vector<CaddieObject*> before = shack->CaddiesToSpawn;
    const auto partyBefore = shack->FriendlyParty;
    shack->UseBedCharge(true);
    EXPECT_EQ(inventory()->GetGold(), 0);
    EXPECT_EQ(record->numberOfBedCharges, 1);
    EXPECT_EQ(shack->FriendlyParty, partyBefore);
    EXPECT_NE(shack->CaddiesToSpawn, before) << "a fresh roll";
    shack->UseBedCharge(true);
    EXPECT_EQ(record->numberOfBedCharges, 1) << "without the gold nothing is paid or drawn";
    shack->UseBedCharge(false);
    EXPECT_EQ(record->numberOfBedCharges, 1);
}

// There are nine rooms, so ROOM_10 matches no upgrade. The event must be turned down before any
// gold is taken, and the log has to say so.
TEST_F(Clubhouse, AnUnknownUpgradeIsNeitherPaidNorApplied) {
    Open(CaddiePartySaveLoad{});
    inventory()->SetGold(1000);
    EventManager::TriggerEvent("UpgradePurchased", std::string("ROOM_10"));
    EXPECT_EQ(inventory()->GetGold(), 1000);
    EXPECT_TRUE(log().Contains("Error: Unknown upgrade purchased!"));
}

}  // namespace
