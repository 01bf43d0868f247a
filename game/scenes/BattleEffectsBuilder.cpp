/*
 * Builds the visual side of a battle in code: slot figures, shadows, floating texts, projectiles,
 * orbs, the log and the inspect page. DressBattleScreen is the full path: each slot first gets its
 * shared parts from DressSlot, then a figure from DrawBody or DrawEnemy, and the pages go on a
 * canvas above them. RegisterBattleLooks puts the gradients and the template factories under
 * names, and the components are given those names rather than the objects. Sprites and the text
 * clip are drawn once, on first use, and shared by every slot. BuildBattleLogPanel is the short
 * path, for a screen that needs only the log.
 */
#include "game/scenes/BattleEffectsBuilder.h"

#include <cmath>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/render/Texture.h"
#include "engine/render/TextureLibrary.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RichText.h"
#include "engine/ui/ScrollRect.h"
#include "game/battle/Enemy.h"
#include "game/battle/Friendly.h"
#include "game/battle/ui/BattleEntityLook.h"
#include "game/battle/ui/BattleLog.h"
#include "game/battle/ui/BattleSlotLook.h"
#include "game/battle/ui/EnemyArt.h"
#include "game/battle/ui/EntityAnimations.h"
#include "game/battle/ui/CombatTextManager.h"
#include "game/battle/ui/InDepthBattleUIEntitySelection.h"
#include "game/battle/ui/ProjectileManager.h"
#include "game/battle/ui/RotationOrbs.h"
#include "game/character/FriendlySpriteLayering.h"
#include "game/character/FriendlySpriteLayeringBuilder.h"
#include "game/core/GameColors.h"
#include "game/core/ScreenPalette.h"
#include "game/scenes/InDepthPanelBuilder.h"
#include "game/ui/SceneWidgets.h"

