/*
 * Shows a course's pictures and fades them between a sharp and a blurred state. OnEnable sets up a
 * new course, subscribes to the blur events and asks for the sharp state; OnDisable unsubscribes.
 * Both event handlers stop the running fade and hand ChangeColors one target for the background
 * tint and one for the two blur overlays. A fade starts from the colours the images hold at that
 * moment, so a change of direction halfway carries on without a jump.
 */
#include "game/battle/ui/BackgroundBlurManager.h"

#include <cmath>

#include "engine/core/Scene.h"
#include "engine/ui/Layout.h"
#include "game/battle/BattleManager.h"
#include "game/battle/ui/BattleBackdropArt.h"
#include "game/core/AllGameEvents.h"

namespace game {

namespace {

// White with no alpha: fading an overlay between this and opaque white changes only its
// transparency.
engine::Color Clear() { return {1, 1, 1, 0}; }

}  // namespace

void BackgroundBlurManager::OnEnable() {
    // The fight knows its course only as what it fights on; the art is the course asset's.
    const auto* course = battle ? dynamic_cast<const Courses*>(battle->currentCourse) : nullptr;
    // Each call to SetBackgroundAndForeground spawns layers, so reopening on the same course skips
    // it instead of stacking a second set.
    if (course && course != shownCourse_) {
        shownCourse_ = course;
        SetBackgroundAndForeground(course->BattleBackground, course->BattleForegrounds);
    }
    namespace E = AllGameEvents;
    EventManager::Listen(true, this,
                         {{E::BLUR_BACKGROUND, &BackgroundBlurManager::BlurBackground},
                          {E::DISPLAY_GOLD_XP, &BackgroundBlurManager::BlurBackground},
                          {E::UNBLUR_BACKGROUND, &BackgroundBlurManager::UnblurBackground}});
    UnblurBackground();
}

void BackgroundBlurManager::OnDisable() {
    namespace E = AllGameEvents;
    // Must list the same pairs as OnEnable, or a handler would stay subscribed after the backdrop
    // closes.
    EventManager::Listen(false, this,
                         {{E::BLUR_BACKGROUND, &BackgroundBlurManager::BlurBackground},
                          {E::DISPLAY_GOLD_XP, &BackgroundBlurManager::BlurBackground},
                          {E::UNBLUR_BACKGROUND, &BackgroundBlurManager::UnblurBackground}});
}

void BackgroundBlurManager::SetBackgroundAndForeground(const std::string& background, const std::vector<BattleForegroundLayer>& layers) {
    // An image without a picture would draw a flat sheet over the fight; it stays hidden.
    auto show = [](const engine::Ref<engine::Image>& image, engine::SpriteRef sprite) {
        if (!image) return;
        image->gameObject()->SetActive(sprite != nullptr);
        image->SetSprite(std::move(sprite));
    };
    show(BackgroundImage, backdrop_art::Sprite(background));
    show(BackgroundBlur, backdrop_art::Blurred(background));
    // One overlay stands for all the foreground layers, made from the first of them.
    show(ForegroundBlur, layers.empty() ? nullptr : backdrop_art::Blurred(layers.front().spt));
    engine::GameObject* parent = ForegroundSpawnPoint.get();
    if (!parent) return;
    for (const BattleForegroundLayer& layer : layers) {
        engine::GameObject* go = engine::Templates::Instantiate(foregroundLayerTemplate, parent);
        if (!go) continue;
        if (auto* image = go->GetComponent<engine::Image>()) image->SetSprite(backdrop_art::Sprite(layer.spt));
        if (layer.shouldEnvelope) {
            auto* fitter = go->AddComponent<engine::AspectRatioFitter>();
            fitter->aspectRatio = ENVELOPE_ASPECT;
            fitter->aspectMode = engine::AspectRatioFitter::AspectMode::EnvelopeParent;
        }
    }
}

void BackgroundBlurManager::BlurBackground(const EventPayload&) {
    // Stopped first, since two fades running together would write the same images each frame.
    StopAllBluring();
    ChangeColors(BackgroundBlurColor, engine::Color::white());
}

void BackgroundBlurManager::UnblurBackground(const EventPayload&) {
    StopAllBluring();
    ChangeColors(engine::Color::white(), Clear());
}

void BackgroundBlurManager::StopAllBluring() { changing_.Stop(); }

void BackgroundBlurManager::ChangeColors(engine::Color backgroundTarget, engine::Color blurTarget) {
    // The blur overlay's alpha measures how far a fade has to go, so without that image no fade
    // runs, not even for the tint.
    if (!BackgroundBlur) return;
    // Already there: nothing changes, not even the background's tint.
    if (std::fabs(blurTarget.a - BackgroundBlur->color().a) * timeToBlur <= 0.0f) return;
    changing_ = StartCoroutine(ChangeColorsOverTime(backgroundTarget, blurTarget));
}

engine::Routine BackgroundBlurManager::ChangeColorsOverTime(engine::Color backgroundTarget, engine::Color blurTarget) {
    const engine::Color backgroundStart = BackgroundImage ? BackgroundImage->color() : engine::Color::white();
    const engine::Color blurStart = BackgroundBlur->color();
    const engine::Color foregroundStart = ForegroundBlur ? ForegroundBlur->color() : Clear();
    // A fade cut off at alpha 0.5 and sent back to 0 lasts 0.5 * 0.8 = 0.4 seconds with the
    // default timeToBlur, half of a full one.
    const float duration = std::fabs(blurTarget.a - blurStart.a) * timeToBlur;
    float elapsed = 0.0f;
    while (elapsed < duration) {
        elapsed += engine::Time::deltaTime();
        // Capped so that the last step lands on the target even when the frame overshoots the
        // duration.
        const float t = std::min(1.0f, elapsed / duration);
        if (BackgroundImage) BackgroundImage->SetColor(engine::Color::Lerp(backgroundStart, backgroundTarget, t));
        if (BackgroundBlur) BackgroundBlur->SetColor(engine::Color::Lerp(blurStart, blurTarget, t));
        if (ForegroundBlur) ForegroundBlur->SetColor(engine::Color::Lerp(foregroundStart, blurTarget, t));
        co_await engine::NextFrame{};
    }
}

}  // namespace game
