#pragma once
// The desktop window: a portrait, resizable window that shows the game's reference screen
// scaled to fit, and the desktop's input for the game (see WindowEvents).
//
// The window works in the engine's frame: its events are read at the start of the input phase
// and the frame is drawn in the render phase.
#include <memory>

#include "engine/render/WindowEvents.h"

namespace engine {

class Engine;
class SceneRenderer;
class WindowTarget;

class DesktopWindow {
public:
    // Half the reference size, so that it fits a desktop screen.
    static constexpr int kDefaultWidth = 540;
    static constexpr int kDefaultHeight = 960;

    // Opens the window on the engine when there is a display; null otherwise (headless).
    static std::unique_ptr<DesktopWindow> Open(Engine& engine, int width = kDefaultWidth,
                                               int height = kDefaultHeight);
    ~DesktopWindow();
    DesktopWindow(const DesktopWindow&) = delete;
    DesktopWindow& operator=(const DesktopWindow&) = delete;

    // Reads the window's events; the input phase calls it.
    void PollEvents();
    // Draws the frame into the window; the render phase calls it.
    void Draw();

private:
    DesktopWindow(Engine& engine, std::unique_ptr<WindowTarget> target);

    Engine& m_engine;
    std::unique_ptr<WindowTarget> m_target;
    std::unique_ptr<SceneRenderer> m_renderer;
    WindowEvents m_events;
    int m_inputHook = 0;
    int m_renderHook = 0;
};

}  // namespace engine