namespace game::battle_effects {

namespace {

using engine::Color;
using engine::GameObject;
using engine::Vector2;
using namespace scene_widgets;

constexpr Vector2 CENTRE{0.5f, 0.5f};
constexpr float TEXT_FONT = 40.0f;
// The whole climb of a text; CombatTextController splits it into a fast first part and a slow
// rest.
constexpr float TEXT_RISE = 90.0f;
constexpr float COMBAT_TEXT_BOX_WIDTH = 260.0f;
/// Over two lines tall: a text pinned by its top or bottom edge then reads clear of one centred
/// on the same point (an ailment's name and the number of the hit that brought it).
constexpr float COMBAT_TEXT_BOX_HEIGHT = 110.0f;
constexpr int ORB_PIXELS = 32;
constexpr float ORB_SIZE = 26.0f;
constexpr float PROJECTILE_SIZE = 34.0f;
constexpr Vector2 LOG_SIZE{900.0f, 1200.0f};
constexpr float LOG_FONT = 30.0f;
/// A layered body is drawn this much smaller than its widget's own size, to fit a slot.
constexpr float BODY_SCALE = 0.42f;
/// The body's feet stand a little above the plate's lower edge, clear of the name.
constexpr float BODY_LIFT = 18.0f;
constexpr float NAME_HEIGHT = 44.0f;
/// A plate still catches a slot's taps, but only the figure on it is drawn.
constexpr Color CLEAR_PLATE{1.0f, 1.0f, 1.0f, 0.0f};
constexpr Vector2 LOG_BUTTON_SIZE{170.0f, 80.0f};
/// The shadow at its full size; the asset's shadow size scales it (0.1 by default).
constexpr Vector2 SHADOW_SIZE{1700.0f, 380.0f};
constexpr int SHADOW_PIXELS_W = 64, SHADOW_PIXELS_H = 16;
/// The feet stand a little into the shadow, not on its far edge.
constexpr float SHADOW_LIFT = 6.0f;
// The shadow sprite is plain white with a soft alpha, so this tint alone makes it dark and sets
// how strong it looks.
const Color SHADOW_TINT(0.0f, 0.0f, 0.0f, 0.45f);
/// An enemy's name reads small under its feet.
constexpr float ENEMY_NAME_HEIGHT = 34.0f;
constexpr float ENEMY_NAME_FONT = 24.0f;
/// Below the shadow.
constexpr float ENEMY_NAME_DROP = 14.0f;

// The two upper corners share one colour and the two lower ones the other, so the blend runs only
// from top to bottom.
engine::ColorGradient Vertical(Color top, Color bottom) { return {top, top, bottom, bottom}; }

// Fills the table of named gradients that CombatTextRows points to by key. Gold and gem are
// registered too, though no combat text row uses them. A new row with a new gradient key needs its
// entry here as well.
void RegisterGradients() {
    using engine::TextGradients;
    const Color gold(1.0f, 0.85f, 0.25f, 1), orange(1.0f, 0.5f, 0.1f, 1);
    TextGradients::Register(GameColors::DAMAGE_GRADIENT, Vertical(Color(1.0f, 0.55f, 0.45f, 1), Color(0.85f, 0.1f, 0.1f, 1)));
    TextGradients::Register(GameColors::HEAL_GRADIENT, Vertical(Color(0.7f, 1.0f, 0.6f, 1), Color(0.15f, 0.75f, 0.25f, 1)));
    TextGradients::Register(GameColors::MANA_GRADIENT, Vertical(Color(0.6f, 0.85f, 1.0f, 1), Color(0.15f, 0.35f, 0.95f, 1)));
    TextGradients::Register(GameColors::BUFF_GRADIENT, Vertical(Color(0.6f, 1.0f, 0.9f, 1), Color(0.1f, 0.7f, 0.6f, 1)));
    TextGradients::Register(GameColors::DEBUFF_GRADIENT, Vertical(Color(0.9f, 0.6f, 1.0f, 1), Color(0.5f, 0.15f, 0.75f, 1)));
    TextGradients::Register(GameColors::CRIT_CRADIENT, Vertical(Color(1.0f, 0.95f, 0.4f, 1), orange));
    TextGradients::Register(GameColors::MISS_GRADIENT, Vertical(Color(0.85f, 0.85f, 0.85f, 1), Color(0.5f, 0.5f, 0.55f, 1)));
    TextGradients::Register(GameColors::EVADE_GRADIENT, Vertical(Color(0.85f, 1.0f, 1.0f, 1), Color(0.4f, 0.75f, 0.9f, 1)));
    TextGradients::Register(GameColors::REDIRECT_GRADIENT, Vertical(Color(1.0f, 0.8f, 1.0f, 1), Color(0.8f, 0.35f, 0.8f, 1)));
    TextGradients::Register(GameColors::REFLECT_GRADIENT, Vertical(Color(0.9f, 0.9f, 1.0f, 1), Color(0.5f, 0.5f, 0.95f, 1)));
    TextGradients::Register(GameColors::AEGIS_GRADIENT, Vertical(Color(1.0f, 1.0f, 0.85f, 1), gold));
    TextGradients::Register(GameColors::PIERCE_GRADIENT, Vertical(Color(1.0f, 0.75f, 0.5f, 1), Color(0.8f, 0.35f, 0.1f, 1)));
    TextGradients::Register(GameColors::DAMAGE_REDUCED_GRADIENT, Vertical(Color(0.8f, 0.9f, 1.0f, 1), Color(0.35f, 0.55f, 0.8f, 1)));
    TextGradients::Register(GameColors::DAMAGE_BONUS_GRADIENT, Vertical(Color(1.0f, 0.8f, 0.6f, 1), orange));
    TextGradients::Register(GameColors::POSION_GRADIENT, Vertical(Color(0.75f, 1.0f, 0.4f, 1), Color(0.35f, 0.6f, 0.1f, 1)));
    TextGradients::Register(GameColors::BURN_GRADIENT, Vertical(Color(1.0f, 0.8f, 0.3f, 1), Color(0.9f, 0.25f, 0.05f, 1)));
    TextGradients::Register(GameColors::BLEED_GRADIENT, Vertical(Color(1.0f, 0.4f, 0.4f, 1), Color(0.6f, 0.0f, 0.05f, 1)));
    TextGradients::Register(GameColors::FROSTBITE_GRADIENT, Vertical(Color(0.9f, 1.0f, 1.0f, 1), Color(0.45f, 0.8f, 1.0f, 1)));
    TextGradients::Register(GameColors::SHOCK_GRADIENT, Vertical(Color(1.0f, 1.0f, 0.6f, 1), Color(0.95f, 0.8f, 0.1f, 1)));
    TextGradients::Register(GameColors::GOLD_GRADIENT, Vertical(Color(1.0f, 0.95f, 0.55f, 1), gold));
    TextGradients::Register(GameColors::GEM_GRADIENT, Vertical(Color(0.8f, 0.95f, 1.0f, 1), Color(0.3f, 0.6f, 1.0f, 1)));
}

/// The look of every kind of combat text, in kind order.
std::vector<CombatTextType> CombatTextRows() {
    using A = CombatTextAnchors;
    using H = CombatTextAnchorsHorizontal;
    // A row holds the gradient key, the fixed word or sign, the vertical and horizontal anchors,
    // and the important flag. The rows flagged important are the ones with a whole word, such as
    // "Miss", and they all sit top centre; amounts and ailments use the other places so that they
    // overlap less.
    auto row = [](const char* gradient, const char* blurb, A v, H h, bool important) {
        return CombatTextType{gradient, blurb, v, h, important};
    };
    // A row is found by its position, so a new kind must be inserted here at the same place as in
    // the list of kinds; one row out of step gives every later kind the wrong look. "Block" and
    // "Reflect" are separate rows that share one gradient.
    return {
        row(GameColors::DAMAGE_GRADIENT, "", A::MIDDLE_ALIGNED, H::CENTER_ALIGNED, false),
        row(GameColors::HEAL_GRADIENT, "+", A::MIDDLE_ALIGNED, H::CENTER_ALIGNED, false),
        row(GameColors::MISS_GRADIENT, "Miss", A::TOP_ALIGNED, H::CENTER_ALIGNED, true),
        row(GameColors::EVADE_GRADIENT, "Evade", A::TOP_ALIGNED, H::CENTER_ALIGNED, true),
        row(GameColors::REFLECT_GRADIENT, "Block", A::TOP_ALIGNED, H::CENTER_ALIGNED, true),
        row(GameColors::MANA_GRADIENT, "+", A::BOTTOM_ALIGNED, H::RIGHT_ALIGNED, false),
        row(GameColors::BUFF_GRADIENT, "", A::BOTTOM_ALIGNED, H::LEFT_ALIGNED, false),
        row(GameColors::DEBUFF_GRADIENT, "", A::BOTTOM_ALIGNED, H::LEFT_ALIGNED, false),
        row(GameColors::CRIT_CRADIENT, "Critical!", A::TOP_ALIGNED, H::CENTER_ALIGNED, true),
        row(GameColors::REDIRECT_GRADIENT, "Redirect", A::TOP_ALIGNED, H::CENTER_ALIGNED, true),
        row(GameColors::REFLECT_GRADIENT, "Reflect", A::TOP_ALIGNED, H::CENTER_ALIGNED, true),
        row(GameColors::DAMAGE_BONUS_GRADIENT, "+", A::TOP_ALIGNED, H::RIGHT_ALIGNED, false),
        row(GameColors::DAMAGE_REDUCED_GRADIENT, "-", A::TOP_ALIGNED, H::RIGHT_ALIGNED, false),
        row(GameColors::AEGIS_GRADIENT, "Aegis", A::TOP_ALIGNED, H::CENTER_ALIGNED, true),
        row(GameColors::PIERCE_GRADIENT, "Pierce", A::TOP_ALIGNED, H::CENTER_ALIGNED, true),
        row(GameColors::BURN_GRADIENT, "", A::TOP_ALIGNED, H::LEFT_ALIGNED, false),
        row(GameColors::POSION_GRADIENT, "", A::TOP_ALIGNED, H::LEFT_ALIGNED, false),
        row(GameColors::BLEED_GRADIENT, "", A::TOP_ALIGNED, H::LEFT_ALIGNED, false),
        row(GameColors::FROSTBITE_GRADIENT, "", A::TOP_ALIGNED, H::LEFT_ALIGNED, false),
        row(GameColors::SHOCK_GRADIENT, "", A::TOP_ALIGNED, H::LEFT_ALIGNED, false),
    };
}

// The static is filled by the lambda on the first call, and later calls return the same
// controller. Each text has its own Animator but shares this clip, so a change to the clip at run
// time would show in all of them.
std::shared_ptr<engine::AnimatorController> CombatTextController() {
    static std::shared_ptr<engine::AnimatorController> controller = [] {
        auto clip = std::make_shared<engine::AnimationClip>();
        clip->name = CombatTextScript::ANIMATION_STATE;
        const float t = COMBAT_TEXT_SECONDS;
        clip->length = t;
        // The path "Text" must match the child's name in MakeCombatText. The text climbs 54 of its
        // 90 units in the first 30% of the time and the other 36 in the remaining 70%, so it pops
        // up and then drifts.
        clip->floats.push_back({"Text", engine::TransformChannel::None, "RectTransform.anchoredPosition.y",
                                engine::AnimationCurve::Smooth({{0.0f, 0.0f}, {t * 0.3f, TEXT_RISE * 0.6f}, {t, TEXT_RISE}})});
        // The text stays fully opaque for 65% of the clip and fades out over the last 35%, leaving
        // time to read it.
        clip->floats.push_back({"Text", engine::TransformChannel::None, "Graphic.color.a",
                                engine::AnimationCurve::Smooth({{0.0f, 1.0f}, {t * 0.65f, 1.0f}, {t, 0.0f}})});
        // At the clip's end the object is switched off, not destroyed, so the same object can be
        // shown again.
        clip->events.push_back({t, "Finished", [](GameObject* go) { go->SetActive(false); }});
        auto c = std::make_shared<engine::AnimatorController>();
        c->name = "Combat Text";
        c->AddState(CombatTextScript::ANIMATION_STATE, clip);
        return c;
    }();
    return controller;
}

// Template factory for one floating text. The root carries the script and the animator, while the
// label sits on a child: the clip writes the child's position, so wherever the root has been
// placed is left alone.
GameObject* MakeCombatText(GameObject* parent) {
    GameObject* go = Panel("Combat Text", parent, CENTRE, {}, {COMBAT_TEXT_BOX_WIDTH, COMBAT_TEXT_BOX_HEIGHT});
    auto* script = go->AddComponent<CombatTextScript>();
    GameObject* holder = FullPanel("Text", go);
    engine::Text* text = Readable(Label(holder, "", TEXT_FONT));
    // A long text may shrink from 40 down to 20 to fit the box before it runs out of room.
    text->SetAutoSizing(true, TEXT_FONT * 0.5f, TEXT_FONT);
    text->SetBold(true);
    script->CombatTextRef = text;
    auto* anim = go->AddComponent<engine::Animator>();
    anim->SetController(CombatTextController());
    script->Anim = anim;
    return go;
}

// Draws a soft white disc once and shares it between the orbs and the enemies' default projectile.
// It holds only greys, so an image's colour can tint it.
engine::SpriteRef RoundSprite() {
    static engine::SpriteRef sprite = [] {
        auto t = std::make_shared<engine::Texture2D>(ORB_PIXELS, ORB_PIXELS);
        const float r = ORB_PIXELS * 0.5f;
        for (int y = 0; y < ORB_PIXELS; ++y)
            for (int x = 0; x < ORB_PIXELS; ++x) {
                // Distance from the middle as a share of the radius: 0 at the centre, 1 at the
                // rim. The added 0.5 measures from the pixel's middle, which keeps the disc
                // symmetrical.
                const float d = std::hypot(x + 0.5f - r, y + 0.5f - r) / r;
                // Opaque out to three quarters of the radius, then a linear fade: d = 0.75 gives
                // 1, d = 0.9 gives 0.4, and the rim gives 0.
                const float a = d >= 1.0f ? 0.0f : std::min(1.0f, (1.0f - d) * 4.0f);
                // Brightness falls from 1 at the centre to 0.55 at the rim, which makes the disc
                // look like a ball.
                const float glow = 1.0f - 0.45f * d;
                t->SetPixel(x, y, Color(glow, glow, glow, a));
            }
        t->Apply();
        return engine::TextureLibrary::MakeSprite("Battle Orb", t);
    }();
    return sprite;
}

engine::SpriteRef ShadowSprite() {
    static engine::SpriteRef sprite = [] {
        auto t = std::make_shared<engine::Texture2D>(SHADOW_PIXELS_W, SHADOW_PIXELS_H);
        for (int y = 0; y < SHADOW_PIXELS_H; ++y)
            for (int x = 0; x < SHADOW_PIXELS_W; ++x) {
                // Each axis is scaled by its own half size to run from about -1 to 1, so the unit
                // circle below becomes an ellipse that fills the 64 by 16 texture.
                const float dx = (x + 0.5f) / (SHADOW_PIXELS_W * 0.5f) - 1.0f, dy = (y + 0.5f) / (SHADOW_PIXELS_H * 0.5f) - 1.0f;
                const float d = std::sqrt(dx * dx + dy * dy);
                // Solid up to d = 0.6, then fading: d = 0.8 gives 0.5. The slope is gentler than
                // the orb's, for a blurrier edge.
                t->SetPixel(x, y, Color(1, 1, 1, d >= 1.0f ? 0.0f : std::min(1.0f, (1.0f - d) * 2.5f)));
            }
        t->Apply();
        return engine::TextureLibrary::MakeSprite("Battle Shadow", t);
    }();
    return sprite;
}

// Draws the white dart once; it is the default projectile of the friendly side.
engine::SpriteRef DartSprite() {
    static engine::SpriteRef sprite = [] {
        constexpr int w = 40, h = 16;
        auto t = std::make_shared<engine::Texture2D>(w, h);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                // Points along +x, the way a projectile faces its goal.
                const float half = (h * 0.5f) * (1.0f - static_cast<float>(x) / w);
                // The half height shrinks linearly along x, and the extra 1 keeps the tip from
                // vanishing. At x = 0 the limit is 9 and all 16 rows are filled; at x = 20 it is 5
                // and 10 rows are filled; at x = 39 it is 1.2 and 2 rows remain.
                const bool inside = std::fabs(y + 0.5f - h * 0.5f) <= half + 1.0f;
                t->SetPixel(x, y, Color(1, 1, 1, inside ? 1.0f : 0.0f));
            }
        t->Apply();
        // The last argument comes to 100 * 40 / 34, about 117.6. It is derived from the texture
        // width and PROJECTILE_SIZE, so it follows when either changes.
        return engine::TextureLibrary::MakeSprite("Battle Dart", t, engine::Rect(0, 0, w, h), 100.0f * w / PROJECTILE_SIZE);
    }();
    return sprite;
}

// Template factory for one projectile: a base image on the root and a second image on the
// "Elemental" child, which lies over it. The animator gets no controller here, and neither image
// gets a sprite.
GameObject* MakeProjectile(GameObject* parent) {
    GameObject* go = Panel("Projectile", parent, CENTRE, {}, {PROJECTILE_SIZE, PROJECTILE_SIZE});
    auto* p = go->AddComponent<BattleProjectile>();
    p->image = go->AddComponent<engine::Image>();
    // Projectiles fly across the slots, so neither image may catch the taps meant for what lies
    // beneath.
    p->image->raycastTarget = false;
    GameObject* elemental = Panel("Elemental", go, CENTRE, {}, {PROJECTILE_SIZE, PROJECTILE_SIZE});
    p->ProjectileAnimationImage = RectOf(elemental);
    elemental->AddComponent<engine::Image>()->raycastTarget = false;
    p->anim = go->AddComponent<engine::Animator>();
    return go;
}

// Template factory for one log line. The background image and the button sit on the root, and the
// text is a child whose preferred height, plus the padding, drives the row's height through the
// layout and the fitter.
GameObject* MakeLogRow(GameObject* parent) {
    GameObject* go = GameObject::CreateWith<engine::RectTransform>("Log Entry", parent);
    // 900 - 40 = 860 wide, which matches the 20 of padding on each side of the log's content
    // column in BuildLogPanelOnly. The height is only a starting value, as the fitter works on it.
    RectOf(go)->SetSizeDelta({LOG_SIZE.x - 40.0f, BattleLogEntry::COLLAPSED_HEIGHT});
    auto* bg = go->AddComponent<engine::Image>();
    bg->SetColor(Color(0.1f, 0.1f, 0.16f, 0.85f));
    auto* entry = go->AddComponent<BattleLogEntry>();
    entry->containerRect = RectOf(go);
    entry->btn = go->AddComponent<CustomButton>();
    auto* fitter = go->AddComponent<engine::ContentSizeFitter>();
    fitter->verticalFit = engine::ContentSizeFitter::FitMode::PreferredSize;
    entry->content = fitter;
    auto* layout = go->AddComponent<engine::VerticalLayoutGroup>();
    layout->padding = {16, 16, 12, 12};
    layout->childControlHeight = true;
    layout->childControlWidth = true;
    GameObject* textObj = GameObject::CreateWith<engine::RectTransform>("Text", go);
    auto* text = textObj->AddComponent<engine::Text>();
    text->SetFontSize(LOG_FONT);
    text->SetRichText(true);
    text->SetWordWrapping(true);
    text->SetAlignment(engine::TextAlignment::TopLeft);
    text->SetOverflowMode(engine::TextOverflow::Truncate);
    // The text lets taps through, so it is the row's background that receives them for the button.
    text->raycastTarget = false;
    entry->EntryData = text;
    return go;
}

}  // namespace

