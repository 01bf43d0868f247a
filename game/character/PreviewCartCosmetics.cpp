#include "game/character/PreviewCartCosmetics.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <functional>
#include <map>
#include <string>

#include "engine/core/Log.h"
#include "engine/render/TextureLibrary.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectTransform.h"
#include "game/caddies/CaddieManager.h"
#include "game/core/AllGameConstants.h"
#include "game/core/GameColors.h"
#include "game/core/IsTutorial.h"
#include "game/items/BodyPartShapes.h"
#include "game/items/ItemReferenceManager.h"
#include "game/items/PlayerInventoryManager.h"
#include "game/items/PlayerObject.h"

namespace game {

namespace {

// Null in gives null out, as does a component whose transform is not a RectTransform.
engine::RectTransform* RectOf(engine::Component* c) { return c ? dynamic_cast<engine::RectTransform*>(c->transform()) : nullptr; }

// Painted white, then given its colour, as the body's look sprites are.
engine::SpriteRef PaintIn(const std::string& id, int w, int h, const std::function<bool(float, float)>& inside, engine::Color color) {
    engine::SpriteRef sprite = body_art::Paint(id, w, h, inside);
    const engine::TextureLibrary::Entry* e = engine::TextureLibrary::Find(id);
    auto tex = e ? std::dynamic_pointer_cast<engine::Texture2D>(e->texture) : nullptr;
    // Without a writable 2D texture under this id the sprite is returned uncoloured.
    if (!tex) return sprite;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const engine::Color p = tex->GetPixel(x, y);
            // The colour replaces the painted one, while the alphas multiply: an edge pixel of 0.5
            // in the 0.6 glass colour ends at 0.3, so soft edges survive the tint.
            tex->SetPixel(x, y, engine::Color(color.r, color.g, color.b, p.a * color.a));
        }
    // The pixel writes reach the drawn texture only once they are applied.
    tex->Apply();
    return sprite;
}

// The painted stand-in of a cart without designer pieces: body, rear and front seat, roof and a
// visor window clipped by its frame. Sizes are canvas units at native size.
CosmeticCartData PaintedLook(const EquippableItems& cart) {
    const engine::Color c = cart.ItemSprite.color;
    const std::string key = "cart/" + cart.id + "/";
    // Tests for a rounded rectangle around the centre, from half width, half height and corner
    // radius. Outside the corner squares the plain bounds decide; inside them the distance to the
    // corner's circle does. For the 720 x 40 roof the radius is 10: the point (355, 15) gives 5
    // and 5, 50 against 100, and is inside, while (359, 19) gives 9 and 9, 162, and is outside.
    auto box = [](float hw, float hh, float r) {
        return [hw, hh, r](float x, float y) {
            const float qx = std::fabs(x) - (hw - r), qy = std::fabs(y) - (hh - r);
            if (qx <= 0.0f || qy <= 0.0f) return std::fabs(x) <= hw && std::fabs(y) <= hh;
            return qx * qx + qy * qy <= r * r;
        };
    };
    CosmeticCartData look;
    const engine::Color seatColor{c.r * 0.6f, c.g * 0.6f, c.b * 0.6f, 1.0f};
    const engine::Color glass{0.75f, 0.9f, 1.0f, 0.6f};
    auto piece = [&](const char* name, int w, int h, engine::Vector2 at, bool seat, bool maskable, bool mask) {
        CosmeticCartPieces p;
        // Seat wins over maskable, and a piece that is neither takes the cart's own colour, the
        // mask included.
        const engine::Color colour = seat ? seatColor : maskable ? glass : c;
        p.img = PaintIn(key + name, w, h, box(w / 2.0f, h / 2.0f, std::min(w, h) / 4.0f), colour);
        p.offset = at;
        p.isSeat = seat;
        p.isMaskable = maskable;
        p.isMask = mask;
        look.CartPieces.push_back(p);
    };
    // The order carries meaning. SetNewPreviewCartData takes the first seat listed for bodies 2
    // and 3 and the later one for bodies 0 and 1, so the rear seat comes before the front. The
    // visor must come before the window, which hangs under the latest mask; the window's (0, 0) is
    // therefore the visor's centre, and its 160 x 240 fills the visor's 120 x 200.
    piece("roof", 720, 40, {0, 330}, false, false, false);
    piece("rear seat", 260, 260, {-190, 40}, true, false, false);
    piece("front seat", 260, 260, {140, 40}, true, false, false);
    piece("body", 760, 150, {0, -80}, false, false, false);
    piece("visor", 120, 200, {340, 200}, false, false, true);
    piece("window", 160, 240, {0, 0}, false, true, false);
    // Two to a seat, side by side: closer, one would stand over the other.
    look.PlayerSeatingOffset = {engine::Vector2{-80, 150}, engine::Vector2{80, 150}, engine::Vector2{-80, 150}, engine::Vector2{80, 150}};
    return look;
}

}  // namespace

