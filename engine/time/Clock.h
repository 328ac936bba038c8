#pragma once
// The one clock of the engine. A ClockSource gives raw readings (monotonic real seconds, the
// wall clock as UTC ticks, the zone's UTC offset); the Clock turns them into the frame's time
// values once per frame. The program uses the system source; tests use the manual source and
// advance it frame by frame, so no test ever sleeps.
//
// Wall-clock instants are 100 ns ticks since 0001-01-01T00:00:00 UTC, the tick base of DateTime.
#include <cstdint>
#include <memory>

namespace engine {

constexpr std::int64_t kTicksPerSecond = 10'000'000;
// Ticks from 0001-01-01 to the Unix epoch 1970-01-01.
constexpr std::int64_t kUnixEpochTicks = 621'355'968'000'000'000;

class ClockSource {
public:
    virtual ~ClockSource() = default;
    // Real seconds on a monotonic scale; only differences matter.
    virtual double MonotonicSeconds() = 0;
    // The wall clock now, as UTC ticks.
    virtual std::int64_t UtcNowTicks() = 0;
    // The device zone's offset from UTC, in seconds, at the given UTC instant.
    virtual std::int32_t UtcOffsetSecondsAt(std::int64_t utcTicks) = 0;
};

// Real time, the system wall clock and the system time zone.
class SystemClockSource : public ClockSource {
public:
    double MonotonicSeconds() override;
    std::int64_t UtcNowTicks() override;
    std::int32_t UtcOffsetSecondsAt(std::int64_t utcTicks) override;
};

// Time that moves only when a test says so. Advancing moves monotonic time and the wall clock
// together; setting the wall clock jumps it alone, as a pause of the application does.
class ManualClockSource : public ClockSource {
public:
    // Starts at 2026-01-01T12:00:00 UTC with a zone of UTC+00:00.
    ManualClockSource();
    double MonotonicSeconds() override { return m_monotonic; }
    std::int64_t UtcNowTicks() override { return m_utcTicks; }
    std::int32_t UtcOffsetSecondsAt(std::int64_t) override { return m_offsetSeconds; }

    void Advance(double seconds);
    void SetUtcNowTicks(std::int64_t ticks);
    void SetUtcNowUnixSeconds(double unixSeconds);
    // A fixed zone, such as +3600 for UTC+01:00 or -18000 for UTC-05:00.
    void SetUtcOffsetSeconds(std::int32_t seconds) { m_offsetSeconds = seconds; }

private:
    double m_monotonic = 0.0;
    std::int64_t m_utcTicks = 0;
    std::int64_t m_utcSetTicks = 0;  // the wall clock when it was last set
    double m_advancedSinceSet = 0.0;
    std::int32_t m_offsetSeconds = 0;
};

class Clock {
public:
    explicit Clock(std::unique_ptr<ClockSource> source);

    // The clock of the running engine; the system clock when none was made current.
    static Clock& Current();
    static void SetCurrent(Clock* clock);

    // Called by the frame loop once at the start of every frame.
    void BeginFrame();

    // Game time: scaled, advancing by deltaTime each frame.
    double time() const { return m_time; }
    double deltaTime() const { return m_deltaTime; }
    double unscaledTime() const { return m_unscaledTime; }
    double unscaledDeltaTime() const { return m_unscaledDeltaTime; }
    // Real seconds since the clock was made, read from the source right now.
    double realtimeSinceStartup();
    std::int64_t frameCount() const { return m_frameCount; }
    double fixedDeltaTime() const { return m_fixedDeltaTime; }
    void SetFixedDeltaTime(double seconds) { m_fixedDeltaTime = seconds; }
    double timeScale() const { return m_timeScale; }
    void SetTimeScale(double scale) { m_timeScale = scale < 0 ? 0 : scale; }

    std::int64_t UtcNowTicks() { return m_source->UtcNowTicks(); }
    std::int32_t UtcOffsetSeconds() { return m_source->UtcOffsetSecondsAt(UtcNowTicks()); }
    std::int32_t UtcOffsetSecondsAt(std::int64_t utcTicks) {
        return m_source->UtcOffsetSecondsAt(utcTicks);
    }

    ClockSource& Source() { return *m_source; }
    // The manual source when this clock runs on one, else null.
    ManualClockSource* Manual() { return m_manual; }

private:
    std::unique_ptr<ClockSource> m_source;
    ManualClockSource* m_manual = nullptr;
    double m_startMonotonic = 0.0;
    double m_lastMonotonic = 0.0;
    double m_time = 0.0;
    double m_deltaTime = 0.0;
    double m_unscaledTime = 0.0;
    double m_unscaledDeltaTime = 0.0;
    std::int64_t m_frameCount = 0;
    double m_fixedDeltaTime = 0.02;
    double m_timeScale = 1.0;
};

}  // namespace engine
