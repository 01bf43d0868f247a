/*
 * Builds every item, caddie and drop document in memory as JSON and hands them over as one map
 * from relative path to document, which FileText turns into text. The builders share no changing
 * state and can run in any order; they read the same constant tables of types, rarities and
 * courses. What ties the documents together is their id strings: Equipment defines the ids that
 * Uniques, Tree, DropTables and Catalogue repeat, mostly through EquipmentId. Rarity, course and
 * type numbers serve both as JSON values and as table indexes, so the order of those tables is
 * part of the data.
 */
#pragma once
// The item and caddie content: every equipment type at every rarity of the three course tiers,
// balls and golf carts, materials, consumables, cosmetics, the empty-slot placeholders, the tier
// stat tables, the drop tables, and the caddies of every course with their trees. Placeholder
// pictures are flat colours with a short label.
#include <nlohmann/json.hpp>

#include "tools/itemgen/ProShopGenerator.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

namespace itemgen {

using json = nlohmann::ordered_json;

// Courses are counted from 0 in the code, while ids, labels and descriptions print course + 1. The
// arrays sized by this constant need a new row for each added course.
inline constexpr int COURSES = 3;
// Course 0 sits at location 4, so worn equipment uses locations 4, 5 and 6. Tiers counts its
// growth from the same number.
inline constexpr int FIRST_COURSE_LOCATION = 4;
/// COMMON to MYTHIC: the rarities that drop.
inline constexpr int DROP_RARITIES = 7;
// The rarity constants are compared by size as well as by equality: below LEGENDARY an item has a
// next rarity, and from COSMETIC upwards it has no stat points. Renumbering them changes those
// rules.
inline constexpr int LEGENDARY = 4;
inline constexpr int SET = 5;
inline constexpr int MYTHIC = 6;
inline constexpr int COSMETIC = 7;
// The seven dropping rarities plus cosmetic and null; every table indexed by rarity has this many
// rows.
inline constexpr int RARITIES = 9;
inline constexpr int TIERS = 11;

// The number in type drives the switches and range tests below, where 7 and above means a weapon.
// The key becomes part of saved ids, so changing it breaks references, while label and name are
// only shown.
struct TypeInfo {
    int type;
    const char* kind;
    const char* key;
    const char* label;
    const char* name;
};

// Other methods pick rows by position: Tree takes 0, 1 and 2 as helmet, armour and gloves, and
// DropTables takes 5 as the sword. Add new rows at the end. Types 5 and 6, the cart and the ball,
// are absent because Equipment builds them separately.
inline const std::array<TypeInfo, 10>& WornTypes() {
    static const std::array<TypeInfo, 10> types{{
        {0, "Helmet", "helmet", "HE", "Helmet"},
        {1, "BodyArmor", "armour", "AR", "Armour"},
        {2, "Gloves", "gloves", "GL", "Gloves"},
        {3, "Ring", "ring", "RI", "Ring"},
        {4, "Necklace", "necklace", "NE", "Necklace"},
        {7, "Weapons", "sword", "SW", "Sword"},
        {8, "Weapons", "staff", "ST", "Staff"},
        {9, "Weapons", "bow", "BO", "Bow"},
        {10, "Weapons", "lance", "LA", "Lance"},
        {11, "Weapons", "hammer", "HA", "Hammer"},
    }};
    return types;
}

// In rarity order, and used as the first part of item ids, so a changed word renames the items.
inline const std::array<const char*, RARITIES>& RarityKeys() {
    static const std::array<const char*, RARITIES> keys{"common", "uncommon", "rare", "epic", "legendary", "set", "mythic", "cosmetic", "null"};
    return keys;
}

/// "An " before a vowel ("An Uncommon Bow"), else "A ".
inline std::string Article(const std::string& word) {
    // Only capital letters are matched, so a lower-case word gets "A ". The empty test comes first
    // so that word[0] is read only when there is a letter.
    return !word.empty() && std::string("AEIOU").find(word[0]) != std::string::npos ? "An " : "A ";
}

inline const std::array<const char*, RARITIES>& RarityWords() {
    static const std::array<const char*, RARITIES> words{"Common", "Uncommon", "Rare", "Epic", "Legendary", "Set", "Mythic", "Cosmetic", ""};
    return words;
}

inline const std::array<const char*, COURSES>& CourseWords() {
    static const std::array<const char*, COURSES> words{"Greens", "Sands", "Candy"};
    return words;
}

/// The rarity's colour, a little darker for each further course so the tiers tell apart.
inline std::string RarityColor(int rarity, int course) {
    // One row of red, green and blue for each rarity, in the order of RarityKeys.
    static const int rgb[RARITIES][3] = {{200, 200, 200}, {90, 200, 90},  {70, 130, 230}, {170, 80, 220}, {240, 150, 40},
                                         {60, 200, 190},  {230, 60, 80}, {240, 110, 200}, {128, 128, 128}};
    // The factor is 1, 0.82 and 0.64 for the three courses, and the casts below drop fractions.
    // Mythic on course 1 goes from 230, 60, 80 to 188, 49, 65, written as #BC3141.
    const float shade = 1.0f - 0.18f * static_cast<float>(course);
    // Exactly enough for the hash sign, six hex digits and the closing zero. This holds while each
    // channel stays within 0 to 255, so the shade must not turn negative, as it would from course
    // 6.
    char text[8];
    std::snprintf(text, sizeof text, "#%02X%02X%02X", static_cast<int>(rgb[rarity][0] * shade),
                  static_cast<int>(rgb[rarity][1] * shade), static_cast<int>(rgb[rarity][2] * shade));
    return text;
}

// The JSON library reads a braced list as an object when each element is a pair starting with a
// string. Where a list has to stay an array, the code says json::array outright.
inline json Sprite(const std::string& color, const std::string& label) { return json{{"color", color}, {"label", label}}; }

// Course 1, rarity 2 and the bow give "rare_bow_2". References should be built here too, so that
// they follow any change of format; the starting items in Catalogue are written out by hand and
// have to be changed with it.
inline std::string EquipmentId(int course, int rarity, const TypeInfo& t) {
    return std::string(RarityKeys()[static_cast<size_t>(rarity)]) + "_" + t.key + "_" + std::to_string(course + 1);
}

/// Stat shares by kind: armour leans on health, weapons on damage, staves and jewellery on mana.
inline json Shares(int type) {
    // The first three shares add up to 1 in every case, so kinds differ in how they split their
    // points and not in how many they get. The fourth stands outside that sum and is 1 only for
    // rings, necklaces and staves.
    switch (type) {
        case 0: case 1: case 2: return json::array({0.6, 0.25, 0.15, 0.0});
        case 3: case 4: case 8: return json::array({0.2, 0.3, 0.5, 1.0});
        default: return json::array({0.2, 0.6, 0.2, 0.0});
    }
}

// Groups the types exactly as Shares does, so a type moved in one switch belongs in the same group
// in the other. The returned names must exist in Templates.
inline const char* TemplateOf(int type) {
    switch (type) {
        case 0: case 1: case 2: return "shape_health";
        case 3: case 4: case 8: return "shape_mana";
        default: return "shape_attack";
    }
}

// Each template lists stats 0, 1 and 2 once, with its main stat first at the full amount and the
// other two at 0. Only the order tells the second stat from the third.
inline json Templates() {
    auto shape = [](const char* id, int first, int second, int third) {
        return json{{"id", id},
                    {"order", json::array({json{{"stat", first}, {"amount", 1.0}}, json{{"stat", second}, {"amount", 0.0}},
                                           json{{"stat", third}, {"amount", 0.0}}})}};
    };
    return json{{"templates", json::array({shape("shape_health", 0, 1, 2), shape("shape_attack", 1, 0, 2), shape("shape_mana", 2, 1, 0)})}};
}

/// Stat points by tier and rarity: tier 0 (the empty slots) and the cosmetics carry none.
inline json Tiers() {
    json tiers = json::array();
    for (int tier = 0; tier < TIERS; ++tier) {
        json gains = json::array();
        for (int r = 0; r < RARITIES; ++r) {
            // A pair of zeros is still added, because the position in gains is the rarity and each
            // tier needs all nine entries.
            if (tier == 0 || r >= COSMETIC) {
                gains.push_back(json::array({0, 0}));
                continue;
            }
            // Tiers 1 to 4 share step 1, then each tier adds one, up to 7 at tier 10. A legendary
            // at tier 6 has step 3 and gets (8 + 16) * 3 = 72 and (2 + 4) * 3 = 18.
            const int step = tier >= FIRST_COURSE_LOCATION ? tier - FIRST_COURSE_LOCATION + 1 : 1;
            gains.push_back(json::array({(8 + 4 * r) * step, (2 + r) * step}));
        }
        // There is no location past 6 here, so tiers 6 to 10 all point to the last course.
        tiers.push_back(json{{"tier", tier}, {"location", std::min(tier, 6)}, {"gains", gains}});
    }
    return json{{"tiers", tiers}};
}

inline json SpecialStats(int rarity, int type) {
    json special = json::array();
    // Common to rare items and cosmetics get an empty array, which Equipment takes as a sign to
    // leave the field out.
    if (rarity < 3 || rarity >= COSMETIC) return special;
    // Hidden stat by kind: armour evasion, jewellery luck, weapons critical chance.
    const int stat = type <= 2 ? 1 : (type <= 4 ? 6 : 8);
    // The amount grows with rarity: 0.02 for epic, 0.03 for legendary, 0.04 for set and 0.05 for
    // mythic.
    special.push_back(json{{"stats", json::array({json::array({stat, 0.01 * (rarity - 1)})})}});
    // Added as an entry of its own, not as a second pair in the first entry, and with the same
    // amount for every kind and rarity from legendary up.
    if (rarity >= LEGENDARY) special.push_back(json{{"stats", json::array({json::array({24, 0.02})})}});
    return special;
}

/// Where a type's look sits on the layered body (relative to the body's centre) and, for helmets,
/// the window the hair shows through below the brim. Empty slots keep the whole head of hair.
inline void AddBodyLook(json& item, int type, bool empty) {
    // The item is changed in place. Gloves, rings, necklaces, carts and balls match no branch and
    // stay as they were.
    if (type == 0) {
        item["spriteOffset"] = json::array({0, 118});
        item["keepHair"] = true;
        item["keepBeard"] = true;
        // The offset and the size belong together: a worn helmet's window is 150 high instead of
        // 260 and sits at 15 instead of 55, which takes away the hair above the brim.
        item["hairMaskOffset"] = empty ? json::array({0, 55}) : json::array({0, 15});
        item["hairMaskSize"] = empty ? json::array({260, 260}) : json::array({260, 150});
    } else if (type == 1) {
        item["spriteOffset"] = json::array({0, -88});
    } else if (type >= 7) {
        // All five weapons share this one position.
        item["spriteOffset"] = json::array({112, -70});
    }
}

/// The battle abilities of a weapon kind (ids of the battle's ability catalogue); the empty weapon
/// slot fights with bare hands.
inline json WeaponAbilities(int type) {
    // The basic ability comes first and the special second, both with weight 0.
    auto pair = [](const char* basic, const char* special) {
        return json::array({json{{"ability", basic}, {"weight", 0}}, json{{"ability", special}, {"weight", 0}}});
    };
    switch (type) {
        case 7: return pair("slash", "sweep");
        case 8: return pair("fire_bolt", "mend");
        case 9: return pair("arrow", "volley");
        case 10: return pair("thrust", "impale");
        case 11: return pair("smash", "tremor");
        // Any number that is not a weapon type ends here with a single ability. Equipment relies
        // on this by passing 0 for the empty weapon slot.
        default: return json::array({json{{"ability", "punch"}, {"weight", 0}}});
    }
}

// The list is filled in stages: eight empty slots, 210 worn items (three courses, seven rarities,
// ten types), ten cosmetics, then five balls and five carts. The empty slots must come first,
// since the steps after them address the list as it stands at that moment.
inline json Equipment() {
    json list = json::array();
    // The empty-slot placeholders, one per slot (weapon first), location NONE.
    const std::array<std::pair<int, const char*>, 8> slots{{{7, "Weapons"}, {0, "Helmet"}, {1, "BodyArmor"}, {2, "Gloves"},
                                                           {3, "Ring"}, {4, "Necklace"}, {5, "GolfCart"}, {6, "Ball"}}};
    // Matched to slots by index, so both arrays must keep the same order. The ids made from these
    // names are repeated in emptyItems of Catalogue.
    const std::array<const char*, 8> slotNames{"weapon", "helmet", "armour", "gloves", "ring", "necklace", "cart", "ball"};
    for (size_t s = 0; s < slots.size(); ++s)
        list.push_back(json{{"id", std::string("empty_") + slotNames[s]},
                            {"kind", slots[s].second},
                            {"name", "Empty"},
                            {"desc", "Nothing equipped"},
                            {"location", 0},
                            {"rarity", 0},
                            {"type", slots[s].first},
                            {"stats", json::array({0, 0, 0, 0})},
                            {"sprite", Sprite("#303030", "--")}});
    // This has to run before any other item is added, because it treats everything in the list as
    // an empty slot and would give real helmets the full hair window.
    for (json& empty : list) AddBodyLook(empty, empty["type"].get<int>(), true);
    // Entry 0 is the weapon slot, which is why the slots above start with it.
    list[0]["abilities"] = WeaponAbilities(0);
    for (int course = 0; course < COURSES; ++course)
        for (int rarity = 0; rarity < DROP_RARITIES; ++rarity)
            for (const TypeInfo& t : WornTypes()) {
                // For course 1, rarity 4 and the bow this gives id "legendary_bow_2", name
                // "Legendary Sands Bow", location 5 and label "BO2". The index is the course, so
                // the three tiers of one kind and rarity stay apart.
                json item{{"id", EquipmentId(course, rarity, t)},
                          {"kind", t.kind},
                          {"name", std::string(RarityWords()[static_cast<size_t>(rarity)]) + " " + CourseWords()[static_cast<size_t>(course)] + " " + t.name},
                          {"desc", Article(RarityWords()[static_cast<size_t>(rarity)]) + RarityWords()[static_cast<size_t>(rarity)] + " " + t.name + " of tier " + std::to_string(course + 1) + "."},
                          {"location", FIRST_COURSE_LOCATION + course},
                          {"rarity", rarity},
                          {"type", t.type},
                          {"index", course},
                          {"stats", Shares(t.type)},
                          {"template", TemplateOf(t.type)},
                          {"sprite", Sprite(RarityColor(rarity, course), std::string(t.label) + std::to_string(course + 1))}};
                // Links common to uncommon and so on up to legendary, within the same type and
                // course. Legendary, set and mythic items have no next one.
                if (rarity < LEGENDARY) item["next"] = EquipmentId(course, rarity + 1, t);
                // These strings must equal the ids that Uniques writes for the same course.
                if (rarity == SET) item["unique"] = "set_" + std::to_string(course + 1);
                if (rarity == MYTHIC) item["unique"] = "mythic_" + std::to_string(course + 1);
                // Set pieces carry a bonus on stat 25 and mythic ones on stat 9, both of 0.05 on
                // every course.
                if (rarity == SET || rarity == MYTHIC)
                    item["setBonus"] = json{{"stats", json::array({json::array({rarity == SET ? 25 : 9, 0.05})})}};
                json special = SpecialStats(rarity, t.type);
                if (!special.empty()) item["special"] = special;
                if (t.type >= 7) {
                    // Swords and hammers always have element 0. The others get 1 to 5, shifting by
                    // one with each course: the staff has 4, 5 and 1, and within one course staff,
                    // bow and lance never share an element.
                    item["element"] = t.type == 7 || t.type == 11 ? 0 : (course + t.type) % 5 + 1;
                    item["abilities"] = WeaponAbilities(t.type);
                }
                AddBodyLook(item, t.type, false);
                list.push_back(item);
            }
    // One cosmetic look of every worn type.
    for (const TypeInfo& t : WornTypes())
        list.push_back(json{{"id", std::string("cosmetic_") + t.key},
                            {"kind", t.kind},
                            {"name", std::string("Fancy ") + t.name},
                            {"desc", "A look to wear over your equipment."},
                            {"location", FIRST_COURSE_LOCATION},
                            {"rarity", COSMETIC},
                            {"type", t.type},
                            {"index", 0},
                            {"stats", json::array({0, 0, 0, 0})},
                            {"sprite", Sprite(RarityColor(COSMETIC, 0), std::string(t.label) + "*")}});
    // The cosmetics are found by rarity, since the list now holds the empty slots and the worn
    // items too. Passing false gives a cosmetic helmet the same hair window as a real one.
    for (json& look : list)
        if (look["rarity"] == COSMETIC && !look.contains("spriteOffset")) AddBodyLook(look, look["type"].get<int>(), false);
    // A ball and a golf cart of each rarity a ball's look is made for (common to legendary).
    static const char* ballLooks[DROP_RARITIES + 1][3] = {
        {"#F2F2F2", "#F2F2F2", "#FFFFFF"}, {"#6FD66F", "#6FD66F", "#B0FFB0"}, {"#4F8FFF", "#4F8FFF", "#9FD0FF"},
        {"#B050F0", "#B050F0", "#E0A0FF"}, {"#FF9A20", "#FFC060", "#FFE080"}, {"#30D0C0", "#30D0C0", "#A0FFF0"},
        {"#E03050", "#E03050", "#FFA0B0"}, {"#F070C8", "#F070C8", "#FFC0E8"}};
    for (int rarity = 0; rarity <= LEGENDARY; ++rarity) {
        // The rarity picks the row of colours. The first colour also fills the placeholder
        // picture, the second serves three fields including the trail's end, and the third is
        // shared by the animated part and the trail's start.
        const int look = rarity;
        const std::string key = RarityKeys()[static_cast<size_t>(rarity)];
        // Balls and carts have no location, unlike the items above. Their hidden stat starts at
        // rare with 0.02 and reaches 0.04 at legendary; common and uncommon ones write an empty
        // array, so the field is always there.
        list.push_back(json{{"id", key + "_ball"},
                            {"kind", "Ball"},
                            {"name", std::string(RarityWords()[static_cast<size_t>(rarity)]) + " Ball"},
                            {"desc", "A golf ball."},
                            {"rarity", rarity},
                            {"type", 6},
                            {"index", 0},
                            {"stats", json::array({0, 0, 0, 0})},
                            {"hiddenStats", rarity >= 2 && rarity < COSMETIC ? json::array({json::array({7, 0.01 * rarity})}) : json::array()},
                            {"look", json{{"common", ballLooks[look][0]},
                                          {"normal", ballLooks[look][1]},
                                          {"static", ballLooks[look][1]},
                                          {"animated", ballLooks[look][2]},
                                          {"trailStart", ballLooks[look][2]},
                                          {"trailEnd", ballLooks[look][1]},
                                          {"scroll", json::array({0.25, 0.1})}}},
                            {"sprite", Sprite(ballLooks[look][0], "BA")}});
        // Same rule for the hidden stat as the ball, but on stat 5 instead of 7. The colour is
        // taken for course 0, so it is not darkened.
        list.push_back(json{{"id", key + "_cart"},
                            {"kind", "GolfCart"},
                            {"name", std::string(RarityWords()[static_cast<size_t>(rarity)]) + " Golf Cart"},
                            {"desc", "A golf cart."},
                            {"rarity", rarity},
                            {"type", 5},
                            {"index", 0},
                            {"stats", json::array({0, 0, 0, 0})},
                            {"hiddenStats", rarity >= 2 && rarity < COSMETIC ? json::array({json::array({5, 0.01 * rarity})}) : json::array()},
                            {"sprite", Sprite(RarityColor(rarity, 0), "CA")}});
    }
    return json{{"equipment", list}};
}

inline json Uniques() {
    json list = json::array();
    for (int course = 0; course < COURSES; ++course) {
        json members = json::array();
        // A set is made of all ten worn types, including all five weapons, in the order of
        // WornTypes.
        for (const TypeInfo& t : WornTypes()) members.push_back(EquipmentId(course, SET, t));
        list.push_back(json{{"id", "set_" + std::to_string(course + 1)},
                            {"kind", "Set"},
                            {"setName", std::string(CourseWords()[static_cast<size_t>(course)]) + " Regalia"},
                            {"items", members}});
        // A mythic entry lists no items; the link exists only on the equipment side, through its
        // unique field.
        list.push_back(json{{"id", "mythic_" + std::to_string(course + 1)}, {"kind", "Mythic"}});
    }
    return json{{"uniques", list}};
}

inline json Materials() {
    static const char* names[] = {"Iron Ore", "Silver Ore", "Gold Ore", "Leather", "Cloth", "Gemstone", "Magic Dust", "Cart Parts", "Ball Rubber"};
    json list = json::array();
    // The bound is written by hand and must match the number of names: a larger one would read
    // past the array, a smaller one would leave materials out.
    for (int i = 0; i < 9; ++i)
        list.push_back(json{{"id", "material_" + std::to_string(i)},
                            {"name", names[i]},
                            {"desc", "A crafting material."},
                            {"rarity", std::min(i / 2, 4)},
                            {"index", i},
                            {"sprite", Sprite("#A08060", "M" + std::to_string(i))}});
    return json{{"materials", list}};
}

inline json Consumables() {
    // The effect has to be read together with percent: 0.3 with percent set is a share, while the
    // energy drink's 20 is a plain amount. The potion flag is set only for health and mana, even
    // though other entries have "Potion" in their names.
    struct Entry {
        const char* id;
        const char* name;
        int type;
        bool potion;
        double effect;
        bool percent;
        int hours;
        const char* label;
    };
    static const Entry entries[] = {
        {"potion_health", "Health Potion", 0, true, 0.3, true, 0, "HP"},
        {"potion_mana", "Mana Potion", 1, true, 0.3, true, 0, "MP"},
        {"potion_gold", "Gold Potion", 2, false, 0.25, true, 1, "G+"},
        {"potion_xp", "XP Potion", 3, false, 0.25, true, 1, "X+"},
        {"potion_find", "Item Find Potion", 4, false, 0.1, true, 1, "F+"},
        {"potion_rarity", "Item Rarity Potion", 5, false, 0.1, true, 1, "R+"},
        {"potion_speed", "Battle Speed Potion", 6, false, 1, false, 1, "S+"},
        {"energy_drink", "Energy Drink", 7, false, 20, false, 0, "EN"},
        {"stat_reset", "Stat Reset", 8, false, 0, false, 0, "SR"},
        {"stat_point", "Stat Point", 9, false, 1, false, 0, "SP"},
        {"look_reset", "Look Reset", 10, false, 0, false, 0, "LR"},
        {"ability_token", "Ball Ability Token", 11, false, 1, false, 0, "BT"},
        {"ability_token_reset", "Ball Ability Token Reset", 12, false, 0, false, 0, "TR"},
    };
    json list = json::array();
    // The index follows the row order, so a row inserted in the middle shifts the index of all
    // later ones. The type is written in each row and does not move.
    int index = 0;
    for (const Entry& e : entries)
        list.push_back(json{{"id", e.id},
                            {"name", e.name},
                            {"desc", std::string(e.name) + "."},
                            {"rarity", 0},
                            {"index", index++},
                            {"consumableType", e.type},
                            {"isPotion", e.potion},
                            {"effectiveness", e.effect},
                            {"isPercent", e.percent},
                            {"hours", e.hours},
                            {"sprite", Sprite("#E0E070", e.label)}});
    return json{{"consumables", list}};
}

inline json Catalogue() {
    // Currencies and unlock tokens are materials outside the material list: no index, so item
    // screens describe them instead of counting them.
    // The gem's name is "Gem": shops and reports tell the currencies apart by their names.
    auto other = [](const char* id, const char* name, const char* color, const char* label, const char* desc = nullptr) {
        // A missing description falls back to the name; only the gem passes its own. Every entry
        // here shares type 13.
        return json{{"id", id}, {"name", name}, {"desc", desc ? desc : name}, {"type", 13}, {"sprite", Sprite(color, label)}};
    };
    // The second part maps each role, such as gold or the starting weapon, to an id. These are
    // plain strings, so renaming an entry above, an empty slot or a common course 0 item means
    // changing them here too.
    return json{{"others", json::array({other("currency_gold", "Gold", "#FFD700", "G"), other("currency_gems", "Gem", "#40E0FF", "GE", "Gems"),
                                        other("currency_energy", "Energy", "#80FF80", "EN"), other("currency_stat_point", "Stat Point", "#FF8080", "SP"),
                                        other("unlock_back_nine", "Back Nine", "#FFFFFF", "B9"),
                                        other("unlock_just_battle", "Battles Only", "#FFFFFF", "JB"),
                                        other("unlock_just_golf", "Golf Only", "#FFFFFF", "JG"),
                                        other("unlock_next_course", "Next Course", "#FFFFFF", "NC"),
                                        other("unlock_next_course_hc", "Next Course Hardcore", "#FFFFFF", "NH"),
                                        other("unlock_hardcore", "Hardcore", "#FF4040", "HC"),
                                        other("unlock_hardcore_next", "Next Hardcore", "#FF4040", "HN")})},
                {"catalogue",
                 json{{"emptyItems", json::array({"empty_weapon", "empty_helmet", "empty_armour", "empty_gloves", "empty_ring",
                                                   "empty_necklace", "empty_cart", "empty_ball"})},
                      {"startingWeapon", "common_sword_1"},
                      {"startingBodyArmor", "common_armour_1"},
                      {"gold", "currency_gold"},
                      {"gems", "currency_gems"},
                      {"energy", "currency_energy"},
                      {"statPoint", "currency_stat_point"},
                      {"unlockBackNine", "unlock_back_nine"},
                      {"unlockJustBattle", "unlock_just_battle"},
                      {"unlockJustGolf", "unlock_just_golf"},
                      {"normalCourseUnlock", json::array({"unlock_next_course", "unlock_next_course_hc"})},
                      {"hardcoreCourseUnlock", json::array({"unlock_hardcore", "unlock_hardcore_next"})}}}};
}

inline json Tree(int seed, int course, int weaponType) {
    static const int stats[] = {0, 1, 2, 3, 8, 9, 10, 12, 14, 19, 22, 24, 25, 31};
    json hidden = json::array();
    // The seed rotates the stat list, so every caddie has all 14 stats once but with different
    // amounts, which repeat as 0.01, 0.015, 0.02. Seed 3 starts at stat 3 with 0.01; seed 14 comes
    // round to the same result as seed 0.
    for (int i = 0; i < 14; ++i) hidden.push_back(json::array({stats[(i + seed) % 14], 0.01 + 0.005 * (i % 3)}));
    json quotes = json::array();
    // The first quote is the offer to be hired; the other nine are numbered 1 to 9.
    for (int q = 0; q < 10; ++q) quotes.push_back(q == 0 ? std::string("Hire me for a run?") : "Level quote " + std::to_string(q) + ".");
    // The weapon is found by type number, and the pointer is followed below without a test, so
    // weaponType must be a type listed in WornTypes. The caddie table uses 7 to 11.
    const TypeInfo* weapon = nullptr;
    for (const TypeInfo& t : WornTypes())
        if (t.type == weaponType) weapon = &t;
    const TypeInfo& helmet = WornTypes()[0];
    const TypeInfo& armour = WornTypes()[1];
    const TypeInfo& gloves = WornTypes()[2];
    // The two passives are three apart in a ring of six, so they never coincide: seed 4 gives 4
    // and 1. The starting items are all common ones of the caddie's course, and the multiplier is
    // 1, 1.25 or 1.5.
    return json{{"xpMultiplier", 1.0 + 0.25 * course},
                {"passives", json::array({json{{"id", "caddie_passive_" + std::to_string(seed % 6)}, {"description", "Heals the party a little each turn"}},
                                          json{{"id", "caddie_passive_" + std::to_string((seed + 3) % 6)}, {"description", "Strikes harder against bosses"}}})},
                {"hiddenStats", hidden},
                {"quotes", quotes},
                {"startingItems", json::array({EquipmentId(course, 0, *weapon), EquipmentId(course, 0, helmet), EquipmentId(course, 0, armour),
                                               EquipmentId(course, 0, gloves)})}};
}

/// A caddie's body colours (hex) and shapes; no beard colour for a caddie without one.
struct CaddieLook {
    bool male;
    const char* skin;
    const char* eyes;
    const char* hair;
    int hairStyle;
    const char* beard;
    int beardStyle;
    const char* lips;
};

inline json Look(const CaddieLook& l) {
    json look = {{"male", l.male}, {"skin", l.skin}, {"eyes", l.eyes}, {"hair", l.hair}, {"hairStyle", l.hairStyle}};
    // The pointer decides, not the male flag: Rowan is male and has no beard. A null beard drops
    // both fields, and its style number is then ignored.
    if (l.beard) {
        look["beard"] = l.beard;
        look["beardStyle"] = l.beardStyle;
    }
    look["lips"] = l.lips;
    return look;
}

inline json Caddies() {
    struct Caddie {
        const char* id;
        const char* name;
        // Location and course are stored apart because they don't always agree: Alba, Duffy and
        // Scott are at location 1 but use course 0 for gear and strength. For the others the
        // location is the course plus 4.
        int location;
        int course;
        int weapon;
        CaddieLook look;
    };
    static const Caddie caddies[] = {
        {"alba", "Alba", 1, 0, 8, {false, "#E8B48A", "#3E8E5A", "#A0652E", 1, nullptr, 0, "#C9566B"}},
        {"duffy", "Duffy", 1, 0, 11, {true, "#9A6337", "#4A2F1A", "#1E1A17", 0, "#1E1A17", 0, "#8E3B46"}},
        {"scott", "Scott", 1, 0, 9, {true, "#F5C9A0", "#3B6FB6", "#D9A35B", 2, "#D9A35B", 2, "#D98E73"}},
        {"greens_fern", "Fern", 4, 0, 7, {false, "#D49A6A", "#7BB661", "#6B4423", 3, nullptr, 0, "#E07A8B"}},
        {"greens_moss", "Moss", 4, 0, 9, {true, "#7A4A28", "#7A5230", "#1E1A17", 0, "#1E1A17", 1, "#7A2E3A"}},
        {"greens_ivy", "Ivy", 4, 0, 8, {false, "#FFE0C4", "#3E8E5A", "#B03A2E", 1, nullptr, 0, "#C9566B"}},
        {"greens_rowan", "Rowan", 4, 0, 10, {true, "#B97D4B", "#5AA0D8", "#3B2A1E", 2, nullptr, 0, "#A8324A"}},
        {"sands_dune", "Dune", 5, 1, 11, {true, "#9A6337", "#7A5230", "#F1D18A", 0, "#F1D18A", 0, "#8E3B46"}},
        {"sands_oasis", "Oasis", 5, 1, 8, {false, "#5C361C", "#4A2F1A", "#1E1A17", 3, nullptr, 0, "#A8324A"}},
        {"sands_sirocco", "Sirocco", 5, 1, 9, {true, "#E8B48A", "#8A8A8A", "#E8E8E8", 0, "#E8E8E8", 0, "#D98E73"}},
        {"sands_mirage", "Mirage", 5, 1, 7, {false, "#D49A6A", "#6A3FA0", "#4F7CC9", 1, nullptr, 0, "#E07A8B"}},
        {"candy_taffy", "Taffy", 6, 2, 10, {false, "#F5C9A0", "#C0392B", "#B03A2E", 3, nullptr, 0, "#E07A8B"}},
        {"candy_gumdrop", "Gumdrop", 6, 2, 8, {true, "#B97D4B", "#3E8E5A", "#6B4423", 2, "#6B4423", 1, "#C9566B"}},
        {"candy_praline", "Praline", 6, 2, 7, {false, "#7A4A28", "#7A5230", "#D9A35B", 1, nullptr, 0, "#8E3B46"}},
        {"candy_licorice", "Licorice", 6, 2, 11, {true, "#3F2412", "#4A2F1A", "#1E1A17", 2, "#1E1A17", 2, "#7A2E3A"}},
    };
    json list = json::array();
    // The seed is the caddie's row number, so inserting or moving a row changes the passives and
    // hidden stats of those after it.
    int seed = 0;
    // A caddie's health, damage and mana are multiplied by its share of the player's whole stat
    // count (about 47 at the start): these weights put a first-course caddie about level with a
    // new player, where whole stats had made it some forty times stronger.
    for (const Caddie& c : caddies) {
        // The scale is 1, 1.5 or 2 and applies to the first three stats only. On course 1 they
        // come out as 4.5, 0.9 and 1.5, while the fourth stays 4.
        const double scale = 1.0 + 0.5 * c.course;
        list.push_back(json{{"id", c.id},
                            {"name", c.name},
                            {"location", c.location},
                            {"stats", json::array({3.0 * scale, 6.0 * scale / 10, 1.0 * scale, 4})},
                            {"look", Look(c.look)},
                            {"tree", Tree(seed++, c.course, c.weapon)}});
    }
    json contracts = json::array();
    // Thirteen prices that grow with the square of the step: 1000, 4000, 9000 and so on up to
    // 169000.
    for (int i = 0; i <= 12; ++i) contracts.push_back(1000 * (i + 1) * (i + 1));
    // The ids of Alba, Duffy and Scott are repeated here and must match their rows in the table.
    // The player's stats are whole numbers and take no course scale.
    return json{{"caddies", list},
                {"catalogue", json{{"hirePrices", json::array({0, 0, 0, 0, 500, 1500, 4000})},
                                   {"contractPrices", contracts},
                                   {"alba", "alba"},
                                   {"duffy", "duffy"},
                                   {"scott", "scott"},
                                   {"player", json{{"id", "player"}, {"stats", json::array({100, 10, 30, 5})}}}}}};
}

/// The drop tables: one for each nine's enemies and one for its bosses, on every course. Pools hold
/// the course tier's worn equipment of every dropping rarity; back-nine bosses may also drop the
/// cosmetic looks, and every boss gives one common weapon of the tier for sure.
inline json DropTables() {
    // Indexed by course, so the order must match CourseWords. These names begin the table ids, as
    // in "forgotten_sands_back_boss".
    static const char* courseIds[COURSES] = {"rolling_greens", "forgotten_sands", "candy_kingdom"};
    // Going through a vector makes the result a JSON array of numbers whatever the list holds.
    auto weights = [](std::initializer_list<int> w) { return json(std::vector<int>(w)); };
    json templates = json::array();
    // Each list of weights runs in rarity order, from common in the first place to cosmetic in the
    // eighth. Enemies have 0 in that last place, in line with their pools, which hold no
    // cosmetics.
    templates.push_back(json{{"id", "enemy_drops"},
                             {"BaseWeights", json::array({weights({600, 250, 100, 40, 8, 2, 1, 0}), weights({400, 300, 180, 80, 20, 6, 3, 0})})},
                             {"MaxWeights", json::array({weights({600, 400, 250, 120, 40, 12, 6, 0}), weights({400, 450, 350, 200, 80, 24, 12, 0})})},
                             {"RarityIncrease", json::array({0.0, 0.2, 0.4, 0.6, 0.8, 0.8, 0.8, 0.0})},
                             {"BasePercentDropRate", 0.35},
                             {"BaseDropRolls", 2},
                             {"GuranteedDropRolls", 0}});
    // Compared with enemies, bosses have a higher drop rate, three rolls instead of two and one
    // guaranteed roll, and their weights lean more towards the rarer items.
    templates.push_back(json{{"id", "boss_drops"},
                             {"BaseWeights", json::array({weights({300, 300, 200, 100, 30, 10, 5, 4}), weights({150, 300, 250, 150, 50, 18, 9, 6})})},
                             {"MaxWeights", json::array({weights({300, 450, 350, 200, 80, 30, 15, 8}), weights({150, 450, 400, 250, 120, 40, 20, 12})})},
                             {"RarityIncrease", json::array({0.0, 0.3, 0.5, 0.7, 1.0, 1.0, 1.0, 0.0})},
                             {"BasePercentDropRate", 0.6},
                             {"BaseDropRolls", 3},
                             {"GuranteedDropRolls", 1}});
    json tables = json::array();
    for (int course = 0; course < COURSES; ++course)
        for (int nine = 0; nine < 2; ++nine)
            for (bool boss : {false, true}) {
                // Every pool starts with the 70 worn items of its own course, so one course's
                // tables never offer another's equipment. The back-nine boss pool grows to 80.
                json pool = json::array();
                for (int rarity = 0; rarity < DROP_RARITIES; ++rarity)
                    for (const TypeInfo& t : WornTypes()) pool.push_back(EquipmentId(course, rarity, t));
                // Cosmetic ids carry no course number, so they are not built with EquipmentId. The
                // prefix must match the one used in Equipment, and all three courses offer the
                // same ten looks.
                if (boss && nine == 1)
                    for (const TypeInfo& t : WornTypes()) pool.push_back(std::string("cosmetic_") + t.key);
                json table{{"id", std::string(courseIds[course]) + (nine == 0 ? "_front" : "_back") + (boss ? "_boss" : "")},
                           {"dropTemplateData", boss ? "boss_drops" : "enemy_drops"},
                           {"DropTableItems", pool},
                           {"GuranteedDrops", json::array()}};
                // Row 5 of WornTypes is the sword, so the sure drop is "common_sword_1" on the
                // first course. Enemy tables keep the empty array, so the field exists in every
                // table.
                if (boss)
                    table["GuranteedDrops"].push_back(
                        json{{"item", EquipmentId(course, 0, WornTypes()[5])}, {"spawnLowerBound", 1}, {"spawnUpperBound", 2}});
                tables.push_back(table);
            }
    return json{{"templates", templates}, {"tables", tables}};
}

// The map sorts by path, so a loop over it follows the alphabet and not the order written here.
// Each path must be unique, as a second entry with the same key would be dropped without notice.
// Prices and trades come from the proshop generator.
inline std::map<std::string, json> GenerateContent() {
    return {{"items/templates.json", Templates()}, {"items/tiers.json", Tiers()},       {"items/uniques.json", Uniques()},
            {"items/equipment.json", Equipment()}, {"items/materials.json", Materials()}, {"items/consumables.json", Consumables()},
            {"items/catalogue.json", Catalogue()}, {"caddies/caddies.json", Caddies()},
            {"droptables/droptables.json", DropTables()},
            {"items/prices.json", proshop::Prices()}, {"shops/trades.json", proshop::Trades()}};
}

// Indented by two spaces, with keys in the order they were added because the JSON type is the
// ordered one, so unchanged data gives the same text on every run. The library throws if a string
// is not valid UTF-8.
inline std::string FileText(const json& doc) { return doc.dump(2) + "\n"; }

}  // namespace itemgen
