/*
 * Hands out the installed bridge through a plain pointer, or a static one made at first use.
 */
#include "engine/device/ActivityBridge.h"

namespace engine {

namespace {
ActivityBridge* g_current = nullptr;
}  // namespace

ActivityBridge& ActivityBridge::Current() {
    if (g_current != nullptr) {
        return *g_current;
    }
    static ActivityBridge fallback;
    return fallback;
}

void ActivityBridge::SetCurrent(ActivityBridge* bridge) {
    g_current = bridge;
}

}  // namespace engine
