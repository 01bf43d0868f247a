/*
 * Shows a clip's still picture over the screen and keeps its playback time. OnEnable registers a
 * draw callback with the renderer and OnDisable removes it; in between, Update moves the clock
 * while the callback reads the same flags to decide whether to draw. Pausing stops the clock but
 * leaves playing_ set, so the picture stays up.
 */
#include "engine/render/VideoPlayer.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Application.h"
#include "engine/core/Time.h"
#include "engine/render/Renderer.h"

namespace engine {

namespace {
// Drawn before every other UI pass so the canvases stay on top.
constexpr int kVideoUiOrder = -1000;
}  // namespace

void VideoPlayer::OnEnable() {
    uiPass_ = Renderer::Instance().AddUiPass(
        [ref = Ref<VideoPlayer>(this)](Canvas2D& canvas) {
            // The callback holds a Ref instead of a bare pointer, so it draws nothing once the
            // player is gone.
            VideoPlayer* self = ref.get();
            if (!self || !self->playing_ || !self->drawFullScreen || !self->clip) return;
            Rect screen{0, 0, static_cast<float>(Application::screenWidth()), static_cast<float>(Application::screenHeight())};
            canvas.DrawRect(screen, self->clip->background);
            if (auto& f = self->clip->frame; f && f->width() > 0 && f->height() > 0) {
                // Fit the picture inside the screen, keeping its shape.
                float s = std::min(screen.width / static_cast<float>(f->width()), screen.height / static_cast<float>(f->height()));
                // A 1024x1024 picture on a 1920x1080 screen gets scale 1.055, so it is drawn
                // 1080x1080 starting at x = 420.
                float w = static_cast<float>(f->width()) * s, h = static_cast<float>(f->height()) * s;
                canvas.DrawImage({(screen.width - w) * 0.5f, (screen.height - h) * 0.5f, w, h}, f, {0, 0, 1, 1},
                                 Color(1, 1, 1, 1));
            }
        },
        kVideoUiOrder);
    if (playOnAwake && !playing_) Play();
}

void VideoPlayer::OnDisable() {
    if (auto* r = Engine::Current().GetModule<Renderer>()) r->RemoveUiPass(uiPass_);
    uiPass_ = 0;
    playing_ = false;
}

void VideoPlayer::Play() {
    playing_ = true;
    paused_ = false;
}

void VideoPlayer::Pause() {
    if (playing_) paused_ = true;
}

void VideoPlayer::Stop() {
    playing_ = false;
    paused_ = false;
    time_ = 0.0;
}

void VideoPlayer::Update() {
    if (!playing_ || paused_ || !clip) return;
    time_ += static_cast<double>(Time::deltaTime()) * playbackSpeed;
    if (time_ >= clip->length) {
        if (isLooping && clip->length > 0) {
            // Keeps the overshoot: 4.5 s in a 2 s clip becomes 0.5 s, with one event however many
            // loops were passed.
            time_ = std::fmod(time_, clip->length);
        } else {
            time_ = clip->length;
            playing_ = false;
        }
        // Raised last, so a handler that calls Play or Stop does not have its changes overwritten
        // here.
        loopPointReached.Invoke(this);
    }
}

}  // namespace engine
