// Writes the master shop's featured-offer payload ("MasterShopFeaturedItemsEncrypted"): the designer
// lists the catalogue's colossal potions and chests, optionally loads a published payload to edit it,
// picks the potion and adds or removes chests, and gets the encrypted text to paste into the remote
// configuration on standard output (the compact JSON goes to standard error for a check by eye).
// The save key comes from FAIRLUNE_SAVE_KEY or the build, as for the game.
#include <iostream>
#include <string>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "game/items/MasterShopContent.h"
#include "game/shops/GenerateMasterShopData.h"

namespace {

constexpr const char* USAGE =
    "usage: fairlune_mastershopgen [--content DIR] [--list] [--load PAYLOAD] [--potion N] [--add-chest N]... "
    "[--remove-chest N]...\n"
    "  --content DIR      the game's content folder (default: content)\n"
    "  --list             list the colossal potion offers and chests with their indexes\n"
    "  --load PAYLOAD     start from a published payload instead of a new one\n"
    "  --potion N         feature colossal potion offer N\n"
    "  --add-chest N      feature chest N after those already chosen (each chest once)\n"
    "  --remove-chest N   stop featuring chest N\n";

// Accepts the text only if std::stoi consumes all of it: "12" passes, while "3x" stops after one
// character and is refused. Empty or non-numeric text and numbers too large for an int make stoi
// throw, which becomes false as well. Negative numbers pass, so the range is left to the caller.
bool ReadIndex(const std::string& text, int& out) {
    try {
        size_t used = 0;
        out = std::stoi(text, &used);
        return used == text.size();
    } catch (const std::exception&) {
        return false;
    }
}

}  // namespace

// Ends with status 1 when the catalogue or a payload does not load and with 2 when the command
// line is wrong. Those exits come before the payload is printed, so a refused run gives nothing to
// paste.
int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    std::string content = "content";
    // A first pass just for the folder, because the catalogue has to be loaded before the other
    // options can be checked against it. This lets --content stand anywhere; if it is repeated,
    // the last one wins.
    for (size_t i = 0; i + 1 < args.size(); ++i)
        if (args[i] == "--content") content = args[i + 1];
    engine::Application::SetContentPath(content);
    const game::MasterShopContent* shop = game::MasterShopContent::Shared();
    if (!shop) {
        std::cerr << "mastershopgen: the shop content in " << content << " did not load\n";
        return 1;
    }
    // The tool gets the same two lists that --list numbers, so the printed indexes are the ones
    // the options take.
    game::GenerateMasterShopData tool(shop->AllGameColossalPotionsTrades, shop->AllGameItemChests);
    // Options act from left to right, so each --add-chest is checked against the chests chosen by
    // those before it.
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        if (a == "--list") {
            for (size_t p = 0; p < shop->AllGameColossalPotionsTrades.size(); ++p)
                std::cout << "potion " << p << ": " << shop->AllGameColossalPotionsTrades[p]->itemName << "\n";
            for (size_t c = 0; c < shop->AllGameItemChests.size(); ++c)
                std::cout << "chest " << c << ": " << shop->AllGameItemChests[c]->itemName << "\n";
            return 0;
        }
        if (a == "--help" || a == "-h") {
            std::cout << USAGE;
            return 0;
        }
        if (i + 1 >= args.size()) {
            std::cerr << "mastershopgen: " << a << " needs a value\n" << USAGE;
            return 2;
        }
        // Steps past the value so the loop does not take it for an option; the reference a still
        // names the option itself.
        const std::string& value = args[++i];
        int n = 0;
        // Already applied by the first pass, so only its value is skipped.
        if (a == "--content") continue;
        if (a == "--load") {
            tool.cloudData = value;
            if (!tool.LoadCloudData()) {
                std::cerr << "mastershopgen: the payload could not be loaded\n";
                return 1;
            }
        } else if (!ReadIndex(value, n)) {
            // The conversion is a condition in this chain, so n is set before the branches below
            // use it; --load is tested earlier because its value is text.
            std::cerr << "mastershopgen: " << a << " needs a whole number, not '" << value << "'\n";
            return 2;
        } else if (a == "--potion") {
            if (n < 0 || n >= static_cast<int>(shop->AllGameColossalPotionsTrades.size())) {
                std::cerr << "mastershopgen: there is no colossal potion offer " << n << " (see --list)\n";
                return 2;
            }
            tool.SetNewColossalPotion(n);
        } else if (a == "--add-chest") {
            // With five chests, 0 to 4 are accepted, each only while it is not already among those
            // chosen.
            if (n < 0 || n >= static_cast<int>(shop->AllGameItemChests.size()) || tool.ChestRewardsAdded.count(n)) {
                std::cerr << "mastershopgen: chest " << n << " is not in the catalogue or is already chosen (see --list)\n";
                return 2;
            }
            tool.AddNewChestItem(n);
        } else if (a == "--remove-chest") {
            tool.RemoveChest(n);
        } else {
            std::cerr << "mastershopgen: unknown option '" << a << "'\n" << USAGE;
            return 2;
        }
    }
    std::cerr << tool.PayloadJson() << "\n";
    std::cout << tool.GenerateJSONData() << "\n";
    return 0;
}
