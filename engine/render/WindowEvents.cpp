/*
 * Routes each SDL event by its type: quit and window events go to the engine, and everything else
 * goes to Input with a coordinate mapping. The minimized flag is the only state kept from one call
 * to the next.
 */
#include "engine/render/WindowEvents.h"

#include <SDL2/SDL.h>

#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/world/Screen.h"

namespace engine {

void WindowEvents::Handle(const SDL_Event& event) {
    switch (event.type) {
        case SDL_QUIT:
            m_engine.RequestQuit();
            return;
        case SDL_WINDOWEVENT:
            switch (event.window.event) {
                case SDL_WINDOWEVENT_FOCUS_GAINED:
                    m_engine.SendApplicationFocus(true);
                    break;
                case SDL_WINDOWEVENT_FOCUS_LOST:
                    m_engine.SendApplicationFocus(false);
                    break;
                case SDL_WINDOWEVENT_MINIMIZED:
                    // A repeated minimize event sends nothing, so pauses and resumes strictly
                    // alternate.
                    if (!m_minimized) {
                        m_minimized = true;
                        m_engine.SendApplicationPause(true);
                    }
                    break;
                case SDL_WINDOWEVENT_RESTORED:
                // Maximizing a window that was not minimized also lands here; the flag keeps that
                // from sending a resume without a pause.
                case SDL_WINDOWEVENT_MAXIMIZED:
                    if (m_minimized) {
                        m_minimized = false;
                        m_engine.SendApplicationPause(false);
                    }
                    break;
                // Other window events, such as moves, end here and do not reach Input.
                default:
                    break;
            }
            return;
        default: {
            // The renderer's logical size makes SDL report mouse positions in pixels of the
            // drawn screen, from its top left.
            WindowToScreen mapping{1.0f, {0.0f, 0.0f}, static_cast<float>(Screen::height())};
            // The mapping is built anew for each event, so a changed screen height applies from
            // the next one.
            Input::HandleSdlEvent(event, mapping);
            return;
        }
    }
}

}  // namespace engine
