#pragma once
// The one way the game replaces a file it owns (records, settings, service files): a crash,
// a kill or a full disk at any point leaves the old file or the new one, never a torn one.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace engine {

/// Writes `size` bytes to `path`: into a temporary file of this write's own beside it (so two
/// writers never share one), flushed and synced, renamed over `path`, the folder synced. Makes
/// the folder first. On failure the old file is untouched, the temporary file is gone and
/// `error` says why.
bool AtomicWriteFile(const std::string& path, const void* data, size_t size, std::string& error);

/// True for a file name that is a temporary file of AtomicWriteFile, or of the fixed-name and
/// per-process schemes older versions used ("x.txt.tmp", "x.json.tmp1234").
bool IsAtomicWriteTemporary(std::string_view fileName);

/// Removes the temporary files a killed write left under `folder` and its sub-folders; the
/// number removed. Only safe while this process holds the data folder (DataFolderLock).
int RemoveAtomicWriteLeftovers(const std::string& folder);

/// Test hook: called between writing the temporary file and renaming it over the target; when
/// it returns false the write stops there, as a kill at that moment would leave it.
using AtomicWriteStopHook = bool (*)(const std::string& target);
void SetAtomicWriteStopHook(AtomicWriteStopHook hook);

}  // namespace engine
