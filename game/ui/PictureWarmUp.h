#pragma once
// Paints a scene's pictures before its screens ask for them: a few a frame, within a time budget,
// so that opening a full bag or shop shows pictures painted already instead of painting dozens
// in one frame. What to paint is asked again whenever a pass is through (the bag changes, offers
// and quests arrive from the server), and a pass that finds nothing new leaves the scene idle.
#include <functional>
#include <vector>

#include "engine/core/Core.h"
#include "game/ui/ItemPicture.h"

namespace game {

/// A picture to paint ahead: the same sprite and slot the screen will show it with.
struct PictureRequest {
    ItemSpriteData sprite;
    PictureSlot slot = PictureSlot::REWARD;
};

class PictureWarmUp : public engine::Component {
public:
    /// Milliseconds of painting a frame may hold; a picture under way is finished, so each frame
    /// that paints paints at least one.
    static constexpr double FRAME_BUDGET_MS = 3.0;
    /// While a scene load holds the loading screen up the frames wait anyway: a larger share.
    static constexpr double LOADING_BUDGET_MS = 12.0;
    /// Game seconds between one pass's end and asking for the pictures again.
    static constexpr float REGATHER_SECONDS = 1.0f;

    /// The pictures the scene's screens will show, most likely first.
    std::function<std::vector<PictureRequest>()> gather;
    /// While this holds nothing is painted (a glide or an opening wants the whole frame).
    std::function<bool()> busy;

    /// Whether the last whole pass found every picture painted already.
    bool Idle() const { return idle_; }

protected:
    void Update() override;

private:
    std::vector<PictureRequest> queue_;
    size_t next_ = 0;
    bool passPainted_ = false;
    bool idle_ = false;
    bool gathered_ = false;
    float nextGather_ = 0.0f;
};

}  // namespace game
