#pragma once
// The layered body of a party member (the player or a caddie) in every screen that shows one: body
// layers tinted with the member's colours, the equipment looks laid over them, single-look
// previews for the changing room and the creator, blinking, the hit flash and a weapon swing.
//
// Layers are the widget's children, stacked in their order; FriendlySpriteLayeringBuilder makes
// the standard set. Positions are anchored positions in canvas units.
#include <map>
#include <memory>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/Coroutine.h"
#include "engine/core/Object.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Mask.h"
#include "game/battle/FriendlyObject.h"
#include "game/core/ItemEnums.h"
#include "game/items/CosmeticCreatorSaveLoad.h"

namespace game {

class EquippableItems;
class PlayerObject;

class FriendlySpriteLayering : public engine::Component {
public:
    /// Widget alpha while not interactable.
    static constexpr float DIMMED_ALPHA = 0.375f;
    static constexpr float EYELIDS_OPEN_Y = 10.0f;
    static constexpr float EYELIDS_CLOSED_Y = -10.0f;
    /// Seconds between blinks, and the closing and opening times, drawn uniformly.
    static constexpr float BLINK_WAIT_MIN = 0.5f, BLINK_WAIT_MAX = 1.2f;
    static constexpr float BLINK_CLOSE_MIN = 0.05f, BLINK_CLOSE_MAX = 0.35f;
    static constexpr float BLINK_OPEN_MIN = 0.05f, BLINK_OPEN_MAX = 0.15f;
    /// One leg of the hit flash at battle speed 1, in seconds; it runs there and back twice.
    static constexpr float FLASH_SECONDS = 0.1f;
    static constexpr int FLASH_LOOPS = 2;
    /// The weapon swing's return to its rest angle and place.
    static constexpr float SWING_BACK_SECONDS = 0.1f;
    /// Random weapon looks draw their kind from [SWORD, HAMMER].
    static constexpr int RANDOM_WEAPON_TYPE_MIN = 7, RANDOM_WEAPON_TYPE_END = 12;
    static constexpr const char* RANDOM_STREAM = "FriendlySpriteLayering";
    /// Equipment slots in the catalogue's empty-item list.
    static constexpr int SLOT_WEAPON = 0, SLOT_HELMET = 1, SLOT_BODY_ARMOR = 2, SLOT_GLOVES = 3, SLOT_CART = 6, SLOT_BALL = 7;

    engine::CanvasGroup* cg = nullptr;
    engine::RectTransform* rootRect = nullptr;
    engine::SpriteRef MaleBody, FemaleBody;
    engine::Image* WeaponAnchor = nullptr;
    engine::Image* BodyArmorAnchor = nullptr;
    engine::Image* HelmetAnchor = nullptr;
    engine::Image* LeftGloveAnchor = nullptr;
    engine::Image* RightGloveAnchor = nullptr;
    engine::Image* BodyArmorSuitAnchor = nullptr;
    engine::Image* HeadImage = nullptr;
    engine::Image* EyeImage = nullptr;
    engine::Image* EyeReflectionImage = nullptr;
    engine::Image* BodyImage = nullptr;
    engine::Image* UndewearImage = nullptr;
    engine::Image* EyebrowsImage = nullptr;
    engine::Image* MouthImage = nullptr;
    engine::Image* LeftHandImage = nullptr;
    engine::Image* RightHandImage = nullptr;
    engine::Image* HairImage = nullptr;
    engine::Image* EyelidsImage = nullptr;
    engine::Image* BeardImage = nullptr;
    /// Parent of the hair; clips it under a helmet.
    engine::RectMask2D* HairMask = nullptr;
    engine::Animator* WeaponAnimation = nullptr;
    engine::Animator* BodyArmorAnimation = nullptr;
    engine::Animator* HelmetAnimation = nullptr;
    engine::Animator* LeftGloveAnimation = nullptr;
    engine::Animator* RightGloveAnimation = nullptr;
    engine::Animator* BodySuitAnimation = nullptr;
    /// The looks currently chosen for the player, so single previews combine and can be saved.
    EquippableItems* tempCosmeticHelmet = nullptr;
    EquippableItems* tempCosmeticBodyArmor = nullptr;
    EquippableItems* tempCosmeticWeapon = nullptr;
    EquippableItems* tempCosmeticGloves = nullptr;
    EquippableItems* tempCosmeticGolfCart = nullptr;
    EquippableItems* tempCosmeticGolfBall = nullptr;
    /// Hand places without a weapon, and for a weapon that gives (0, 0).
    engine::Vector2 leftHandOffset{-70.0f, -111.0f};
    engine::Vector2 rightHandOffset{90.0f, -111.0f};
    /// A caddie the widget draws by itself when the scene starts.
    FriendlyObject* NPCObject = nullptr;
    engine::SpriteRef DefaultGloves;
    bool NPCShowWeapon = false;
    std::shared_ptr<engine::UIMaterial> newInstanceMaterial;
    bool initedHandParents = false;
    EquippableItems* shownWeapon = nullptr;

