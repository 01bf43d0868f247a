/*
 * Moves the selection of a tab strip by undoing the old tab and page, then painting and showing
 * the new ones; asking for the current index changes nothing.
 */
#include "game/ui/NavigateCloudGenerationTabs.h"

#include "game/core/GameColors.h"

namespace game {

void NavigateCloudGenerationTabs::UpdateIndex(int idx) {
    if (idx == currentIndexSelected) return;
    // The two lists may differ in length or hold empty entries; a negative index selects nothing.
    auto paint = [this](int i, engine::Color c, bool show) {
        if (i < 0) return;
        if (i < static_cast<int>(NavigationImages.size()) && NavigationImages[static_cast<size_t>(i)])
            NavigationImages[static_cast<size_t>(i)]->SetColor(c);
        if (i < static_cast<int>(NavigationTabs.size()) && NavigationTabs[static_cast<size_t>(i)])
            NavigationTabs[static_cast<size_t>(i)]->SetActive(show);
    };
    if (currentIndexSelected != -1) paint(currentIndexSelected, GameColors::UNSELECTED_TAB_GRAY, false);
    currentIndexSelected = idx;
    paint(idx, GameColors::SELECTED_TAB_GRAY, true);
}

}  // namespace game
