#include "engine/render/Screenshot.h"

#include <fstream>
#include <system_error>

#include "engine/graphics/ImageCodec.h"
#include "engine/log/Log.h"
#include "engine/render/RenderTarget.h"
#include "engine/render/SceneRenderer.h"

namespace engine {

std::optional<Texture> RenderOffscreen(int width, int height) {
    std::unique_ptr<OffscreenTarget> target = OffscreenTarget::Create(width, height);
    if (!target) {
        return std::nullopt;
    }
    SceneRenderer renderer(*target);
    renderer.Render();
    return target->ReadPixels();
}

bool SaveScreenshot(const std::filesystem::path& file, int width, int height) {
    std::optional<Texture> picture = RenderOffscreen(width, height);
    if (!picture) {
        Log::Error("Cannot draw the screenshot " + file.string());
        return false;
    }
    std::vector<std::uint8_t> png = ImageCodec::EncodePng(*picture);
    if (png.empty()) {
        Log::Error("Cannot encode the screenshot " + file.string());
        return false;
    }
    std::filesystem::path temporary = file;
    temporary += ".part";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(png.data()),
                  static_cast<std::streamsize>(png.size()));
        out.close();
        if (!out) {
            std::error_code ignored;
            std::filesystem::remove(temporary, ignored);
            Log::Error("Cannot write the screenshot " + file.string());
            return false;
        }
    }
    std::error_code error;
    std::filesystem::rename(temporary, file, error);
    if (error) {
        std::filesystem::remove(temporary, error);
        Log::Error("Cannot write the screenshot " + file.string());
        return false;
    }
    return true;
}

}  // namespace engine
