/*
 * Reads the tutorial's caddies and player from one JSON file and keeps the result in a single
 * function-local slot. Shared fills the slot on demand, and ReadForNewScene empties it first to
 * force a fresh read. LoadFrom hands the file to the caddie catalogue's reader, then parses it
 * again for the keys that pick out the tutorial caddie and her ability.
 */
#include "game/tutorial/TutorialParty.h"

#include <nlohmann/json.hpp>

#include <stdexcept>

#include "engine/assets/DataLoader.h"
#include "engine/core/Application.h"
#include "game/caddies/CaddieContent.h"
#include "game/caddies/CaddieManager.h"
#include "game/golf/abilities/BallAbility.h"
#include "game/items/ItemCatalogueContent.h"

namespace game {

// Defined here because the header only forward-declares the owned types, and unique_ptr needs them
// complete to delete them.
TutorialParty::TutorialParty() = default;
TutorialParty::~TutorialParty() = default;

const std::vector<CaddieLists>& TutorialParty::lists() const { return caddies_->lists; }

namespace {

std::unique_ptr<TutorialParty>& SceneParty() {
    static std::unique_ptr<TutorialParty> party;
    return party;
}

}  // namespace

const TutorialParty* TutorialParty::Shared() {
    std::unique_ptr<TutorialParty>& shared = SceneParty();
    if (shared) return shared.get();
    const ItemCatalogueContent* items = ItemCatalogueContent::Shared();
    // Without the item catalogue nothing is read and the slot stays empty, so a later call tries
    // again.
    if (!items) return nullptr;
    return engine::KeepGoodLoad(shared, [items](engine::LoadResult& result) {
        return LoadFrom(std::filesystem::path(engine::Application::contentPath()) / FILE, *items, result);
    });
}

const TutorialParty* TutorialParty::ReadForNewScene() {
    // Destroys the held party, so pointers taken from an earlier Shared() must not be used after
    // this.
    SceneParty().reset();
    return Shared();
}

std::unique_ptr<TutorialParty> TutorialParty::LoadFrom(const std::filesystem::path& file, const ItemCatalogueContent& items,
                                                       engine::LoadResult& result) {
    auto party = std::make_unique<TutorialParty>();
    // The caddie and the player read as the caddie catalogue reads its own.
    party->caddies_ = CaddieContent::LoadFrom(file, items, result);
    if (!party->caddies_) return nullptr;
    const std::string path = file.string();
    nlohmann::json doc;
    if (result = engine::ReadJsonFile(path, doc); !result) return nullptr;
    std::string field;
    try {
        // Kept in step with the key being read, so that the catch below can name it in the
        // failure.
        field = "player";
        // A borrowed pointer, like cath and cathAbility: the party's private members own the
        // objects.
        party->player = party->caddies_->player_.get();
        if (!party->player) throw std::runtime_error("the \"catalogue\" gives no \"player\"");
        field = "cath";
        const std::string cathId = doc.at("cath").get<std::string>();
        for (const auto& caddie : party->caddies_->caddies_)
            if (caddie->id == cathId) party->cath = caddie.get();
        if (!party->cath) throw std::runtime_error("refers to missing caddie id \"" + cathId + "\"");
        field = "cathAbility";
        party->ability_ = std::make_unique<BallAbility>(doc.at("cathAbility").get<BallAbility>());
        party->cathAbility = party->ability_.get();
    } catch (const std::exception& e) {
        result = engine::LoadResult::Failure(path, field, "Designer data file " + path + ": \"" + field + "\": " + e.what());
        return nullptr;
    }
    result = engine::LoadResult::Success();
    return party;
}

}  // namespace game
