#pragma once
// How a setting's value travels as text between a row and the manager: "True"/"False" for
// toggles, the float's shortest text for sliders, the decimal integer for selectables.
#include <string>
#include <string_view>

namespace game {

class SettingsText {
public:
    static std::string FromBool(bool v) { return v ? "True" : "False"; }
    /// "True" or "False" in any letter case, surrounding white space allowed.
    static bool TryParseBool(std::string_view text, bool& out);
};

}  // namespace game
