// The layer check run on scratch copies of the game's folders: the tree as it stands passes, and
// an include planted in a copy that reaches a higher layer fails it with a message naming the
// file and the include.
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "support/ScratchFolder.h"

namespace {

namespace fs = std::filesystem;

// The status starts at -1, so a check that could not be started does not count as passed, and its
// empty output holds none of the expected messages either.
struct CheckResult {
    int status = -1;
    std::string output;
};

// A copy of the game's folders in a scratch folder, removed with the test.
class ScratchTree {
public:
    ScratchTree() {
        const fs::path source(SKYVANE_SOURCE_DIR);
        for (const char* folder :
             {"engine", "core", "screens", "location", "weather", "account", "economy", "bets",
              "results", "modes", "engagement", "scenes", "app"}) {
            fs::copy(source / folder, m_copy / folder, fs::copy_options::recursive);
        }
    }

    // Appends the line, so the file keeps its own content and includes. The temporary stream
    // closes at the end of the statement, which puts the line on disk before Run reads the tree.
    void Plant(const fs::path& file, const std::string& line) {
        std::ofstream(m_copy / file, std::ios::app) << line << "\n";
    }

    // Runs the script of the real source tree with the copy as the folder to check. The -D setting
    // has to stand before -P for CMake to hand it to the script, and 2>&1 is needed because CMake
    // writes its errors to stderr while the pipe carries only stdout.
    CheckResult Run() const {
        const std::string command = std::string("'") + SKYVANE_CMAKE + "' -D SKYVANE_SOURCE_DIR='" +
                                    m_copy.path().string() + "' -P '" + SKYVANE_SOURCE_DIR +
                                    "/cmake/CheckLayers.cmake' 2>&1";
        CheckResult result;
        FILE* pipe = ::popen(command.c_str(), "r");
        if (pipe == nullptr) {
            return result;
        }
        std::array<char, 4096> buffer{};
        // The output is read to its end before the pipe is closed, so the script can finish
        // writing. A line longer than the buffer simply arrives in several pieces.
        while (std::fgets(buffer.data(), buffer.size(), pipe) != nullptr) {
            result.output += buffer.data();
        }
        // pclose gives the wait status rather than the plain exit code, so the tests compare it
        // only with zero.
        result.status = ::pclose(pipe);
        return result;
    }

private:
    testing_support::ScratchFolder m_copy;
};

TEST(LayerCheck, TheTreeAsItStandsPasses) {
    ScratchTree copy;
    CheckResult result = copy.Run();
    EXPECT_EQ(result.status, 0) << result.output;
}

TEST(LayerCheck, AnIncludeOfAHigherLayerFailsNamingTheFileAndTheInclude) {
    struct Case {
        const char* file;
        const char* include;
        const char* message;
    };
    // The cases cover a source file, headers, a relative path and a folder name that occurs twice:
    // "core/Neighbours.h" counts as the core layer even when included from engine/core. The
    // message quotes each include as it was written, "../" and all.
    const Case cases[] = {
        {"core/AuxiliaryMethods.cpp", "account/UserProfileManager.h",
         "core/AuxiliaryMethods.cpp (layer core) includes \"account/UserProfileManager.h\" of "
         "the higher layer data"},
        {"screens/navigation/CameraController.h", "screens/ui/general/HomeScreen.h",
         "screens/navigation/CameraController.h (layer screens) includes "
         "\"screens/ui/general/HomeScreen.h\" of the higher layer ui"},
        {"account/UserProfileManager.cpp", "../scenes/MainScene.h",
         "account/UserProfileManager.cpp (layer data) includes \"../scenes/MainScene.h\" of the "
         "higher layer scenes"},
        {"engine/core/Engine.cpp", "core/Neighbours.h",
         "engine/core/Engine.cpp (layer engine) includes \"core/Neighbours.h\" of the higher "
         "layer core"},
    };
    for (const Case& planted : cases) {
        SCOPED_TRACE(planted.file);
        // Each case gets a fresh copy, so an include planted for one case cannot make the next one
        // fail.
        ScratchTree copy;
        copy.Plant(planted.file, std::string("#include \"") + planted.include + "\"");
        CheckResult result = copy.Run();
        EXPECT_NE(result.status, 0);
        EXPECT_NE(result.output.find(planted.message), std::string::npos) << result.output;
    }
}

TEST(LayerCheck, AnIncludeOfItsOwnOrALowerLayerPasses) {
    // One copy takes all three includes, as none of them may fail the check. If the test does
    // fail, the printed output names the include at fault.
    ScratchTree copy;
    copy.Plant("scenes/MainScene.cpp", "#include \"account/ui/LoginScreen.h\"");
    copy.Plant("account/ui/LoginScreen.cpp", "#include \"account/UserProfileManager.h\"");
    copy.Plant("bets/BetsManager.cpp", "#include \"results/NotificationsManager.h\"");
    CheckResult result = copy.Run();
    EXPECT_EQ(result.status, 0) << result.output;
}

}  // namespace
