#pragma once
// One boss's lore progress: one flag per lore text.
#include <vector>

namespace game {

struct LoreSpeechBubbleCompletion {
    std::vector<bool> TextCompletion;
};

}  // namespace game
