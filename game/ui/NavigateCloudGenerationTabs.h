#pragma once
// A tab strip: one page shown at a time, its tab painted selected.
#include <vector>

#include "engine/ui/Graphic.h"

namespace game {

class NavigateCloudGenerationTabs : public engine::Component {
public:
    std::vector<engine::Ref<engine::Graphic>> NavigationImages;
    std::vector<engine::Ref<engine::GameObject>> NavigationTabs;
    int currentIndexSelected = 0;

    void UpdateIndex(int idx);
};

}  // namespace game
