#pragma once
// The authoring tools' message strip: what the tools log (their errors and their green successes)
// is shown on the screen, since a designer at the window has no console to read.
#include <mutex>
#include <string>
#include <vector>

#include "engine/core/Core.h"
#include "engine/ui/Text.h"

namespace game::authoring {

class ToolMessages : public engine::Component {
public:
    /// Lines kept on the strip, newest last.
    static constexpr size_t MAX_LINES = 5;

    engine::Ref<engine::Text> messages;

    /// The lines shown, without their colour marks.
    std::vector<std::string> lines() const;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    mutable std::mutex mutex_;
    std::vector<std::string> lines_;
    bool dirty_ = false;
    int hook_ = -1;
};

}  // namespace game::authoring
