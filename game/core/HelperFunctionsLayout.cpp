// The panel clamps that read their sizes from the interface's rect transforms.
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/core/HelperFunctions.h"

namespace game {

engine::Vector2 HelperFunctions::KeepFullyOnScreen(const engine::RectTransform& rect, engine::Vector2 newPos) {
    engine::Canvas* canvas = engine::Canvas::Enclosing(rect.gameObject());
    if (canvas) canvas = canvas->rootCanvas();
    if (!canvas || !canvas->rectTransform()) return newPos;
    // A scaled panel covers its size times its scale in the canvas's units.
    const engine::Vector3 own = rect.lossyScale();
    const engine::Vector3 root = canvas->rectTransform()->lossyScale();
    const engine::Vector2 size = rect.rect().size();
    const engine::Vector2 drawn(root.x != 0.0f ? size.x * own.x / root.x : size.x, root.y != 0.0f ? size.y * own.y / root.y : size.y);
    return KeepFullyOnScreen(drawn, canvas->rectTransform()->rect().size(), newPos);
}

engine::Vector2 HelperFunctions::KeepInRect(const engine::RectTransform& rect, const engine::RectTransform& parent, engine::Vector2 newPos) {
    return KeepInRect(rect.rect().size(), parent.rect().size(), newPos);
}

}  // namespace game