// May be called any number of times; each builder below calls it, so none depends on another
// having run first. The gradients are guarded by the static flag and the templates by their names.
void RegisterBattleLooks() {
    static bool done = false;
    if (!done) {
        RegisterGradients();
        done = true;
    }
    // A template already registered under one of these names is kept, so a factory registered
    // earlier wins over the one here.
    if (!engine::Templates::Has(COMBAT_TEXT_TEMPLATE)) engine::Templates::Register(COMBAT_TEXT_TEMPLATE, &MakeCombatText);
    if (!engine::Templates::Has(PROJECTILE_TEMPLATE)) engine::Templates::Register(PROJECTILE_TEMPLATE, &MakeProjectile);
    if (!engine::Templates::Has(LOG_ROW_TEMPLATE)) engine::Templates::Register(LOG_ROW_TEMPLATE, &MakeLogRow);
    // This has no guard here and runs on each call, so it must stay harmless when repeated.
    EntityAnimations::RegisterEnemySets();
}

// Adds the text manager to the slot itself and the projectile manager and orbs as children, and
// returns pointers to all three. The slot's objects own them; the returned struct is only a way to
// reach them. Texts start from `anchor` and are given `textCanvas` as their canvas.
SlotEffects AttachSlotEffects(GameObject* slot, GameObject* anchor, engine::RectTransform* textCanvas) {
    RegisterBattleLooks();
    SlotEffects out;
    out.texts = slot->AddComponent<CombatTextManager>();
    out.texts->CombatTextTemplate = COMBAT_TEXT_TEMPLATE;
    out.texts->CombatTextAnchorPoint = anchor;
    out.texts->CombatTextCanvas = textCanvas;
    out.texts->CombatTexts = CombatTextRows();

    GameObject* spawn = Panel("Projectiles", slot, CENTRE, {}, {0.0f, 0.0f});
    GameObject* fx = GameObject::Create("Projectile Manager", slot);
    // The object is off while the component is added and filled, and goes on only afterwards, so
    // start-up work tied to activation finds its fields set. Keep new field assignments between
    // the two SetActive calls.
    fx->SetActive(false);
    out.projectiles = fx->AddComponent<ProjectileManager>();
    out.projectiles->ProjectileSpawnPosition = spawn;
    out.projectiles->ProjectileTemplate = PROJECTILE_TEMPLATE;
    out.projectiles->FriendlyDefaultProjectile = DartSprite();
    out.projectiles->EnemyDefaultProjectile = RoundSprite();
    // One default entry per element, so an index below ELEMENT_COUNT is in range even though no
    // animation is assigned here.
    out.projectiles->ElementalAnimations.resize(ELEMENT_COUNT);
    fx->SetActive(true);

    GameObject* orbsObj = Panel("Orbs", slot, CENTRE, {}, {0.0f, 0.0f});
    // The orbs' root is left off at the end, unlike the projectile manager's; it has to be
    // switched on before an orb can show.
    orbsObj->SetActive(false);
    out.orbs = orbsObj->AddComponent<RotationOrbs>();
    out.orbs->centerPoint = orbsObj;
    // Each orb is a pair at the same index: a sizeless handle that can be turned, and the visible
    // holder. They are siblings, so turning the handle does not spin the picture.
    for (int i = 0; i < RotationOrbs::ORB_COUNT; ++i) {
        GameObject* handle = Panel("Orb Rotation", orbsObj, CENTRE, {}, {0.0f, 0.0f});
        GameObject* parent = Panel("Orb Parent", orbsObj, CENTRE, {}, {ORB_SIZE, ORB_SIZE});
        auto* orb = parent->AddComponent<engine::Image>();
        orb->SetSprite(RoundSprite());
        orb->raycastTarget = false;
        out.orbs->orbRotations[i] = handle;
        out.orbs->orbParents[i] = parent;
        out.orbs->orbs[i] = orb;
        // Each orb also starts hidden on its own, so activating the root alone shows none of them.
        parent->SetActive(false);
    }
    return out;
}

