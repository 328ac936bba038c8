// The two kinds of date read that records use, on a device at UTC+01:00.
#include <gtest/gtest.h>

#include <memory>
#include <optional>

#include "core/TimeReads.h"
#include "engine/log/Log.h"
#include "engine/time/Clock.h"

namespace {

using engine::DateTime;
using nlohmann::json;

// Fixes the device's zone at one hour ahead of UTC, so that results don't depend on the machine
// running the tests. The fixture owns the clock and lends it out as the current one.
class TimeReads : public ::testing::Test {
protected:
    TimeReads() {
        auto source = std::make_unique<engine::ManualClockSource>();
        source->SetUtcOffsetSeconds(3600);
        m_clock = std::make_unique<engine::Clock>(std::move(source));
        engine::Clock::SetCurrent(m_clock.get());
    }
    // Runs before m_clock is destroyed, so the current clock never points to a dead object.
    ~TimeReads() override { engine::Clock::SetCurrent(nullptr); }

    std::unique_ptr<engine::Clock> m_clock;
};

TEST_F(TimeReads, AUnixStampReadsAsTheLocalWallClock) {
    DateTime local = skyvane::UnixLocalTime.Read(json(0));
    EXPECT_EQ(local, DateTime(1970, 1, 1, 1, 0, 0));
    // The stamp is 15:00 UTC, shown as 16:00 on this device; the fraction .5 becomes 500
    // milliseconds.
    EXPECT_EQ(skyvane::UnixLocalTime.Read(json(1715353200.5)),
              DateTime(2024, 5, 10, 16, 0, 0, 500));
    // Gives the same moment as a stamp of 0.
    EXPECT_EQ(skyvane::UnixLocalTime.Read(json("1715353200")), DateTime(1970, 1, 1, 1, 0, 0))
        << "a text is no stamp";
}

TEST_F(TimeReads, AnIsoTextReadsAsWholeUnixSecondsAndOneThatIsNoDateAsNone) {
    engine::LogCapture log;
    // Both texts name the same instant: 15:00 with Z, and 16:00 local less the offset of one hour.
    EXPECT_EQ(skyvane::IsoUnixSeconds.Read(json("2024-05-10T15:00:00Z")), 1715353200);
    EXPECT_EQ(skyvane::IsoUnixSeconds.Read(json("2024-05-10T16:00:00")), 1715353200)
        << "a text without a zone is device-local";
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 0);

    EXPECT_EQ(skyvane::IsoUnixSeconds.Read(json(1715353200)), std::nullopt);
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 0) << "a value that is no text is silent";
    // A text that can't be parsed is the only case here that logs a warning.
    EXPECT_EQ(skyvane::IsoUnixSeconds.Read(json("soon")), std::nullopt);
    EXPECT_TRUE(log.Has(engine::LogLevel::Warning,
                        "Cannot parse date, abort announcement creation! The text \"soon\" is not "
                        "a date and time."));
}

}  // namespace
