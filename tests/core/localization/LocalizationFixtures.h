#pragma once
// Reading the localization fixtures and built-in resources from their folders.
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>

#include "core/localization/LocalizationTables.h"

namespace skyvane::testing {

inline const std::filesystem::path kLocalizationFixtures =
    std::filesystem::path(SKYVANE_TESTS_DIR) / "core" / "fixtures" / "localization";

inline std::optional<std::string> ReadFile(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        return std::nullopt;
    }
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

inline std::string ReadFixture(const std::string& name) {
    return ReadFile(kLocalizationFixtures / name).value_or("");
}

// Resources under root, by path without the ".xml" extension.
inline TextResourceReader ResourceFolder(const std::filesystem::path& root) {
    return [root](const std::string& path) { return ReadFile(root / (path + ".xml")); };
}

}  // namespace skyvane::testing