namespace {

// Builds the hidden log page: a panel, a masked viewport and a content column that the rows are
// spawned into. It registers nothing, so the caller must have run RegisterBattleLooks for the row
// template to exist.
BattleLog* BuildLogPanelOnly(GameObject* parent) {
    GameObject* panel = Panel("Battle Log", parent, CENTRE, {}, LOG_SIZE);
    panel->SetActive(false);
    panel->AddComponent<engine::Image>()->SetColor(Color(0.04f, 0.04f, 0.08f, 0.92f));
    GameObject* viewport = FullPanel("Viewport", panel);
    viewport->AddComponent<engine::Image>()->SetColor(palette::LIST_VIEWPORT);
    viewport->AddComponent<engine::Mask>();
    GameObject* content = GameObject::CreateWith<engine::RectTransform>("Content", viewport);
    // The column is tied to the viewport's top edge with its pivot there too, so it grows
    // downwards as rows arrive.
    RectOf(content)->SetAnchors({0.0f, 1.0f}, {1.0f, 1.0f});
    RectOf(content)->SetPivot({0.5f, 1.0f});
    // Exactly the view's width: a wider column pushed the rows' first letters out of the mask.
    RectOf(content)->SetSizeDelta({0.0f, 0.0f});
    auto* layout = content->AddComponent<engine::VerticalLayoutGroup>();
    layout->spacing = 8.0f;
    layout->padding = {20, 20, 20, 20};
    layout->childForceExpandHeight = false;
    layout->childControlWidth = true;
    // The fitter gives the column the height its rows ask for, which is what the scroll range is
    // measured from. Three rows of 100 make 20 + 300 + 2 * 8 + 20 = 356.
    auto* fitter = content->AddComponent<engine::ContentSizeFitter>();
    fitter->verticalFit = engine::ContentSizeFitter::FitMode::PreferredSize;
    auto* scroll = panel->AddComponent<engine::ScrollRect>();
    scroll->content = RectOf(content);
    scroll->viewport = RectOf(viewport);
    scroll->horizontal = false;
    auto* log = panel->AddComponent<BattleLog>();
    log->rect = scroll;
    log->contentSpawn = content;
    log->entryTemplate = LOG_ROW_TEMPLATE;
    // Closing only hides the page, so the entries written so far are still there when it is opened
    // again.
    ButtonAt("Close", panel, {1.0f, 1.0f}, {-20.0f, -20.0f}, [panel] { panel->SetActive(false); }, {160.0f, 70.0f});
    return log;
}

}  // namespace

