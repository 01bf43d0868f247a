#pragma once
// Rewarded adverts on this machine. A shown advert is a full-screen view with a countdown of
// `advertSeconds`: when the countdown ends the view is completed; the player may close it before
// (skipped). The game's interface draws the view from CurrentView() and calls CloseView().
//
// Controls: controls() operations "initialize" and "load" (fail, hang = never loads, delay);
// SetNextEnd makes the next view end another way (skipped, unknown, show failure); SetCompletion-
// Placement reports the next completion for another placement. Loads are counted.
#include <map>
#include <optional>
#include <string>

#include "services/Adverts.h"
#include "services/ServiceControls.h"

namespace services {

class LocalAdverts : public Adverts {
public:
    explicit LocalAdverts(double advertSeconds);

    void SetMetaData(const std::string& category, const std::string& key, const std::string& value) override;
    void Initialize(const std::string& gameId, bool testMode, AdvertListener listener) override;
    bool IsInitialized() const override { return initialized_; }
    void Load(const std::string& placement) override;
    void Show(const std::string& placement) override;

    struct View {
        std::string placement;
        double secondsLeft = 0.0;
    };
    /// The advert on screen, if any.
    std::optional<View> CurrentView() const;
    /// The player closes the view before the end: skipped.
    void CloseView();
    /// The player taps the advert: a click notice, the view goes on.
    void ClickView();
    /// The view stops playing part-way (a control): a show failure, no completion.
    void AbortView();

    enum class End { NATURAL, SKIPPED, UNKNOWN, SHOW_FAILURE };
    ServiceControls& controls() { return controls_; }
    void SetNextEnd(End end) { nextEnd_ = end; }
    void SetCompletionPlacement(std::optional<std::string> placement) { completionPlacement_ = std::move(placement); }
    int loadCount() const { return controls_.Calls("load"); }
    const std::map<std::string, std::string>& metadata() const { return metadata_; }
    const std::string& gameId() const { return gameId_; }
    bool testMode() const { return testMode_; }

private:
    void EndView(ShowCompletionState state);

    double advertSeconds_;
    ServiceControls controls_;
    AdvertListener listener_;
    bool initialized_ = false;
    std::string gameId_;
    bool testMode_ = false;
    std::map<std::string, std::string> metadata_;
    std::map<std::string, bool> loaded_;
    std::optional<View> view_;
    double viewEndsAt_ = 0.0;
    int viewSerial_ = 0;
    End nextEnd_ = End::NATURAL;
    std::optional<std::string> completionPlacement_;
};

}  // namespace services
