/*
 * Gives AnimationBindings one setter per UI property name. Each setter finds its component on the
 * object passed in at call time, so one registration serves all animated objects and nothing about
 * them is cached.
 */
#include "engine/anim/UiBindings.h"

#include "engine/anim/AnimationClip.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace engine {

namespace {
// Null for a plain transform, which makes the RectTransform setters skip the object.
RectTransform* RectOf(GameObject* go) { return dynamic_cast<RectTransform*>(go->transform()); }
}  // namespace

void RegisterUiAnimationBindings() {
    AnimationBindings::RegisterColor("Graphic.color", [](GameObject* go, Color c) {
        if (auto* g = go->GetComponent<Graphic>()) g->SetColor(c);
    });
    AnimationBindings::RegisterFloat("Graphic.color.a", [](GameObject* go, float a) {
        if (auto* g = go->GetComponent<Graphic>()) g->SetAlpha(a);
    });
    AnimationBindings::RegisterObject("Image.sprite", [](GameObject* go, const std::any& v) {
        auto* img = go->GetComponent<Image>();
        if (!img) return;
        // The pointer form of any_cast gives null for another type instead of throwing, so such a
        // value leaves the sprite as it is.
        if (auto* s = std::any_cast<SpriteRef>(&v)) img->SetSprite(*s);
    });
    AnimationBindings::RegisterFloat("Image.fillAmount", [](GameObject* go, float f) {
        if (auto* img = go->GetComponent<Image>()) img->SetFillAmount(f);
    });
    // Reads the whole vector first to keep the other axis: x = 5 on (10, 20) gives (5, 20). The
    // axis is captured by value because the setter outlives this call.
    auto anchored = [](int axis) {
        return [axis](GameObject* go, float v) {
            if (auto* rt = RectOf(go)) {
                Vector2 p = rt->anchoredPosition();
                (axis == 0 ? p.x : p.y) = v;
                rt->SetAnchoredPosition(p);
            }
        };
    };
    AnimationBindings::RegisterFloat("RectTransform.anchoredPosition.x", anchored(0));
    AnimationBindings::RegisterFloat("RectTransform.anchoredPosition.y", anchored(1));
    auto size = [](int axis) {
        return [axis](GameObject* go, float v) {
            if (auto* rt = RectOf(go)) {
                Vector2 s = rt->sizeDelta();
                (axis == 0 ? s.x : s.y) = v;
                rt->SetSizeDelta(s);
            }
        };
    };
    AnimationBindings::RegisterFloat("RectTransform.sizeDelta.x", size(0));
    AnimationBindings::RegisterFloat("RectTransform.sizeDelta.y", size(1));
}

}  // namespace engine
