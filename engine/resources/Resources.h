#pragma once
// Built-in resources: the files that the build writes into resources/ beside the program (our
// own files copied, the SVG drawings rasterized to PNG, the synthesized sounds). A setting may
// name another folder. A resource path names a file below that folder without its extension,
// with "/" between folders ("UI/Panel", "Sounds/mainClick"); the extension gives the kind:
// ".xml" or ".txt" text, ".png" pictures, ".wav" or ".ogg" sounds. Paths that climb out of the
// folder ("..") or are absolute name nothing.
//
// A picture may have sprite settings beside it in "<name>.sprite.json", with nine-slice borders
// in pixels of the picture and its scale, for example
//     { "border": { "left": 68, "bottom": 64, "right": 68, "top": 72 }, "pixelsPerUnit": 100 }
// Missing keys keep the defaults: no borders, 100 pixels per unit. A sprite is named after its
// file ("Panel" for UI/Panel.png) and pivots on its centre.
//
// Loads at once read the file during the call. An asynchronous load reads it too, but reports
// done only on a later frame, once the clock's frame count has moved past the frame of the
// call, as a background load of a game engine does; whoever waits for it tests it once per
// frame, so it needs no tick of its own.
#include <cstdint>
#include <filesystem>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/AsyncOperation.h"
#include "engine/graphics/Texture.h"

namespace engine {

// A sprite loaded in the background.
class SpriteRequest : public AsyncOperation {
public:
    SpriteRequest(SpritePtr sprite, std::int64_t frame)
        : m_sprite(std::move(sprite)), m_frame(frame) {}
    bool isDone() const override;
    // The sprite once the request is done; null before, and when the path names no picture.
    SpritePtr asset() const { return isDone() ? m_sprite : nullptr; }

private:
    SpritePtr m_sprite;
    std::int64_t m_frame;
};

class Resources {
public:
    // The folder the resources are read from.
    static std::filesystem::path Root();
    // Reads from another folder from now on; an empty path goes back to the default.
    static void SetRoot(std::filesystem::path folder);
    // resources/ beside the running program.
    static std::filesystem::path DefaultRoot();

    // The text of path.xml or path.txt.
    static std::optional<std::string> LoadText(std::string_view path);
    // The picture path.png with its sprite settings; null when there is none or it is no
    // picture. Its pixels are decoded when they are first read: a file that turns out not to
    // decode then is reported and shows nothing.
    static SpritePtr LoadSprite(std::string_view path);
    // Every picture directly in the folder, in the order of their file names.
    static std::vector<SpritePtr> LoadAllSprites(std::string_view folder);
    // Whether a resource of any kind has this path.
    static bool Exists(std::string_view path);
    static std::unique_ptr<SpriteRequest> LoadSpriteAsync(std::string_view path);

    // The first existing file of the path with one of the extensions, tried in order; empty
    // when none exists. Other engine modules (sounds) find their files with it.
    static std::filesystem::path Find(std::string_view path,
                                      std::initializer_list<std::string_view> extensions);
    // The whole file; empty when it cannot be read.
    static std::optional<std::vector<std::uint8_t>> ReadFile(const std::filesystem::path& file);
};

}  // namespace engine
