#pragma once
// Rewarded video adverts: privacy metadata, initialisation, load and show of a placement, and the
// listener callbacks, all delivered on the frame loop.
#include <functional>
#include <string>

namespace services {

enum class ShowCompletionState { COMPLETED, SKIPPED, UNKNOWN };

struct AdvertListener {
    std::function<void()> initializationComplete;
    std::function<void(const std::string& error, const std::string& message)> initializationFailed;
    std::function<void(const std::string& placement)> loaded;
    std::function<void(const std::string& placement, const std::string& error, const std::string& message)> failedToLoad;
    std::function<void(const std::string& placement, const std::string& error, const std::string& message)> showFailed;
    std::function<void(const std::string& placement)> showStarted;
    std::function<void(const std::string& placement)> showClicked;
    std::function<void(const std::string& placement, ShowCompletionState state)> showComplete;
};

class Adverts {
public:
    virtual ~Adverts() = default;
    /// Metadata by category, e.g. ("privacy", "mode", "mixed"), ("user", "nonbehavioral", "true").
    virtual void SetMetaData(const std::string& category, const std::string& key, const std::string& value) = 0;
    virtual void Initialize(const std::string& gameId, bool testMode, AdvertListener listener) = 0;
    virtual bool IsInitialized() const = 0;
    virtual void Load(const std::string& placement) = 0;
    /// Shows a loaded advert of the placement; its end comes through `showComplete`.
    virtual void Show(const std::string& placement) = 0;
};

}  // namespace services
