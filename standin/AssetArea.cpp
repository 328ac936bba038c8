// The asset host: the celebrity pictures under "/skyvane/celebrity/" (the id, "_mini" or
// "_splash", ".png"), the announcement pictures under "/skyvane/announcement/" and the shop
// items' under "/skyvane/items/". The pictures are our own SVG drawings of standin/assets/,
// rasterized by the build into "standin-assets" beside the program; a name without a picture
// answers 404, which is how the celebrity dario-vento of New York and Sao Paulo shows the game's
// default pictures.
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "standin/StandinCore.h"

namespace standin {
namespace {

namespace fs = std::filesystem;

// Names are letters, digits, "_" and "-", so a path can never climb out of the folder.
constexpr const char* kPictureName = R"(([A-Za-z0-9_-]+)\.png)";

fs::path AssetFolder() {
    std::error_code error;
    const fs::path program = fs::read_symlink("/proc/self/exe", error);
    return error ? fs::path("standin-assets") : program.parent_path() / "standin-assets";
}

void ServePicture(const fs::path& file, httplib::Response& response) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        SendError(response, 404, "NotFound");
        return;
    }
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    response.set_content(std::move(bytes), "image/png");
}

void Register(Context& context) {
    const fs::path folder = AssetFolder();
    for (const char* kind : {"celebrity", "announcement", "items"}) {
        context.Get(std::string("/skyvane/") + kind + "/" + kPictureName,
                    [folder, kind](const httplib::Request& request, httplib::Response& response) {
                        ServePicture(folder / kind / (request.matches[1].str() + ".png"), response);
                    });
    }
}

[[maybe_unused]] const bool kRegistered = RegisterArea("assets", &Register);

}  // namespace
}  // namespace standin
