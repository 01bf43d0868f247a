#pragma once
// A timeline of tweens, intervals and callbacks that plays as one tween (loops, delay, completion
// and kill apply to the whole). Times are game seconds from the sequence's start.
//
// Append places an item at the current end of the timeline; Join starts it with the item added
// last; Insert places it at a given time. A tween put into a sequence is played only by it.
// Callbacks run once each time the timeline passes them going forward.
#include <functional>
#include <vector>

#include "engine/tween/Tween.h"

namespace engine {

class Sequence final : public Tween {
public:
    Sequence();

    Sequence& Append(TweenPtr tween);
    Sequence& Join(TweenPtr tween);
    Sequence& Insert(float at, TweenPtr tween);
    Sequence& AppendInterval(float seconds);
    Sequence& AppendCallback(std::function<void()> callback);
    Sequence& InsertCallback(float at, std::function<void()> callback);

    /// Ends every tween in this timeline (nested sequences included) whose target is `target`.
    int KillTarget(const void* target);

protected:
    void Startup() override;
    void Render(int loop, float loopTime) override;

private:
    struct Item {
        float at;
        TweenPtr tween;  // or
        std::function<void()> callback;
    };
    static float Span(const Tween& t);
    bool Adopt(const TweenPtr& tween);
    void Place(float at, TweenPtr tween);
    void ForwardTo(float t);
    void BackwardTo(float t);

    std::vector<Item> items_;
    float lastStart_ = 0.0f;
    float lastTime_ = -1.0f;  // below 0: nothing shown yet, so callbacks at 0 still run
    int lastLoop_ = -1;
};

}  // namespace engine
