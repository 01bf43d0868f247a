/*
 * Brings canvases up to date at frame start and again at render, and rebuilds the layouts under
 * root canvases when something marked them dirty.
 */
#include "engine/ui/UIModule.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/Layout.h"

namespace engine {

void UIModule::MarkLayoutDirty() {
    if (!Engine::HasCurrent()) return;
    if (auto* m = Engine::Current().GetModule<UIModule>(); m && !m->rebuilding_) m->layoutDirty_ = true;
}

void UIModule::UpdateNow() {
    if (!Engine::HasCurrent()) return;
    UIModule& m = Engine::Current().GetOrAddModule<UIModule>();
    if (m.rebuilding_) return;
    // Comes before the dirty test, so a mark raised while canvases update is handled in this same
    // call.
    Canvas::ForceUpdateCanvases();
    if (!m.layoutDirty_) return;
    m.rebuilding_ = true;
    for (Canvas* c : Canvas::LayersInDrawOrder())
        if (c->isRootCanvas()) LayoutRebuilder::ForceRebuildLayoutImmediate(c->rectTransform());
    m.rebuilding_ = false;
    m.layoutDirty_ = false;
}

void UIModule::BeginFrame() { UpdateNow(); }
void UIModule::Render() { UpdateNow(); }

}  // namespace engine
