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
    : m_engine(engine), m_target(std::move(target)), m_events(engine) {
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
    SDL_Event event;
    while (SDL_PollEvent(&event) != 0) {
        m_events.Handle(event);
    }
}

void DesktopWindow::Draw() {
    // A minimized window shows nothing; drawing it would only spend time.
    if (!m_events.minimized()) {
        m_renderer->Render();
    }
}

}  // namespace engine
