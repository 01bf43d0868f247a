/*
 * Assembles one party member's body as a tree of UI objects. The root gets the canvas group and
 * the widget component first, because the layers are stored in the widget's fields as they are
 * made. Creation order is the stacking order, so a layer moved up or down in Build changes what
 * covers what. The animators go on last, onto layers that already exist. Equipment, hair and face
 * layers without a sprite start as empty images for the widget to fill.
 */
#include "game/character/FriendlySpriteLayeringBuilder.h"

#include "engine/ui/Canvas.h"
#include "game/character/FriendlySpriteArt.h"

namespace game {

namespace {

using engine::GameObject;
using engine::Vector2;

// Rest places of the layers, relative to the body's centre: the head is a 150-unit circle at
// (0, 55), the torso 120 x 150 at (0, -95).
constexpr Vector2 HEAD_AT{0, 55};
constexpr Vector2 TORSO_AT{0, -95};
constexpr Vector2 EYES_AT{0, 60};
constexpr Vector2 HAIR_MASK_AT{0, 55};
constexpr Vector2 HAIR_MASK_SIZE{260, 260};
const engine::Color UNDERWEAR_COLOR(0.22f, 0.27f, 0.45f, 1.0f);

// Both anchors sit at the parent's centre, so the size delta is the full size and the position
// runs from that centre to the pivot.
engine::RectTransform* Place(GameObject* go, Vector2 at, Vector2 size, Vector2 pivot = {0.5f, 0.5f}) {
    auto* rt = static_cast<engine::RectTransform*>(go->transform());
    rt->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    rt->SetPivot(pivot);
    rt->SetAnchoredPosition(at);
    rt->SetSizeDelta(size);
    return rt;
}

// Without a sprite the layer keeps the 100 x 100 placeholder size; with one, the sprite's native
// size replaces it.
engine::Image* Layer(const std::string& name, GameObject* parent, const engine::SpriteRef& sprite, Vector2 at) {
    GameObject* go = GameObject::CreateWith<engine::RectTransform>(name, parent);
    Place(go, at, {100, 100});
    auto* img = go->AddComponent<engine::Image>();
    img->raycastTarget = false;
    if (sprite) {
        img->SetSprite(sprite);
        img->SetNativeSize();
    }
    return img;
}

// Starts disabled, so it drives nothing on the layer until it is enabled.
engine::Animator* StillAnimator(engine::Image* layer) {
    auto* a = layer->gameObject()->AddComponent<engine::Animator>();
    a->SetEnabled(false);
    return a;
}

}  // namespace

FriendlySpriteLayering* FriendlySpriteLayeringBuilder::Build(GameObject* parent, const std::string& name) {
    const FriendlyBodyArt& art = FriendlyBodyArt::Shared();
    GameObject* root = GameObject::CreateWith<engine::RectTransform>(name, parent);
    engine::RectTransform* rootRect = Place(root, {0, 0}, {BODY_WIDTH, BODY_HEIGHT});
    auto* cg = root->AddComponent<engine::CanvasGroup>();
    cg->blocksRaycasts = false;

    auto* w = root->AddComponent<FriendlySpriteLayering>();
    w->cg = cg;
    w->rootRect = rootRect;
    w->MaleBody = art.maleBody;
    w->FemaleBody = art.femaleBody;
    w->DefaultGloves = art.gloves;

    // Back to front.
    w->BodyImage = Layer("Body", root, art.body, TORSO_AT);
    w->UndewearImage = Layer("Underwear", root, art.maleBody, TORSO_AT);
    w->UndewearImage->SetColor(UNDERWEAR_COLOR);
    w->BodyArmorAnchor = Layer("BodyArmor", root, nullptr, TORSO_AT);
    w->HeadImage = Layer("Head", root, art.head, HEAD_AT);
    w->EyeImage = Layer("Eyes", root, nullptr, EYES_AT);
    w->EyeReflectionImage = Layer("EyeReflection", root, nullptr, EYES_AT);
    GameObject* lidSlot = GameObject::CreateWith<engine::RectTransform>("EyelidsSlot", root);
    Place(lidSlot, EYES_AT, {100, 20});
    w->EyelidsImage = Layer("Eyelids", lidSlot, art.eyelids, {0, FriendlySpriteLayering::EYELIDS_OPEN_Y});
    // This second placement must follow Layer, which set the native size. With the pivot at the
    // bottom edge, the open lid spans y 10 to 50, just above the slot's -10 to 10; moved to
    // EYELIDS_CLOSED_Y it spans -10 to 30 and covers the slot.
    Place(w->EyelidsImage->gameObject(), {0, FriendlySpriteLayering::EYELIDS_OPEN_Y}, {100, 40}, {0.5f, 0.0f});
    w->EyebrowsImage = Layer("Eyebrows", root, nullptr, {0, 82});
    w->MouthImage = Layer("Mouth", root, nullptr, {0, 18});
    w->BeardImage = Layer("Beard", root, nullptr, {0, 10});
    GameObject* mask = GameObject::CreateWith<engine::RectTransform>("HairMask", root);
    Place(mask, HAIR_MASK_AT, HAIR_MASK_SIZE);
    w->HairMask = mask->AddComponent<engine::RectMask2D>();
    w->HairMask->SetEnabled(false);
    // The position counts from the mask, not the root: 55 + 50 puts the hair 105 above the body's
    // centre.
    w->HairImage = Layer("Hair", mask, nullptr, {0, 50});
    w->HelmetAnchor = Layer("Helmet", root, nullptr, {0, 110});
    w->BodyArmorSuitAnchor = Layer("BodySuit", root, nullptr, {0, -20});
    w->BodyArmorSuitAnchor->gameObject()->SetActive(false);
    w->WeaponAnchor = Layer("Weapon", root, nullptr, {110, -60});
    // The hands come after the weapon so that they are drawn over its grip.
    w->LeftHandImage = Layer("LeftHand", root, art.hand, w->leftHandOffset);
    w->RightHandImage = Layer("RightHand", root, art.hand, w->rightHandOffset);
    // Gloves are children of the hands, so moving a hand carries its glove along.
    w->LeftGloveAnchor = Layer("LeftGlove", w->LeftHandImage->gameObject(), art.gloves, {0, 0});
    w->RightGloveAnchor = Layer("RightGlove", w->RightHandImage->gameObject(), art.gloves, {0, 0});

    w->WeaponAnimation = StillAnimator(w->WeaponAnchor);
    w->BodyArmorAnimation = StillAnimator(w->BodyArmorAnchor);
    w->HelmetAnimation = StillAnimator(w->HelmetAnchor);
    w->LeftGloveAnimation = StillAnimator(w->LeftGloveAnchor);
    w->RightGloveAnimation = StillAnimator(w->RightGloveAnchor);
    w->BodySuitAnimation = StillAnimator(w->BodyArmorSuitAnchor);
    return w;
}

}  // namespace game
