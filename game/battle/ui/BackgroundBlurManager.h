#pragma once
// The battle backdrop: the course's background picture and foreground layers behind both sides.
// It blurs (a softened copy fades in and the background takes a tint) while a member is chosen
// and on the earnings screen, and clears again afterwards, over a time proportional to how far
// the blur has to go.
#include <string>
#include <vector>

#include "engine/core/Core.h"
#include "engine/ui/Graphic.h"
#include "game/core/EventManager.h"
#include "game/courses/Courses.h"

namespace game {

class BattleManager;

class BackgroundBlurManager : public engine::Component {
public:
    engine::Ref<engine::Image> BackgroundImage;
    engine::Ref<engine::Image> BackgroundBlur;
    engine::Ref<engine::Image> ForegroundBlur;
    /// Parent of the foreground layers.
    engine::Ref<engine::GameObject> ForegroundSpawnPoint;
    /// Template that makes one foreground layer (an object with an image).
    std::string foregroundLayerTemplate;
    /// Seconds for a full blur change.
    float timeToBlur = 0.8f;
    /// The background's tint while blurred.
    engine::Color BackgroundBlurColor = engine::Color::white();
    /// The battle whose course the backdrop shows; the backdrop follows it each time it opens.
    engine::Ref<BattleManager> battle;

    static constexpr float ENVELOPE_ASPECT = 2.0f;

    void SetBackgroundAndForeground(const std::string& background, const std::vector<BattleForegroundLayer>& layers);
    void BlurBackground(const EventPayload& payload = std::nullopt);
    void UnblurBackground(const EventPayload& payload = std::nullopt);
    void StopAllBluring();
    /// A colour change runs.
    bool IsChanging() const { return changing_.running(); }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void ChangeColors(engine::Color backgroundTarget, engine::Color blurTarget);
    engine::Routine ChangeColorsOverTime(engine::Color backgroundTarget, engine::Color blurTarget);
    engine::CoroutineHandle changing_;
    const Courses* shownCourse_ = nullptr;
};

}  // namespace game
