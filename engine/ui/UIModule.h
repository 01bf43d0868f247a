#pragma once
// Per-frame upkeep of the UI: root canvases follow the screen size, and layouts settle.
//
// Runs in BeginFrame before the event system (so hit tests see this frame's screen size) and in
// Render at ORDER, before any renderer (renderers use a higher order), so drawn layouts are settled.
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Object.h"

namespace engine {

class Canvas;

class UIModule : public EngineModule {
public:
    static constexpr int ORDER = -950;
    int Order() const override { return ORDER; }
    void BeginFrame() override;
    void Render() override;

    /// Something that layouts depend on changed (a size, a child, a text, an activation).
    static void MarkLayoutDirty();
    /// Sizes root canvases to the screen and rebuilds dirty layouts now.
    static void UpdateNow();

    /// Enabled canvases in the order they were enabled.
    std::vector<Ref<Canvas>> canvases;

private:
    bool layoutDirty_ = true;
    bool rebuilding_ = false;
};

}  // namespace engine
