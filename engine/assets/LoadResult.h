#pragma once
// The outcome of loading designer data: success, or a readable error that names the file and,
// when one record is at fault, that record's id.
#include <string>

namespace engine {

struct LoadResult {
    bool ok = true;
    /// The data file concerned, as a path.
    std::string file;
    /// The record concerned; empty when the whole file is at fault.
    std::string recordId;
    /// The whole error text, file and id included; empty on success.
    std::string message;

    explicit operator bool() const { return ok; }
    static LoadResult Success() { return {}; }
    static LoadResult Failure(std::string file, std::string recordId, std::string message) {
        return {false, std::move(file), std::move(recordId), std::move(message)};
    }
};

}  // namespace engine
