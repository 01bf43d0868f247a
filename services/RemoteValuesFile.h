#pragma once
// The remote-configuration values file the local stand-in serves: either flat
// {"key": value, ...} for every environment, or {"environments": {"<id>": {...}, ...}}.
#include <map>
#include <optional>
#include <string>

namespace services {

/// The values `environmentId` is served from the file's text (values that are not text arrive as
/// their JSON text). None, with a warning naming `file`, when the text is not such a file;
/// nothing throws.
std::optional<std::map<std::string, std::string>> ParseRemoteValues(const std::string& text, const std::string& environmentId,
                                                                    const std::string& file);

}  // namespace services
