/*
 * Builds two JSON documents from arithmetic and literals alone, with no input and no state kept
 * between calls. Prices walks tiers and rarities, taking its multiplier from Scale, its material
 * names from Mat and its level count from MaxLevel, while Trades passes hand-written offers
 * through Trade. Both express a cost through Price, so gold and materials have one shape
 * throughout. Object keys stay in the order they are inserted, because json is ordered_json.
 */
#pragma once
// The pro shop's content: the price and scrap tables of every tier and the fixed trades.
#include <algorithm>
#include <string>

#include <nlohmann/json.hpp>

namespace itemgen::proshop {

using json = nlohmann::ordered_json;

inline constexpr int TIERS = 11;
inline constexpr int RARITIES = 9;
inline constexpr int MAX_LEVEL = 4;
inline constexpr int GOLF_BALL_TIER = 2;
inline constexpr int GOLF_CART_TIER = 3;
// Scale starts counting here: tiers 0 to 4 give 1, tier 5 gives 2 and the last tier, 10, gives 7.
inline constexpr int FIRST_COURSE_TIER = 4;

/// The tiers of the courses and their prestiges cost more the further they are.
inline int Scale(int tier) { return tier >= FIRST_COURSE_TIER ? tier - FIRST_COURSE_TIER + 1 : 1; }
/// The ordinary material of a rarity (the cart and ball materials 7 and 8 come from scrapping those).
inline std::string Mat(int rarity) { return "material_" + std::to_string(rarity <= 6 ? rarity : 0); }
// Rarity 0 has no upgrades, rarity 3 has three, and rarities 4 to 8 all stop at MAX_LEVEL.
inline int MaxLevel(int rarity) { return std::clamp(rarity, 0, MAX_LEVEL); }

inline json Price(int gold, json materials) { return json{{"gold", gold}, {"materials", std::move(materials)}}; }

inline json Prices() {
    json list = json::array();
    for (int t = 0; t < TIERS; ++t) {
        const int s = Scale(t);
        json upgrade = json::array(), reforge = json::array(), scrap = json::array();
        for (int r = 0; r < RARITIES; ++r) {
            // Capped at 6 so that rarities 6 to 8 ask for material_6; uncapped, Mat would fall
            // back to material_0.
            const std::string next = Mat(std::min(r + 1, 6));
            json levels = json::array();
            for (int L = 0; L < MaxLevel(r); ++L) {
                // The outer json::array must be explicit: nlohmann reads a bare brace list of
                // pairs that start with a string as an object.
                json mats = json::array({json::array({Mat(r), (2 + L) * s})});
                if (L >= 2) mats.push_back(json::array({next, (L - 1) * s}));
                // For rarity 3 at tier 5 (s = 2), L = 2 costs 960 gold, 8 of material_3 and 2 of
                // material_4.
                levels.push_back(Price(40 * (r + 1) * (L + 1) * s, mats));
            }
            upgrade.push_back(levels);
            reforge.push_back(json::array({Price(60 * (r + 1) * s, json::array({json::array({Mat(r), 3 * s})})),
                                           Price(150 * (r + 1) * s, json::array({json::array({Mat(r), 4 * s}),
                                                                                 json::array({next, 2 * s})}))}));
            const std::string yield = t == GOLF_BALL_TIER ? "material_8" : t == GOLF_CART_TIER ? "material_7" : Mat(r);
            json byLevel = json::array();
            // Runs one step further than the upgrade loop, since an item at its top level needs a
            // row too; rarity 0 still gets one.
            for (int L = 0; L <= MaxLevel(r); ++L)
                byLevel.push_back(json::array({json::array({yield, s + L, 2 * s + 2 * L}),
                                               json::array({"material_0", 0, 1 + std::min(r, 6)})}));
            scrap.push_back(byLevel);
        }
        list.push_back(json{{"tier", t}, {"upgrade", upgrade}, {"reforge", reforge}, {"scrap", scrap}});
    }
    return json{{"prices", list}};
}

inline json Trade(const char* id, const char* description, json cost, json rewards, bool random = false) {
    json t{{"id", id}, {"cost", std::move(cost)}, {"rewards", std::move(rewards)}, {"random", random}, {"description", description}};
    // Present only on random trades, so a reader of the other trades finds no such key.
    if (random) t["multiSprite"] = json{{"color", "#C8A040"}, {"label", "?"}};
    return t;
}

inline json Trades() {
    auto entry = [](const char* id, int amount) { return json::array({id, amount}); };
    json list = json::array();
    list.push_back(Trade("trade_silver_ore", "Smelt iron ore into silver ore.", Price(20, json::array({entry("material_0", 6)})),
                         json::array({entry("material_1", 2)})));
    list.push_back(Trade("trade_gemstone", "Have gold ore and leather set with a gemstone.",
                         Price(60, json::array({entry("material_2", 4), entry("material_3", 4)})),
                         json::array({entry("material_5", 1)})));
    list.push_back(Trade("trade_greens_weapon", "One of three uncommon weapons of the Greens, drawn at random.",
                         Price(250, json::array({entry("material_1", 5), entry("material_4", 3)})),
                         json::array({entry("uncommon_sword_1", 1), entry("uncommon_bow_1", 1), entry("uncommon_staff_1", 1)}),
                         true));
    list.push_back(Trade("trade_greens_helmet", "A rare helmet of the Greens.",
                         Price(400, json::array({entry("material_4", 6), entry("material_5", 2)})),
                         json::array({entry("rare_helmet_1", 1)})));
    return json{{"trades", list}};
}

}  // namespace itemgen::proshop
