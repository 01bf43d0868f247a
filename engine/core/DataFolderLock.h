#pragma once
// One data folder belongs to one running game: two games saving into one folder would write
// over each other's records. The lock is the kernel's (flock on a file in the folder), so a
// killed game never leaves a stale lock behind.
#include <string>

namespace engine {

class DataFolderLock {
public:
    /// The name of the lock file inside the data folder.
    static constexpr const char* FILE_NAME = ".fairlune.lock";

    DataFolderLock() = default;
    ~DataFolderLock();
    DataFolderLock(const DataFolderLock&) = delete;
    DataFolderLock& operator=(const DataFolderLock&) = delete;

    /// Takes the folder (which must exist). False when another game holds it or the lock file
    /// cannot be opened; `error` then says which.
    bool Acquire(const std::string& folder, std::string& error);
    void Release();
    bool held() const { return fd_ >= 0; }

private:
    int fd_ = -1;
};

}  // namespace engine
