/*
 * Works through a gathered list of pictures across frames, keeping its place in next_, and gathers
 * a new list once the old one is through.
 */
#include "game/ui/PictureWarmUp.h"

#include <chrono>

#include "engine/core/Time.h"
#include "game/ui/AsyncLoadingScript.h"

namespace game {

void PictureWarmUp::Update() {
    if (busy && busy()) return;
    if (next_ >= queue_.size()) {
        // A pass is through: the scene is idle when it painted nothing; ask again a little later.
        if (gathered_) {
            idle_ = !passPainted_;
            // The wait counts from the last gathering, so a pass that took longer than a second is
            // followed by a new one at once.
            if (engine::Time::unscaledTime() < nextGather_) return;
        }
        queue_ = gather ? gather() : std::vector<PictureRequest>{};
        next_ = 0;
        passPainted_ = false;
        gathered_ = true;
        nextGather_ = engine::Time::unscaledTime() + REGATHER_SECONDS;
        if (queue_.empty()) {
            idle_ = true;
            return;
        }
    }
    const bool loading = AsyncLoadingScript::HasInstance() && AsyncLoadingScript::Instance()->isLoading;
    const double budget = loading ? LOADING_BUDGET_MS : FRAME_BUDGET_MS;
    const auto start = std::chrono::steady_clock::now();
    while (next_ < queue_.size()) {
        const PictureRequest& request = queue_[next_++];
        if (ItemPictures::IsPainted(request.sprite, request.slot)) continue;
        ItemPictures::For(request.sprite, request.slot);
        passPainted_ = true;
        idle_ = false;
        // Checked only after a painting: at 2 ms each, a 3 ms budget lets two through.
        if (std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count() >= budget) break;
    }
}

}  // namespace game
