#pragma once
// The pictures of items, currencies, chests, rewards, quests, the week's events, achievements,
// ball abilities and weapon abilities: painted once per sprite id into a texture of its own and
// shown as one quad. A sprite id names what the thing is (its words: "sword", "potion_health",
// "chest_rare", "ability_jump_putt", "ability_slash", ...); an id the painter does not know gets
// the neutral picture of its slot.
#include <cstddef>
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
    CURRENCY, CHEST, REWARD, QUEST, EVENT, ACHIEVEMENT, TOWN_UPGRADE, BALL_ABILITY, WEAPON_ABILITY,
};

/// The screens' small marks and badges, each a picture of its own.
enum class PictureMark : int {
    HEALTH_PATH = 0, ATTACK_PATH = 1, MANA_PATH = 2, EQUAL_PATH = 3,  ///< the build paths, in their numbers' order
    PRESTIGE, RARITY_STEP, TRADE,  ///< the pro shop's other actions
    RISE, FALL,                    ///< a stat going up or down
    CHECK, RANDOM, SCRAP, LOCK,    ///< collected, drawn at random, marked to be scrapped, locked
    POINTER, WARNING,              ///< whose move it is, something went wrong
    NEXT,                          ///< from a value to the next, white to be tinted
};
inline constexpr int PICTURE_MARK_COUNT = static_cast<int>(PictureMark::NEXT) + 1;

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
    /// The picture of one of the screens' marks.
    static engine::SpriteRef ForMark(PictureMark mark);
    /// The picture of a town upgrade, by its type's number.
    static engine::SpriteRef ForTownUpgrade(int type);
    /// The sprites ForEvent, ForAchievement, ForMark and ForTownUpgrade show, to paint them ahead.
    static ItemSpriteData EventSprite(int kind);
    static ItemSpriteData AchievementSprite(int type);
    static ItemSpriteData MarkSprite(PictureMark mark);
    static ItemSpriteData TownUpgradeSprite(int type);
    /// Whether `sprite`'s picture is painted already, so showing it costs nothing.
    static bool IsPainted(const ItemSpriteData& sprite, PictureSlot slot);
    /// How many pictures have been painted in this process.
    static size_t PaintedCount();
};

/// Shows `sprite`'s picture on `image`, multiplied by `tint`; `label` (the old text stand-in)
/// is emptied.
void ShowItemPicture(engine::Image* image, const ItemSpriteData& sprite, PictureSlot slot, engine::Text* label = nullptr,
                     engine::Color tint = engine::Color::white());

}  // namespace game
