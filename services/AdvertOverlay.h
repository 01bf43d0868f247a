#pragma once
// Draws the local advert's view: a full-screen canvas above every game canvas, in any scene, while
// the stand-in has a view under way. A dark backdrop swallows every touch; the advert area shows
// the advert's name and the whole seconds left, and a tap on it is a click on the advert; the close
// button ends the view early (skipped, not completed).
//
// The module looks at the installed stand-ins each frame, so it follows a reinstall and never
// keeps a stand-in alive; without stand-ins (or without a view) nothing is drawn.
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Object.h"

namespace engine {
class Text;
}

namespace services {

class AdvertOverlayModule : public engine::EngineModule {
public:
    /// Above any canvas the game makes.
    static constexpr int SORTING_ORDER = 30000;
    /// Names of the overlay's objects ("AdvertOverlay/Advert/Countdown", "AdvertOverlay/Close").
    static constexpr const char* ROOT_NAME = "AdvertOverlay";

    int Order() const override { return 0; }
    void AfterUpdate() override;

    /// The overlay's root while it is shown, else none.
    engine::GameObject* overlay() const { return root_.get(); }

private:
    void Build();

    engine::Ref<engine::GameObject> root_;
    engine::Ref<engine::Text> countdown_;
};

/// Adds the overlay module to the current engine (once); call after the engine is made.
void InstallAdvertOverlay();

}  // namespace services
