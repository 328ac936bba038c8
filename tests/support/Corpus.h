#pragma once
// The public JSON parsing suite kept with the tests: every file that parses, handed to a check,
// so that each record builder can be shown to survive whatever a backend might send.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>

#include <nlohmann/json.hpp>

namespace test {

// Calls check with each corpus file's name and text, whether it parses or not, and returns how
// many files there were.
inline int ForEachCorpusText(
    const std::function<void(const std::string& name, const std::string& text)>& check) {
    const std::filesystem::path folder =
        std::filesystem::path(SKYVANE_CORPUS_DIR) / "json" / "test_parsing";
    int files = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        std::ifstream in(entry.path(), std::ios::binary);
        std::string body((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        ++files;
        check(entry.path().filename().string(), body);
    }
    return files;
}

// Calls check with each corpus file's name and tree (the files that do not parse are skipped),
// and returns how many files there were.
inline int ForEachCorpusTree(
    const std::function<void(const std::string& name, const nlohmann::json& tree)>& check) {
    return ForEachCorpusText([&check](const std::string& name, const std::string& body) {
        nlohmann::json tree = nlohmann::json::parse(body, nullptr, false);
        if (!tree.is_discarded()) {
            check(name, tree);
        }
    });
}

}  // namespace test
