/*
 * Adds the boss parts to a finished battle screen: an indicator and a barrier on each slot, and a
 * lore pop-up on a canvas of its own. Build takes the slots from BattleScreenParts, so the battle
 * screen has to be built first. Link makes the objects for one entity, and the indicators play
 * clips from one shared controller whose curves find their target by object name. The results go
 * both to the caller and to the BattleManager.
 */
#include "game/scenes/BossScreenBuilder.h"

#include <memory>

#include "engine/anim/AnimatorController.h"
#include "engine/render/TextureLibrary.h"
#include "engine/ui/Graphic.h"
#include "game/battle/BattleManager.h"
#include "game/battle/Enemy.h"
#include "game/battle/Friendly.h"
#include "game/battle/ui/BossIndicatorAnimationManager.h"
#include "game/tutorial/LoreTextTransitionManager.h"
#include "game/ui/SceneWidgets.h"

namespace game::boss_screen {

namespace {

using engine::Color;
using engine::GameObject;
using namespace scene_widgets;

constexpr float CHARGE_SECONDS = 1.0f;
constexpr float SUMMON_SECONDS = 0.8f;
constexpr float INDICATOR_W = 220.0f;
constexpr float INDICATOR_H = 240.0f;
constexpr float SHIELD_SIZE = 240.0f;
constexpr float LORE_W = 980.0f;
constexpr float LORE_H = 560.0f;
constexpr float PORTRAIT = 220.0f;
constexpr float SMALL_FONT = 30.0f;
/// Above the earnings (20) and the defeat screen (30), below the tutorial's layer (50).
constexpr int LORE_CANVAS_ORDER = 40;

constexpr Color CHARGE_GLOW{1.0f, 0.45f, 0.1f, 0.55f};
constexpr Color SHIELD_TINT{0.55f, 0.75f, 1.0f, 0.5f};
constexpr Color LORE_PANEL{0.06f, 0.06f, 0.1f, 1.0f};
constexpr int PORTRAIT_PIXELS = 64;
constexpr const char* PORTRAIT_SPRITE = "boss-lore/portrait";
constexpr Color PORTRAIT_SKIN{0.78f, 0.3f, 0.24f, 1.0f};
constexpr Color PORTRAIT_CLOAK{0.5f, 0.16f, 0.16f, 1.0f};
constexpr Color PORTRAIT_HORN{0.92f, 0.86f, 0.7f, 1.0f};
constexpr Color PORTRAIT_EYE{1.0f, 0.9f, 0.2f, 1.0f};
constexpr Color PORTRAIT_MOUTH{0.2f, 0.05f, 0.05f, 1.0f};

/// Placeholder art for the lore pop-up: a horned head and shoulders, which the lord's own colour
/// shift tints as it tints him on the field.
engine::SpriteRef PortraitSprite() {
    // Paints in layers, each test overwriting the one before: cloak, horns, face, eyes, mouth.
    // Reordering them changes the picture; the face, for instance, must come after the horns to
    // cover their roots.
    constexpr int n = PORTRAIT_PIXELS;
    auto tex = std::make_shared<engine::Texture2D>(n, n, Color(0, 0, 0, 0));
    auto inCircle = [](float x, float y, float cx, float cy, float r) { return (x - cx) * (x - cx) + (y - cy) * (y - cy) <= r * r; };
    for (int py = 0; py < n; ++py)
        for (int px = 0; px < n; ++px) {
            // Samples at the pixel's centre, which keeps the mirrored halves equal: pixels 0 and
            // 63 give 0.5 and 63.5, and both mirror to 0.5.
            const float x = static_cast<float>(px) + 0.5f, y = static_cast<float>(py) + 0.5f;
            // Mirrored about the middle: one horn and one eye describe both.
            const float mx = x < n / 2.0f ? x : n - x;
            // Height along the horn, from 0 at y = 44 to 1 at y = 60.
            const float t = (y - 44.0f) / 16.0f;
            Color c(0, 0, 0, 0);
            // An ellipse centred on the bottom edge, so only its upper half falls inside the
            // picture and forms the shoulders.
            const float sx = (x - 32.0f) / 28.0f, sy = y / 22.0f;
            if (sx * sx + sy * sy <= 1.0f) c = PORTRAIT_CLOAK;
            // The horn leans outward and narrows: it covers mx 19 to 26 at its root and 13 to 17
            // at its tip.
            if (t >= 0.0f && t <= 1.0f && mx >= 19.0f - 6.0f * t && mx <= 26.0f - 9.0f * t) c = PORTRAIT_HORN;
            if (inCircle(x, y, 32.0f, 34.0f, 16.0f)) c = PORTRAIT_SKIN;
            if (inCircle(mx, y, 26.0f, 37.0f, 2.8f)) c = PORTRAIT_EYE;
            // With the mirroring, mx >= 27 spans x from 27 to 37, and the y range covers two pixel
            // rows.
            if (y >= 26.0f && y <= 28.0f && mx >= 27.0f) c = PORTRAIT_MOUTH;
            tex->SetPixel(px, py, c);
        }
    tex->Apply();
    return engine::TextureLibrary::MakeSprite(PORTRAIT_SPRITE, tex);
}

/// A pulse of the indicator's glow, as long as the ability's wait.
std::shared_ptr<engine::AnimationClip> Pulse(const char* name, float seconds) {
    auto clip = std::make_shared<engine::AnimationClip>();
    clip->name = name;
    clip->length = seconds;
    // The curve is bound to a child called "Glow" and drives its alpha, so Link must keep that
    // name. The peak of 0.7 comes at 40% of the length: 0.4 s into a charge of 1 s, 0.32 s into a
    // summon of 0.8 s.
    clip->floats.push_back({"Glow", engine::TransformChannel::None, "Graphic.color.a",
                            engine::AnimationCurve::Smooth({{0.0f, 0.0f}, {seconds * 0.4f, 0.7f}, {seconds, 0.0f}})});
    return clip;
}

std::shared_ptr<engine::AnimatorController> IndicatorController() {
    // Built on first use and then shared by all indicators, so a change to it affects every slot.
    static std::shared_ptr<engine::AnimatorController> controller = [] {
        auto c = std::make_shared<engine::AnimatorController>();
        c->name = "Boss Indicator";
        c->AddState(BossIndicatorAnimationManager::CHARGING_STATE, Pulse(BossIndicatorAnimationManager::CHARGING_STATE, CHARGE_SECONDS));
        c->AddState(BossIndicatorAnimationManager::SUMMONING_STATE, Pulse(BossIndicatorAnimationManager::SUMMONING_STATE, SUMMON_SECONDS));
        return c;
    }();
    return controller;
}

AnimationLinkToEntity Link(Entity* entity) {
    AnimationLinkToEntity link;
    link.ety = entity;
    GameObject* slot = entity->gameObject();
    GameObject* holder = Panel("Boss Indicator", slot, {0.5f, 0.0f}, {0, 0}, {INDICATOR_W, INDICATOR_H});
    Fill(FullPanel("Glow", holder), CHARGE_GLOW, false);
    auto* anim = holder->AddComponent<engine::Animator>();
    anim->SetController(IndicatorController());
    // Disabled so that no pulse plays until the animator is switched on for an ability.
    anim->SetEnabled(false);
    link.anim = anim;
    link.txt = Readable(Label(holder, "", SMALL_FONT));
    holder->SetActive(false);
    // A child of the slot and not of the indicator's holder, so the barrier can be shown while the
    // indicator is hidden.
    GameObject* shield = Panel("Barrier", slot, {0.5f, 0.0f}, {0, 0}, {SHIELD_SIZE, SHIELD_SIZE});
    link.ShieldImage = Fill(shield, SHIELD_TINT, false);
    shield->SetActive(false);
    return link;
}

}  // namespace

BossScreenParts Build(const battle_screen::BattleScreenParts& screen, BattleManager* bm) {
    BossScreenParts parts;
    GameObject* indicatorsObj = GameObject::Create("Boss Indicators", screen.canvas);
    // The links are made before the manager wakes, so its lookup holds them.
    indicatorsObj->SetActive(false);
    parts.indicators = indicatorsObj->AddComponent<BossIndicatorAnimationManager>();
    // Enemies come first, then the party, each in slot order.
    for (Enemy* e : screen.enemies) parts.indicators->AnimationLinks.push_back(Link(e));
    for (Friendly* f : screen.party) parts.indicators->AnimationLinks.push_back(Link(f));
    indicatorsObj->SetActive(true);
    parts.indicators->BuildLookUps();

    // Its own canvas above the earnings and defeat screens: a lord's last words come after his
    // fall, when the earnings are already up, and must still take the player's taps.
    GameObject* loreCanvas = OverlayCanvas("Boss Lore Canvas", screen.canvas->parent(), LORE_CANVAS_ORDER);
    GameObject* cover = ModalCover("Boss Lore", loreCanvas);
    GameObject* panel = Panel("Lore Panel", cover, {0.5f, 0.5f}, {0, 0}, {LORE_W, LORE_H});
    Fill(panel, LORE_PANEL, false);
    parts.lore = cover->AddComponent<LoreTextTransitionManager>();
    // The portrait's centre sits 980 * 0.27 = 264.6 left of the panel's middle; the words take
    // 568.4 at the right.
    GameObject* portrait = Panel("Portrait", panel, {0.5f, 0.5f}, {-LORE_W * 0.27f, 0}, {PORTRAIT, PORTRAIT});
    parts.lore->entityImg = Fill(portrait, Color::white(), false);
    parts.lore->portrait = PortraitSprite();
    parts.lore->entityImg->SetSprite(parts.lore->portrait);
    GameObject* words = Panel("Words", panel, {1.0f, 0.5f}, {-GAP * 2, 0}, {LORE_W * 0.58f, LORE_H - 8 * GAP});
    parts.lore->currentMessage = Readable(Label(words, "", FONT));
    parts.lore->currentMessage->SetWordWrapping(true);
    TextAt("Tap", panel, {0.5f, 0.0f}, {0, GAP * 2}, {LORE_W, 50}, "Tap to continue", SMALL_FONT);
    // The button is on the full-screen cover, so a tap beside the panel also moves the text on.
    auto* tap = cover->AddComponent<engine::Button>();
    // The handler outlives the local parts, so it captures a copy of the pointer and not parts
    // itself.
    LoreTextTransitionManager* lore = parts.lore;
    tap->onClick.AddPersistent([lore] { lore->NextTextObject(); });
    cover->SetActive(false);

    bm->bossIndicators = parts.indicators;
    bm->lorePopUp = parts.lore;
    return parts;
}

}  // namespace game::boss_screen
