/*
 * Makes the two kinds of render target, shows or reads back what was drawn, and tears them down.
 * Each Create fills an object already held by a unique_ptr, so a failure part way returns null and
 * the destructor releases what had been made. The order of release matters throughout: a renderer
 * goes before the surface or window it draws into.
 */
#include "engine/render/RenderTarget.h"

#include <SDL2/SDL.h>

#include <cstring>

#include "engine/log/Log.h"

namespace engine {

// Runs after the derived destructor. Both of those set m_renderer to null once they have destroyed
// it, which keeps it from being destroyed here a second time.
RenderTarget::~RenderTarget() {
    if (m_renderer != nullptr) {
        SDL_DestroyRenderer(m_renderer);
    }
}

std::unique_ptr<OffscreenTarget> OffscreenTarget::Create(int width, int height) {
    if (width <= 0 || height <= 0) {
        return nullptr;
    }
    std::unique_ptr<OffscreenTarget> target(new OffscreenTarget());
    // ARGB8888 is the format SDL's software blitters are fastest on.
    target->m_surface =
        SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (target->m_surface == nullptr) {
        Log::Error(std::string("Cannot make an offscreen picture: ") + SDL_GetError());
        return nullptr;
    }
    target->m_renderer = SDL_CreateSoftwareRenderer(target->m_surface);
    if (target->m_renderer == nullptr) {
        Log::Error(std::string("Cannot make an offscreen renderer: ") + SDL_GetError());
        return nullptr;
    }
    SDL_SetRenderDrawBlendMode(target->m_renderer, SDL_BLENDMODE_BLEND);
    target->m_width = width;
    target->m_height = height;
    return target;
}

OffscreenTarget::~OffscreenTarget() {
    // The renderer draws into the surface, so it goes first.
    if (m_renderer != nullptr) {
        SDL_DestroyRenderer(m_renderer);
        m_renderer = nullptr;
    }
    if (m_surface != nullptr) {
        SDL_FreeSurface(m_surface);
    }
}

// The copy is tightly packed at width * 4 bytes a row, whatever padding the surface's pitch has.
// The target keeps its own pixels and can be drawn on further.
Texture OffscreenTarget::ReadPixels() const {
    // Every pixel is written by the conversion, so the block starts as it is allocated.
    std::size_t size = static_cast<std::size_t>(m_width) * m_height * 4;
    Texture::PixelBlock pixels(new std::uint8_t[size], std::default_delete<std::uint8_t[]>());
    SDL_ConvertPixels(m_width, m_height, m_surface->format->format, m_surface->pixels,
                      m_surface->pitch, SDL_PIXELFORMAT_RGBA32, pixels.get(), m_width * 4);
    return Texture(m_width, m_height, std::move(pixels));
}

Texture OffscreenTarget::TakePixels(std::unique_ptr<OffscreenTarget> target) {
    SDL_Surface* surface = target->m_surface;
    // Converting in place needs four-byte pixels in this very format and rows without padding:
    // 1080 pixels across must have a pitch of 4320. Otherwise a converted copy is returned, and
    // the target is freed on the way out.
    if (surface->format->format != SDL_PIXELFORMAT_ARGB8888 ||
        surface->pitch != target->m_width * 4) {
        return target->ReadPixels();
    }
    // What the renderer still holds lands first; then nothing draws into the pixels any more.
    SDL_RenderFlush(target->m_renderer);
    SDL_DestroyRenderer(target->m_renderer);
    target->m_renderer = nullptr;
    // Ownership leaves the target here. Its destructor runs when this function returns and would
    // otherwise free the memory that the texture is about to use.
    target->m_surface = nullptr;
    auto* bytes = static_cast<std::uint8_t*>(surface->pixels);
    const std::size_t count = static_cast<std::size_t>(target->m_width) * target->m_height;
    // The pixel is read as one whole number before its bytes are overwritten, so the shifts hold
    // on either byte order: 0xFF336699 becomes the bytes 33 66 99 FF, red first and alpha last.
    for (std::size_t i = 0; i < count; ++i) {
        std::uint32_t argb;
        std::memcpy(&argb, bytes + i * 4, 4);
        bytes[i * 4] = static_cast<std::uint8_t>(argb >> 16);
        bytes[i * 4 + 1] = static_cast<std::uint8_t>(argb >> 8);
        bytes[i * 4 + 2] = static_cast<std::uint8_t>(argb);
        bytes[i * 4 + 3] = static_cast<std::uint8_t>(argb >> 24);
    }
    // The bytes belong to the surface, so the deleter captures the surface and frees that rather
    // than the pointer it is given.
    Texture::PixelBlock pixels(bytes, [surface](std::uint8_t*) { SDL_FreeSurface(surface); });
    return Texture(target->m_width, target->m_height, std::move(pixels));
}

std::unique_ptr<WindowTarget> WindowTarget::Create(const std::string& title, int windowWidth,
                                                   int windowHeight, int logicalWidth,
                                                   int logicalHeight) {
    std::unique_ptr<WindowTarget> target(new WindowTarget());
    target->m_window =
        SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, windowWidth,
                         windowHeight, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (target->m_window == nullptr) {
        Log::Error(std::string("Cannot open the window: ") + SDL_GetError());
        return nullptr;
    }
    // SDL looks at this hint when a texture is created, so it has to be set before the pictures
    // are uploaded.
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    target->m_renderer = SDL_CreateRenderer(target->m_window, -1, SDL_RENDERER_PRESENTVSYNC);
    if (target->m_renderer == nullptr) {
        // No accelerated renderer on this machine: SDL's software one still shows the game.
        target->m_renderer = SDL_CreateRenderer(target->m_window, -1, SDL_RENDERER_SOFTWARE);
    }
    if (target->m_renderer == nullptr) {
        Log::Error(std::string("Cannot make the window's renderer: ") + SDL_GetError());
        return nullptr;
    }
    SDL_RenderSetLogicalSize(target->m_renderer, logicalWidth, logicalHeight);
    SDL_SetRenderDrawBlendMode(target->m_renderer, SDL_BLENDMODE_BLEND);
    // Drawing coordinates are in the logical size, so that is what width() and height() report,
    // not the window's own size.
    target->m_width = logicalWidth;
    target->m_height = logicalHeight;
    return target;
}

WindowTarget::~WindowTarget() {
    if (m_renderer != nullptr) {
        SDL_DestroyRenderer(m_renderer);
        m_renderer = nullptr;
    }
    if (m_window != nullptr) {
        SDL_DestroyWindow(m_window);
    }
}

// The renderer is asked for with vsync, so this call may wait for the display's next refresh.
void WindowTarget::Present() {
    SDL_RenderPresent(m_renderer);
}

}  // namespace engine
