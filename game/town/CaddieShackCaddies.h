#pragma once
// One caddie figure of the clubhouse: a roll caddie's body, seated on a seat or wandering in the
// pen (a property of the figure), and the tap that opens the caddie panel. A wandering figure walks
// one short leg after another inside its parent, facing the way it moves, and stands still while
// the pointer is on it (hovering or pressed) so that a tap lands.
#include <functional>

#include "engine/anim/Animator.h"
#include "engine/core/Coroutine.h"
#include "engine/core/Core.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"

namespace game {

class CaddieObject;
class FriendlySpriteLayering;

class CaddieShackCaddies : public engine::Component {
public:
    using CaddieInfoCallBack = std::function<void(CaddieShackCaddies* go, CaddieObject* eo)>;

    static constexpr const char* RANDOM_STREAM = "CaddieShackCaddies";
    /// One leg reaches this far in x and in y.
    static constexpr float LEG_REACH = 100.0f;
    /// Where a figure is first placed: anywhere this far from the pen's centre, then kept inside.
    static constexpr float FIRST_PLACE_REACH = 2220.0f;
    static constexpr float HIT_ALPHA = 0.5f;
    static constexpr const char* TOWN_START_STEP = "11";

    engine::Ref<FriendlySpriteLayering> sourceImageRef;
    engine::Ref<engine::RectTransform> AnimationAnchor;
    engine::Ref<engine::RectMask2D> PlayerFootMask;
    engine::Ref<engine::Button> entityButton;
    engine::Ref<engine::Image> buttonImage;
    engine::Ref<engine::RectTransform> entityRectTransform;
    float minResponseTime = 0.5f;
    float maxResponseTime = 2.0f;
    bool shouldAnimated = true;
    bool shouldIdle = true;
    engine::Ref<engine::Animator> anim;
    engine::Ref<engine::GameObject> caddieShadow;
    CaddieObject* objDataRef = nullptr;
    engine::Ref<engine::RectTransform> boundArea;

    void Init(CaddieObject* objectRef, CaddieInfoCallBack callbackFunction);
    void ClampCurrentPosition();
    bool GetShouldAnimate() const { return shouldAnimated; }
    engine::Vector2 GetNewRandomPosition(engine::Vector2 currentPos, float min, float max);

protected:
    void OnEnable() override;
    void Start() override;
    void OnDisable() override;

private:
    engine::Routine StartNewAnimation();
    bool IsUnderPointer() const;
    engine::RectTransform* Rect() const;
    void Place(engine::Vector2 at);
    void PlaceAnywhere();
    engine::CoroutineHandle walk_;
};

}  // namespace game
