/*
 * Draws a character from stacked UI images and animates it. InitFriendlyBody fills the skin, face
 * and hair layers, then hands the equipment to one setter per slot; the setters ignore a null item
 * and leave their layer as it was. The helmet has to be set before the body armour, because a full
 * suit hides the hair and helmet that the helmet setter switches on. The tempCosmetic fields hold
 * the looks being tried on until SaveTempCosmeticsToPlayer copies them to the player. Blinking
 * runs as a coroutine, while the hit flash and weapon swings run as tweens.
 */
#include "game/character/FriendlySpriteLayering.h"

#include <utility>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/tween/Tweens.h"
#include "game/caddies/CaddieObject.h"
#include "game/character/FriendlySpriteArt.h"
#include "game/core/RandomNumber.h"
#include "game/items/BodyPartShapes.h"
#include "game/items/Item.h"
#include "game/items/ItemReferenceManager.h"
#include "game/items/PlayerObject.h"
#include "game/progression/XPGoldDropBoostManager.h"

namespace game {

namespace {

constexpr engine::Color WHITE(1, 1, 1, 1);
constexpr engine::Color CLEAR_BLACK(0, 0, 0, 0);

// Gives null for a null component as well as for a transform that is no RectTransform, so optional
// layers can be tested in one step.
engine::RectTransform* RectOf(const engine::Component* c) { return c ? dynamic_cast<engine::RectTransform*>(c->transform()) : nullptr; }

engine::Vector4 AsVector(engine::Color c) { return {c.r, c.g, c.b, c.a}; }
engine::Color AsColor(engine::Vector4 v) { return {v.x, v.y, v.z, v.w}; }

void SetZRotation(engine::Component* c, float degrees) { c->transform()->SetLocalEulerAngles({0, 0, degrees}); }

bool IsWeapon(ItemType t) { return t == ItemType::SWORD || t == ItemType::STAFF || t == ItemType::BOW || t == ItemType::LANCE || t == ItemType::HAMMER; }

}  // namespace

// One map shared by all widgets and handed out by reference, so controllers can be added from
// elsewhere. SetAnimation just looks names up in it.
std::map<std::string, std::shared_ptr<engine::RuntimeAnimatorController>>& FriendlySpriteLayering::EquipmentAnimations() {
    static std::map<std::string, std::shared_ptr<engine::RuntimeAnimatorController>> controllers;
    return controllers;
}

void FriendlySpriteLayering::Start() {
    // A widget built in code gets its layers after it was enabled.
    if (!blinkStarted_) StartBlinking();
    if (!NPCObject) return;
    // The caddie's tree data is loaded before the body is drawn from the same object.
    if (auto* caddie = dynamic_cast<CaddieObject*>(NPCObject)) caddie->LoadCaddieTreeData();
    InitFriendlyBody(NPCObject, false, false, false);
    // The helmet ends up hidden either way, since HideWeapon calls HideHelmet as well.
    if (NPCShowWeapon)
        HideHelmet();
    else
        HideWeapon();
}

void FriendlySpriteLayering::OnEnable() {
    // OnDisable may have cut a flash short and left its colours in the material, so they go back
    // to neutral here. Before the first draw there is no material yet.
    if (newInstanceMaterial) {
        newInstanceMaterial->SetVector("_Color", AsVector(WHITE));
        newInstanceMaterial->SetVector("_TintColor", AsVector(CLEAR_BLACK));
    }
    StartBlinking();
    if (HairImage) HairImage->transform()->SetLocalScale(engine::Vector3::one());
}

void FriendlySpriteLayering::OnDisable() {
    blinkStarted_ = false;
    // The flash tweens are registered on the material, so this stops both of them.
    if (newInstanceMaterial) engine::Tweens::Kill(newInstanceMaterial.get());
    // A blink may be halfway through, so the lids are put back to open.
    if (auto* lids = RectOf(EyelidsImage)) lids->SetAnchoredPosition({lids->anchoredPosition().x, EYELIDS_OPEN_Y});
}

// Makes the copy once and shares it between the layers, so a single change of _Color or _TintColor
// reaches all of them without touching other widgets that use the head's material.
void FriendlySpriteLayering::MakeMaterialCopy() {
    if (newInstanceMaterial) return;
    newInstanceMaterial = HeadImage && HeadImage->material ? HeadImage->material->Copy() : std::make_shared<engine::UIMaterial>();
    newInstanceMaterial->SetVector("_Color", AsVector(WHITE));
    newInstanceMaterial->SetVector("_TintColor", AsVector(CLEAR_BLACK));
    // The suit layer keeps its own material: the flash is of the body and the pieces worn on it.
    for (engine::Image* layer : {HeadImage, EyeImage, EyeReflectionImage, BodyImage, UndewearImage, EyebrowsImage, MouthImage,
                                 LeftHandImage, RightHandImage, HairImage, WeaponAnchor, BodyArmorAnchor, HelmetAnchor,
                                 LeftGloveAnchor, RightGloveAnchor, EyelidsImage, BeardImage})
        if (layer) layer->material = newInstanceMaterial;
}

// A null part hides the layer and leaves its old sprite in place.
void FriendlySpriteLayering::ApplyBodyPart(engine::Image* layer, const FriendlyBodyObject* part) {
    if (!layer) return;
    // A member without this part shows nothing there rather than a blank square.
    layer->SetEnabled(part && part->ObjectSprite);
    if (!part) return;
    layer->SetSprite(part->ObjectSprite);
    // The size is taken from the sprite, so it has to be set after it.
    layer->SetNativeSize();
    RectOf(layer)->SetAnchoredPosition(part->OriginOffset);
}

// Runs a change while the hair is a sibling of its mask, then puts the hair back under it. Both
// moves keep the world position. Without a hair layer or a mask the change simply runs.
template <class F> void FriendlySpriteLayering::WithHairOutOfMask(F change) {
    if (!HairImage || !HairMask) {
        change();
        return;
    }
    engine::Transform* mask = HairMask->transform();
    HairImage->transform()->SetParent(mask->parent(), true);
    change();
    HairImage->transform()->SetParent(mask, true);
}

void FriendlySpriteLayering::PlaceHair(const FriendlyBodyObject* part) {
    // The hair's offset is relative to the mask's parent, so the mask can move without it.
    WithHairOutOfMask([&] { ApplyBodyPart(HairImage, part); });
}

// A redraw skips the skin, face and hair and renews just the equipment. Anyone who isn't a player
// shows what they have equipped. A player shows the empty items during character creation, and
// otherwise the equipment or the chosen looks, depending on shouldShowCosmetics.
void FriendlySpriteLayering::InitFriendlyBody(FriendlyObject* obj, bool isRedraw, bool shouldShowCosmetics, bool isCreatingCharacter) {
    if (!obj) return;
    body_art::EnsureRegistered();
    MakeMaterialCopy();
    if (!isRedraw) {
        // The eyelids take the skin colour too, so a closed eye blends into the face.
        for (engine::Image* skin : {HeadImage, LeftHandImage, RightHandImage, BodyImage, EyelidsImage})
            if (skin) skin->SetColor(obj->SkinColor);
        SetGender(obj->isMale);
        ApplyBodyPart(EyeImage, obj->EyeObject);
        if (EyeImage) EyeImage->SetColor(obj->EyeColor);
        ApplyBodyPart(EyeReflectionImage, obj->EyeReflectionObject);
        ApplyBodyPart(EyebrowsImage, obj->EyebrowsObject);
        if (EyebrowsImage) EyebrowsImage->SetColor(obj->EyebrowsColor);
        PlaceHair(obj->HairObject);
        if (HairImage) HairImage->SetColor(obj->HairColor);
        ApplyBodyPart(MouthImage, obj->MouthObject);
        if (MouthImage) MouthImage->SetColor(obj->MouthColor);
        ApplyBodyPart(BeardImage, obj->BeardObject);
        if (BeardImage) BeardImage->SetColor(obj->BeardColor);
    }

    auto* player = obj->IsPlayer() ? dynamic_cast<PlayerObject*>(obj) : nullptr;
    if (!player) {
        SetAllCosmetics(obj->EntityWeapon, obj->Gloves, obj->Helmet, obj->BodyArmor, nullptr, nullptr);
        return;
    }
    if (isCreatingCharacter) {
        const auto& empty = ItemReferenceManager::Instance()->EmptyItems;
        // A list that is too short gives null, which keeps that slot's layer unchanged.
        auto slot = [&](int i) { return i < static_cast<int>(empty.size()) ? empty[static_cast<size_t>(i)] : nullptr; };
        SetAllCosmetics(slot(SLOT_WEAPON), slot(SLOT_GLOVES), slot(SLOT_HELMET), slot(SLOT_BODY_ARMOR), slot(SLOT_BALL), slot(SLOT_CART));
        // Returning here leaves the tempCosmetic fields as they were.
        return;
    }
    // All six looks are loaded even if they aren't shown, so a later save writes back the player's
    // own choice for each slot that wasn't changed.
    tempCosmeticWeapon = player->WeaponCosmetic;
    tempCosmeticHelmet = player->HelmetCosmetic;
    tempCosmeticGloves = player->GlovesCosmetic;
    tempCosmeticBodyArmor = player->BodyArmorCosmetic;
    tempCosmeticGolfBall = player->BallCosmetic;
    tempCosmeticGolfCart = player->GolfCartCosmetic;
    // A chosen look wins only when looks are wanted and one is set. With shouldShowCosmetics true
    // and no HelmetCosmetic, the equipped helmet is drawn.
    auto shown = [&](EquippableItems* look, EquippableItems* equipped) { return shouldShowCosmetics && look ? look : equipped; };
    SetAllCosmetics(shown(player->WeaponCosmetic, player->EntityWeapon), shown(player->GlovesCosmetic, player->Gloves),
                    shown(player->HelmetCosmetic, player->Helmet), shown(player->BodyArmorCosmetic, player->BodyArmor),
                    shown(player->BallCosmetic, player->Ball), shown(player->GolfCartCosmetic, player->Cart));
}

// Draws the whole body with the equipment actually worn; a player's chosen looks are loaded but
// not shown.
void FriendlySpriteLayering::DisplaySpecificObject(FriendlyObject* obj) {
    InitFriendlyBody(obj, false, false, false);
    if (HairImage) HairImage->transform()->SetLocalScale(engine::Vector3::one());
}

void FriendlySpriteLayering::SetAllCosmetics(EquippableItems* weapon, EquippableItems* gloves, EquippableItems* helmet,
                                             EquippableItems* bodyArmor, EquippableItems* golfBall, EquippableItems* golfCart) {
    SetWeaponCosmetic(weapon);
    SetGlovesCosmetic(gloves);
    SetHelmetCosmetic(helmet);
    SetBodyArmorCosmetic(bodyArmor);
    SetGolfBallCosmetic(golfBall);
    SetGolfCartCosmetic(golfCart);
}

// Layer and item must both be non-null; the callers check this. The layer is activated first
// because HideWeapon, HideHelmet or a suit may have switched it off.
void FriendlySpriteLayering::ShowLook(engine::Image* layer, const EquippableItems* item) {
    layer->gameObject()->SetActive(true);
    layer->SetSprite(EquipmentLookSprite(*item));
    layer->SetNativeSize();
    RectOf(layer)->SetAnchoredPosition(item->ItemSpriteOffset);
}

// An item without an animation name, or no item at all, turns the animator off, so the still
// sprite stays in view.
void FriendlySpriteLayering::SetAnimation(engine::Animator* animator, const EquippableItems* item) {
    if (!animator) return;
    const bool animated = item && !item->EquipmentAnimation.empty();
    animator->SetEnabled(animated);
    if (!animated) return;
    auto& known = EquipmentAnimations();
    auto it = known.find(item->EquipmentAnimation);
    // A name missing from the map leaves the animator enabled with no controller.
    animator->SetController(it != known.end() ? it->second : nullptr);
}

void FriendlySpriteLayering::SetWeaponCosmetic(EquippableItems* item) {
    if (!item || !WeaponAnchor) return;
    // The hands return to the weapon's parent before their positions are set below, because an
    // anchored position is relative to the parent.
    engine::Transform* holder = WeaponAnchor->transform()->parent();
    for (engine::Image* hand : {LeftHandImage, RightHandImage})
        if (hand) hand->transform()->SetParent(holder, true);
    // The hands are back with the body, so the next attack parents them to the weapon again.
    initedHandParents = false;
    // PlayAttackMotion swings this item, whether it is the real weapon or a look.
    shownWeapon = item;
    auto* weapon = dynamic_cast<Weapons*>(item);
    engine::Vector2 right = weapon ? weapon->RightHandOffset : engine::Vector2{};
    engine::Vector2 left = weapon ? weapon->LeftHandOffset : engine::Vector2{};
    // A zero offset means the weapon gives none, so the widget's default hand position is used. An
    // item that isn't a Weapons object gets both defaults and an angle of 0.
    if (auto* r = RectOf(RightHandImage)) r->SetAnchoredPosition(right == engine::Vector2{} ? rightHandOffset : right);
    if (auto* l = RectOf(LeftHandImage)) l->SetAnchoredPosition(left == engine::Vector2{} ? leftHandOffset : left);
    ShowLook(WeaponAnchor, item);
    SetZRotation(WeaponAnchor, weapon ? weapon->zRotation : 0.0f);
    SetAnimation(WeaponAnimation, item);
}

void FriendlySpriteLayering::SetGlovesCosmetic(EquippableItems* item) {
    if (!item) return;
    auto* gloves = dynamic_cast<Gloves*>(item);
    engine::Color color = gloves ? gloves->GlovesColor : WHITE;
    // Bare hands: the empty slot's gloves are not drawn.
    if (item->CourseDropLocation == CourseDropLocation::NONE) color.a = 0.0f;
    const bool animated = !item->EquipmentAnimation.empty();
    for (engine::Image* layer : {LeftGloveAnchor, RightGloveAnchor}) {
        if (!layer) continue;
        // An animated glove brings its own colours, so the layer stays untinted.
        layer->SetColor(animated ? WHITE : color);
        // All gloves share one sprite and differ by tint, so EquipmentLookSprite isn't used for
        // them.
        layer->SetSprite(DefaultGloves);
        layer->SetNativeSize();
    }
    SetAnimation(LeftGloveAnimation, item);
    SetAnimation(RightGloveAnimation, item);
}

void FriendlySpriteLayering::SetHelmetCosmetic(EquippableItems* item) {
    if (!item || !HelmetAnchor) return;
    auto* helmet = dynamic_cast<game::Helmet*>(item);
    // An item that isn't a Helmet object keeps neither hair nor beard.
    const bool keepHair = helmet && helmet->shouldKeepHair;
    const bool keepBeard = helmet && helmet->shouldKeepBeard;
    HelmetAnchor->gameObject()->SetActive(true);
    if (HairImage) HairImage->gameObject()->SetActive(keepHair);
    if (HairMask) {
        HairMask->gameObject()->SetActive(keepHair);
        // HideHelmet switches the masking off, so it has to be switched on again here.
        HairMask->SetEnabled(true);
        // The window moves under the helmet; the hair stays where it is on screen.
        WithHairOutOfMask([&] {
            auto* mask = RectOf(HairMask);
            mask->SetAnchoredPosition(helmet ? helmet->HairMaskOffset : engine::Vector2{});
            mask->SetSizeDelta(helmet ? helmet->HairMaskSizeDelta : engine::Vector2{});
        });
    }
    if (BeardImage) BeardImage->gameObject()->SetActive(keepBeard);
    ShowLook(HelmetAnchor, item);
    SetAnimation(HelmetAnimation, item);
}

void FriendlySpriteLayering::SetBodyArmorCosmetic(EquippableItems* item) {
    // Both armour layers are required, since showing one always means hiding the other.
    if (!item || !BodyArmorAnchor || !BodyArmorSuitAnchor) return;
    auto* armour = dynamic_cast<BodyArmor*>(item);
    const bool suit = armour && armour->isBodySuit;
    if (suit) {
        BodyArmorAnchor->gameObject()->SetActive(false);
        ShowLook(BodyArmorSuitAnchor, item);
        // The suit covers the head as well. The other branch doesn't bring these layers back;
        // SetTempCosmetic does that by applying the helmet first.
        for (engine::Component* hidden : std::initializer_list<engine::Component*>{HairImage, BeardImage, HairMask, HelmetAnchor})
            if (hidden) hidden->gameObject()->SetActive(false);
    } else {
        ShowLook(BodyArmorAnchor, item);
        BodyArmorSuitAnchor->gameObject()->SetActive(false);
    }
    const bool animated = !item->EquipmentAnimation.empty();
    // Exactly one of the two animators may run. The layer that isn't shown gets null, which
    // disables its animator.
    SetAnimation(suit ? BodySuitAnimation : BodyArmorAnimation, animated ? item : nullptr);
    SetAnimation(suit ? BodyArmorAnimation : BodySuitAnimation, nullptr);
}

// Remembers the look for its slot and draws it at once, except for carts and balls, which are just
// remembered.
void FriendlySpriteLayering::SetTempCosmetic(EquippableItems* item) {
    if (!item) return;
    switch (item->TypeOfItem) {
        case ItemType::HELMET:
            tempCosmeticHelmet = item;
            SetHelmetCosmetic(item);
            // Setting the helmet has just switched the helmet layer on, so a suit has to be
            // applied again to hide it.
            if (tempCosmeticBodyArmor) SetBodyArmorCosmetic(tempCosmeticBodyArmor);
            return;
        case ItemType::BODY_ARMOR:
            tempCosmeticBodyArmor = item;
            // The previous armour may have been a suit that hid the head layers. They are restored
            // first, through the helmet or directly if there is none, and the new armour then
            // decides whether to hide them again.
            if (tempCosmeticHelmet) {
                SetHelmetCosmetic(tempCosmeticHelmet);
            } else {
                for (engine::Component* shown : std::initializer_list<engine::Component*>{HairImage, BeardImage, HelmetAnchor, HairMask})
                    if (shown) shown->gameObject()->SetActive(true);
            }
            SetBodyArmorCosmetic(item);
            return;
        case ItemType::GLOVES:
            tempCosmeticGloves = item;
            SetGlovesCosmetic(item);
            return;
        // The five weapon kinds share one slot, so a staff replaces a sword that was being tried
        // on.
        case ItemType::SWORD:
        case ItemType::STAFF:
        case ItemType::BOW:
        case ItemType::LANCE:
        case ItemType::HAMMER:
            tempCosmeticWeapon = item;
            SetWeaponCosmetic(item);
            return;
        case ItemType::GOLFCART:
            tempCosmeticGolfCart = item;
            return;
        case ItemType::BALL:
            tempCosmeticGolfBall = item;
            return;
        default:
            engine::Debug::LogError("Error: Unknown cosmetic typed equipped!");
            return;
    }
}

// Copies all six slots, nulls included, so a slot without a remembered look loses the player's
// stored one. The fields should therefore have been loaded by InitFriendlyBody for this same
// player.
void FriendlySpriteLayering::SaveTempCosmeticsToPlayer(PlayerObject* player) const {
    if (!player) return;
    player->WeaponCosmetic = tempCosmeticWeapon;
    player->HelmetCosmetic = tempCosmeticHelmet;
    player->BodyArmorCosmetic = tempCosmeticBodyArmor;
    player->GlovesCosmetic = tempCosmeticGloves;
    player->BallCosmetic = tempCosmeticGolfBall;
    player->GolfCartCosmetic = tempCosmeticGolfCart;
}

// Changes the player's stored looks and draws nothing; they appear at the next draw that asks for
// cosmetics. Slots holding an empty item, or none, keep their look.
void FriendlySpriteLayering::RandomizeCosmetics(PlayerObject* player) const {
    if (!player) return;
    const ItemReferenceManager& catalogue = *ItemReferenceManager::Instance();
    auto worn = [](const EquippableItems* e) { return e && e->CourseDropLocation != CourseDropLocation::NONE; };
    if (worn(player->EntityWeapon)) {
        // The number drawn is cast straight to ItemType, so the weapon kinds must sit next to each
        // other in that enum. The look may be of another kind than the weapon held, whereas the
        // other slots keep their own type.
        auto kind = static_cast<ItemType>(
            RandomNumber::Instance()->GetRandomInt(RANDOM_STREAM, RANDOM_WEAPON_TYPE_MIN, RANDOM_WEAPON_TYPE_END));
        player->WeaponCosmetic = catalogue.GetRandomItem(kind);
    }
    if (worn(player->Helmet)) player->HelmetCosmetic = catalogue.GetRandomItem(player->Helmet->TypeOfItem);
    if (worn(player->BodyArmor)) player->BodyArmorCosmetic = catalogue.GetRandomItem(player->BodyArmor->TypeOfItem);
    if (worn(player->Gloves)) player->GlovesCosmetic = catalogue.GetRandomItem(player->Gloves->TypeOfItem);
}

// Recolours the layers and leaves the character's stored colours alone, so a full draw brings the
// old ones back.
void FriendlySpriteLayering::SetCosmeticPreviewColor(CosmeticBodyParts part, engine::Color color) {
    auto paint = [&](std::initializer_list<engine::Image*> layers) {
        for (engine::Image* l : layers)
            if (l) l->SetColor(color);
    };
    switch (part) {
        case CosmeticBodyParts::SKIN: paint({HeadImage, LeftHandImage, RightHandImage, BodyImage, EyelidsImage}); break;
        case CosmeticBodyParts::EYES: paint({EyeImage}); break;
        // The eyebrows follow the hair here, although a full draw colours them from their own
        // EyebrowsColor.
        case CosmeticBodyParts::HAIR: paint({HairImage, EyebrowsImage}); break;
        case CosmeticBodyParts::BEARD: paint({BeardImage}); break;
        case CosmeticBodyParts::LIPS: paint({MouthImage}); break;
    }
}

// Expects the digits without a leading #, which is added here. Text that doesn't parse changes
// nothing.
void FriendlySpriteLayering::SetCosmeticPreviewColor(CosmeticBodyParts part, const std::string& hexRgba) {
    engine::Color c;
    if (engine::Color::TryParseHex("#" + hexRgba, c)) SetCosmeticPreviewColor(part, c);
}

// Beard and hair are the parts that can be swapped; other values do nothing. A null part hides the
// layer.
void FriendlySpriteLayering::SetCosmeticAsset(CosmeticBodyParts part, const FriendlyBodyObject* bodyPart) {
    if (part == CosmeticBodyParts::BEARD) ApplyBodyPart(BeardImage, bodyPart);
    if (part == CosmeticBodyParts::HAIR) PlaceHair(bodyPart);
}

void FriendlySpriteLayering::SetGender(bool isMale) {
    if (!UndewearImage) return;
    UndewearImage->SetSprite(isMale ? MaleBody : FemaleBody);
    if (BodyImage) BodyImage->SetNativeSize();
}

// Flashes the body by running two material colours out and back together, _Color towards black and
// _TintColor towards the given colour.
void FriendlySpriteLayering::SetShaderBodyColors(engine::Color color) {
    MakeMaterialCopy();
    engine::UIMaterial* m = newInstanceMaterial.get();
    // Stops a flash still in progress, so the new one starts from the neutral colours set next and
    // two flashes don't pull at the same values.
    engine::Tweens::Kill(m);
    m->SetVector("_Color", AsVector(WHITE));
    m->SetVector("_TintColor", AsVector(CLEAR_BLACK));
    // Without the boost manager the flash keeps its plain length. The factor multiplies the
    // duration, so 0.5 halves it.
    float multiplier = XPGoldDropBoostManager::HasInstance() ? XPGoldDropBoostManager::Instance()->GetBattleSpeedMultiplier() : 1.0f;
    const float seconds = FLASH_SECONDS * multiplier;
    auto property = [m](const char* name, engine::Color to, float seconds) {
        // The material is passed as the tween's target too, which is what lets Kill find it later.
        engine::Tweens::To<engine::Color>([m, name] { return AsColor(m->GetVector(name)); },
                                          [m, name](engine::Color c) { m->SetVector(name, AsVector(c)); }, to, seconds, m)
            ->SetLoops(FLASH_LOOPS, engine::LoopType::Yoyo)
            .SetEase(engine::Ease::OutQuart);
    };
    property("_Color", engine::Color(0, 0, 0, 1), seconds);
    property("_TintColor", color, seconds);
}

// Attaches the hands to the weapon once; further calls do nothing until SetWeaponCosmetic takes
// the hands back and clears the flag.
void FriendlySpriteLayering::SetHandleParents(ItemType weaponKind) {
    if (initedHandParents || !WeaponAnchor) return;
    if (RightHandImage) RightHandImage->transform()->SetParent(WeaponAnchor->transform(), true);
    // A sword is held in one hand, so the left one stays with the body.
    if (LeftHandImage && weaponKind != ItemType::SWORD) LeftHandImage->transform()->SetParent(WeaponAnchor->transform(), true);
    initedHandParents = true;
}

void FriendlySpriteLayering::HideWeapon() {
    if (WeaponAnchor) WeaponAnchor->gameObject()->SetActive(false);
    // With no weapon to hold, the hands go to the widget's default positions.
    if (auto* r = RectOf(RightHandImage)) r->SetAnchoredPosition(rightHandOffset);
    if (auto* l = RectOf(LeftHandImage)) l->SetAnchoredPosition(leftHandOffset);
    HideHelmet();
}

void FriendlySpriteLayering::HideHelmet() {
    if (HelmetAnchor) HelmetAnchor->gameObject()->SetActive(false);
    if (HairImage) HairImage->gameObject()->SetActive(true);
    if (HairMask) {
        HairMask->gameObject()->SetActive(true);
        // The mask object must stay active because the hair is its child. Disabling just the
        // component shows the hair uncut.
        HairMask->SetEnabled(false);
    }
    if (BeardImage) BeardImage->gameObject()->SetActive(true);
}

// Writes the same alpha as HideCompletely, so the later call wins: ToggleColors(true) makes a
// hidden character visible again.
void FriendlySpriteLayering::ToggleColors(bool interactable) {
    if (cg) cg->alpha = interactable ? 1.0f : DIMMED_ALPHA;
}

void FriendlySpriteLayering::HideCompletely(bool hide) {
    if (cg) cg->alpha = hide ? 0.0f : 1.0f;
}

void FriendlySpriteLayering::SetPlayerOffset(engine::Vector2 offset) {
    if (rootRect) rootRect->SetAnchoredPosition(offset);
}

// Both OnEnable and Start can lead here, so a running blink is stopped before a new one begins;
// two would fight over the lids. Without eyelids the flag stays false, which lets Start try again.
void FriendlySpriteLayering::StartBlinking() {
    if (!EyelidsImage) return;
    blinking_.Stop();
    blinking_ = StartCoroutine(Blink());
    blinkStarted_ = true;
}

// Moves the lids evenly from one height to another over the given time, which must be above zero
// because it is divided by. Going from 0 to 10 in 0.2 s, the lids are at 2.5 after 0.05 s.
engine::Routine FriendlySpriteLayering::BlinkLeg(float from, float to, float seconds) {
    engine::RectTransform* lids = RectOf(EyelidsImage);
    float elapsed = 0.0f;
    while (elapsed <= seconds) {
        lids->SetAnchoredPosition({lids->anchoredPosition().x, from + (to - from) * (elapsed / seconds)});
        co_await engine::NextFrame{};
        elapsed += engine::Time::deltaTime();
    }
    // The last frame rarely lands on the exact end time, so the end height is set outright.
    lids->SetAnchoredPosition({lids->anchoredPosition().x, to});
}

// Loops without end. A wait stands at both ends of the loop, so the pause between two blinks is
// the sum of two random waits.
engine::Routine FriendlySpriteLayering::Blink() {
    while (true) {
        co_await engine::WaitForSeconds{engine::Random::Range(BLINK_WAIT_MIN, BLINK_WAIT_MAX)};
        // Closing starts from wherever the lids are now, so they don't jump.
        co_await BlinkLeg(RectOf(EyelidsImage)->anchoredPosition().y, EYELIDS_CLOSED_Y,
                          engine::Random::Range(BLINK_CLOSE_MIN, BLINK_CLOSE_MAX));
        co_await BlinkLeg(EYELIDS_CLOSED_Y, EYELIDS_OPEN_Y, engine::Random::Range(BLINK_OPEN_MIN, BLINK_OPEN_MAX));
        co_await engine::WaitForSeconds{engine::Random::Range(BLINK_WAIT_MIN, BLINK_WAIT_MAX)};
    }
}

// Swings the weapon being tried on, at normal speed. The hands are carried for this one swing and
// handed back afterwards.
void FriendlySpriteLayering::TestAttackAnimation() { SwingWeapon(tempCosmeticWeapon, 1.0f, true); }

// Swings the weapon on show. SetHandleParents has already attached the hands and they stay
// attached between attacks, so the swing itself needn't carry them.
void FriendlySpriteLayering::PlayAttackMotion(float multiplier) {
    auto* weapon = dynamic_cast<Weapons*>(shownWeapon);
    if (!weapon || !IsWeapon(weapon->TypeOfItem)) return;
    SetHandleParents(weapon->TypeOfItem);
    SwingWeapon(weapon, multiplier, false);
}

// Builds one sequence of moves and turns for the weapon's kind. Every duration is multiplied by m,
// so 2 makes the swing take twice as long.
void FriendlySpriteLayering::SwingWeapon(EquippableItems* item, float m, bool carryHands) {
    auto* weapon = dynamic_cast<Weapons*>(item);
    if (!weapon || !WeaponAnchor) return;
    const ItemType kind = weapon->TypeOfItem;
    if (!IsWeapon(kind)) return;
    engine::Transform* anchor = WeaponAnchor->transform();
    // The hands ride on the weapon for the swing and go back to their holders after it.
    std::vector<std::pair<engine::Ref<engine::Transform>, engine::Ref<engine::Transform>>> moved;
    auto carry = [&](engine::Image* hand) {
        if (!hand || !carryHands) return;
        // The old parent is noted before the hand is moved, since it can't be read back
        // afterwards.
        moved.emplace_back(hand->transform(), hand->transform()->parent());
        hand->transform()->SetParent(anchor, true);
    };
    carry(RightHandImage);
    if (kind != ItemType::SWORD) carry(LeftHandImage);

    using engine::Ease;
    using engine::Tweens;
    // Tweens left on the anchor from an earlier swing would compete with the new ones.
    engine::Tweens::Kill(anchor);
    auto rotate = [&](float deg, float t, Ease e) {
        return std::static_pointer_cast<engine::Tween>(Tweens::LocalRotateZ(anchor, deg, t * m)->SetEase(e).shared_from_this());
    };
    auto move = [&](engine::Vector2 to, float t, Ease e) {
        return std::static_pointer_cast<engine::Tween>(Tweens::LocalMove(anchor, {to.x, to.y, 0}, t * m)->SetEase(e).shared_from_this());
    };
    // This is the same angle and position that SetWeaponCosmetic gives the weapon, so a finished
    // swing leaves it as it was first drawn.
    const float restAngle = weapon->zRotation;
    const engine::Vector2 restAt = weapon->ItemSpriteOffset;
    auto seq = Tweens::NewSequence();
    auto wait = [&](float t) { seq->AppendInterval(t * m); };
    // Append starts the turn after the previous step and Join runs the move alongside it.
    auto back = [&] {
        seq->Append(rotate(restAngle, SWING_BACK_SECONDS, Ease::InOutCubic));
        seq->Join(move(restAt, SWING_BACK_SECONDS, Ease::InOutCubic));
    };
    // Each kind's legs add up to its attack's moments: the hit lands where the swing or the
    // shot arrives, and the weapon is back at rest when the action ends.
    switch (kind) {
        case ItemType::SWORD:
            // The jab is measured from the rest position, while the blade's arc uses fixed points.
            // Both take 0.25 + 0.05 + 0.15 + 0.1 = 0.55 s before the shared wait, so their timing
            // matches.
            if (weapon->CourseDropLocation == CourseDropLocation::NONE) {
                // Bare hands: a jab forward instead of a blade's arc.
                seq->Append(move({restAt.x - 30, restAt.y}, 0.25f, Ease::InOutCubic));
                wait(0.05f);
                seq->Append(move({restAt.x + 120, restAt.y + 10}, 0.15f, Ease::InCubic));
                seq->Append(move({restAt.x + 140, restAt.y + 10}, 0.1f, Ease::OutCubic));
            } else {
                seq->Append(rotate(-40, 0.25f, Ease::InOutCubic)).Join(move({162, -110}, 0.25f, Ease::InOutCubic));
                wait(0.05f);
                seq->Append(move({300, -115}, 0.15f, Ease::InCubic)).Join(rotate(-75, 0.15f, Ease::InCubic));
                seq->Append(move({315, -125}, 0.1f, Ease::OutCubic));
            }
            wait(0.35f);
            back();
            break;
        case ItemType::STAFF:
            // The staff is raised while it turns, lifted a little more and then brought down: 0.3
            // + 0.1 + 0.1 s, and 0.4 s of waiting makes 0.9 s before the return.
            seq->Append(rotate(45, 0.3f, Ease::InOutCubic)).Join(move({17, 34}, 0.3f, Ease::InOutCubic));
            seq->Append(move({17, 77}, 0.1f, Ease::OutExpo)).Append(move({17, -100}, 0.1f, Ease::InOutCubic));
            wait(0.4f);
            back();
            break;
        case ItemType::BOW: {
            // The bow turns on the spot and doesn't move, so turning back to the rest angle is
            // enough and back() isn't needed.
            seq->Append(rotate(90, 0.25f, Ease::InOutCubic));
            if (LeftHandImage) {
                engine::Transform* hand = LeftHandImage->transform();
                auto handTo = [hand, m](engine::Vector2 to, float t) {
                    return std::static_pointer_cast<engine::Tween>(
                        Tweens::LocalMove(hand, {to.x, to.y, 0}, t * m)->SetEase(Ease::OutCubic).shared_from_this());
                };
                // The left hand draws back, holds and lets go as the bow turns back. With the
                // first turn this takes 0.25 + 0.25 + 0.4 + 0.1 = 1 s.
                seq->Append(handTo({-41, 40}, 0.25f));
                wait(0.4f);
                seq->Append(handTo(weapon->LeftHandOffset, 0.1f));
                seq->Join(rotate(restAngle, 0.1f, Ease::OutCubic));
            } else {
                // 0.65 s stands in for the hand's draw and hold (0.25 + 0.4), so the bow takes the
                // same time without a left hand.
                wait(0.65f);
                seq->Append(rotate(restAngle, 0.1f, Ease::OutCubic));
            }
            break;
        }
        case ItemType::LANCE:
            // The turn is over after 0.075 s while the pull back lasts 0.25 s; the thrust then
            // follows in three moves.
            seq->Append(move({-60, -90}, 0.25f, Ease::InOutCubic)).Join(rotate(-40, 0.075f, Ease::InOutCubic));
            seq->Append(move({4, -78}, 0.175f, Ease::InOutCubic));
            seq->Append(move({151, -71}, 0.15f, Ease::InOutCubic));
            seq->Append(move({171, -71}, 0.2f, Ease::OutCubic));
            wait(0.1f);
            back();
            break;
        case ItemType::HAMMER:
            // The joined move outlasts the turn, so this step takes 0.35 s rather than 0.25 s.
            seq->Append(rotate(39, 0.25f, Ease::Linear)).Join(move({33, 108}, 0.35f, Ease::Linear));
            wait(0.1f);
            seq->Append(rotate(-20, 0.15f, Ease::InCubic)).Join(move({120, 40}, 0.15f, Ease::InCubic));
            seq->Append(rotate(-50, 0.05f, Ease::InOutCubic)).Join(move({190, -104}, 0.05f, Ease::InOutCubic));
            wait(0.25f);
            back();
            break;
        default: break;
    }
    // The callback keeps its own copy of the list because the local one is gone by the time the
    // swing ends. Hands or holders that no longer exist are skipped, and the list is empty when
    // the hands weren't carried.
    seq->AppendCallback([moved] {
        for (auto& [hand, holder] : moved)
            if (hand && holder) hand->SetParent(holder.get(), true);
    });
}

}  // namespace game
