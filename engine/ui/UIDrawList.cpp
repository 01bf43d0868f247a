#include "engine/ui/UIDrawList.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/Mask.h"
#include "engine/ui/Text.h"

namespace engine {

UIDrawLayer UIDrawList::BuildLayer(const Canvas& canvas) {
    UIDrawLayer layer;
    layer.canvas = &canvas;
    layer.sortingOrder = canvas.sortingOrder();
    std::vector<std::pair<const Mask*, int>> maskItems;  // a shape mask and its item's index
    for (Graphic* g : canvas.GraphicsInDrawOrder()) {
        UIDrawItem item;
        item.graphic = g;
        g->PopulateDrawItem(item);
        item.color = g->color() * g->transitionTint;
        item.color.a *= CanvasGroup::AlphaOf(g->gameObject());
        item.material = g->material.get();
        const Mask* own = nullptr;
        for (auto* m : g->gameObject()->GetComponents<Mask>())
            if (m->enabled()) own = m;
        if (own) {
            item.isMask = true;
            item.showMaskGraphic = own->showMaskGraphic;
        }
        if (g->maskable) {
            bool first = true;
            for (const GameObject* a = g->gameObject(); a; a = a->parent()) {
                for (auto* rm : a->GetComponents<RectMask2D>()) {
                    if (!rm->enabled() || !rm->rectTransform()) continue;
                    Rect r = rm->rectTransform()->worldRect();
                    item.clipRect = first ? r : Rect::Intersect(item.clipRect, r);
                    item.clipped = true;
                    first = false;
                }
                if (a != g->gameObject())
                    for (auto* m : a->GetComponents<Mask>())
                        for (auto& [mask, index] : maskItems)
                            if (mask == m && m->enabled()) item.maskItems.push_back(index);
                if (auto* c = a->GetComponent<Canvas>(); c == &canvas) break;
            }
        }
        // Fully transparent graphics draw nothing, but a mask still shapes what is below it.
        if (item.color.a <= 0.0f && !item.isMask) continue;
        if (own) maskItems.emplace_back(own, static_cast<int>(layer.items.size()));
        layer.items.push_back(std::move(item));
    }
    return layer;
}

std::vector<UIDrawLayer> UIDrawList::Build() {
    std::vector<UIDrawLayer> out;
    for (Canvas* c : Canvas::LayersInDrawOrder()) out.push_back(BuildLayer(*c));
    return out;
}

}  // namespace engine
