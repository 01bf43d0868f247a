#pragma once
// The catalogue's body-part shapes: the hair and beard styles a character may choose, and the face
// parts (eyes, their shine, brows, mouth) every party member shares until it is given its own.
// Their sprites are painted at start-up as flat white shapes that the body layers tint.
#include <functional>
#include <string>
#include <vector>

#include "engine/ui/Sprite.h"
#include "game/battle/FriendlyObject.h"

namespace game {

namespace body_art {
/// A white sprite of w x h pixels, one canvas unit each at native size, opaque where
/// `inside(x, y)` holds for the pixel's centre (x, y measured from the sprite's centre, y up);
/// registered for drawing under `id`.
engine::SpriteRef Paint(const std::string& id, int w, int h, const std::function<bool(float x, float y)>& inside);
/// Puts back any painted sprite the drawing library has lost.
void EnsureRegistered();
}  // namespace body_art

struct BodyPartShapes {
    std::vector<FriendlyBodyObject> hair;
    std::vector<FriendlyBodyObject> beard;
    FriendlyBodyObject eyes;
    FriendlyBodyObject eyeReflection;
    FriendlyBodyObject eyebrows;
    FriendlyBodyObject mouth;

    /// Painted once per process; lives as long as it.
    static const BodyPartShapes& Shared();
    /// Gives `who` the shared face and the first hair and beard shapes where it has none.
    static void FillMissingParts(FriendlyObject& who);
};

}  // namespace game
