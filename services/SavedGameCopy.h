#pragma once
// The file form of one version of the saved game (the cloud copy, and this device's record of
// the revision it last wrote or read): {"metadata": {...}, "bytesBase64": "..."}.
#include <optional>
#include <string>

#include "services/CloudSave.h"

namespace services {

struct SavedGameCopy {
    SavedGameMetadata meta;
    /// None when the file holds no bytes.
    std::optional<std::string> bytes;
};

std::string SavedGameCopyText(const SavedGameMetadata& meta, const std::optional<std::string>& bytes);

/// Reads a version file's text. A text that is not such a record, or whose members have the
/// wrong type or numbers that do not fit, is none, with a warning naming `file`; nothing throws.
std::optional<SavedGameCopy> ParseSavedGameCopy(const std::string& text, const std::string& file);

}  // namespace services
