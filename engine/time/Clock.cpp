#include "engine/time/Clock.h"

#include <chrono>
#include <cmath>
#include <ctime>

namespace engine {

double SystemClockSource::MonotonicSeconds() {
    using namespace std::chrono;
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}

std::int64_t SystemClockSource::UtcNowTicks() {
    using namespace std::chrono;
    auto sinceEpoch = duration_cast<microseconds>(system_clock::now().time_since_epoch()).count();
    return kUnixEpochTicks + sinceEpoch * 10;
}

std::int32_t SystemClockSource::UtcOffsetSecondsAt(std::int64_t utcTicks) {
    std::time_t seconds = static_cast<std::time_t>((utcTicks - kUnixEpochTicks) / kTicksPerSecond);
    std::tm local{};
    localtime_r(&seconds, &local);
    return static_cast<std::int32_t>(local.tm_gmtoff);
}

ManualClockSource::ManualClockSource() {
    SetUtcNowUnixSeconds(1767268800.0);
}

void ManualClockSource::Advance(double seconds) {
    m_monotonic += seconds;
    // The wall clock is the nearest tick to the seconds advanced since it was last set, so that
    // many frames add up to exactly what game and real time read (sixty of 1/60 s are 1 s).
    m_advancedSinceSet += seconds;
    m_utcTicks = m_utcSetTicks + static_cast<std::int64_t>(std::llround(
                                     m_advancedSinceSet * static_cast<double>(kTicksPerSecond)));
}

void ManualClockSource::SetUtcNowTicks(std::int64_t ticks) {
    m_utcSetTicks = ticks;
    m_utcTicks = ticks;
    m_advancedSinceSet = 0.0;
}

void ManualClockSource::SetUtcNowUnixSeconds(double unixSeconds) {
    SetUtcNowTicks(kUnixEpochTicks + static_cast<std::int64_t>(std::llround(unixSeconds * 1e7)));
}

namespace {
Clock* g_current = nullptr;
}

Clock::Clock(std::unique_ptr<ClockSource> source) : m_source(std::move(source)) {
    m_manual = dynamic_cast<ManualClockSource*>(m_source.get());
    m_startMonotonic = m_source->MonotonicSeconds();
    m_lastMonotonic = m_startMonotonic;
}

Clock& Clock::Current() {
    if (g_current == nullptr) {
        static Clock systemClock(std::make_unique<SystemClockSource>());
        return systemClock;
    }
    return *g_current;
}

void Clock::SetCurrent(Clock* clock) {
    g_current = clock;
}

void Clock::BeginFrame() {
    double now = m_source->MonotonicSeconds();
    double delta = now - m_lastMonotonic;
    m_lastMonotonic = now;
    if (delta < 0) {
        delta = 0;
    }
    // Like game engines, one long stall (a debugger, a suspended process) counts as at most
    // a third of a second of game time.
    constexpr double kMaximumDelta = 1.0 / 3.0;
    if (delta > kMaximumDelta && m_manual == nullptr) {
        delta = kMaximumDelta;
    }
    m_unscaledDeltaTime = delta;
    m_unscaledTime += delta;
    m_deltaTime = delta * m_timeScale;
    m_time += m_deltaTime;
    ++m_frameCount;
}

double Clock::realtimeSinceStartup() {
    return m_source->MonotonicSeconds() - m_startMonotonic;
}

}  // namespace engine
