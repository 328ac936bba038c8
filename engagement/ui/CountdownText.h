#pragma once
// The countdowns of the engagement widgets: a remaining time as "hh:mm:ss". A wait of a day or
// more counts its whole hours (a day and a half reads "36:00:00"), so the days are never lost.
#include <string>

#include "engine/time/DateTime.h"

namespace skyvane {

// The hours, minutes and seconds of the span, each of at least two digits; a negative span
// reads as zero.
std::string CountdownText(engine::TimeSpan remaining);

}  // namespace skyvane
