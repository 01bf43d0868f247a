/*
 * Draws two mirrored halves of a seating area from a table level and a seat level. Positions are
 * written for the right half; the left half takes the same values with x negated and its picture
 * flipped. Levels count from 1 into the cosmetic lists, and a level outside them hides the
 * matching pictures. Parallel lists are joined by index, with At giving null where one is shorter,
 * so missing scene parts are skipped.
 */
#include "game/caddies/TableChairManager.h"

#include "engine/render/TextureLibrary.h"
#include "game/ui/FlipRawImage.h"

namespace game {

namespace {
void Show(engine::GameObject* go, bool on) {
    if (go) go->SetActive(on);
}
template <class T> T* At(const std::vector<engine::Ref<T>>& list, size_t i) { return i < list.size() ? list[i].get() : nullptr; }
void Place(engine::Component* c, engine::Vector2 at) {
    if (auto* rt = c ? dynamic_cast<engine::RectTransform*>(c->transform()) : nullptr) rt->SetAnchoredPosition(at);
}
// Chooses the draw order by moving the object under one of two parents; without the wanted parent
// it stays where it is.
void Layer(engine::Component* c, engine::Transform* top, engine::Transform* bottom, bool above) {
    engine::Transform* to = above ? top : bottom;
    if (c && to) c->transform()->SetParent(to, true);
}
}  // namespace

void TableChairManager::InitTablesAndChairs(int tableLvl, int seatLvl) {
    const bool any = tableLvl != 0 || seatLvl != 0;
    Show(LeftTablesAndChairs.get(), any);
    Show(RightTablesAndChairs.get(), any);
    if (!any) return;
    SetSeatCosmetics(seatLvl);
    SetTableCosmetics(tableLvl);
}

void TableChairManager::Picture(engine::RawImage* image, const std::string& textureId, engine::Vector2 at) {
    if (!image) return;
    image->textureId = textureId;
    const engine::TextureLibrary::Entry* entry = engine::TextureLibrary::Find(textureId);
    // The size goes in before SetNativeSize so that the image takes the new texture's dimensions;
    // with an unknown id the old width and height remain.
    if (const auto* picture = entry ? dynamic_cast<const engine::Texture2D*>(entry->texture.get()) : nullptr) {
        image->textureWidth = picture->width();
        image->textureHeight = picture->height();
    }
    image->SetNativeSize();
    Place(image, at);
}

void TableChairManager::ToggleObjects(int idx, bool toggle) {
    // A negative index turns into a huge one here, which At rejects.
    const auto i = static_cast<size_t>(idx);
    if (auto* r = At(RightSeats, i)) r->gameObject()->SetActive(toggle);
    if (auto* l = At(LeftSeats, i)) l->gameObject()->SetActive(toggle);
}

void TableChairManager::SetSeatCosmetics(int seatLvl) {
    const bool maxed = seatLvl == MAX_SEAT_LEVEL;
    for (auto* g : {LeftSideMaxChairs.get(), RightSideMaxChairs.get(), LeftSideMaxExChairs.get(), RightSideMaxExChairs.get()})
        Show(g, maxed);
    const bool known = seatLvl >= 1 && static_cast<size_t>(seatLvl) <= SeatUpgradeCosmetics.size();
    for (size_t idx = 0; idx < LeftSeats.size(); ++idx) {
        const SeatingCosmeticData* D = known ? &SeatUpgradeCosmetics[static_cast<size_t>(seatLvl - 1)] : nullptr;
        // A seat without data for this level is hidden on both sides, so a level can use fewer
        // chairs than the scene holds.
        if (!D || idx >= D->SeatData.size()) {
            ToggleObjects(static_cast<int>(idx), false);
            continue;
        }
        const SeatCosmeticData& S = D->SeatData[idx];
        // At the top level the regular chairs are hidden in favour of the extra sets, yet the loop
        // goes on, because the seated figures still take their places and layers from this data.
        ToggleObjects(static_cast<int>(idx), !maxed);
        Picture(At(LeftSeats, idx), D->spt, {-S.offset.x, S.offset.y});
        Picture(At(RightSeats, idx), D->spt, S.offset);
        if (!maxed)
            if (auto* flip = At(LeftSeatFlips, idx)) flip->FlipTexutre();
        // A scale of 1 faces left and -1 faces right. The two sides get opposite signs, so
        // isFacingRight puts the left figure at -1 and the right one at 1.
        const float leftFacing = S.isFacingRight ? -1.0f : 1.0f;
        engine::RectTransform* left = At(LeftSeatCharacters, idx);
        engine::RectTransform* right = At(RightSeatCharacters, idx);
        if (left) {
            left->SetLocalScale({leftFacing, 1, 1});
            left->SetAnchoredPosition({-S.characterOffset.x, S.characterOffset.y});
        }
        if (right) {
            right->SetLocalScale({-leftFacing, 1, 1});
            right->SetAnchoredPosition(S.characterOffset);
        }
        Layer(left, LeftPlayerTopLayering.get(), LeftPlayerBottomLayering.get(), S.isAboveTable);
        Layer(right, RightPlayerTopLayering.get(), RightPlayerBottomLayering.get(), S.isAboveTable);
        Layer(At(LeftSeats, idx), LeftSeatTopLayering.get(), LeftSeatBottomLayering.get(), S.isAboveTable);
        Layer(At(RightSeats, idx), RightSeatTopLayering.get(), RightSeatBottomLayering.get(), S.isAboveTable);
    }
}

void TableChairManager::SetTableCosmetics(int tableLvl) {
    const bool known = tableLvl >= 1 && static_cast<size_t>(tableLvl) <= TableUpgradeCosmetics.size();
    Show(leftTable ? leftTable->gameObject() : nullptr, known);
    Show(rightTable ? rightTable->gameObject() : nullptr, known);
    if (!known) return;
    const TableCosmeticData& T = TableUpgradeCosmetics[static_cast<size_t>(tableLvl - 1)];
    Picture(leftTable.get(), T.spt, {-T.offset.x, T.offset.y});
    Picture(rightTable.get(), T.spt, T.offset);
    if (auto* flip = LeftTableFlip.get()) flip->FlipTexutre();
}

}  // namespace game
