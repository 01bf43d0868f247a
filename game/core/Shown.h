#pragma once
// Shows or hides a designer reference that may be unset.
#include "engine/core/Core.h"

namespace game {

inline void SetShown(const engine::Ref<engine::GameObject>& obj, bool shown) {
    if (obj) obj->SetActive(shown);
}

}  // namespace game
