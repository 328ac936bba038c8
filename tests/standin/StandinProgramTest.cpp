// The real program against the stand-in: a headless run with a position finds its station and
// fetches the station's weather.
#include <gtest/gtest.h>

#include <string>

#include "engine/storage/SqliteKeyValueStore.h"
#include "standin/Standin.h"
#include "support/ProgramRun.h"
#include "support/ScratchFolder.h"

namespace {

using testing_support::RunProgram;
using testing_support::ScratchFolder;

TEST(StandinProgram, AHeadlessRunWithAPositionFindsItsStationAndItsWeather) {
    standin::Standin server;
    ASSERT_TRUE(server.Start());
    ScratchFolder scratch;
    {
        // The store lives only in this inner block, so it is closed before the program opens its
        // data folder.
        auto store = engine::SqliteKeyValueStore::Open(scratch / "prefs.sqlite");
        store->SetInt("settings_temperature_units", 1);
        store->SetInt("settings_windspeed_units", 3);
        ASSERT_TRUE(store->Save());
    }
    const std::string url = server.Url();
    testing_support::ProgramRun run =
        RunProgram("--headless --seconds 5 --trace --position 52.2297,21.0122 --backend " + url +
                   " --announcements " + url + " --assets " + url + " --data-dir '" +
                   scratch.path().string() + "'");
    ASSERT_EQ(run.status, 0) << run.output;
    EXPECT_NE(run.output.find("info: Got fresh location data"), std::string::npos);
    // The line is printed with the answer's status, so finding it proves both that the request was
    // sent with this position and that it was answered with 200.
    EXPECT_NE(run.output.find("trace: request answered GET " + url +
                              "/skyvane/location/closest-location?lat=52.2297&lon=21.0122 200"),
              std::string::npos)
        << run.output;
    // Warsaw is station 3: its weather is asked for only once the station was accepted.
    EXPECT_NE(run.output.find("trace: request answered GET " + url +
                              "/skyvane/weather-data/current/3 200"),
              std::string::npos)
        << run.output;
    EXPECT_NE(run.output.find("trace: request answered GET " + url +
                              "/skyvane/weather-data/cached/forecast/3 200"),
              std::string::npos);
    // Catches failures in requests that are not looked for by name above.
    EXPECT_EQ(run.output.find("error: "), std::string::npos) << run.output;
}

}  // namespace