    /// Equipment animation overrides by the items' animation names; an unknown name enables the
    /// layer's animator with nothing to play.
    static std::map<std::string, std::shared_ptr<engine::RuntimeAnimatorController>>& EquipmentAnimations();

    void InitFriendlyBody(FriendlyObject* obj, bool isRedraw, bool shouldShowCosmetics, bool isCreatingCharacter);
    void DisplaySpecificObject(FriendlyObject* obj);
    void SetAllCosmetics(EquippableItems* weapon, EquippableItems* gloves, EquippableItems* helmet, EquippableItems* bodyArmor,
                         EquippableItems* golfBall, EquippableItems* golfCart);
    void SetWeaponCosmetic(EquippableItems* item);
    void SetGlovesCosmetic(EquippableItems* item);
    void SetHelmetCosmetic(EquippableItems* item);
    void SetBodyArmorCosmetic(EquippableItems* item);
    void SetGolfBallCosmetic(EquippableItems*) {}
    void SetGolfCartCosmetic(EquippableItems*) {}
    void SetTempCosmetic(EquippableItems* item);
    void SaveTempCosmeticsToPlayer(PlayerObject* player) const;
    void RandomizeCosmetics(PlayerObject* player) const;
    void SetCosmeticPreviewColor(CosmeticBodyParts part, engine::Color color);
    /// `hexRgba` without "#"; a text that is no colour changes nothing.
    void SetCosmeticPreviewColor(CosmeticBodyParts part, const std::string& hexRgba);
    void SetCosmeticAsset(CosmeticBodyParts part, const FriendlyBodyObject* bodyPart);
    void SetGender(bool isMale);
    void SetShaderBodyColors(engine::Color color);
    void SetHandleParents(ItemType weaponKind);
    void HideWeapon();
    void HideHelmet();
    void ToggleColors(bool interactable);
    void HideCompletely(bool hide);
    void SetPlayerOffset(engine::Vector2 offset);
    engine::Image* GetWeapon() const { return WeaponAnchor; }
    engine::Image* GetLeftHand() const { return LeftHandImage; }
    engine::Image* GetRightHand() const { return RightHandImage; }
    /// The changing room's try-out swing of the chosen look; the hands return afterwards.
    void TestAttackAnimation();
    /// A battle attack's swing of the shown weapon, its legs scaled by the battle speed; the hands
    /// stay on the weapon.
    void PlayAttackMotion(float multiplier);
    /// The weapon look drawn now.
    EquippableItems* GetShownWeapon() const { return shownWeapon; }
    void StartBlinking();

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void MakeMaterialCopy();
    void ApplyBodyPart(engine::Image* layer, const FriendlyBodyObject* part);
    void PlaceHair(const FriendlyBodyObject* part);
    /// Runs `change` with the hair lifted out of the mask, then puts it back where it now is.
    template <class F> void WithHairOutOfMask(F change);
    void ShowLook(engine::Image* layer, const EquippableItems* item);
    static void SetAnimation(engine::Animator* animator, const EquippableItems* item);
    void SwingWeapon(EquippableItems* item, float multiplier, bool carryHands);
    engine::Routine Blink();
    engine::Routine BlinkLeg(float from, float to, float seconds);
    engine::CoroutineHandle blinking_;
    bool blinkStarted_ = false;
};

}  // namespace game
