/*
 * Cuts the span to whole seconds, dropping any started second, then splits them by division and
 * remainder: 5025 seconds reads "01:23:45".
 */
#include "engagement/ui/CountdownText.h"

#include <cstdio>

namespace skyvane {

std::string CountdownText(engine::TimeSpan remaining) {
    const std::int64_t seconds =
        remaining.Ticks() > 0 ? remaining.Ticks() / engine::TimeSpan::kTicksPerSecond : 0;
    char text[32];
    std::snprintf(text, sizeof text, "%02lld:%02lld:%02lld", static_cast<long long>(seconds / 3600),
                  static_cast<long long>(seconds / 60 % 60), static_cast<long long>(seconds % 60));
    return text;
}

}  // namespace skyvane
