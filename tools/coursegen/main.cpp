// Writes the generated course content into a content folder (the repository's by default).
#include <filesystem>
#include <fstream>
#include <iostream>

#include "tools/coursegen/CourseGenerator.h"

int main(int argc, char** argv) {
    const std::filesystem::path root = argc > 1 ? argv[1] : "content";
    for (const auto& [relative, doc] : coursegen::GenerateContent()) {
        const std::filesystem::path path = root / relative;
        std::error_code ec;
        // An error here is ignored on purpose of the next step: if the folder is missing, opening
        // the file fails and that is what gets reported.
        std::filesystem::create_directories(path.parent_path(), ec);
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        // Flushing before the check brings out write errors still held in the buffer, so a path is
        // printed only once its text has been handed over.
        if (!out || !(out << coursegen::FileText(doc)) || !out.flush()) {
            std::cerr << "coursegen: cannot write " << path << "\n";
            return 1;
        }
        std::cout << path.string() << "\n";
    }
    return 0;
}