const CosmeticCartData& PreviewCartCosmetics::LookOf(const EquippableItems* cart) {
    static const CosmeticCartData none;
    static std::map<const EquippableItems*, CosmeticCartData> painted;
    // No cart gives a look without pieces, which hides the images when it is laid out.
    if (!cart) return none;
    if (auto* golfCart = dynamic_cast<const GolfCart*>(cart); golfCart && !golfCart->CosmeticUpgradeData.CartPieces.empty())
        return golfCart->CosmeticUpgradeData;
    auto it = painted.find(cart);
    if (it == painted.end()) it = painted.emplace(cart, PaintedLook(*cart)).first;
    return it->second;
}

void PreviewCartCosmetics::Start() {
    // A preview cart stays empty here and waits for a caller to give it data.
    if (isPreview) return;
    const ItemReferenceManager* catalogue = ItemReferenceManager::Instance();
    auto* player = dynamic_cast<PlayerObject*>(CaddieManager::Instance()->PlayerSOReference);
    const EquippableItems* cart = nullptr;
    const auto& empty = catalogue->EmptyItems;
    // The tutorial, or a missing player, shows the catalogue's empty cart; if the list is too
    // short for that slot, the cart stays null and LookOf returns the empty look.
    if (TutorialRunning() || !player)
        cart = static_cast<size_t>(AllGameConstants::GOLFCART) < empty.size() ? empty[AllGameConstants::GOLFCART] : nullptr;
    else
        cart = player->GetGolfCartCosmetics();
    SetNewPreviewCartData(LookOf(cart));
    UpdatePlayerCosmetics(player);
}

// Undoes the clipping of the previous look, as the same image may serve as an ordinary piece in
// the next one. Children move up to the mask's own parent with their world place kept; each move
// shortens the child list, so taking child 0 repeatedly empties it. The mask component is only
// disabled, ready to be used again.
void PreviewCartCosmetics::ClearMasks() {
    for (auto& area : maskAreas) {
        engine::Image* image = area.get();
        if (!image) continue;
        if (auto* mask = image->gameObject()->GetComponent<engine::Mask>()) mask->SetEnabled(false);
        engine::Transform* t = image->transform();
        while (t->childCount() > 0) t->GetChild(0)->SetParent(t->parent(), true);
    }
    maskAreas.clear();
}

