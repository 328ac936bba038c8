#include "engine/resources/Resources.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <map>
#include <system_error>

#include <nlohmann/json.hpp>

#include "engine/graphics/ImageCodec.h"
#include "engine/log/Log.h"
#include "engine/time/Clock.h"

namespace engine {

namespace {

constexpr std::string_view kPictureExtension = ".png";
constexpr std::string_view kSpriteSettingsSuffix = ".sprite.json";

std::filesystem::path& RootOverride() {
    static std::filesystem::path root;
    return root;
}

// A resource path stays inside the root: no absolute paths, no "..", no empty parts.
bool IsSafePath(std::string_view path) {
    if (path.empty() || path.front() == '/' || path.find('\\') != std::string_view::npos ||
        path.find('\0') != std::string_view::npos) {
        return false;
    }
    size_t start = 0;
    while (start <= path.size()) {
        size_t end = path.find('/', start);
        if (end == std::string_view::npos) {
            end = path.size();
        }
        std::string_view part = path.substr(start, end - start);
        if (part.empty() || part == "." || part == "..") {
            return false;
        }
        start = end + 1;
    }
    return true;
}

bool IsFile(const std::filesystem::path& file) {
    std::error_code error;
    return std::filesystem::is_regular_file(file, error);
}

float NumberOr(const nlohmann::json& object, const char* key, float fallback) {
    auto it = object.find(key);
    if (it == object.end() || !it->is_number()) {
        return fallback;
    }
    return it->get<float>();
}

// Applies the sprite settings beside a picture, when there are any.
void ApplySpriteSettings(Sprite& sprite, const std::filesystem::path& picture) {
    std::filesystem::path settingsFile =
        picture.parent_path() / (picture.stem().string() + std::string(kSpriteSettingsSuffix));
    if (!IsFile(settingsFile)) {
        return;
    }
    auto bytes = Resources::ReadFile(settingsFile);
    nlohmann::json settings =
        bytes ? nlohmann::json::parse(bytes->begin(), bytes->end(), nullptr, false)
              : nlohmann::json(nlohmann::json::value_t::discarded);
    if (settings.is_discarded() || !settings.is_object()) {
        Log::Warning("Sprite settings are unreadable: " + settingsFile.string());
        return;
    }
    float pixelsPerUnit = NumberOr(settings, "pixelsPerUnit", sprite.pixelsPerUnit);
    if (pixelsPerUnit > 0) {
        sprite.pixelsPerUnit = pixelsPerUnit;
    }
    auto border = settings.find("border");
    if (border != settings.end() && border->is_object()) {
        sprite.border.left = NumberOr(*border, "left", 0);
        sprite.border.bottom = NumberOr(*border, "bottom", 0);
        sprite.border.right = NumberOr(*border, "right", 0);
        sprite.border.top = NumberOr(*border, "top", 0);
    }
}

// The decoded pictures that some sprite still holds, by file: screens that load one picture by
// the same path share its pixels rather than each decoding a copy. A picture nobody holds any
// more is decoded again when it is next loaded.
std::map<std::filesystem::path, std::weak_ptr<const Texture>>& LiveTextures() {
    static std::map<std::filesystem::path, std::weak_ptr<const Texture>> textures;
    return textures;
}

// The first bytes of the file, as many as it has up to `count`.
std::vector<std::uint8_t> ReadStart(const std::filesystem::path& file, std::size_t count) {
    std::vector<std::uint8_t> start(count);
    std::ifstream stream(file, std::ios::binary);
    stream.read(reinterpret_cast<char*>(start.data()), static_cast<std::streamsize>(count));
    start.resize(stream ? count
                        : static_cast<std::size_t>(std::max<std::streamsize>(stream.gcount(), 0)));
    return start;
}

// A PNG picture is decoded only when its pixels are first read (a picture that is never shown
// never is); its size comes from the file's header. Any other picture is decoded at once.
TexturePtr OpenTexture(const std::filesystem::path& file) {
    std::optional<std::pair<int, int>> size = ImageCodec::PngSize(ReadStart(file, 24));
    if (!size) {
        auto bytes = Resources::ReadFile(file);
        return bytes ? ImageCodec::Decode(*bytes) : nullptr;
    }
    auto [width, height] = *size;
    return std::make_shared<Texture>(width, height, [file, width, height]() {
        auto bytes = Resources::ReadFile(file);
        int decodedWidth = 0;
        int decodedHeight = 0;
        Texture::PixelBlock pixels =
            bytes ? ImageCodec::DecodePixels(*bytes, decodedWidth, decodedHeight) : nullptr;
        if (!pixels || decodedWidth != width || decodedHeight != height) {
            Log::Warning("Picture does not decode: " + file.string());
            return Texture::PixelBlock();
        }
        return pixels;
    });
}

std::shared_ptr<const Texture> LoadTexture(const std::filesystem::path& file) {
    auto& live = LiveTextures();
    if (auto found = live.find(file); found != live.end()) {
        if (std::shared_ptr<const Texture> texture = found->second.lock()) {
            return texture;
        }
        live.erase(found);
    }
    TexturePtr texture = OpenTexture(file);
    if (!texture) {
        return nullptr;
    }
    texture->name = file.stem().string();
    std::erase_if(live, [](const auto& entry) { return entry.second.expired(); });
    live[file] = texture;
    return texture;
}

SpritePtr LoadSpriteFile(const std::filesystem::path& file) {
    std::shared_ptr<const Texture> texture = LoadTexture(file);
    if (!texture) {
        Log::Warning("Picture does not decode: " + file.string());
        return nullptr;
    }
    std::string name = file.stem().string();
    // Each load gets a sprite of its own (its settings are the caller's to change); only the
    // pixels are shared.
    SpritePtr sprite = Sprite::Create(std::move(texture), 0.5f, 0.5f, 100.0f, name);
    ApplySpriteSettings(*sprite, file);
    return sprite;
}

}  // namespace

bool SpriteRequest::isDone() const {
    return Clock::Current().frameCount() > m_frame;
}

std::filesystem::path Resources::DefaultRoot() {
    static const std::filesystem::path root = [] {
        std::error_code error;
        std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
        if (error) {
            return std::filesystem::current_path(error) / "resources";
        }
        return program.parent_path() / "resources";
    }();
    return root;
}

std::filesystem::path Resources::Root() {
    const std::filesystem::path& root = RootOverride();
    return root.empty() ? DefaultRoot() : root;
}

void Resources::SetRoot(std::filesystem::path folder) {
    RootOverride() = std::move(folder);
}

std::filesystem::path Resources::Find(std::string_view path,
                                      std::initializer_list<std::string_view> extensions) {
    if (!IsSafePath(path)) {
        return {};
    }
    std::filesystem::path base = Root() / std::filesystem::path(path);
    for (std::string_view extension : extensions) {
        std::filesystem::path file = base;
        file += extension;
        if (IsFile(file)) {
            return file;
        }
    }
    return {};
}

std::optional<std::vector<std::uint8_t>> Resources::ReadFile(const std::filesystem::path& file) {
    std::ifstream stream(file, std::ios::binary);
    if (!stream) {
        return std::nullopt;
    }
    // One read of the whole file: start-up reads every picture and sound, and a byte-wise copy
    // made that a visible part of the first frames.
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(file, error);
    if (error) {
        return std::nullopt;
    }
    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(size));
    stream.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    if (stream.bad() || static_cast<std::uintmax_t>(stream.gcount()) != size) {
        return std::nullopt;
    }
    return bytes;
}

