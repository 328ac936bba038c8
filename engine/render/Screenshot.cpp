#include "engine/render/Screenshot.h"

#include <span>
#include <utility>

#include "engine/files/Files.h"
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
    {
        // Its pictures and words are freed before the frame is read back.
        SceneRenderer renderer(*target, DrawnFrames::One);
        renderer.Render();
    }
    return OffscreenTarget::TakePixels(std::move(target));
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
    // Written beside the target under a fresh name and renamed over it, and only over a
    // regular file: a device or a link named as the target is never written through.
    if (!Files::IsRegularOrMissing(file)) {
        Log::Error("Cannot write the screenshot " + file.string() + ": it is not a regular file");
        return false;
    }
    if (!Files::WriteAllBytes(file, std::span<const std::uint8_t>(png))) {
        Log::Error("Cannot write the screenshot " + file.string());
        return false;
    }
    return true;
}

}  // namespace engine
