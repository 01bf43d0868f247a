#pragma once
// Builds the changing room's inspection window: the tab row, the picture, description and stats
// windows, and the action and leave buttons. The room keeps the parts and fills them.
#include "engine/core/Core.h"

namespace game {

class DescriptionInspection;
class InspectionButtons;
class PictureInspection;
class StatInspection;

struct ItemInspectionWindow {
    engine::GameObject* root = nullptr;
    InspectionButtons* buttons = nullptr;
    PictureInspection* picture = nullptr;
    DescriptionInspection* description = nullptr;
    StatInspection* stats = nullptr;

    /// The window (hidden) under `parent`, `width` by `height` canvas units.
    static ItemInspectionWindow Build(engine::GameObject* parent, float width, float height);
};

}  // namespace game