// Puts the writer on `parent` itself and wires nothing but the log. There is no inspect page and
// no InitEntities call here, and the panel starts hidden with no button to open it;
// DressBattleScreen covers those.
InDepthBattleUIEntitySelection* BuildBattleLogPanel(GameObject* parent) {
    RegisterBattleLooks();
    BattleLog* log = BuildLogPanelOnly(parent);
    auto* writer = parent->AddComponent<InDepthBattleUIEntitySelection>();
    writer->battleLog = log;
    return writer;
}

namespace {

/// What every slot shares: its texts, projectiles, orbs and look.
BattleEntityLook* DressSlot(Entity* entity, engine::RectTransform* textCanvas) {
    GameObject* slot = entity->gameObject();
    auto* plate = slot->GetComponent<BattleSlotLook>();
    // With no plate or no body, the slot itself stands in as the picture. The shared parts are
    // then still attached, but DrawBody and DrawEnemy return early and no figure is made.
    GameObject* picture = plate && plate->Body ? plate->Body->gameObject() : slot;
    // The picture stands on its feet; the texts rise from the middle of the figure, not from
    // under it, where they hung over the name.
    GameObject* textAnchor = Panel("Combat Text Anchor", picture, CENTRE, {}, {0.0f, 0.0f});
    const SlotEffects fx = AttachSlotEffects(slot, textAnchor, textCanvas);
    entity->textManager = fx.texts;
    // The shadow lies at the picture's feet, under it, and stays there through leaps.
    GameObject* shadowCanvas = Panel("Shadow Canvas", slot, {0.5f, 0.0f}, {0.0f, SHADOW_LIFT}, {0.0f, 0.0f});
    // Taking the picture's place among its siblings pushes the picture one step later, and later
    // siblings are drawn on top, so the figure covers its shadow.
    shadowCanvas->transform()->SetSiblingIndex(picture->transform()->GetSiblingIndex());
    GameObject* shadow = Panel("Shadow", shadowCanvas, CENTRE, {0.0f, 0.0f}, SHADOW_SIZE);
    auto* shadowImage = shadow->AddComponent<engine::Image>();
    shadowImage->SetSprite(ShadowSprite());
    shadowImage->SetColor(SHADOW_TINT);
    shadowImage->raycastTarget = false;
    // At the default scale of 0.1 the 1700 by 380 shadow shows as 170 by 38.
    shadow->transform()->SetLocalScale({EntityObject::DEFAULT_SHADOW_SIZE, EntityObject::DEFAULT_SHADOW_SIZE, 1.0f});
    shadow->SetActive(false);
    entity->mShadowImage = RectOf(shadow);
    auto* look = slot->AddComponent<BattleEntityLook>();
    look->entity = entity;
    look->picture = RectOf(picture);
    look->texts = fx.texts;
    look->projectiles = fx.projectiles;
    look->orbs = fx.orbs;
    // Entity and look now point at each other. DrawBody and DrawEnemy reach the entity through the
    // look, so they must come after this function.
    entity->look = look;
    return look;
}

// Gives a party member its layered body. The nesting is picture, lift, stand, body: the lift holds
// the offset, so an animation that sets the stand's position cannot wipe it out.
void DrawBody(BattleEntityLook* look) {
    auto* plate = look->gameObject()->GetComponent<BattleSlotLook>();
    if (!plate || !plate->Body) return;
    GameObject* picture = plate->Body->gameObject();
    // Both colours are cleared, since otherwise the plate would appear when the entity changes
    // between alive and dead.
    plate->aliveColor = CLEAR_PLATE;
    plate->deadColor = CLEAR_PLATE;
    const Vector2 standSize{FriendlySpriteLayeringBuilder::BODY_WIDTH * BODY_SCALE, FriendlySpriteLayeringBuilder::BODY_HEIGHT * BODY_SCALE};
    // The lift holds the stand clear of the name; the stand is what the animations move.
    GameObject* lift = Panel("Body Lift", picture, {0.5f, 0.0f}, {0.0f, BODY_LIFT}, standSize);
    // The name comes from EntityAnimations and the animator sits on the direct parent, so a clip
    // can find the stand by that name; renaming or re-nesting it breaks the link.
    GameObject* stand = Panel(EntityAnimations::STAND, lift, {0.5f, 0.0f}, {0.0f, 0.0f}, standSize);
    auto* animator = lift->AddComponent<engine::Animator>();
    animator->SetController(EntityAnimations::Friendly());
    look->entity->anim = animator;
    FriendlySpriteLayering* body = FriendlySpriteLayeringBuilder::Build(stand);
    // The stand was sized with BODY_SCALE already applied but is not scaled itself, so the body
    // needs the factor here, once.
    body->transform()->SetLocalScale({BODY_SCALE, BODY_SCALE, 1.0f});
    body->HideCompletely(true);
    look->body = body;
    // The name reads over the body's feet.
    if (plate->NameText) {
        engine::RectTransform* name = RectOf(plate->NameText->gameObject());
        name->SetAnchors({0.0f, 0.0f}, {1.0f, 0.0f});
        name->SetPivot({0.5f, 0.0f});
        name->SetSizeDelta({0.0f, NAME_HEIGHT});
        name->SetAnchoredPosition({0.0f, 0.0f});
        name->SetAsLastSibling();
    }
}

/// An enemy's painted picture over an invisible plate (still the slot's button), its animator,
/// and a white copy of its shape for the hit flash.
void DrawEnemy(BattleEntityLook* look) {
    auto* plate = look->gameObject()->GetComponent<BattleSlotLook>();
    if (!plate || !plate->Body) return;
    GameObject* picture = plate->Body->gameObject();
    plate->aliveColor = CLEAR_PLATE;
    plate->deadColor = CLEAR_PLATE;
    GameObject* figure = Panel(EntityAnimations::FIGURE, picture, {0.5f, 0.0f}, {0.0f, 0.0f},
                               {static_cast<float>(EnemyArt::WIDTH), static_cast<float>(EnemyArt::HEIGHT)});
    auto* image = figure->AddComponent<engine::Image>();
    image->raycastTarget = false;
    // The animator goes on the picture because the figure it moves is the picture's direct child,
    // found by name as the stand is in DrawBody.
    auto* animator = picture->AddComponent<engine::Animator>();
    animator->SetController(EntityAnimations::EnemyBase());
    look->entity->anim = animator;
    look->entity->EntitySourceRef = image;
    // As a child of the figure, the cover follows each leap and change of scale. It starts fully
    // transparent, so nothing shows until its alpha is raised.
    GameObject* cover = FullPanel("Flash", figure);
    auto* flash = cover->AddComponent<engine::Image>();
    flash->SetColor(Color(1, 1, 1, 0));
    flash->raycastTarget = false;
    look->flashCover = flash;
    if (plate->NameText) {
        // On the slot, under the plate's lower edge: the name stays put while the figure leaps.
        engine::RectTransform* name = RectOf(plate->NameText->gameObject());
        // Re-parenting comes before the anchors and offsets, since those are measured against the
        // new parent. Passing false does not try to keep the old place on screen, which is about
        // to be replaced anyway.
        name->SetParent(look->transform(), false);
        name->SetAnchors({0.0f, 0.0f}, {1.0f, 0.0f});
        name->SetPivot({0.5f, 1.0f});
        name->SetSizeDelta({0.0f, ENEMY_NAME_HEIGHT});
        // With the pivot on its top edge, the name spans from 14 to 48 units below the slot's
        // lower edge.
        name->SetAnchoredPosition({0.0f, -ENEMY_NAME_DROP});
        plate->NameText->SetFontSize(ENEMY_NAME_FONT);
        name->SetAsLastSibling();
    }
}

}  // namespace

