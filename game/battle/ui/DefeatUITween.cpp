/*
 * Runs the defeat screen's opening as a chain of tweens started on enable: the group's alpha rises
 * to 1, then the fade image settles, then image and text loop without end. Each tween is
 * registered under the graphic or group it changes, which lets disabling the screen stop the
 * endless loops.
 */
#include "game/battle/ui/DefeatUITween.h"

#include "engine/tween/Tweens.h"

namespace game {

namespace {

std::shared_ptr<engine::Tween> ColorTo(engine::Graphic* g, engine::Color to, float seconds) {
    return engine::Tweens::To<engine::Color>([g] { return g->color(); }, [g](engine::Color c) { g->SetColor(c); }, to, seconds, g,
                                             g->gameObject());
}

// Keeps the colour the graphic has at the moment of the call and changes its alpha alone.
std::shared_ptr<engine::Tween> AlphaTo(engine::Graphic* g, float alpha, float seconds) {
    engine::Color to = g->color();
    to.a = alpha;
    return ColorTo(g, to, seconds);
}

}  // namespace

void DefeatUITween::OnEnable() {
    // Ends tweens left from an earlier showing, which would otherwise fight over the same colours
    // and alpha.
    StopAll();
    engine::Image* fade = fadeImage.get();
    engine::Text* text = continueText.get();
    if (fade) fade->SetColor(continueTextColor);
    if (text) text->SetColor(CONTINUE_TEXT_GREY);
    engine::CanvasGroup* group = groupCanvas.get();
    if (!group) return;
    group->alpha = 0.0f;
    auto whole = engine::Tweens::To<float>([group] { return group->alpha; }, [group](float a) { group->alpha = a; }, 1.0f,
                                           entireObjectFadeTime, group, gameObject());
    whole->SetEase(engine::Ease::Linear);
    // The callbacks run later, so they hold a reference they can test instead of a bare this.
    engine::Ref<DefeatUITween> self(this);
    whole->OnComplete([self] {
        if (!self || !self->fadeImage) return;
        engine::Image* img = self->fadeImage.get();
        // The pulse starts from here, once the image has reached its starting alpha; begun
        // together, both tweens would write the same colour.
        AlphaTo(img, self->startFadeColor.a, self->fadeTime)->OnComplete([self] {
            if (!self) return;
            if (engine::Image* pulse = self->fadeImage.get())
                ColorTo(pulse, self->endFadeColor, self->fadeTime)->SetEase(engine::Ease::Linear).SetLoops(engine::Tween::kEndless, engine::LoopType::Yoyo);
            if (engine::Text* breathe = self->continueText.get())
                AlphaTo(breathe, CONTINUE_TEXT_MIN_ALPHA, self->fadeTime)
                    ->SetEase(engine::Ease::Linear)
                    .SetLoops(engine::Tween::kEndless, engine::LoopType::Yoyo);
        });
    });
}

void DefeatUITween::OnDisable() { StopAll(); }

void DefeatUITween::StopAll() {
    if (fadeImage) engine::Tweens::Kill(fadeImage.get());
    if (groupCanvas) engine::Tweens::Kill(groupCanvas.get());
    if (continueText) engine::Tweens::Kill(continueText.get());
}

void DefeatUITween::HideDefeatScreen() { gameObject()->SetActive(false); }

}  // namespace game
