#pragma once
// Makes the advert manager with its own overlay (waiting cover, error box, age question), so its
// interface travels with it through every scene change. A scene that needs adverts calls Build;
// when a manager already lives, that one is returned and nothing new is made.
namespace game {

class AdManager;

class AdManagerBuilder {
public:
    /// Below the advert view itself, above every game canvas.
    static constexpr int SORTING_ORDER = 20000;
    static AdManager* Build();
};

}  // namespace game