constexpr int PAGES_CANVAS_ORDER = 30;

// Dresses every slot, then adds the pages and their two buttons, and returns the writer that feeds
// them. The entity pointers must not be null, as DressSlot reads through them at once. It attaches
// components without checking for earlier ones, so call it once per screen.
InDepthBattleUIEntitySelection* DressBattleScreen(GameObject* canvas, const std::vector<Friendly*>& party,
                                                  const std::vector<Enemy*>& enemies) {
    engine::RectTransform* textCanvas = RectOf(canvas);
    for (Friendly* f : party) DrawBody(DressSlot(f, textCanvas));
    for (Enemy* e : enemies) DrawEnemy(DressSlot(e, textCanvas));
    // Dressing a slot has already done this, but with both lists empty this is the only call, and
    // the log needs its row template.
    RegisterBattleLooks();
    // The log and inspect pages cover the screen: on a canvas of their own above the found items'
    // and the potions' buttons, which sit on canvases over the battle screen.
    engine::Transform* holder = canvas->transform()->parent();
    // The canvas is made beside the battle canvas, under the same parent, or with no parent if the
    // battle canvas has none.
    GameObject* pages = OverlayCanvas("Battle Pages Canvas", holder ? holder->gameObject() : nullptr, PAGES_CANVAS_ORDER);
    InDepthBattleUIEntitySelection* writer = in_depth_panel::Build(pages);
    writer->battleLog = BuildLogPanelOnly(pages);
    writer->InitEntities(enemies, party);
    GameObject* panel = writer->battleLog->gameObject();
    GameObject* inspect = writer->gameObject();
    // The panels cover the screen when open, so they go over whatever the screen got since.
    auto open = [](GameObject* page) {
        page->transform()->SetAsLastSibling();
        page->SetActive(true);
    };
    // A second press closes the log again. The lambdas copy the pointers and `open`, because they
    // run long after this function's locals are gone.
    ButtonAt("Log", canvas, {0.0f, 0.0f}, {GAP * 2, GAP * 2}, [panel, open] {
        if (panel->activeSelf()) panel->SetActive(false);
        else open(panel);
    }, LOG_BUTTON_SIZE);
    GameObject* detail = writer->dataManager->gameObject();
    // The offset is the Log button's own GAP * 2, plus its width of 170, plus one more GAP, so the
    // two stand side by side.
    ButtonAt("Inspect", canvas, {0.0f, 0.0f}, {GAP * 3 + LOG_BUTTON_SIZE.x, GAP * 2}, [inspect, detail, open] {
        detail->transform()->SetAsLastSibling();
        open(inspect);
    }, LOG_BUTTON_SIZE);
    // Each call moves a page to the end of its siblings, so among pages with the same parent the
    // last one listed, the log, starts in front.
    for (GameObject* page : {inspect, detail, panel}) page->transform()->SetAsLastSibling();
    return writer;
}

}  // namespace game::battle_effects
