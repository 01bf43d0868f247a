/*
 * Keeps a banner's settings: a background, a text, the active kind and a list pairing kinds with
 * colours, sprites and animations. Its one method, Start, switches both graphics off.
 */
#pragma once
// A banner with per-kind looks; it starts hidden.
#include <vector>

#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"

namespace game {

enum class BannerRarities { NONE = 0, SELECT_PLAYER = 1, SELECT_ENEMY = 2, RARE = 3, LEGENDARY = 4, MYTHIC = 5, SET = 6 };
enum class AnimationType { NONE = 0, DROP = 1, SELECT_OBJECT = 2, WARNING = 3 };

// A default entry has no kind, opaque white text and no animation.
struct BannerColors {
    BannerRarities bannerRarity = BannerRarities::NONE;
    engine::Color bannerTextColor{1, 1, 1, 1};
    engine::SpriteRef bannerBackground;
    AnimationType animation = AnimationType::NONE;
};

class BannerUpdater : public engine::Component {
public:
    engine::Ref<engine::Image> bannerBackgroundImage;
    engine::Ref<engine::Text> bannerText;
    BannerRarities activeBanner = BannerRarities::NONE;
    std::vector<BannerColors> banners;

protected:
    // Disables the graphics, not the object, so this component stays enabled; an unset reference
    // is skipped.
    void Start() override {
        if (bannerBackgroundImage) bannerBackgroundImage->SetEnabled(false);
        if (bannerText) bannerText->SetEnabled(false);
    }
};

}  // namespace game
