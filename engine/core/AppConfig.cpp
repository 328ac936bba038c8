/*
 * Holds the program's one AppConfig, created on the first call.
 */
#include "engine/core/AppConfig.h"

namespace engine {

AppConfig& AppConfig::Current() {
    static AppConfig config;
    return config;
}

}  // namespace engine
