#pragma once
// The tutorial's own party as designer data (content/tutorial/tutorial_party.json): the tutorial's
// player asset, its caddie "Cath" with her ball ability, and the caddie lists that the tutorial's
// party record names her in. None of it is the player's: the tutorial scenes fight, hire and show
// these assets, so nothing the player owns is spent or changed by a lesson. Read afresh for each
// tutorial scene: unlike the catalogue's assets, what one lesson does to them (Cath's levels and
// battles, the ability's state) must not carry into the next.
#include <filesystem>
#include <memory>
#include <vector>

#include "engine/assets/LoadResult.h"

namespace game {

class BallAbility;
class CaddieContent;
class CaddieObject;
class ItemCatalogueContent;
class PlayerObject;
struct CaddieLists;

class TutorialParty {
public:
    static constexpr const char* FILE = "tutorial/tutorial_party.json";

    TutorialParty();
    ~TutorialParty();
    /// The content folder's tutorial party as the running scene read it; none (the failure
    /// logged) when it cannot be read.
    static const TutorialParty* Shared();
    /// Reads the party again for a tutorial scene being built; the scene before it is gone.
    static const TutorialParty* ReadForNewScene();
    /// Reads a tutorial party file; starting items name ids of `items`.
    static std::unique_ptr<TutorialParty> LoadFrom(const std::filesystem::path& file, const ItemCatalogueContent& items,
                                                   engine::LoadResult& result);

    PlayerObject* player = nullptr;
    CaddieObject* cath = nullptr;
    BallAbility* cathAbility = nullptr;
    /// The caddie lists by course location, holding the tutorial's caddies only.
    const std::vector<CaddieLists>& lists() const;

private:
    std::unique_ptr<CaddieContent> caddies_;
    std::unique_ptr<BallAbility> ability_;
};

}  // namespace game
