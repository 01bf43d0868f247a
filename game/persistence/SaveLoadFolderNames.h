#pragma once
// The two save folders. On disk a folder is named after the enumerator's text, never its number.
#include <optional>
#include <string_view>

namespace game {

enum class SaveLoadFolderNames : int { PERSISTENT_DATA_FOLDER = 0, TEMP_DATA_FOLDER = 1 };

inline const char* EnumName(SaveLoadFolderNames f) {
    return f == SaveLoadFolderNames::TEMP_DATA_FOLDER ? "TEMP_DATA_FOLDER" : "PERSISTENT_DATA_FOLDER";
}

}  // namespace game
