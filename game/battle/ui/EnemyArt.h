#pragma once
// The painted pictures of the enemies: each kind's own figure (tank, grunt, flyer, archer,
// champion, warden, lord), its course's mark (a leaf sprout, desert wraps, candy sprinkles) and
// markings and eyes of its own picked by its sprite id. Painted once per sprite id in a red body
// colour; the asset's hue shift colours it on screen. A white silhouette of the same shape serves
// the hit flash.
#include <string>

#include "engine/ui/Sprite.h"

namespace game {

class EntityObject;

struct EnemyPicture {
    engine::SpriteRef picture;
    engine::SpriteRef silhouette;
};

class EnemyArt {
public:
    /// Pixels of every picture; the feet stand on the bottom edge.
    static constexpr int WIDTH = 200;
    static constexpr int HEIGHT = 220;

    /// The picture of `obj`: an enemy asset's by its sprite id and kind, any other asset's by its
    /// name (as a grunt). Kept for the process.
    static const EnemyPicture& For(const EntityObject* obj);
};

}  // namespace game
