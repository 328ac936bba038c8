#pragma once
// What the desktop window's events mean to the game: the mouse is the primary touch and Escape
// the back key (through Input); gaining and losing the focus reach the components as focus
// events, minimizing and restoring as pause events; closing the window quits.
union SDL_Event;

namespace engine {

class Engine;

class WindowEvents {
public:
    explicit WindowEvents(Engine& engine) : m_engine(engine) {}

    void Handle(const SDL_Event& event);
    bool minimized() const { return m_minimized; }

private:
    Engine& m_engine;
    bool m_minimized = false;
};

}  // namespace engine
