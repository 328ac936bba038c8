#include "engine/render/DesktopWindow.h"

#include <SDL2/SDL.h>

#include <string_view>

#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/log/Log.h"
#include "engine/render/RenderTarget.h"
#include "engine/render/SceneRenderer.h"
#include "engine/render/Screenshot.h"
#include "engine/world/Screen.h"

namespace engine {

namespace {

// Drivers that SDL offers without a display: a window on them would show nothing.
bool IsHeadlessDriver(const char* driver) {
    std::string_view name = driver != nullptr ? driver : "";
    return name.empty() || name == "dummy" || name == "offscreen";
}

}  // namespace

std::unique_ptr<DesktopWindow> DesktopWindow::Open(Engine& engine, int width, int height) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        Log::Info(std::string("No display, running headless: ") + SDL_GetError());
        return nullptr;
    }
    if (IsHeadlessDriver(SDL_GetCurrentVideoDriver())) {
        Log::Info("No display, running headless");
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return nullptr;
    }
    std::unique_ptr<WindowTarget> target =
        WindowTarget::Create("Skyvane", width, height, kReferenceWidth, kReferenceHeight);
    if (!target) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return nullptr;
    }
    return std::unique_ptr<DesktopWindow>(new DesktopWindow(engine, std::move(target)));
}

DesktopWindow::DesktopWindow(Engine& engine, std::unique_ptr<WindowTarget> target)
    : m_engine(engine), m_target(std::move(target)) {
    m_renderer = std::make_unique<SceneRenderer>(*m_target);
    // The window draws the reference screen; SDL scales it into whatever size the window has.
    Screen::SetSize(kReferenceWidth, kReferenceHeight);
    // Before Input's own hook, so that events read in a frame are latched in the same frame.
    m_inputHook = m_engine.AddFrameHook(FramePhase::Input, [this] { PollEvents(); });
    Input::Attach();
    m_renderHook = m_engine.AddFrameHook(FramePhase::Render, [this] { Draw(); });
}

DesktopWindow::~DesktopWindow() {
    m_engine.RemoveFrameHook(m_inputHook);
    m_engine.RemoveFrameHook(m_renderHook);
    m_renderer.reset();
    m_target.reset();
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void DesktopWindow::PollEvents() {
    // The renderer's logical size makes SDL report mouse positions in reference pixels.
    WindowToScreen mapping{1.0f, {0.0f, 0.0f}, static_cast<float>(Screen::height())};
    SDL_Event event;
    while (SDL_PollEvent(&event) != 0) {
        switch (event.type) {
            case SDL_QUIT:
                m_engine.RequestQuit();
                break;
            case SDL_WINDOWEVENT:
                switch (event.window.event) {
                    case SDL_WINDOWEVENT_FOCUS_GAINED:
                        m_engine.SendApplicationFocus(true);
                        break;
                    case SDL_WINDOWEVENT_FOCUS_LOST:
                        m_engine.SendApplicationFocus(false);
                        break;
                    case SDL_WINDOWEVENT_MINIMIZED:
                        if (!m_minimized) {
                            m_minimized = true;
                            m_engine.SendApplicationPause(true);
                        }
                        break;
                    case SDL_WINDOWEVENT_RESTORED:
                    case SDL_WINDOWEVENT_MAXIMIZED:
                        if (m_minimized) {
                            m_minimized = false;
                            m_engine.SendApplicationPause(false);
                        }
                        break;
                    default:
                        break;
                }
                break;
            default:
                Input::HandleSdlEvent(event, mapping);
                break;
        }
    }
}

void DesktopWindow::Draw() {
    // A minimized window shows nothing; drawing it would only spend time.
    if (!m_minimized) {
        m_renderer->Render();
    }
}

}  // namespace engine
