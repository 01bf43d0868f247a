#pragma once
// Makes a scroll view's content at least as tall as a given rectangle, so short content centres.
#include "engine/ui/Layout.h"

namespace game {

class CenterScrollContent : public engine::Component {
public:
    engine::Ref<engine::LayoutElement> le;
    engine::Ref<engine::RectTransform> objParent;

protected:
    void OnEnable() override {
        if (le && objParent) le->minHeight = objParent->sizeDelta().y;
    }
};

}  // namespace game
