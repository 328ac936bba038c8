#pragma once
// Where frames are drawn. A render target owns an SDL renderer and knows the size of its
// drawing in pixels. Two kinds exist:
//   OffscreenTarget  a software renderer on a block of memory; needs no display and no video
//                    driver, so screenshots work in headless runs and tests
//   WindowTarget     the desktop window, portrait and resizable; it draws at a fixed logical size
//                    (the game's reference screen) that SDL scales into the window, letterboxed
//                    when the window's shape differs, and maps mouse positions back the same way.
#include <memory>
#include <string>

#include "engine/graphics/Texture.h"

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Window;

namespace engine {

class RenderTarget {
public:
    virtual ~RenderTarget();
    RenderTarget(const RenderTarget&) = delete;
    RenderTarget& operator=(const RenderTarget&) = delete;

    SDL_Renderer* renderer() const { return m_renderer; }
    // The size of the drawing in pixels (the logical size for a window).
    int width() const { return m_width; }
    int height() const { return m_height; }
    // Shows what was drawn; offscreen targets keep it in memory.
    virtual void Present() {}
    // Whether the target draws with SDL's software renderer, pixel by pixel on the CPU.
    virtual bool software() const { return false; }
    // Whether what was drawn stays as it is until it is drawn over, so that a frame needs to
    // draw only what changed since the last one. A window's buffers do not.
    virtual bool keepsPixels() const { return false; }
    // The pixels the renderer draws into, for drawing of the painter's own; null when they
    // cannot be reached (a window's).
    virtual SDL_Surface* surface() const { return nullptr; }

protected:
    RenderTarget() = default;
    SDL_Renderer* m_renderer = nullptr;
    int m_width = 0;
    int m_height = 0;
};

class OffscreenTarget : public RenderTarget {
public:
    // Null when SDL cannot make the surface or its renderer (the reason is logged).
    static std::unique_ptr<OffscreenTarget> Create(int width, int height);
    ~OffscreenTarget() override;

    // What was drawn so far, as straight RGBA pixels, top row first.
    Texture ReadPixels() const;
    // The same pixels, converted where they lie and handed over with the target's memory, so
    // that a large picture is never held twice; the target ends with it.
    static Texture TakePixels(std::unique_ptr<OffscreenTarget> target);
    bool software() const override { return true; }
    bool keepsPixels() const override { return true; }
    SDL_Surface* surface() const override { return m_surface; }

private:
    OffscreenTarget() = default;
    SDL_Surface* m_surface = nullptr;
};

class WindowTarget : public RenderTarget {
public:
    // Opens the window at windowWidth x windowHeight, drawing at logicalWidth x logicalHeight.
    // Needs SDL's video subsystem; null when the window cannot be made (the reason is logged).
    static std::unique_ptr<WindowTarget> Create(const std::string& title, int windowWidth,
                                                int windowHeight, int logicalWidth,
                                                int logicalHeight);
    ~WindowTarget() override;

    SDL_Window* window() const { return m_window; }
    void Present() override;

private:
    WindowTarget() = default;
    SDL_Window* m_window = nullptr;
};

}  // namespace engine
