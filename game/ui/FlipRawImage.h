#pragma once
// Mirrors an interface picture left to right (the clubhouse's seat pictures face both ways).
#include <memory>
#include <string>

#include "engine/core/Core.h"
#include "engine/render/Texture.h"
#include "engine/ui/Graphic.h"

namespace game {

class FlipRawImage : public engine::Component {
public:
    /// The mirrored copy is registered under the source's id with this added.
    static constexpr const char* MIRRORED_ID_SUFFIX = "#mirrored";

    engine::Ref<engine::RawImage> src;
    bool initOnStart = false;

    /// Replaces the image's texture with a mirrored copy.
    void FlipTexutre();
    /// A new texture of the same size whose pixel (width - 1 - x, y) is `texture`'s (x, y).
    static std::shared_ptr<engine::Texture2D> FlipTexture(const engine::Texture2D& texture);

protected:
    void Start() override {
        if (initOnStart) FlipTexutre();
    }
};

}  // namespace game
