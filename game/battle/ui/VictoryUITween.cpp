/*
 * Plays the victory panel's opening as a chain of tweens. OnEnable puts everything back to its
 * starting state and grows the glows; when the ring has grown, a callback runs StartLoops, which
 * starts the endless spin and confetti fades and lifts the header. Tweens inside the three stored
 * sequences are stopped through those sequences, while the endless ones stand alone and are
 * stopped by their target. StopAll does both, on disabling and before each restart.
 */
#include "game/battle/ui/VictoryUITween.h"

#include "engine/tween/Tweens.h"

namespace game {

namespace {

using engine::Tweens;

// The end colour takes its red, green and blue from the image as it is now, so only the alpha
// changes. The image is also the tween's target, which is how StopAll finds it.
std::shared_ptr<engine::Tween> AlphaTo(engine::Image* g, float alpha, float seconds) {
    engine::Color to = g->color();
    to.a = alpha;
    return Tweens::To<engine::Color>([g] { return g->color(); }, [g](engine::Color c) { g->SetColor(c); }, to, seconds, g, g->gameObject());
}

void SetLocalHeight(engine::GameObject* go, float y) {
    engine::Vector3 p = go->transform()->localPosition();
    p.y = y;
    go->transform()->SetLocalPosition(p);
}

}  // namespace

void VictoryUITween::OnEnable() {
    StopAll();
    for (engine::Image* c : {ConfettiLeft.get(), ConfettiRight.get(), ConfettiLeft1.get(), ConfettiRight1.get()})
        if (c) c->SetColor(clearColor);
    if (GoldXPRef) GoldXPRef->SetActive(false);
    if (headerText) {
        headerText->SetActive(false);
        SetLocalHeight(headerText.get(), 0.0f);
    }
    engine::Ref<VictoryUITween> self(this);
    victorySpinGlow = Tweens::NewSequence();
    if (GlowSpin) {
        GlowSpin->transform()->SetLocalScale(engine::Vector3::zero());
        victorySpinGlow->Append(Tweens::Scale(GlowSpin->transform(), 1.0f, GlowGrowSpeed));
    }
    // Without a ring this callback is the sequence's only step, so the confetti and header still
    // start.
    victorySpinGlow->AppendCallback([self] {
        if (self) self->StartLoops();
    });
    victorySpinGlow->SetLink(gameObject());
    victoryGlow = Tweens::NewSequence();
    if (Glow) {
        Glow->transform()->SetLocalScale(engine::Vector3::zero());
        victoryGlow->Append(Tweens::Scale(Glow->transform(), 1.0f, GlowGrowSpeed));
    }
    victoryGlow->SetLink(gameObject());
}

void VictoryUITween::StartLoops() {
    if (GlowSpin)
        Tweens::RotateBy(GlowSpin->transform(), {0, 0, 1}, 360.0f, GlowRotationSpeed)
            ->SetEase(engine::Ease::Linear)
            .SetLoops(engine::Tween::kEndless, engine::LoopType::Incremental)
            .SetLink(GlowSpin.get());
    engine::Ref<VictoryUITween> self(this);
    // The first image fades in alone, then both loop in opposite phase. With 0.5 seconds, the
    // first is full at 0.5, the second at 1.0 and the first again at 1.5.
    auto crossFade = [self](engine::Image* first, engine::Image* second) {
        if (!first) return;
        AlphaTo(first, 1.0f, self->confettiFadeDuration)->SetEase(engine::Ease::Linear).OnComplete([self, first, second] {
            if (!self) return;
            const float d = self->confettiFadeDuration;
            if (second) AlphaTo(second, 1.0f, d)->SetEase(engine::Ease::Linear).SetLoops(engine::Tween::kEndless, engine::LoopType::Yoyo);
            AlphaTo(first, 0.0f, d)->SetEase(engine::Ease::Linear).SetLoops(engine::Tween::kEndless, engine::LoopType::Yoyo);
        });
    };
    crossFade(ConfettiLeft.get(), ConfettiLeft1.get());
    crossFade(ConfettiRight.get(), ConfettiRight1.get());
    if (!headerText) {
        // Nothing to rise: the gold and XP show at once.
        if (GoldXPRef) GoldXPRef->SetActive(true);
        return;
    }
    headerText->SetActive(true);
    victoryText = Tweens::NewSequence();
    victoryText->AppendInterval(RiseDelayedStart);
    const engine::Vector3 p = headerText->transform()->localPosition();
    // Only the height changes. With the default timings the rise ends 0.2 + 0.5 = 0.7 seconds
    // after StartLoops, and the gold and XP appear then.
    victoryText->Append(Tweens::LocalMove(headerText->transform(), {p.x, RiseYOffset, p.z}, RiseDuration));
    victoryText->AppendCallback([self] {
        if (self && self->GoldXPRef) self->GoldXPRef->SetActive(true);
    });
    victoryText->SetLink(gameObject());
}

void VictoryUITween::OnDisable() { StopAll(); }

void VictoryUITween::StopAll() {
    for (auto* seq : {&victorySpinGlow, &victoryGlow, &victoryText})
        if (*seq) {
            (*seq)->Kill();
            seq->reset();
        }
    // The spin and the confetti fades belong to no sequence, so without these kills they would run
    // on beside the new ones after a restart.
    if (GlowSpin) Tweens::Kill(GlowSpin->transform());
    for (engine::Image* c : {ConfettiLeft.get(), ConfettiRight.get(), ConfettiLeft1.get(), ConfettiRight1.get()})
        if (c) Tweens::Kill(c);
}

}  // namespace game
