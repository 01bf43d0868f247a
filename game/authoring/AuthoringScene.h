#pragma once
// The authoring scene: the designers' editors of the payloads the live service publishes (the
// login calendar's month, the week of daily events, the master shop's featured offers), one
// screen each behind a row of tabs, with the tools' messages along the bottom. Players never
// reach it; `fairlune --tool NAME` opens it.
#include <optional>
#include <string>
#include <vector>

namespace engine {
class Scene;
class SceneManager;
}  // namespace engine

namespace game::authoring {

inline constexpr const char* AUTHORING_SCENE = "AuthoringScene";

enum class AuthoringTool { CALENDAR, WEEK, MASTER_SHOP };

/// The tools by their command-line names: "calendar", "week", "mastershop".
std::optional<AuthoringTool> AuthoringToolNamed(const std::string& name);
const std::vector<std::string>& AuthoringToolNames();

/// Builds the scene with `first` on show.
void BuildAuthoringScene(engine::Scene& scene, AuthoringTool first);

/// Registers the scene under AUTHORING_SCENE, opening on `first`.
void RegisterAuthoringScene(engine::SceneManager& scenes, AuthoringTool first);

}  // namespace game::authoring
