#pragma once
// Narrowings of numbers, written once for the kinds of reads, the helpers and the bodies: an
// outside number beyond its target's range never reaches an undefined conversion.
#include <cstdint>

namespace skyvane::wire {

// Two narrowings to a float, for records read differently since the game's first versions. This
// one turns a number beyond the float range into an infinity and keeps NaN.
float FloatOrInfinity(double value);
// This one holds a number at the float's largest finite values and reads NaN as 0.
float FloatHeldAtLimits(double value);

// A number as a whole number: the fraction is cut toward zero, a value beyond the type's range
// saturates, and NaN or infinity gives 0. Reads that round or floor do so first.
std::int32_t Int32Saturated(double value);
std::int64_t Int64Saturated(double value);

// The double whose shortest text is the float's shortest text, so that 2.3f is written "2.3" in a
// body and not as the double it widens to; 0 for NaN and infinity.
double FloatForBody(float value);

}  // namespace skyvane::wire
