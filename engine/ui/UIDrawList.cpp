#include "engine/ui/UIDrawList.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/Mask.h"
#include "engine/ui/Text.h"

namespace engine {

namespace {

// A material's "_Color" multiplies the graphic's colour and its "_TintColor" blends over it by the
// tint's alpha, as the mesh shader does; UI sprites are mostly white shapes, so folding both into
// the colour shows them exactly and costs the renderer nothing.
void ApplyMaterialColors(const UIMaterial& m, Color& c) {
    if (m.HasProperty("_Color")) {
        Vector4 k = m.GetVector("_Color", {1, 1, 1, 1});
        c = Color(c.r * k.x, c.g * k.y, c.b * k.z, c.a * k.w);
    }
    if (m.HasProperty("_TintColor")) {
        Vector4 t = m.GetVector("_TintColor", {0, 0, 0, 0});
        c = Color(c.r + (t.x - c.r) * t.w, c.g + (t.y - c.g) * t.w, c.b + (t.z - c.b) * t.w, c.a);
    }
}

}  // namespace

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
        const float groupAlpha = CanvasGroup::AlphaOf(g->gameObject());
        item.color.a *= groupAlpha;
        if (item.kind == DrawKind::Text) {
            // Glyphs carry their own colours (rich-text runs, gradients): the tint and the
            // groups' fade must reach them too, or a faded screen keeps its texts at full.
            Color k = g->transitionTint;
            k.a *= groupAlpha;
            for (UIGlyphQuad& q : item.glyphs)
                for (Color& c : q.colors) c = c * k;
            for (UILine& l : item.lines) l.color = l.color * k;
        }
        item.material = g->material.get();
        if (item.material) ApplyMaterialColors(*item.material, item.color);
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
