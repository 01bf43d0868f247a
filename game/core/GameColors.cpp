/*
 * Holds the colour lists and builds the coloured ailment names. Each list is created on first use
 * and shared by reference, and its positions are its meaning, so reordering entries changes which
 * colour a case gets. AilmentStrings uses the same ailment numbering as AILMENTS, and a new
 * ailment needs an entry in both.
 */
#include "game/core/GameColors.h"

namespace game::GameColors {

const std::vector<Color>& AILMENTS() {
    static const std::vector<Color> v{POISON, BURN, BLEED, FREEZE, SHOCK};
    return v;
}

// Heal comes first here, although DAMAGE is declared before HEAL in the header.
const std::vector<Color>& ICON_GLOW() {
    static const std::vector<Color> v{HEAL, DAMAGE, BUFF, DEBUFF};
    return v;
}

const std::vector<Color>& EVENT_STATE() {
    // The red of 277 is deliberately above 255 and is stored as about 1.09.
    static const std::vector<Color> v{Color::FromBytes(277, 227, 56), Color::white(), Color::FromBytes(64, 64, 64)};
    return v;
}

const std::vector<Color>& MASTER_SHOP_SALE_COLOR() {
    // Entry 0 is fully transparent, so drawing with it shows nothing.
    static const std::vector<Color> v{Color::clear(), Color::FromBytes(255, 199, 71), Color::FromBytes(99, 5, 83), Color::red()};
    return v;
}

const std::vector<Color>& RARITY_OUTLINES() {
    // Nine entries, matching RARITY_BACKGROUNDS position by position. The first one's 299 is
    // stored as about 1.17 per channel, brighter than plain white.
    static const std::vector<Color> v{Color::FromBytes(299, 299, 299), Color::FromBytes(62, 255, 67),  Color::FromBytes(62, 171, 255),
                                      Color::FromBytes(185, 62, 255),  Color::FromBytes(255, 253, 62), Color::FromBytes(33, 255, 221),
                                      Color::FromBytes(255, 31, 31),   Color::FromBytes(255, 62, 255), Color::FromBytes(179, 179, 179)};
    return v;
}

const std::vector<Color>& RARITY_BACKGROUNDS() {
    static const std::vector<Color> v{Color::FromBytes(132, 132, 132), Color::FromBytes(83, 134, 83),  Color::FromBytes(83, 120, 134),
                                      Color::FromBytes(115, 83, 134),  Color::FromBytes(134, 113, 83), Color::FromBytes(40, 126, 111),
                                      Color::FromBytes(112, 54, 54),   Color::FromBytes(137, 58, 115), Color::FromBytes(245, 245, 245)};
    return v;
}

const std::vector<Color>& PAR_COLORS() {
    static const std::vector<Color> v{Color::white(), Color::red(), Color::green()};
    return v;
}

const std::vector<Color>& C3_OBSTACLE_COLORS() {
    static const std::vector<Color> v{Color::red(), Color::blue(), Color::cyan(), Color::green(), Color::magenta(), Color::FromBytes(255, 235, 4),
                                      Color::white()};
    return v;
}

std::string AilmentStrings(int type, bool capitilize) {
    struct Names {
        const char* gradient;
        const char* upper;
        const char* lower;
    };
    // The row number is the ailment type. Row 3 reads "Frostbite", while the colour at the same
    // position in AILMENTS is named FREEZE.
    static const Names names[] = {
        {POSION_GRADIENT, ">Poision</gradient>", ">poision</gradient>"},
        {BURN_GRADIENT, ">Burn</gradient>", ">burn</gradient>"},
        {BLEED_GRADIENT, ">Bleed</gradient>", ">bleed</gradient>"},
        {FROSTBITE_GRADIENT, ">Frostbite</gradient>", ">frostbite</gradient>"},
        {SHOCK_GRADIENT, ">Shock</gradient>", ">shock</gradient>"},
    };
    // The row count comes from the array itself, so an added row is accepted without changing this
    // check.
    if (type < 0 || type >= static_cast<int>(sizeof(names) / sizeof(names[0]))) return "invalid ailment";
    // Joins three pieces: the start of the opening tag, the gradient name, and a tail that closes
    // that tag, gives the word and ends the gradient. Type 1 with `capitilize` false uses
    // BurnGradient and the tail with "burn". Starting from a std::string makes + join text, since
    // two C strings cannot be added.
    return std::string("<gradient=") + names[type].gradient + (capitilize ? names[type].upper : names[type].lower);
}

}  // namespace game::GameColors
