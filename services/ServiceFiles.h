#pragma once
// File helpers of the service stand-ins: whole-file reads and atomic replaces.
#include <optional>
#include <string>
#include <vector>

namespace services {

/// The whole file, or none when it is missing or unreadable.
std::optional<std::string> ReadWholeFile(const std::string& path);
/// engine::AtomicWriteFile: the old file or the new one survives any failure or kill; false on
/// any failure (the old file is then untouched).
bool WriteFileAtomic(const std::string& path, const std::string& bytes);
/// The service's own folder under the data folder: <data>/services/<name>.
std::string ServiceFolder(const std::string& dataFolder, const std::string& name);
/// Text safe as one path component (letters, digits, '-', '_', '.'; others as %XX).
std::string SafeComponent(const std::string& text);

std::string Base64Encode(const std::string& bytes);
/// None when `text` is not standard Base64.
std::optional<std::string> Base64Decode(const std::string& text);

/// Milliseconds since 1970-01-01 UTC on the device clock.
long long UnixMillisNow();
/// Local date and time as "2026-12-26 03:05:10".
std::string LocalDateTimeText();

}  // namespace services
