#pragma once
// The pictures of items, currencies, chests, rewards, quests, the week's events and
// achievements: painted once per sprite id into a texture of its own and shown as one quad. A
// sprite id names what the thing is (its words: "sword", "potion_health", "chest_rare", ...);
// an id the painter does not know gets the neutral picture of its slot.
#include <string>

#include "engine/core/Color.h"
#include "engine/ui/Sprite.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace game {

/// The picture of an item or reward: its id, its colour (the rarity's, for gear) and a short
/// label naming it in the designer data.
struct ItemSpriteData {
    std::string id;
    engine::Color color = engine::Color::white();
    std::string label;
};

/// What a picture falls back to when its id is not known; HELMET to MATERIAL are the item
/// types' own numbers.
enum class PictureSlot : int {
    HELMET = 0, BODY_ARMOR = 1, GLOVES = 2, RING = 3, NECKLACE = 4, GOLFCART = 5, BALL = 6,
    SWORD = 7, STAFF = 8, BOW = 9, LANCE = 10, HAMMER = 11, CONSUMABLE = 12, MATERIAL = 13,
    CURRENCY, CHEST, REWARD, QUEST, EVENT, ACHIEVEMENT,
};

class ItemPictures {
public:
    /// Pixels of every picture's side.
    static constexpr int SIZE = 96;

    /// The picture of `sprite`, painted in its colour on first use and kept for the process.
    static engine::SpriteRef For(const ItemSpriteData& sprite, PictureSlot slot);
    /// Whether `id` names a picture of its own rather than its slot's neutral one.
    static bool Knows(const std::string& id);
    /// The icon of a kind of the week's events, by its number.
    static engine::SpriteRef ForEvent(int kind);
    /// The icon of an achievement, by its type's number: what it counts.
    static engine::SpriteRef ForAchievement(int type);
};

/// Shows `sprite`'s picture on `image`, multiplied by `tint`; `label` (the old text stand-in)
/// is emptied.
void ShowItemPicture(engine::Image* image, const ItemSpriteData& sprite, PictureSlot slot, engine::Text* label = nullptr,
                     engine::Color tint = engine::Color::white());

}  // namespace game
