// The stand-in's shared core and its program's command line.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "standin/StandinCore.h"

namespace {

int ExitStatusOf(const std::string& arguments) {
    std::string command = std::string(SKYVANE_STANDIN_PROGRAM) + " " + arguments + " 2>/dev/null";
    FILE* pipe = popen(command.c_str(), "r");
    if (pipe == nullptr) {
        return -1;
    }
    char buffer[256];
    // Reads the output to its end and drops it, since a program writing into a full pipe nobody
    // reads would block and pclose would wait for it.
    while (fread(buffer, 1, sizeof buffer, pipe) > 0) {
    }
    int status = pclose(pipe);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST(StandinProgramFlags, ABadFlagOrValueEndsWithStatusTwo) {
    // In turn: no port at all, a port flag without its value, a port above 65535, a negative seed,
    // a seed that is no number, an hour of zero minutes, and an unknown flag.
    for (const char* arguments :
         {"", "--port", "--port 70000", "--port 8080 --seed -1", "--port 8080 --seed x",
          "--port 8080 --minutes-per-hour 0", "--port 8080 --verbose"}) {
        SCOPED_TRACE(arguments);
        EXPECT_EQ(ExitStatusOf(arguments), 2);
    }
}

TEST(StandinCore, TheClockStartsWhereToldAndRunsFasterWithFewerMinutesPerHour) {
    standin::Options options;
    options.startTime = 1000.0;
    standin::Clock realTime(options);
    EXPECT_DOUBLE_EQ(realTime.Speed(), 1.0);
    EXPECT_GE(realTime.Now(), 1000.0);
    // The clock runs on between the calls, so the checks use ranges. The upper bound leaves 100 s
    // for a slow machine.
    EXPECT_LT(realTime.Now(), 1100.0);
    // Advance adds to the time already run: 1000 + 3600 gives at least 4600.
    realTime.Advance(3600);
    EXPECT_GE(realTime.Now(), 4600.0);

    options.minutesPerHour = 1.0;
    standin::Clock fast(options);
    // One real minute per hour means 60 / 1 = 60 times real speed.
    EXPECT_DOUBLE_EQ(fast.Speed(), 60.0);
}

TEST(StandinCore, NumbersFromThePathAndQueryAreReadWholeOrNotAtAll) {
    EXPECT_EQ(standin::ParseInt("42"), 42);
    EXPECT_EQ(standin::ParseInt("-7"), -7);
    EXPECT_EQ(standin::ParseInt("+7"), 7);
    // A leading space is refused although the C library's own parsers would skip it, and the last
    // value has 20 digits, too many for a 64-bit integer.
    for (const char* bad : {"", "4x", "x4", "1.5", " 4", "99999999999999999999"}) {
        EXPECT_EQ(standin::ParseInt(bad), std::nullopt) << bad;
    }
    EXPECT_EQ(standin::ParseNumber("52.2297"), 52.2297);
    EXPECT_EQ(standin::ParseNumber("1.234568E-05"), 1.234568e-05);
    // The value 1e999 is well formed but too large for a double, so it gives none instead of
    // infinity.
    for (const char* bad : {"", "nan", "inf", "1e999", "52,2", "1.5x"}) {
        EXPECT_EQ(standin::ParseNumber(bad), std::nullopt) << bad;
    }
}

TEST(StandinCore, AQueryValueIsTheRawTextAfterItsParametersFirstEquals) {
    httplib::Request request;
    // The value of tags holds equals signs of its own, and the escaped ampersand in name must not
    // end the value, so decoding comes after splitting. The text after the hash does not belong to
    // the query.
    request.target =
        "/announcements?after=2019-04-01T10:00:00&tags=countryCode=PL,platform=android"
        "&name=Krak%C3%B3w%20%26%20co&flag&empty=#tags=fragment";
    EXPECT_EQ(standin::Query(request, "after"), "2019-04-01T10:00:00");
    EXPECT_EQ(standin::Query(request, "tags"), "countryCode=PL,platform=android");
    EXPECT_EQ(standin::Query(request, "name"), "Kraków & co");
    // A parameter without an equals sign reads as empty text, while a missing one gives no value
    // at all.
    EXPECT_EQ(standin::Query(request, "flag"), "");
    EXPECT_EQ(standin::Query(request, "empty"), "");
    EXPECT_EQ(standin::Query(request, "before"), std::nullopt);
    request.target = "/announcements";
    EXPECT_EQ(standin::Query(request, "tags"), std::nullopt);
}

TEST(StandinCore, TheSameSeedGivesTheSameChanceAndNoiseDependsOnlyOnItsInputs) {
    standin::Random a(5);
    standin::Random b(5);
    for (int i = 0; i < 10; ++i) {
        EXPECT_EQ(a.Int(0, 1000), b.Int(0, 1000));
    }
    EXPECT_EQ(standin::StableNoise(5, 3, 100), standin::StableNoise(5, 3, 100));
    // Only the first input differs, and that alone must change the noise.
    EXPECT_NE(standin::StableNoise(5, 3, 100), standin::StableNoise(6, 3, 100));
    double noise = standin::StableNoise(1, 2, 3, 4);
    EXPECT_GE(noise, 0.0);
    EXPECT_LT(noise, 1.0);
}

TEST(StandinCore, CivilDatesCountDaysFromTheUnixEpochAcrossLeapDays) {
    EXPECT_EQ(standin::DaysFromCivil(1970, 1, 1), 0);
    EXPECT_EQ(standin::DaysFromCivil(1969, 12, 31), -1);
    // The leap day and the first of March are neighbours, 19782 and 19783.
    EXPECT_EQ(standin::DaysFromCivil(2024, 2, 29), 19782);
    EXPECT_EQ(standin::DaysFromCivil(2024, 3, 1), 19783);
    EXPECT_EQ(standin::DaysFromCivil(2026, 1, 1), 20454);
}

TEST(StandinCore, EveryAreaFileRegistersItself) {
    std::vector<std::string> names;
    for (const standin::Area& area : standin::Areas()) {
        names.push_back(area.name);
    }
    // Static objects in different source files have no fixed order of construction, so sorting by
    // name makes the order of the areas the same in every build.
    EXPECT_TRUE(std::is_sorted(names.begin(), names.end()));
    for (const char* expected : {"location", "weather"}) {
        EXPECT_NE(std::find(names.begin(), names.end(), expected), names.end()) << expected;
    }
}

}  // namespace
