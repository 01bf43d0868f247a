#pragma once
// One attachment of an error report: a record file's identifier name and its bytes (or none).
#include <optional>
#include <string>

#include "game/persistence/AESEncryption.h"

namespace game {

struct ErrorReportingSaveData {
    std::string fileName;
    std::optional<ByteBuffer> fileData;
};

}  // namespace game
