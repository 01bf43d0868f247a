#pragma once
// The small widgets of the caddie tree screen: a progress bar with its "% complete" text, a course
// tab, and a round bonus icon (base, picture, outline, title and description) in three sizes.
#include <functional>
#include <string>

#include "engine/core/Core.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "game/core/CourseDropLocation.h"

namespace game {

enum class CircleUISize : int { SMALL = 0, NORMAL = 1, LARGE = 2 };
float CircleScale(CircleUISize size);

/// The red lock written after a locked tab's number or a caddie without contract.
inline constexpr const char* RED_LOCK = "<sprite index=0 color=#FF0000>";

class CaddieTreeProgressBar : public engine::Component {
public:
    engine::Ref<engine::Text> ProgressPercent;
    engine::Ref<engine::Image> ProgressFill;
    void Init(float progress);
};

class CaddieTreeNavigationButton : public engine::Component {
public:
    static constexpr const char* ALL_COURSES = "All Courses";
    static constexpr const char* LOCKED_NAME = "???";
    /// Course tabs are numbered from their location less this.
    static constexpr int NUMBER_OFFSET = 3;

    engine::Ref<engine::Text> CourseIndex, CourseName;
    engine::Ref<engine::Button> CallbackButton;
    engine::Ref<CaddieTreeProgressBar> CourseProgressionData;
    engine::Ref<engine::Image> CallbackButtonImg;

    void Init(CourseDropLocation location, std::function<void(CourseDropLocation)> callback, bool isUnlocked, float percentComplete);
    void UpdatePercent(float newPercent);
    void UpdateColor(engine::Color newColor);
    /// ROLLING_GREENS reads "Rolling Greens".
    static std::string LocationTitle(CourseDropLocation location);
};

class CaddieTreeBonusCircularIcon : public engine::Component {
public:
    static constexpr float BASE_SIZE = 120.0f;
    static constexpr float ICON_SIZE = 80.0f;

    engine::Ref<engine::CanvasGroup> cg;
    engine::Ref<engine::Image> Outline, BaseObjectImage, IconImage;
    engine::Ref<engine::RectTransform> rect;
    engine::Ref<engine::Button> callbackButton;
    engine::Ref<engine::Text> Title, Desc;
    float newScale = 1.0f;

    void SetCallback(std::function<void(int)> callback, int index);
    void Init(engine::Color OutlineColor, const engine::SpriteRef& BaseImage, const engine::SpriteRef& icon, CircleUISize UISize,
              const std::string& title);
    void SetNewImageTextData(const engine::SpriteRef& BaseImage, const engine::SpriteRef& icon, const std::string& description, bool isLocked);
    void HideObject();
    void ToggleSelection(bool toggle);
    bool IsLocked() const { return locked_; }

private:
    bool locked_ = true;
};

}  // namespace game
