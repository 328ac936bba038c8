#include "engine/render/Painter.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <cmath>

#include "engine/log/Log.h"
#include "engine/math/Color32.h"
#include "engine/render/RenderTarget.h"

namespace engine {

namespace {

// Textures not drawn for this many frames are released; a screen that comes back after that
// uploads its pictures again.
constexpr int kUnusedFramesBeforeRelease = 600;
// Stretched and tinted copies go sooner: a picture that is being resized or faded (a tween)
// makes a new one every frame.
constexpr int kUnusedFramesBeforeScaledRelease = 2;
// Such copies are made only up to this many pixels; a larger picture is stretched and tinted as
// it is drawn.
constexpr int kLargestScaledCopy = 1080 * 1920;

SDL_Color ToSdl(Color color) {
    Color32 bytes(color);
    return {bytes.r, bytes.g, bytes.b, bytes.a};
}

void SetTint(SDL_Texture* texture, Color tint) {
    SDL_Color bytes = ToSdl(tint);
    SDL_SetTextureColorMod(texture, bytes.r, bytes.g, bytes.b);
    SDL_SetTextureAlphaMod(texture, bytes.a);
}

// Multiplies every pixel of an ARGB8888 surface by the colour, as SDL's colour and alpha
// modulation would when it is drawn.
void Tint(SDL_Surface& surface, Uint32 argb) {
    Uint32 a = argb >> 24;
    Uint32 r = (argb >> 16) & 0xFF;
    Uint32 g = (argb >> 8) & 0xFF;
    Uint32 b = argb & 0xFF;
    for (int y = 0; y < surface.h; ++y) {
        auto* row =
            reinterpret_cast<Uint32*>(static_cast<Uint8*>(surface.pixels) + y * surface.pitch);
        for (int x = 0; x < surface.w; ++x) {
            Uint32 pixel = row[x];
            Uint32 pa = ((pixel >> 24) * a) / 255;
            Uint32 pr = (((pixel >> 16) & 0xFF) * r) / 255;
            Uint32 pg = (((pixel >> 8) & 0xFF) * g) / 255;
            Uint32 pb = ((pixel & 0xFF) * b) / 255;
            row[x] = (pa << 24) | (pr << 16) | (pg << 8) | pb;
        }
    }
}

bool Near(float a, float b) {
    return std::fabs(a - b) < 0.01f;
}

// Whether the quad is an upright rectangle, not turned or mirrored, which SDL copies fastest.
bool IsUpright(const Quad& quad) {
    return Near(quad[0].y, quad[1].y) && Near(quad[1].x, quad[2].x) && Near(quad[2].y, quad[3].y) &&
           Near(quad[3].x, quad[0].x) && quad[1].x > quad[0].x && quad[3].y > quad[0].y;
}

}  // namespace

std::size_t Painter::ScaledKeyHash::operator()(const ScaledKey& key) const {
    std::size_t hash = 0;
    for (int part : {key.x, key.y, key.width, key.height, key.targetWidth, key.targetHeight}) {
        hash = hash * 1000003u + static_cast<std::size_t>(part);
    }
    hash = hash * 1000003u + key.tint;
    return hash;
}

Painter::Painter(RenderTarget& target) : m_target(target), m_keepScaledCopies(target.software()) {}

Painter::~Painter() {
    for (auto& [key, uploaded] : m_textures) {
        Release(uploaded);
    }
}

void Painter::Release(Uploaded& uploaded) {
    for (auto& [key, scaled] : uploaded.scaled) {
        SDL_DestroyTexture(scaled.texture);
    }
    uploaded.scaled.clear();
    SDL_DestroyTexture(uploaded.texture);
    if (uploaded.pixels != nullptr) {
        SDL_FreeSurface(uploaded.pixels);
    }
}

void Painter::Begin(int screenWidth, int screenHeight) {
    ++m_frame;
    m_screenHeight = static_cast<float>(std::max(screenHeight, 1));
    m_scaleX = static_cast<float>(m_target.width()) / static_cast<float>(std::max(screenWidth, 1));
    m_scaleY = static_cast<float>(m_target.height()) / m_screenHeight;
    m_clips.clear();
    SDL_RenderSetClipRect(m_target.renderer(), nullptr);
}

void Painter::End() {
    for (auto it = m_textures.begin(); it != m_textures.end();) {
        Uploaded& uploaded = it->second;
        if (uploaded.source.expired() ||
            m_frame - uploaded.lastFrame > kUnusedFramesBeforeRelease) {
            Release(uploaded);
            it = m_textures.erase(it);
            continue;
        }
        for (auto scaled = uploaded.scaled.begin(); scaled != uploaded.scaled.end();) {
            if (m_frame - scaled->second.lastFrame > kUnusedFramesBeforeScaledRelease) {
                SDL_DestroyTexture(scaled->second.texture);
                scaled = uploaded.scaled.erase(scaled);
            } else {
                ++scaled;
            }
        }
        ++it;
    }
    m_clips.clear();
    SDL_RenderSetClipRect(m_target.renderer(), nullptr);
}

void Painter::Clear(Color color) {
    SDL_Color bytes = ToSdl(color);
    SDL_SetRenderDrawColor(m_target.renderer(), bytes.r, bytes.g, bytes.b, bytes.a);
    SDL_RenderClear(m_target.renderer());
}

void Painter::FillQuad(const Quad& quad, Color color) {
    if (ClippedAway() || color.a <= 0.0f) {
        return;
    }
    if (IsUpright(quad)) {
        SDL_Color bytes = ToSdl(color);
        SDL_SetRenderDrawColor(m_target.renderer(), bytes.r, bytes.g, bytes.b, bytes.a);
        SDL_FRect rect{ToTargetX(quad[0].x), ToTargetY(quad[3].y),
                       (quad[1].x - quad[0].x) * m_scaleX, (quad[3].y - quad[0].y) * m_scaleY};
        SDL_RenderFillRectF(m_target.renderer(), &rect);
        return;
    }
    PaintVertex vertices[4];
    for (int i = 0; i < 4; ++i) {
        vertices[i] = {quad[i], {}, color};
    }
    static constexpr int kIndices[6] = {0, 1, 2, 0, 2, 3};
    DrawTriangles(nullptr, vertices, kIndices);
}

void Painter::FillVerticalGradient(const Quad& quad, Color bottom, Color top) {
    PaintVertex vertices[4] = {
        {quad[0], {}, bottom}, {quad[1], {}, bottom}, {quad[2], {}, top}, {quad[3], {}, top}};
    static constexpr int kIndices[6] = {0, 1, 2, 0, 2, 3};
    DrawTriangles(nullptr, vertices, kIndices);
}

void Painter::DrawQuad(const std::shared_ptr<const Texture>& texture, const SpriteRect& source,
                       const Quad& quad, Color tint) {
    if (ClippedAway() || tint.a <= 0.0f) {
        return;
    }
    Uploaded* uploaded = UploadEntry(texture);
    if (uploaded == nullptr) {
        return;
    }
    if (m_keepScaledCopies && uploaded->pixels != nullptr && IsUpright(quad)) {
        // Whole target pixels, so that the copy lands one to one.
        int left = static_cast<int>(std::lround(ToTargetX(quad[0].x)));
        int right = static_cast<int>(std::lround(ToTargetX(quad[1].x)));
        int top = static_cast<int>(std::lround(ToTargetY(quad[3].y)));
        int bottom = static_cast<int>(std::lround(ToTargetY(quad[0].y)));
        ScaledKey key{static_cast<int>(std::lround(source.x)),
                      static_cast<int>(std::lround(source.y)),
                      static_cast<int>(std::lround(source.width)),
                      static_cast<int>(std::lround(source.height)),
                      right - left,
                      bottom - top};
        if (key.targetWidth <= 0 || key.targetHeight <= 0 || key.width <= 0 || key.height <= 0) {
            return;
        }
        SDL_Color bytes = ToSdl(tint);
        key.tint =
            (Uint32(bytes.a) << 24) | (Uint32(bytes.r) << 16) | (Uint32(bytes.g) << 8) | bytes.b;
        bool untouched = key.width == key.targetWidth && key.height == key.targetHeight &&
                         key.tint == 0xFFFFFFFFu;
        SDL_Rect to{left, top, key.targetWidth, key.targetHeight};
        if (untouched) {
            SetTint(uploaded->texture, Color::white);
            SDL_Rect from{key.x, key.y, key.width, key.height};
            SDL_RenderCopy(m_target.renderer(), uploaded->texture, &from, &to);
            return;
        }
        if (static_cast<long>(key.targetWidth) * key.targetHeight <= kLargestScaledCopy) {
            if (SDL_Texture* copy = ScaledCopy(*uploaded, key)) {
                SDL_RenderCopy(m_target.renderer(), copy, nullptr, &to);
                return;
            }
        }
    }
    DrawSdlTexture(uploaded->texture, texture->width, texture->height, source, quad, tint);
}

SDL_Texture* Painter::ScaledCopy(Uploaded& uploaded, const ScaledKey& key) {
    auto found = uploaded.scaled.find(key);
    if (found != uploaded.scaled.end()) {
        found->second.lastFrame = m_frame;
        return found->second.texture;
    }
    SDL_Rect from{key.x, key.y, key.width, key.height};
    SDL_Rect whole{0, 0, uploaded.pixels->w, uploaded.pixels->h};
    SDL_Rect inside;
    if (!SDL_IntersectRect(&from, &whole, &inside) || !SDL_RectEquals(&from, &inside)) {
        return nullptr;
    }
    SDL_Surface* stretched = SDL_CreateRGBSurfaceWithFormat(0, key.targetWidth, key.targetHeight,
                                                            32, SDL_PIXELFORMAT_ARGB8888);
    if (stretched == nullptr) {
        return nullptr;
    }
    SDL_Texture* texture = nullptr;
    bool sameSize = key.width == key.targetWidth && key.height == key.targetHeight;
    int copied = sameSize ? SDL_BlitSurface(uploaded.pixels, &from, stretched, nullptr)
                          : SDL_SoftStretchLinear(uploaded.pixels, &from, stretched, nullptr);
    if (copied == 0) {
        if (key.tint != 0xFFFFFFFFu) {
            Tint(*stretched, key.tint);
        }
        texture = SDL_CreateTextureFromSurface(m_target.renderer(), stretched);
    }
    SDL_FreeSurface(stretched);
    if (texture == nullptr) {
        return nullptr;
    }
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    uploaded.scaled[key] = {texture, m_frame};
    return texture;
}

void Painter::DrawSdlTexture(SDL_Texture* texture, int textureWidth, int textureHeight,
                             const SpriteRect& source, const Quad& quad, Color tint) {
    if (ClippedAway() || texture == nullptr || tint.a <= 0.0f || source.width <= 0 ||
        source.height <= 0 || textureWidth <= 0 || textureHeight <= 0) {
        return;
    }
    if (IsUpright(quad)) {
        SetTint(texture, tint);
        SDL_Rect from{static_cast<int>(std::lround(source.x)),
                      static_cast<int>(std::lround(source.y)),
                      static_cast<int>(std::lround(source.width)),
                      static_cast<int>(std::lround(source.height))};
        SDL_FRect to{ToTargetX(quad[0].x), ToTargetY(quad[3].y), (quad[1].x - quad[0].x) * m_scaleX,
                     (quad[3].y - quad[0].y) * m_scaleY};
        if (from.w > 0 && from.h > 0 && to.w > 0 && to.h > 0) {
            SDL_RenderCopyF(m_target.renderer(), texture, &from, &to);
        }
        return;
    }
    float left = source.x;
    float right = source.x + source.width;
    float top = source.y;
    float bottom = source.y + source.height;
    PaintVertex vertices[4] = {{quad[0], {left, bottom}, tint},
                               {quad[1], {right, bottom}, tint},
                               {quad[2], {right, top}, tint},
                               {quad[3], {left, top}, tint}};
    static constexpr int kIndices[6] = {0, 1, 2, 0, 2, 3};
    SDL_SetTextureColorMod(texture, 255, 255, 255);
    SDL_SetTextureAlphaMod(texture, 255);
    DrawTrianglesOn(texture, 1.0f / static_cast<float>(textureWidth),
                    1.0f / static_cast<float>(textureHeight), vertices, kIndices);
}

void Painter::DrawTriangles(const std::shared_ptr<const Texture>& texture,
                            std::span<const PaintVertex> vertices, std::span<const int> indices) {
    if (ClippedAway()) {
        return;
    }
    if (!texture) {
        DrawTrianglesOn(nullptr, 0, 0, vertices, indices);
        return;
    }
    SDL_Texture* uploaded = Upload(texture);
    if (uploaded == nullptr) {
        return;
    }
    SDL_SetTextureColorMod(uploaded, 255, 255, 255);
    SDL_SetTextureAlphaMod(uploaded, 255);
    DrawTrianglesOn(uploaded, 1.0f / static_cast<float>(texture->width),
                    1.0f / static_cast<float>(texture->height), vertices, indices);
}

void Painter::DrawTrianglesOn(SDL_Texture* texture, float uScale, float vScale,
                              std::span<const PaintVertex> vertices, std::span<const int> indices) {
    if (vertices.empty() || indices.empty()) {
        return;
    }
    m_xy.resize(vertices.size() * 2);
    m_uv.resize(vertices.size() * 2);
    m_colors.resize(vertices.size() * 4);
    for (std::size_t i = 0; i < vertices.size(); ++i) {
        const PaintVertex& vertex = vertices[i];
        m_xy[i * 2] = ToTargetX(vertex.position.x);
        m_xy[i * 2 + 1] = ToTargetY(vertex.position.y);
        m_uv[i * 2] = vertex.uv.x * uScale;
        m_uv[i * 2 + 1] = vertex.uv.y * vScale;
        SDL_Color bytes = ToSdl(vertex.color);
        m_colors[i * 4] = bytes.r;
        m_colors[i * 4 + 1] = bytes.g;
        m_colors[i * 4 + 2] = bytes.b;
        m_colors[i * 4 + 3] = bytes.a;
    }
    SDL_RenderGeometryRaw(m_target.renderer(), texture, m_xy.data(), sizeof(float) * 2,
                          reinterpret_cast<const SDL_Color*>(m_colors.data()), 4, m_uv.data(),
                          sizeof(float) * 2, static_cast<int>(vertices.size()), indices.data(),
                          static_cast<int>(indices.size()), sizeof(int));
}

void Painter::PushClip(const Rect& screenRect) {
    Rect clip = screenRect;
    if (!m_clips.empty()) {
        const Rect& outer = m_clips.back();
        float xMin = std::max(clip.xMin(), outer.xMin());
        float yMin = std::max(clip.yMin(), outer.yMin());
        float xMax = std::min(clip.xMax(), outer.xMax());
        float yMax = std::min(clip.yMax(), outer.yMax());
        clip = Rect::MinMaxRect(xMin, yMin, std::max(xMin, xMax), std::max(yMin, yMax));
    }
    if (clip.height <= 0) {
        clip.width = 0;
    }
    m_clips.push_back(clip);
    ApplyClip();
}

void Painter::PopClip() {
    if (!m_clips.empty()) {
        m_clips.pop_back();
    }
    ApplyClip();
}

void Painter::ApplyClip() {
    if (m_clips.empty()) {
        SDL_RenderSetClipRect(m_target.renderer(), nullptr);
        return;
    }
    const Rect& clip = m_clips.back();
    if (clip.width <= 0) {
        return;  // nothing is drawn while it is in force
    }
    int left = static_cast<int>(std::floor(ToTargetX(clip.xMin())));
    int top = static_cast<int>(std::floor(ToTargetY(clip.yMax())));
    int right = static_cast<int>(std::ceil(ToTargetX(clip.xMax())));
    int bottom = static_cast<int>(std::ceil(ToTargetY(clip.yMin())));
    SDL_Rect rect{left, top, std::max(right - left, 1), std::max(bottom - top, 1)};
    SDL_RenderSetClipRect(m_target.renderer(), &rect);
}

SDL_Texture* Painter::Upload(const std::shared_ptr<const Texture>& texture) {
    Uploaded* uploaded = UploadEntry(texture);
    return uploaded != nullptr ? uploaded->texture : nullptr;
}

Painter::Uploaded* Painter::UploadEntry(const std::shared_ptr<const Texture>& texture) {
    if (!texture || texture->width <= 0 || texture->height <= 0 ||
        texture->pixels.size() < static_cast<std::size_t>(texture->width) * texture->height * 4) {
        return nullptr;
    }
    auto found = m_textures.find(texture.get());
    if (found != m_textures.end()) {
        // The same address may belong to a newer texture once the first one is gone.
        if (found->second.source.lock() == texture) {
            found->second.lastFrame = m_frame;
            return &found->second;
        }
        Release(found->second);
        m_textures.erase(found);
    }
    // ARGB8888 is what SDL's software blitters copy fastest onto an ARGB8888 target.
    SDL_Surface* pixels = SDL_CreateRGBSurfaceWithFormat(0, texture->width, texture->height, 32,
                                                         SDL_PIXELFORMAT_ARGB8888);
    if (pixels == nullptr) {
        Log::Warning(std::string("Cannot upload a picture: ") + SDL_GetError());
        return nullptr;
    }
    SDL_ConvertPixels(texture->width, texture->height, SDL_PIXELFORMAT_RGBA32,
                      texture->pixels.data(), texture->width * 4, SDL_PIXELFORMAT_ARGB8888,
                      pixels->pixels, pixels->pitch);
    SDL_Texture* uploaded =
        SDL_CreateTexture(m_target.renderer(), SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC,
                          texture->width, texture->height);
    if (uploaded == nullptr) {
        SDL_FreeSurface(pixels);
        Log::Warning(std::string("Cannot upload a picture: ") + SDL_GetError());
        return nullptr;
    }
    SDL_UpdateTexture(uploaded, nullptr, pixels->pixels, pixels->pitch);
    SDL_SetTextureBlendMode(uploaded, SDL_BLENDMODE_BLEND);
    if (!m_keepScaledCopies) {
        SDL_FreeSurface(pixels);
        pixels = nullptr;
    } else {
        // Copies of it take its pixels as they are.
        SDL_SetSurfaceBlendMode(pixels, SDL_BLENDMODE_NONE);
    }
    Uploaded& entry = m_textures[texture.get()];
    entry.source = texture;
    entry.texture = uploaded;
    entry.pixels = pixels;
    entry.lastFrame = m_frame;
    return &entry;
}

}  // namespace engine
