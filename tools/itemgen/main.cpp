// Writes the generated item and caddie content into a content folder (the repository's by default).
#include <filesystem>
#include <fstream>
#include <iostream>

#include "tools/itemgen/ItemGenerator.h"

int main(int argc, char** argv) {
    const std::filesystem::path root = argc > 1 ? argv[1] : "content";
    for (const auto& [relative, doc] : itemgen::GenerateContent()) {
        const std::filesystem::path path = root / relative;
        std::error_code ec;
        std::filesystem::create_directories(path.parent_path(), ec);
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        if (!out || !(out << itemgen::FileText(doc)) || !out.flush()) {
            std::cerr << "itemgen: cannot write " << path << "\n";
            return 1;
        }
        std::cout << path.string() << "\n";
    }
    return 0;
}
