#pragma once
// Where tests put the pictures they write for a look: a folder inside the build folder, never
// the source tree or the folder the tests were started from.
#include <filesystem>
#include <string_view>
#include <system_error>

namespace testing_support {

// The path of a file of that name in the build folder's "test-pictures", made when missing.
inline std::filesystem::path TestOutputPath(std::string_view fileName) {
    std::filesystem::path folder = std::filesystem::path(SKYVANE_TEST_OUTPUT_DIR);
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    return folder / fileName;
}

}  // namespace testing_support
