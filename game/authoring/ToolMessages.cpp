/*
 * Collects log messages through a hook and shows the latest ones in a text widget. The hook, which
 * may run on another thread, just stores the line and sets a flag; Update does the drawing, and a
 * mutex guards what they share.
 */
#include "game/authoring/ToolMessages.h"

#include "engine/core/Log.h"
#include "engine/ui/RichText.h"
#include "game/core/GameColors.h"

namespace game::authoring {

void ToolMessages::OnEnable() {
    // The log may be written from a service's worker thread; the strip is redrawn on the frame loop.
    hook_ = engine::Debug::AddHook([this](const std::string& message, const std::string&, engine::LogType type) {
        std::string line = message;
        if (type == engine::LogType::Error || type == engine::LogType::Exception)
            line = std::string("<color=") + GameColors::LOSE_CURRENCY_HEX + ">" + message + "</color>";
        std::lock_guard lock(mutex_);
        lines_.push_back(std::move(line));
        if (lines_.size() > MAX_LINES) lines_.erase(lines_.begin());
        dirty_ = true;
    });
}

void ToolMessages::OnDisable() {
    // The hook captures this object, so it must not stay registered once the component is
    // disabled.
    if (hook_ >= 0) engine::Debug::RemoveHook(hook_);
    hook_ = -1;
}

void ToolMessages::Update() {
    std::string text;
    {
        std::lock_guard lock(mutex_);
        if (!dirty_) return;
        dirty_ = false;
        for (const std::string& l : lines_) text += (text.empty() ? "" : "\n") + l;
    }
    // Set after the lock is released: a message logged during this call would need the same
    // non-recursive mutex.
    if (messages) messages->SetText(text);
}

std::vector<std::string> ToolMessages::lines() const {
    std::lock_guard lock(mutex_);
    std::vector<std::string> out;
    for (const std::string& l : lines_) out.push_back(engine::RichText::StripTags(l));
    return out;
}

}  // namespace game::authoring
