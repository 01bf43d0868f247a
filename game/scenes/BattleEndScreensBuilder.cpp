/*
 * Builds the defeat screen and the victory decoration from pictures painted in code. Build makes
 * an overlay canvas, puts the hidden defeat screen on it and leaves that screen and its revive
 * button with the BattleManager; DecorateVictory is a separate call that adds its pictures to a
 * holder the caller already has. Both pass their objects to a tween component through its fields.
 * The button handlers keep raw pointers to the manager and the tween, so both must live as long as
 * the buttons can be tapped.
 */
#include "game/scenes/BattleEndScreensBuilder.h"

#include <cmath>
#include <string>

#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "game/battle/BattleManager.h"
#include "game/battle/ui/DefeatUITween.h"
#include "game/battle/ui/VictoryUITween.h"
#include "game/core/GameColors.h"
#include "game/items/BodyPartShapes.h"
#include "game/ui/SceneWidgets.h"

namespace game::battle_end {

namespace {

using engine::Color;
using engine::GameObject;
using engine::Vector2;
using namespace scene_widgets;

// The glow rises from behind the top edge of the earnings panel; the confetti fall above it.
constexpr float GLOW_SIZE = 700.0f;
constexpr float RING_SIZE = 900.0f;
constexpr float GLOW_Y = 640.0f;
constexpr Vector2 CONFETTI_SIZE{380.0f, 300.0f};
constexpr float CONFETTI_X = 300.0f;
constexpr float CONFETTI_Y = 790.0f;
constexpr Color GLOW{1.0f, 0.9f, 0.45f, 0.55f};
constexpr Color RING{1.0f, 0.95f, 0.6f, 0.5f};
constexpr Color CONFETTI_CLEAR{1.0f, 0.85f, 0.4f, 0.0f};
constexpr Color DEFEAT_FADE{0.25f, 0.02f, 0.05f, 0.9f};
constexpr Color DEFEAT_PULSE{0.45f, 0.05f, 0.08f, 0.75f};
constexpr Color DEFEAT_TITLE{0.95f, 0.3f, 0.3f, 1.0f};
constexpr float DEFEAT_BUTTON_W = 520.0f;

engine::SpriteRef GlowSprite() {
    // The test takes x and y as offsets from the picture's centre, so radius 64 just fills the
    // 128-pixel square: (60, 0) is inside, while (50, 50) gives 5000 against 4096 and stays out.
    return body_art::Paint("battle/victory_glow", 128, 128, [](float x, float y) { return x * x + y * y <= 64.0f * 64.0f; });
}

/// A ring of rays, so its turning shows.
engine::SpriteRef RingSprite() {
    return body_art::Paint("battle/victory_ring", 128, 128, [](float x, float y) {
        const float r = std::sqrt(x * x + y * y);
        const float a = std::atan2(y, x);
        // The shift of 7 pi keeps the angle positive, since atan2 gives -pi to pi and fmod keeps
        // the sign of its input. It is 42 whole steps of pi / 6, so it moves no ray. A ray begins
        // at each step, 12 in a circle, and covers 0.18 of the step's 0.524 radians.
        return r > 30.0f && r < 64.0f && std::fmod(a + 7.0f * 3.14159265f, 3.14159265f / 6.0f) < 0.18f;
    });
}

/// Specks of paper; two pictures a side take turns to show.
engine::SpriteRef ConfettiSprite(int variant) {
    const std::string id = "battle/confetti_" + std::to_string(variant);
    return body_art::Paint(id, 128, 100, [variant](float x, float y) {
        // 64 and 50 are half the picture's width and height, so cells count from 0 at its corner
        // and the fmod below gets no negative input.
        const int cx = static_cast<int>(std::floor((x + 64.0f) / 12.0f));
        const int cy = static_cast<int>(std::floor((y + 50.0f) / 12.0f));
        const bool speck = std::fmod(x + 64.0f, 12.0f) < 6.0f && std::fmod(y + 50.0f, 12.0f) < 4.0f;
        // Fills one cell in four. A step of variant adds 2, so the two pictures of a side differ:
        // cell (0, 0) gives 0 % 4 = 0 and is filled for variant 0, but 2 % 4 = 2 and stays empty
        // for variant 1.
        return speck && (cx * 7 + cy * 3 + variant * 2) % 4 == 0;
    });
}

engine::Image* Picture(const std::string& name, GameObject* parent, Vector2 at, Vector2 size, engine::SpriteRef sprite, Color c) {
    GameObject* go = Panel(name, parent, {0.5f, 0.5f}, at, size);
    auto* image = go->AddComponent<engine::Image>();
    image->SetSprite(std::move(sprite));
    image->SetColor(c);
    // Decoration must not catch taps meant for the controls it overlaps.
    image->raycastTarget = false;
    return image;
}

DefeatUITween* BuildDefeat(GameObject* parent, BattleManager* bm, std::function<void()> giveUp) {
    GameObject* screen = ModalCover("Defeat Screen", parent);
    auto* group = screen->AddComponent<engine::CanvasGroup>();
    auto* tween = screen->AddComponent<DefeatUITween>();
    tween->groupCanvas = group;
    // Made before the texts and buttons, so it draws beneath them.
    GameObject* fadeObj = FullPanel("Fade", screen);
    auto* fade = fadeObj->AddComponent<engine::Image>();
    fade->raycastTarget = false;
    tween->fadeImage = fade;
    tween->continueTextColor = DEFEAT_FADE;
    tween->startFadeColor = DEFEAT_FADE;
    tween->endFadeColor = DEFEAT_PULSE;
    Readable(TextAt("Title", screen, {0.5f, 0.5f}, {0, 320}, {900, 160}, "Defeat", FONT * 3.0f))->SetColor(DEFEAT_TITLE);
    TextAt("Reason", screen, {0.5f, 0.5f}, {0, 180}, {900, 80}, "Your party has fallen.", FONT * 1.3f);

    auto* revive = ButtonAt(REVIVE_TEXT, screen, {0.5f, 0.5f}, {0, 0}, [bm] { bm->WatchAdForRevive(); }, {DEFEAT_BUTTON_W, BUTTON_H});
    bm->RevivalButton = revive->gameObject();
    // The screen goes as the player gives up, so a second tap cannot end the run twice.
    auto* leave = ButtonAt(GIVE_UP_TEXT, screen, {0.5f, 0.5f}, {0, -160}, [bm, tween, giveUp = std::move(giveUp)] {
        bm->LeavingGame();
        tween->HideDefeatScreen();
        // Calling an empty std::function throws, so the check lets a caller pass none.
        if (giveUp) giveUp();
    }, {DEFEAT_BUTTON_W, BUTTON_H});
    tween->continueText = leave->GetComponentInChildren<engine::Text>();
    screen->SetActive(false);
    // ResetButton receives the whole screen, not one button, so switching it on or off takes the
    // revive and give-up controls along.
    bm->ResetButton = screen;
    return tween;
}

}  // namespace

BattleEndParts Build(GameObject* battleRoot, BattleManager* bm, std::function<void()> giveUp) {
    BattleEndParts parts;
    GameObject* canvas = OverlayCanvas("Battle End Canvas", battleRoot, SORTING_ORDER);
    parts.defeat = BuildDefeat(canvas, bm, std::move(giveUp));
    parts.defeatScreen = parts.defeat->gameObject();
    return parts;
}

VictoryUITween* DecorateVictory(GameObject* holder) {
    // Made first and sent to the back one by one, so they end up behind the panel in this order.
    auto* tween = holder->AddComponent<VictoryUITween>();
    // The picture handled last lies deepest: the glow at the very back, the ring over it, then the
    // confetti.
    auto behind = [](engine::Image* image) {
        image->gameObject()->transform()->SetAsFirstSibling();
        return image;
    };
    // Alpha is 0 here, so the confetti start invisible in the colour the tween holds as clear. The
    // glow and ring below start in their own visible colours.
    const Color clear = tween->clearColor = CONFETTI_CLEAR;
    tween->ConfettiRight1 = behind(Picture("Confetti Right 1", holder, {CONFETTI_X, CONFETTI_Y}, CONFETTI_SIZE, ConfettiSprite(3), clear));
    tween->ConfettiRight = behind(Picture("Confetti Right", holder, {CONFETTI_X, CONFETTI_Y}, CONFETTI_SIZE, ConfettiSprite(2), clear));
    tween->ConfettiLeft1 = behind(Picture("Confetti Left 1", holder, {-CONFETTI_X, CONFETTI_Y}, CONFETTI_SIZE, ConfettiSprite(1), clear));
    tween->ConfettiLeft = behind(Picture("Confetti Left", holder, {-CONFETTI_X, CONFETTI_Y}, CONFETTI_SIZE, ConfettiSprite(0), clear));
    tween->GlowSpin = behind(Picture("Glow Spin", holder, {0, GLOW_Y}, {RING_SIZE, RING_SIZE}, RingSprite(), RING))->gameObject();
    tween->Glow = behind(Picture("Glow", holder, {0, GLOW_Y}, {GLOW_SIZE, GLOW_SIZE}, GlowSprite(), GLOW))->gameObject();
    return tween;
}

}  // namespace game::battle_end
