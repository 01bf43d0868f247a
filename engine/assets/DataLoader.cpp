/*
 * Finds and parses designer JSON files and words the failures that can arise. ListDataFiles turns
 * a path into a sorted list and ReadJsonFile turns one file into a document; the header's loading
 * templates call them in that order and use the detail helpers for faults in single records.
 * Faults travel back as LoadResult values, and logging is left to ReportLoadFailure.
 */
#include "engine/assets/DataLoader.h"

#include <algorithm>
#include <fstream>
#include <sstream>

#include "engine/core/Log.h"

namespace engine {

namespace fs = std::filesystem;

namespace {
// Line and column (both from 1) of the byte at `offset` (from 1, as the parser counts).
void LineColumn(const std::string& text, size_t offset, size_t& line, size_t& column) {
    line = 1;
    column = 1;
    size_t end = std::min(offset > 0 ? offset - 1 : 0, text.size());
    for (size_t i = 0; i < end; ++i) {
        if (text[i] == '\n') {
            ++line;
            column = 1;
        } else {
            ++column;
        }
    }
}

struct ParseFault {
    size_t byte = 0;
    std::string what;
};

// The library's tree builder, keeping where the text went wrong for every fault, a number too
// large to hold (1e400) included, which the plain parser reports without a position.
class PositionedParser : public nlohmann::detail::json_sax_dom_parser<nlohmann::json> {
public:
    // The false turns the base's exceptions off, so a fault makes sax_parse return false.
    PositionedParser(nlohmann::json& out, ParseFault& fault)
        : json_sax_dom_parser(out, false), fault_(fault) {}
    // Hides the base's handler rather than overriding it; this works because sax_parse is a
    // template on the handler's type and calls this one directly.
    template <class Exception>
    bool parse_error(std::size_t position, const std::string& token, const Exception& ex) {
        fault_ = {position, ex.what()};
        return json_sax_dom_parser::parse_error(position, token, ex);
    }

private:
    ParseFault& fault_;
};

// The parser's own words without its "[json.exception...] parse error at ...: " preamble.
std::string ParserDetail(const char* what) {
    std::string s = what;
    size_t colon = s.find(": ");
    // A message without ": " is kept whole.
    return colon == std::string::npos ? s : s.substr(colon + 2);
}
}  // namespace

LoadResult ReadJsonFile(const fs::path& path, nlohmann::json& out) {
    const std::string file = path.string();
    std::error_code ec;
    if (!fs::is_regular_file(path, ec))
        return LoadResult::Failure(file, "", "Designer data file not found: " + file);
    std::ifstream in(path, std::ios::binary);
    std::stringstream buffer;
    buffer << in.rdbuf();
    // An empty file gets past this test and fails in the parser instead.
    if (!in && !in.eof()) return LoadResult::Failure(file, "", "Designer data file could not be read: " + file);
    const std::string text = buffer.str();
    ParseFault fault;
    nlohmann::json parsed;
    PositionedParser sax(parsed, fault);
    bool ok = false;
    try {
        ok = nlohmann::json::sax_parse(text, &sax);
    } catch (const std::exception& e) {
        fault = {0, e.what()};
    }
    if (!ok || sax.is_errored()) {
        size_t line, column;
        LineColumn(text, fault.byte, line, column);
        return LoadResult::Failure(file, "",
                                   "Designer data file " + file + " is not valid JSON at line " + std::to_string(line) +
                                       ", column " + std::to_string(column) + ": " + ParserDetail(fault.what.c_str()));
    }
    // Assigned only after a full parse, so the caller's document is untouched on failure.
    out = std::move(parsed);
    return LoadResult::Success();
}

LoadResult ListDataFiles(const fs::path& fileOrFolder, std::vector<fs::path>& files) {
    std::error_code ec;
    files.clear();
    if (fs::is_regular_file(fileOrFolder, ec)) {
        files.push_back(fileOrFolder);
        return LoadResult::Success();
    }
    if (!fs::is_directory(fileOrFolder, ec))
        return LoadResult::Failure(fileOrFolder.string(), "", "Designer data file not found: " + fileOrFolder.string());
    // The extension must match exactly, so ".JSON" is passed over. A listing error ends the loop
    // as well, which is why ec is tested after it.
    for (fs::recursive_directory_iterator it(fileOrFolder, ec), end; !ec && it != end; it.increment(ec))
        if (it->is_regular_file(ec) && it->path().extension() == ".json") files.push_back(it->path());
    if (ec)
        return LoadResult::Failure(fileOrFolder.string(), "",
                                   "Designer data folder could not be listed: " + fileOrFolder.string() + " (" +
                                       ec.message() + ")");
    // Directory iteration has no specified order. Sorting fixes the load order, and with it which
    // of two files sharing an id gets the blame.
    std::sort(files.begin(), files.end());
    return LoadResult::Success();
}

LoadResult ReportLoadFailure(LoadResult failure) {
    Debug::LogError(failure.message);
    return failure;
}

namespace detail {

LoadResult RecordFailure(const std::string& file, const std::string& id, const char* what) {
    return LoadResult::Failure(file, id,
                               "Designer data file " + file + ": record \"" + id + "\" could not be read: " + what);
}

// The index counts from 0; a file holding a single object rather than an array reports entry 0.
LoadResult NotARecord(const std::string& file, size_t index) {
    return LoadResult::Failure(file, "",
                               "Designer data file " + file + ": entry " + std::to_string(index) +
                                   " is not a record with a text \"id\"");
}

// Both file names are the same when the id repeats within one file.
LoadResult DuplicateId(const std::string& file, const std::string& id, const std::string& firstFile) {
    return LoadResult::Failure(file, id,
                               "Designer data file " + file + ": record id \"" + id + "\" is already used in " +
                                   firstFile);
}

}  // namespace detail

}  // namespace engine
