// The clubhouse's party, roll, figures and cards.
#include <algorithm>

#include "engine/core/Log.h"
#include "engine/ui/EventSystem.h"
#include "game/audio/SoundManager.h"
#include "game/caddies/CaddieManager.h"
#include "game/caddies/CaddieObject.h"
#include "game/character/PreviewCartCosmetics.h"
#include "game/core/ListExtensions.h"
#include "game/core/RandomNumber.h"
#include "game/items/PlayerInventoryManager.h"
#include "game/progression/PlayerProgressData.h"
#include "game/town/CaddieMoreInfoUI.h"
#include "game/town/CaddieRoomScript.h"
#include "game/town/CaddieShackCaddies.h"
#include "game/town/CaddieShackScript.h"
#include "game/town/DragAndDropCaddies.h"
#include "game/town/TownUpgradeSaveLoad.h"

namespace game {

namespace {
void CountHire(int change) { PlayerProgressData::Instance()->UpdateIndividualValue(PlayerProgressDataTypes::HIRE_CADDIES, change, true); }
bool Contains(const std::vector<CaddieObject*>& list, const CaddieObject* c) { return std::find(list.begin(), list.end(), c) != list.end(); }
}  // namespace

int CaddieShackScript::HirePrice(const CaddieObject& caddie) const {
    const int h = BaseHirePrice();
    if (!caddie.isPermPurchased) return h;
    return h - static_cast<int>(caddie.pricePercentOff * static_cast<float>(h));
}

int CaddieShackScript::PriceOf(const CaddieObject& caddie) const {
    // The tutorial's caddie is the lesson's: hiring her takes nothing from the player's purse (a
    // replay would spend it for nothing) and letting her go gives nothing back.
    if (&caddie == tutorialCaddieObject) return 0;
    return HirePrice(caddie);
}

bool CaddieShackScript::HasSpaceOnTeam() const {
    return std::any_of(FriendlyParty.begin(), FriendlyParty.end(), [](const FriendlyObject* m) { return m == nullptr; });
}

bool CaddieShackScript::HasCaddieOnTeam(const std::string& caddieName) const {
    return std::any_of(FriendlyParty.begin(), FriendlyParty.end(), [&](const FriendlyObject* m) { return m && m->EntityName == caddieName; });
}

int CaddieShackScript::FindCorrectIndex(const FriendlyObject* eo) const {
    for (size_t i = 0; i < FriendlyParty.size(); ++i)
        if (eo && FriendlyParty[i] == eo) return static_cast<int>(i);
    engine::Debug::LogError("Error: Unkown caddie entity object sent on callback remove!");
    return -1;
}

// Redraws one card from the party, so the party has to be changed first. A negative slot becomes a
// huge index in the cast and fails the size test.
void CaddieShackScript::ShowInCard(int slot) {
    const auto i = static_cast<size_t>(slot);
    if (i >= currentCaddieTeamUI.size() || !currentCaddieTeamUI[i]) return;
    FriendlyObject* member = FriendlyParty[i];
    currentCaddieTeamUI[i]->SetNewPlayer(member, member && member->IsPlayer());
}

// Hires the caddie that DisplayCaddieInfoUI or HireSpecialCaddie left in tempEntityObjectRef, into
// the first free slot. With slots holding player, null, caddie, null, the new one lands in slot 1.
void CaddieShackScript::AddToParty() {
    CaddieObject* c = tempEntityObjectRef;
    const auto free = std::find(FriendlyParty.begin(), FriendlyParty.end(), nullptr);
    // Hiring is only offered with a free slot; without one nothing is paid.
    if (!c || free == FriendlyParty.end()) return;
    CountHire(1);
    PlayerInventoryManager::Instance()->DecreaseGold(PriceOf(*c));
    const int slot = static_cast<int>(free - FriendlyParty.begin());
    *free = c;
    const bool tutorial = static_cast<bool>(tutorialCaddie);
    if (!tutorial) c->isOnTeam = true;
    ShowInCard(slot);
    if (tutorial) {
        // The tutorial figure is destroyed, so its entry is erased directly; FreeFigure would put
        // it on a free stack and a later caddie could be given a dead figure.
        CaddiesInClubHouse.erase(c);
        engine::Object::Destroy(tutorialCaddie->gameObject());
        tutorialCaddie = {};
    } else {
        FreeFigure(c);
    }
    if (auto* panel = cmiUI.get()) panel->CleanUp();
    DrawPartyCart();
    UpdateTeamCountUI();
}

// Hires without the panel by setting tempEntityObjectRef itself; a null reference or a full party
// is then turned away by AddToParty.
void CaddieShackScript::HireSpecialCaddie(int idx) {
    CaddieManager* caddies = CaddieManager::Instance();
    CaddieObject* special[] = {caddies->AlbaSOReference, caddies->DuffySOReference, caddies->ScottSOReference};
    if (idx < 0 || idx >= static_cast<int>(std::size(special))) {
        engine::Debug::LogError("Error: Unknown special caddie index " + std::to_string(idx) + "!");
        return;
    }
    tempEntityObjectRef = special[idx];
    AddToParty();
}

// Takes a slot, or -1 and the caddie to look for, or a slot with a null caddie, which is then read
// from the party. An empty slot leaves eo null, and nothing is counted or paid back.
void CaddieShackScript::RemoveCaddie(int index, CaddieObject* eo) {
    if (index == -1) index = FindCorrectIndex(eo);
    if (index < 0 || index >= PARTY_SLOTS) return;
    if (!eo) eo = dynamic_cast<CaddieObject*>(FriendlyParty[static_cast<size_t>(index)]);
    if (!eo) return;
    CountHire(-1);
    // A dismissed caddie goes back on the floor only if it is on the current roll, which gives
    // SpawnCaddieToRoom its seating position, and has no entry yet; otherwise one caddie could
    // take two figures.
    if (eo->CourseUnlockLocation != CourseDropLocation::PURCHASED && Contains(CaddiesToSpawn, eo) && !CaddiesInClubHouse.count(eo))
        SpawnCaddieToRoom(eo);
    PlayerInventoryManager::Instance()->IncreaseGold(PriceOf(*eo));
    eo->isOnTeam = false;
    FriendlyParty[static_cast<size_t>(index)] = nullptr;
    ShowInCard(index);
    DrawPartyCart();
    UpdateTeamCountUI();
}

void CaddieShackScript::SwapCaddies(int idxOne, int idxTwo) {
    if (idxOne == idxTwo || idxOne < 0 || idxTwo < 0 || idxOne >= PARTY_SLOTS || idxTwo >= PARTY_SLOTS) return;
    std::swap(FriendlyParty[static_cast<size_t>(idxOne)], FriendlyParty[static_cast<size_t>(idxTwo)]);
    ShowInCard(idxOne);
    ShowInCard(idxTwo);
    // The cart seats the party in its order.
    DrawPartyCart();
}

// Rehires a former team, each caddie at its old index, and leaves filled slots alone. One the
// purse cannot cover is passed over and the loop goes on: with 250 gold and prices of 200, 200 and
// 50, the first and third are hired and 250 is returned.
int64_t CaddieShackScript::PurchaseOldTeam(const std::vector<FriendlyObject*>& team) {
    PlayerInventoryManager* wallet = PlayerInventoryManager::Instance();
    int64_t paid = 0;
    for (size_t i = 0; i < team.size() && i < FriendlyParty.size(); ++i) {
        auto* caddie = dynamic_cast<CaddieObject*>(team[i]);
        if (!caddie || caddie->IsPlayer() || FriendlyParty[i]) continue;
        const bool atHand = CaddiesInClubHouse.count(caddie) || Contains(caddiesInRoom, caddie) ||
                            caddie->CourseUnlockLocation == CourseDropLocation::PURCHASED;
        if (!atHand) continue;
        const int price = HirePrice(*caddie);
        if (!wallet->HasEnoughGold(price)) continue;
        wallet->DecreaseGold(price);
        CountHire(1);
        FriendlyParty[i] = caddie;
        caddie->isOnTeam = true;
        ShowInCard(static_cast<int>(i));
        paid += price;
        FreeFigure(caddie);
    }
    UpdateTeamCountUI();
    if (auto* panel = cmiUI.get()) panel->CleanUp();
    DrawPartyCart();
    return paid;
}

// Remembers the caddie for AddToParty, so the panel's hire callback acts on the one shown last. A
// null caddie clears that choice as well as the panel.
void CaddieShackScript::DisplayCaddieInfoUI(CaddieShackCaddies*, CaddieObject* caddie) {
    tempEntityObjectRef = caddie;
    CaddieMoreInfoUI* panel = cmiUI.get();
    if (!panel) return;
    if (!caddie) {
        panel->CleanUp();
        return;
    }
    panel->SetNewCaddie(caddie, crs && crs->HasOpenRoom(), HasSpaceOnTeam(), static_cast<bool>(tutorialCaddie));
}

void CaddieShackScript::TeamInspectionUIBeginDragCaddie(bool isPlayer) {
    if (auto* blocker = UIBlocker.get()) blocker->SetActive(true);
    if (auto* hint = HelperText.get(); hint && !isPlayer) hint->SetActive(true);
}

// The first hit tagged as a slot or as the exit decides; without one the party stays as it was.
void CaddieShackScript::TeamInspectionUIOnDragEndCaddie(engine::PointerEventData& pointerData, FriendlyObject* obj, int idx) {
    if (auto* hint = HelperText.get()) hint->SetActive(false);
    if (auto* blocker = UIBlocker.get()) blocker->SetActive(false);
    std::vector<engine::RaycastResult> hits;
    engine::EventSystem::current()->RaycastAll(pointerData, hits);
    for (const engine::RaycastResult& hit : hits) {
        engine::GameObject* go = hit.gameObject.get();
        if (!go) continue;
        if (go->CompareTag(SLOT_TAG)) {
            // The slot's place among its siblings is taken as the party index, so slot objects
            // must sit in party order with nothing else before them. Dropping card 1 on the third
            // child swaps slots 1 and 2.
            SwapCaddies(idx, go->transform()->GetSiblingIndex());
            return;
        }
        if (go->CompareTag(EXIT_TAG)) {
            // Nothing takes the player out of the party.
            if (obj && !obj->IsPlayer()) RemoveCaddie(idx, dynamic_cast<CaddieObject*>(obj));
            return;
        }
    }
}

void CaddieShackScript::TeamInspectionOnClickCaddie(FriendlyObject* obj, int) {
    if (!obj) {
        engine::Debug::LogError("Error: Unknown caddie clicked!");
        return;
    }
    if (obj->IsPlayer()) {
        DisplayCaddieInfoUI(nullptr, nullptr);
        return;
    }
    DisplayCaddieInfoUI(nullptr, dynamic_cast<CaddieObject*>(obj));
}

// Only draws the new roll into CaddiesToSpawn, from the courses up to the current one;
// SpawnCaddiePrefabs must follow to give it figures.
void CaddieShackScript::SpawnNewCaddies() {
    CaddiesToSpawn.clear();
    float lower = 3.0f, upper = 4.0f;
    if (upgrades) {
        lower = upgrades->caddieSpawnLowerBound;
        upper = upgrades->caddieSpawnUpperBound;
    }
    // The fraction is dropped when n is used as a count, so a draw of 3.7 takes 3 caddies, or
    // fewer if there are not enough candidates.
    const float n = RandomNumber::Instance()->GetRandomFloat(RANDOM_STREAM, lower, upper);
    const auto& lists = CaddieManager::Instance()->CaddieList;
    // Each candidate is one number, course times CANDIDATE_CODE plus place in the list, taken
    // apart again by division and remainder. If CANDIDATE_CODE were 100, place 7 of course 2 would
    // be 207. A list longer than CANDIDATE_CODE would run into the next course's numbers.
    std::vector<int> codes;
    for (int i = 0; i <= currentCourseIndex && i < static_cast<int>(lists.size()); ++i) {
        if (i == static_cast<int>(CourseDropLocation::PURCHASED)) continue;
        const auto& list = lists[static_cast<size_t>(i)].ListOfCaddiesOnThisCourse;
        for (size_t j = 0; j < list.size(); ++j)
            if (list[j] && std::find(FriendlyParty.begin(), FriendlyParty.end(), list[j]) == FriendlyParty.end())
                codes.push_back(i * CANDIDATE_CODE + static_cast<int>(j));
    }
    ListExtensions::Shuffle(codes);
    const auto take = std::min(codes.size(), static_cast<size_t>(n));
    for (size_t k = 0; k < take; ++k)
        CaddiesToSpawn.push_back(lists[static_cast<size_t>(codes[k] / CANDIDATE_CODE)]
                                     .ListOfCaddiesOnThisCourse[static_cast<size_t>(codes[k] % CANDIDATE_CODE)]);
    std::stable_sort(CaddiesToSpawn.begin(), CaddiesToSpawn.end(),
                     [](const CaddieObject* a, const CaddieObject* b) { return CaddieSort::Compare(*a, *b) < 0; });
}

// Early roll positions get seats, the rest the pen: with 2 seats, positions 0 and 1 sit and
// position 2 walks. The pen also serves when no seat is free, and without a pen figure the result
// is an empty reference.
engine::Ref<CaddieShackCaddies> CaddieShackScript::TakeFigure(size_t rollPosition) {
    auto pop = [](std::vector<engine::Ref<CaddieShackCaddies>>& stack) {
        engine::Ref<CaddieShackCaddies> f = stack.back();
        stack.pop_back();
        return f;
    };
    if (rollPosition < static_cast<size_t>(numberOfClubHouseSeats) && !unusedSeatCaddies.empty()) return pop(unusedSeatCaddies);
    if (!unusedPenCaddies.empty()) return pop(unusedPenCaddies);
    return {};
}

// Returns the figure to the stack it came from, told apart by GetShouldAnimate. A caddie without
// an entry is ignored.
void CaddieShackScript::FreeFigure(CaddieObject* caddie) {
    auto it = CaddiesInClubHouse.find(caddie);
    if (it == CaddiesInClubHouse.end()) return;
    if (CaddieShackCaddies* figure = it->second.get()) {
        (figure->GetShouldAnimate() ? unusedPenCaddies : unusedSeatCaddies).push_back(it->second);
        figure->gameObject()->SetActive(false);
        // Left in this list, the figure would be switched on again by the next
        // ToggleCaddiePrefabs(true), though it stands for nobody.
        std::erase_if(CaddieSceneObjects, [figure](const engine::Ref<engine::GameObject>& g) { return g.get() == figure->gameObject(); });
    }
    CaddiesInClubHouse.erase(it);
}

// Builds the floor anew from the roll, emptying the map and refilling both free stacks before any
// figure is handed out. Entries added separately, such as the tutorial caddie's, must therefore
// come afterwards.
void CaddieShackScript::SpawnCaddiePrefabs() {
    for (auto& f : CaddieSeatCaddies)
        if (f) f->gameObject()->SetActive(false);
    for (auto& f : CaddiePenCaddies)
        if (f) f->gameObject()->SetActive(false);
    for (auto& g : CaddieSceneObjects)
        if (g) g->SetActive(false);
    unusedSeatCaddies.clear();
    // Counts down so that seat 0 is pushed last and popped first: with 3 seats the stack holds 2,
    // 1, 0.
    for (size_t i = std::min(CaddieSeatCaddies.size(), static_cast<size_t>(numberOfClubHouseSeats)); i-- > 0;)
        unusedSeatCaddies.push_back(CaddieSeatCaddies[i]);
    unusedPenCaddies.assign(CaddiePenCaddies.rbegin(), CaddiePenCaddies.rend());
    CaddieSceneObjects.clear();
    CaddiesInClubHouse.clear();
    // b is the position in the whole roll, and party members keep theirs. With 2 seats and the
    // caddie at 0 hired, position 1 sits and position 2 goes to the pen, so a seat is free when
    // the first one is dismissed.
    for (size_t b = 0; b < CaddiesToSpawn.size(); ++b) {
        CaddieObject* caddie = CaddiesToSpawn[b];
        if (!caddie || std::find(FriendlyParty.begin(), FriendlyParty.end(), caddie) != FriendlyParty.end()) continue;
        caddie->LoadCaddieTreeData();
        engine::Ref<CaddieShackCaddies> figure = TakeFigure(b);
        if (figure) {
            figure->Init(caddie, [this](CaddieShackCaddies* f, CaddieObject* c) { DisplayCaddieInfoUI(f, c); });
            CaddieSceneObjects.emplace_back(figure->gameObject());
        }
        // Stored even when the reference is empty: the caddie then counts as in the clubhouse
        // without a figure, and PurchaseOldTeam can still hire it.
        CaddiesInClubHouse[caddie] = figure;
    }
}

// The room here is the clubhouse floor, not one of the lodging rooms. It switches the figure on
// itself, because no toggle follows when a caddie is dismissed.
void CaddieShackScript::SpawnCaddieToRoom(CaddieObject* eo) {
    const auto at = std::find(CaddiesToSpawn.begin(), CaddiesToSpawn.end(), eo);
    engine::Ref<CaddieShackCaddies> figure = TakeFigure(static_cast<size_t>(at - CaddiesToSpawn.begin()));
    if (figure) {
        figure->Init(eo, [this](CaddieShackCaddies* f, CaddieObject* c) { DisplayCaddieInfoUI(f, c); });
        CaddieSceneObjects.emplace_back(figure->gameObject());
        figure->gameObject()->SetActive(true);
    }
    CaddiesInClubHouse[eo] = figure;
}

void CaddieShackScript::DrawPartyCart() {
    if (auto* cart = cartCosmetics.get()) cart->SetEntirePlayerParty({FriendlyParty.begin(), FriendlyParty.end()});
}

void CaddieShackScript::UpdateTeamCountUI() {
    const auto n = std::count_if(FriendlyParty.begin(), FriendlyParty.end(), [](const FriendlyObject* m) { return m != nullptr; });
    if (auto* t = teamCountText.get()) {
        t->SetText(std::to_string(n) + "/" + std::to_string(PARTY_SLOTS));
        t->SetColor(n == PARTY_SLOTS ? engine::Color{1, 1, 0, 1} : engine::Color::white());
    }
}

void CaddieShackScript::ToggleCaddieShackUI(bool toggle) {
    if (SoundManager* sound = SoundManager::Existing()) {
        sound->PlaySoundEffect(SoundEffectID::CLUB_HOUSE_DOOR, transform()->position());
        sound->FadeTrackMusic(false, MUSIC_FADE_SECONDS);
    }
    if (auto* screen = CaddieShackUIPanelRef.get()) screen->SetActive(toggle);
    if (toggle)
        InitCaddiePartyUI();
    else
        CleanUpCaddiePartyUI();
    ToggleCaddiePrefabs(toggle);
    // The tutorial figure is not in CaddieSceneObjects, so ToggleCaddiePrefabs does not reach it.
    if (auto* tutorial = tutorialCaddie.get()) tutorial->gameObject()->SetActive(toggle);
    UpdateTeamCountUI();
}

bool CaddieShackScript::IsCaddieShackActive() const { return CaddieShackUIPanelRef && CaddieShackUIPanelRef->activeInHierarchy(); }

void CaddieShackScript::ToggleEditPartyUI(bool toggle) {
    if (!toggle)
        for (auto& card : currentCaddieTeamUI)
            if (card) card->ResetAnimation();
    if (auto* panel = FriendlyPartyMoreInfoUI.get()) panel->SetActive(toggle);
}

void CaddieShackScript::ToggleRoomUI(bool toggle) {
    if (auto* rooms = crs.get()) {
        if (!toggle) rooms->ResetAnimations();
        rooms->ToggleUI(toggle);
    }
}

void CaddieShackScript::ToggleCaddieTreeUI(bool toggle) {
    if (auto* tree = CaddieTreeObject.get()) tree->SetActive(toggle);
}

void CaddieShackScript::ToggleCaddieShackUpgradeUI(bool toggle) {
    if (auto* screen = CaddieShackUpgradeUI.get()) screen->SetActive(toggle);
}

void CaddieShackScript::ToggleCaddiePrefabs(bool toggle) {
    for (auto& g : CaddieSceneObjects)
        if (g) g->SetActive(toggle);
}

// ShowInCard tests its slot against the cards only, so this loop keeps it inside the party as
// well.
void CaddieShackScript::InitCaddiePartyUI() {
    for (size_t i = 0; i < currentCaddieTeamUI.size() && i < FriendlyParty.size(); ++i) ShowInCard(static_cast<int>(i));
}

void CaddieShackScript::CleanUpCaddiePartyUI() {
    for (auto& card : currentCaddieTeamUI)
        if (card) card->SetNewPlayer(nullptr, false);
}

}  // namespace game
