/*
 * Fills a slot record, deriving the local time from the same timestamp it stores.
 */
#include "bets/PlaceBetAdditionalData.h"

#include "core/AuxiliaryMethods.h"

namespace skyvane {

// With 12 slot hours, a new value of 0 gives 12 and 6 gives 6.
PlaceBetAdditionalData::PlaceBetAdditionalData(double timestamp, std::int64_t timeslotHours,
                                               std::int64_t newTimeslotHours)
    : betTime(AuxiliaryMethods::UnixTimeStampToLocalDateTime(timestamp)),
      timestamp(timestamp),
      timeslotHours(timeslotHours),
      newTimeslotHours(newTimeslotHours != 0 ? newTimeslotHours : timeslotHours) {}

}  // namespace skyvane
