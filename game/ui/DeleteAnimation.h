#pragma once
// One-shot effects that remove themselves when their clip ends.
#include "engine/core/Object.h"

namespace game {

class DeleteAnimation : public engine::Component {
public:
    void DeleteThis() { engine::Object::Destroy(gameObject()); }
    void DeleteParent() {
        if (gameObject()->parent()) engine::Object::Destroy(gameObject()->parent());
    }
};

/// Marks the backdrop of a blurred screen; it does nothing by itself.
class BlurBackground : public engine::Component {};

}  // namespace game
