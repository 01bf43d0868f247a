/*
 * Turns item enum values into fixed upper-case names by using the number as an index into a table.
 * Each table must follow its enum's order and hold as many names as the matching count constant,
 * because the range check relies on that constant.
 */
#include "game/core/ItemEnums.h"

namespace game {

const char* RarityName(Rarities r) {
    static const char* names[] = {"COMMON", "UNCOMMON", "RARE", "EPIC", "LEGENDARY", "SET", "MYTHIC", "COSMETIC", "NULL"};
    const int i = static_cast<int>(r);
    // A number outside the enum, such as 9 or -1 from a cast, gives "UNKNOWN" instead of reading
    // past the table.
    return i >= 0 && i < RARITY_COUNT ? names[i] : "UNKNOWN";
}

const char* ItemTypeName(ItemType t) {
    static const char* names[] = {"HELMET", "BODY_ARMOR", "GLOVES", "RING", "NECKLACE", "GOLFCART", "BALL",
                                  "SWORD", "STAFF", "BOW", "LANCE", "HAMMER", "CONSUMABLE", "MATERIAL"};
    const int i = static_cast<int>(t);
    return i >= 0 && i < ITEM_TYPE_COUNT ? names[i] : "UNKNOWN";
}

const char* BuildPathName(ItemBuildPaths p) {
    static const char* names[] = {"HEALTH_MAIN", "ATTACK_MAIN", "MANA_MAIN", "ALL_EQUAL", "NONE"};
    const int i = static_cast<int>(p);
    return i >= 0 && i < ITEM_BUILD_PATH_COUNT ? names[i] : "UNKNOWN";
}

}  // namespace game