std::optional<std::string> Resources::LoadText(std::string_view path) {
    std::filesystem::path file = Find(path, {".xml", ".txt"});
    if (file.empty()) {
        return std::nullopt;
    }
    auto bytes = ReadFile(file);
    if (!bytes) {
        return std::nullopt;
    }
    return std::string(bytes->begin(), bytes->end());
}

SpritePtr Resources::LoadSprite(std::string_view path) {
    std::filesystem::path file = Find(path, {kPictureExtension});
    return file.empty() ? nullptr : LoadSpriteFile(file);
}

std::vector<SpritePtr> Resources::LoadAllSprites(std::string_view folder) {
    std::vector<SpritePtr> sprites;
    if (!IsSafePath(folder)) {
        return sprites;
    }
    std::vector<std::filesystem::path> pictures;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(Root() / folder, error)) {
        if (entry.path().extension() == kPictureExtension && IsFile(entry.path())) {
            pictures.push_back(entry.path());
        }
    }
    // Directory order is whatever the file system keeps; the file names give a stable one.
    std::sort(pictures.begin(), pictures.end(), [](const auto& a, const auto& b) {
        return a.filename().string() < b.filename().string();
    });
    for (const auto& picture : pictures) {
        if (SpritePtr sprite = LoadSpriteFile(picture)) {
            sprites.push_back(std::move(sprite));
        }
    }
    return sprites;
}

bool Resources::Exists(std::string_view path) {
    return !Find(path, {".xml", ".txt", kPictureExtension, ".wav", ".ogg"}).empty();
}

std::unique_ptr<SpriteRequest> Resources::LoadSpriteAsync(std::string_view path) {
    return std::make_unique<SpriteRequest>(LoadSprite(path), Clock::Current().frameCount());
}

}  // namespace engine
