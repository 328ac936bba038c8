/*
 * Gives callers one shared sensor object: the installed one, or a desktop instance when none is
 * set.
 */
#include "engine/device/Sensors.h"

namespace engine {

namespace {
Sensors* g_current = nullptr;
}

Sensors& Sensors::Current() {
    if (g_current == nullptr) {
        static Sensors desktop;
        return desktop;
    }
    return *g_current;
}

void Sensors::SetCurrent(Sensors* sensors) {
    g_current = sensors;
}

}  // namespace engine