void PreviewCartCosmetics::SetNewPreviewCartData(const CosmeticCartData& data) {
    engine::GameObject* spawn = CartObjectSpawnPosition.get();
    if (!spawn) return;
    // The image list only grows here; when a later look has fewer pieces, the surplus images are
    // switched off below and kept for reuse.
    while (CartCosmeticImages.size() < data.CartPieces.size()) {
        engine::GameObject* go = engine::GameObject::CreateWith<engine::RectTransform>("Cart Piece", spawn);
        auto* image = go->AddComponent<engine::Image>();
        image->raycastTarget = false;
        CartCosmeticImages.emplace_back(image);
    }
    ClearMasks();
    engine::Transform* firstSeat = nullptr;
    engine::Transform* secondSeat = nullptr;
    for (size_t i = 0; i < CartCosmeticImages.size(); ++i) {
        engine::Image* image = CartCosmeticImages[i].get();
        if (!image) continue;
        if (i >= data.CartPieces.size()) {
            image->gameObject()->SetActive(false);
            continue;
        }
        const CosmeticCartPieces& piece = data.CartPieces[i];
        if (piece.isSeat) {
            // With more than two seats, the last one listed ends up as the second seat.
            if (!firstSeat) firstSeat = image->transform();
            else secondSeat = image->transform();
        }
        if (piece.isMask) {
            maskAreas.emplace_back(image);
            // An image that was a mask before still carries the component, so it is enabled again
            // instead of being added twice.
            auto* mask = image->gameObject()->GetComponent<engine::Mask>();
            if (!mask) mask = image->gameObject()->AddComponent<engine::Mask>();
            mask->SetEnabled(true);
            image->SetColor(GameColors::MASK_COLOR);
        } else {
            image->SetColor(engine::Color::white());
        }
        image->gameObject()->SetActive(true);
        // A maskable piece goes under the most recent mask in the list; with none before it, it
        // stays where it is and is not clipped.
        if (piece.isMaskable && !maskAreas.empty()) image->transform()->SetParent(maskAreas.back()->transform(), true);
        image->SetSprite(piece.img);
        image->SetNativeSize();
        // Comes after the reparenting because the offset counts from the new parent; set earlier,
        // it would be changed by the move that keeps the world place.
        if (auto* rect = RectOf(image)) rect->SetAnchoredPosition(piece.offset);
    }
    if (isPreview) return;
    for (int k = 0; k < SEATED_BODIES; ++k) {
        FriendlySpriteLayering* body = cartCaddieFsl[static_cast<size_t>(k)].get();
        if (!body) continue;
        // Bodies 0 and 1, the player among them, take the second seat and the others the first. If
        // the look lacks that seat, the body keeps its parent but still gets its offset.
        engine::Transform* seat = k < 2 ? secondSeat : firstSeat;
        if (seat) body->transform()->SetParent(seat, true);
        body->SetPlayerOffset(data.PlayerSeatingOffset[static_cast<size_t>(k)]);
    }
}

void PreviewCartCosmetics::UpdatePlayerCosmetics(PlayerObject* player) {
    FriendlySpriteLayering* body = cartCaddieFsl[0].get();
    // Start passes the player on unchecked, so a null one has to end here.
    if (!body || !player) return;
    body->InitFriendlyBody(player, false, PlayerInventoryManager::Instance()->GetShowCosmetics(), false);
}

// The player goes to body 0 wherever they stand in the list, and the others fill the places from 1
// in order: caddie A, player, caddie B gives bodies 1, 0 and 2. Null entries use up no place, and
// members beyond the last body are not drawn. The show-cosmetics setting applies to the player
// alone.
void PreviewCartCosmetics::SetEntirePlayerParty(const std::vector<FriendlyObject*>& party) {
    int next = 1;
    const bool cosmetics = PlayerInventoryManager::Instance()->GetShowCosmetics();
    for (FriendlyObject* member : party) {
        if (!member) continue;
        if (member->IsPlayer()) {
            if (FriendlySpriteLayering* body = cartCaddieFsl[0].get()) {
                body->gameObject()->SetActive(true);
                body->InitFriendlyBody(member, false, cosmetics, false);
            }
            continue;
        }
        if (next >= SEATED_BODIES) continue;
        if (FriendlySpriteLayering* body = cartCaddieFsl[static_cast<size_t>(next)].get()) {
            body->gameObject()->SetActive(true);
            body->InitFriendlyBody(member, false, false, false);
        }
        ++next;
    }
    // Hides the places that null entries left over: with player, A, null and B, next ends at 3 and
    // last is 3, so body 3 is switched off.
    const int last = std::min(static_cast<int>(party.size()) - 1, SEATED_BODIES - 1);
    for (int k = next; k <= last; ++k)
        if (FriendlySpriteLayering* body = cartCaddieFsl[static_cast<size_t>(k)].get()) body->gameObject()->SetActive(false);
}

