/*
 * Replaces files through a temporary file and a rename, and cleans up temporaries that a killed
 * process left. A write goes through fixed stages: create the temporary beside the target, write,
 * sync, close, rename, then sync the folder. The first error number is kept and later stages are
 * skipped. The cleanup recognises leftovers by name alone, so the naming pattern in the writer and
 * the name check must change together.
 */
#include "engine/core/AtomicFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cctype>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <vector>

namespace engine {

namespace fs = std::filesystem;

namespace {

constexpr const char* kTempSuffix = ".tmp";
constexpr size_t kUniqueLength = 6;  // mkostemps' XXXXXX

std::atomic<AtomicWriteStopHook> stopHook{nullptr};

bool WriteAll(int fd, const uint8_t* data, size_t size, int& err) {
    while (size > 0) {
        // write may take only part of the data, so the loop advances by what was accepted; a
        // signal before any byte went out just means trying again.
        ssize_t n = ::write(fd, data, size);
        if (n < 0) {
            if (errno == EINTR) continue;
            err = errno;
            return false;
        }
        data += n;
        size -= static_cast<size_t>(n);
    }
    return true;
}

bool SyncFolder(const fs::path& folder, int& err) {
    // A bare file name has no folder part and lives in the working directory.
    int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) {
        err = errno;
        return false;
    }
    bool ok = ::fsync(fd) == 0;
    // Saved before close, which could overwrite errno.
    if (!ok) err = errno;
    ::close(fd);
    return ok;
}

bool EndsWith(std::string_view s, std::string_view suffix) {
    return s.size() >= suffix.size() && s.substr(s.size() - suffix.size()) == suffix;
}

}  // namespace

void SetAtomicWriteStopHook(AtomicWriteStopHook hook) { stopHook = hook; }

bool AtomicWriteFile(const std::string& path, const void* data, size_t size, std::string& error) {
    fs::path target(path);
    fs::path folder = target.parent_path();
    std::error_code ec;
    if (!folder.empty() && !fs::is_directory(folder, ec)) {
        fs::create_directories(folder, ec);
        if (ec) {
            error = ec.message();
            return false;
        }
    }
    // Placed beside the target because rename is atomic only within one file system.
    std::string name = path + ".XXXXXX" + kTempSuffix;
    std::vector<char> tmp(name.begin(), name.end());
    tmp.push_back('\0');
    // Replaces the X's in place, so the buffer must be writable and afterwards holds the real
    // name. The suffix length tells it where the X's end.
    int fd = ::mkostemps(tmp.data(), static_cast<int>(std::strlen(kTempSuffix)), O_CLOEXEC);
    if (fd < 0) {
        error = std::strerror(errno);
        return false;
    }
    const char* tmpPath = tmp.data();
    int err = 0;
    // mkostemps creates the file readable by its owner only; this opens it for reading by others,
    // whatever mode the old target had.
    bool ok = ::fchmod(fd, 0644) == 0 || (err = errno, false);
    ok = ok && WriteAll(fd, static_cast<const uint8_t*>(data), size, err);
    // Must come before the rename, or a power loss could leave the target's name on data that
    // never reached the disk.
    if (ok && ::fsync(fd) != 0) {
        err = errno;
        ok = false;
    }
    // Closes in every case, but reports its error only if nothing failed earlier.
    if (::close(fd) != 0 && ok) {
        err = errno;
        ok = false;
    }
    if (ok) {
        if (AtomicWriteStopHook hook = stopHook.load(); hook && !hook(path)) {
            error = "stopped by the test hook";
            return false;  // the temporary file stays, as a kill would leave it
        }
    }
    if (ok && ::rename(tmpPath, path.c_str()) != 0) {
        err = errno;
        ok = false;
    }
    if (!ok) {
        ::unlink(tmpPath);
        error = std::strerror(err);
        return false;
    }
    // The rename is only durable once the folder's entry is on disk too.
    if (!SyncFolder(folder, err)) {
        error = std::string("the folder could not be synced: ") + std::strerror(err);
        return false;
    }
    return true;
}

bool IsAtomicWriteTemporary(std::string_view fileName) {
    if (EndsWith(fileName, ".txt.tmp")) return true;
    if (EndsWith(fileName, kTempSuffix)) {
        std::string_view stem = fileName.substr(0, fileName.size() - std::strlen(kTempSuffix));
        // At least one name character, a dot and six unique characters: "a.json.x1Y2z3.tmp"
        // matches, "notes.tmp" does not. Files meant to be kept must avoid this shape.
        if (stem.size() < kUniqueLength + 2 || stem[stem.size() - kUniqueLength - 1] != '.') return false;
        for (char c : stem.substr(stem.size() - kUniqueLength))
            if (!std::isalnum(static_cast<unsigned char>(c))) return false;
        return true;
    }
    // "name.tmp<pid>"
    size_t at = fileName.rfind(".tmp");
    if (at == std::string_view::npos || at == 0 || at + 4 == fileName.size()) return false;
    for (char c : fileName.substr(at + 4))
        if (!std::isdigit(static_cast<unsigned char>(c))) return false;
    return true;
}

int RemoveAtomicWriteLeftovers(const std::string& folder) {
    int removed = 0;
    std::error_code ec;
    // Collected first and removed after the walk, so the iterator never runs over a folder being
    // changed.
    std::vector<fs::path> leftovers;
    for (fs::recursive_directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        // Separate from ec, so one entry whose type cannot be read does not end the walk.
        std::error_code typeEc;
        if (it->is_regular_file(typeEc) && IsAtomicWriteTemporary(it->path().filename().string()))
            leftovers.push_back(it->path());
    }
    for (const auto& p : leftovers)
        if (fs::remove(p, ec)) ++removed;
    return removed;
}

}  // namespace engine
