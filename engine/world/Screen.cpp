/*
 * Holds the screen's values in one shared state, created on first use with the portrait defaults,
 * which the getters read and the setters change. SetSize overwrites the safe area, so SetSafeArea
 * has to be called after it.
 */
#include "engine/world/Screen.h"

#include <algorithm>

namespace engine {

namespace {

struct ScreenState {
    int width = 1080;
    int height = 1920;
    Rect safeArea{0, 0, 1080, 1920};
    float dpi = 0.0f;
};

ScreenState& State() {
    static ScreenState state;
    return state;
}

}  // namespace

int Screen::width() {
    return State().width;
}

int Screen::height() {
    return State().height;
}

Rect Screen::safeArea() {
    return State().safeArea;
}

float Screen::dpi() {
    return State().dpi;
}

void Screen::SetSize(int width, int height) {
    ScreenState& state = State();
    state.width = std::max(width, 1);
    state.height = std::max(height, 1);
    state.safeArea = Rect(0, 0, static_cast<float>(state.width), static_cast<float>(state.height));
}

void Screen::SetSafeArea(Rect area) {
    State().safeArea = area;
}

void Screen::SetDpi(float dpi) {
    State().dpi = dpi;
}

void Screen::Reset() {
    // Assigning a fresh state restores the defaults, so a field added to ScreenState is reset as
    // well.
    State() = ScreenState{};
}

}  // namespace engine
