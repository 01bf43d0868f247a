// The panel clamps that read their sizes from the interface's rect transforms.
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/core/HelperFunctions.h"

namespace game {

engine::Vector2 HelperFunctions::KeepFullyOnScreen(const engine::RectTransform& rect, engine::Vector2 newPos) {
    engine::Canvas* canvas = engine::Canvas::Enclosing(rect.gameObject());
    if (canvas) canvas = canvas->rootCanvas();
    if (!canvas || !canvas->rectTransform()) return newPos;
    return KeepFullyOnScreen(rect.rect().size(), canvas->rectTransform()->rect().size(), newPos);
}

engine::Vector2 HelperFunctions::KeepInRect(const engine::RectTransform& rect, const engine::RectTransform& parent, engine::Vector2 newPos) {
    return KeepInRect(rect.rect().size(), parent.rect().size(), newPos);
}

}  // namespace game