void PreviewCartCosmetics::OvewriteCosmeticData() {
    if (!Cart_Setting) {
        engine::Debug::LogError("Error: Need to assign a cart to set data!");
        return;
    }
    engine::GameObject* spawn = CartObjectSpawnPosition.get();
    // Resets the whole record first, because pieces are appended below and old ones would
    // otherwise remain in front.
    Cart_Setting->CosmeticUpgradeData = CosmeticCartData{};
    CosmeticCartData& data = Cart_Setting->CosmeticUpgradeData;
    // Counts on across the seats, so the second seat's bodies continue after the first seat's in
    // the offset array.
    size_t seated = 0;
    // A seat is an object with at least one child whose sprite id contains "seat" in any letter
    // case; a seat with nobody in it is saved as an ordinary piece.
    auto isSeat = [](engine::GameObject* go, const engine::Image* image) {
        if (go->childCount() == 0 || !image || !image->sprite()) return false;
        std::string name = image->sprite()->id;
        // The unsigned char parameter matters, since tolower is undefined for negative values.
        std::transform(name.begin(), name.end(), name.begin(), [](unsigned char ch) { return static_cast<char>(std::tolower(ch)); });
        return name.find("seat") != std::string::npos;
    };
    auto pieceOf = [&](engine::GameObject* go, bool maskable) {
        auto* image = go->GetComponent<engine::Image>();
        CosmeticCartPieces piece;
        piece.img = image ? image->sprite() : nullptr;
        // Taken relative to the direct parent, so a piece under a mask is stored from the mask,
        // just as SetNewPreviewCartData applies it.
        if (auto* rect = dynamic_cast<engine::RectTransform*>(go->transform())) piece.offset = rect->anchoredPosition();
        piece.isMask = go->GetComponent<engine::Mask>() != nullptr;
        piece.isMaskable = maskable;
        if (isSeat(go, image)) {
            piece.isSeat = true;
            for (int c = 0; c < go->childCount(); ++c) {
                // The offsets hold four bodies at most.
                if (seated >= data.PlayerSeatingOffset.size()) break;
                if (auto* rect = dynamic_cast<engine::RectTransform*>(go->GetChild(c)->transform()))
                    data.PlayerSeatingOffset[seated++] = rect->anchoredPosition();
            }
        }
        return piece;
    };
    for (int i = 0; spawn && i < spawn->childCount(); ++i) {
        engine::GameObject* child = spawn->GetChild(i);
        data.CartPieces.push_back(pieceOf(child, false));
        if (!child->GetComponent<engine::Mask>()) continue;
        if (auto* image = child->GetComponent<engine::Image>()) data.maskData.maskImg = image->sprite();
        // A mask's children follow it directly in the list, because on loading a maskable piece is
        // attached to the last mask before it.
        for (int c = 0; c < child->childCount(); ++c) data.CartPieces.push_back(pieceOf(child->GetChild(c), true));
    }
    engine::Debug::Log("<color=green>Cart cosmetic data updated!");
}

void PreviewCartCosmetics::ReloadCart() { StartCoroutine(Reload()); }

engine::Routine PreviewCartCosmetics::Reload() {
    // The bodies step out of the cart first, so clearing the pieces does not take them along.
    for (auto& body : cartCaddieFsl)
        if (body) body->transform()->SetParent(transform(), true);
    co_await engine::NextFrame{};
    engine::GameObject* spawn = CartObjectSpawnPosition.get();
    if (spawn) {
        // Destroyed objects leave the child list later, not during this loop, so the indices hold;
        // the wait below lasts until the list is empty.
        for (int i = 0; i < spawn->childCount(); ++i) engine::Object::Destroy(spawn->GetChild(i));
        // Dropping the references makes SetNewPreviewCartData create fresh images instead of
        // reusing destroyed ones.
        CartCosmeticImages.clear();
        maskAreas.clear();
        while (spawn && spawn->childCount() > 0) co_await engine::NextFrame{};
    }
    // Besides laying out the pieces, this puts the bodies back on the new seats, unless the cart
    // is a preview.
    if (Cart_Setting) SetNewPreviewCartData(Cart_Setting->CosmeticUpgradeData);
}

}  // namespace game
