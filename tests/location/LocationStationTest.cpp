// The closest-station answers, the station look-up by id, the country test and the records.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/json/Tree.h"
#include "core/requests/CustomRequest.h"
#include "location/LocationFixture.h"
#include "location/LocationResponseData.h"
#include "support/Corpus.h"

namespace {

using engine::FakeAnswer;
using engine::HttpMethod;
using engine::LogLevel;
using location_testing::kClosest;
using location_testing::kLocationConn;
using location_testing::kWarsaw;
using location_testing::LocationTest;
using location_testing::StationJson;
using skyvane::LocationManager;
using skyvane::WeatherStationData;

// One row of the answer table. The start's read and the later one share a manager, so a row such
// as a good station followed by a bad answer shows whether the held station survives.
struct AnswerCase {
    const char* name;
    // The answers of the start's read and of a focus change's read a second later, in turn.
    std::vector<FakeAnswer> answers;
    int raises;
    // Empty when no station may be held at the end.
    std::optional<int> heldId;
    // A part of the expected Error line. A row that leaves it out demands that no Error line is
    // logged at all.
    std::optional<std::string> error = std::nullopt;
};

// A station is accepted when its latitude and its longitude are both non-zero; one zero is enough
// to refuse it, as with 0 and 12.5. A refused or failed answer neither raises the event nor
// replaces the held station, while an accepted one is raised even if it equals the station already
// held.
TEST_F(LocationTest, OnlyAStationWithBothCoordinatesIsAcceptedAndEachAcceptanceIsRaised) {
    const FakeAnswer warsaw = FakeAnswer::Text(200, kWarsaw);
    const FakeAnswer zeroLat = FakeAnswer::Text(200, StationJson(9, "Null", "xx", "0", "12.5"));
    const FakeAnswer zeroLon = FakeAnswer::Text(200, StationJson(9, "Null", "xx", "12.5", "0"));
    const FakeAnswer noCoord =
        FakeAnswer::Text(200, R"({"location":{"id":9,"name":"N","country":"xx"}})");
    const std::vector<AnswerCase> cases = {
        {"two equal answers raise twice", {warsaw, warsaw}, 2, 3},
        {"a zero latitude is ignored", {warsaw, zeroLat}, 1, 3},
        {"a zero longitude is ignored", {zeroLon, zeroLon}, 0, std::nullopt},
        {"a station without coord is ignored", {warsaw, noCoord}, 1, 3},
        {"an answer without location is ignored", {FakeAnswer::Text(200, "{}")}, 0, std::nullopt},
        {"a location that is no object is ignored",
         {FakeAnswer::Text(200, R"({"location":[1,2]})")},
         0,
         std::nullopt},
        {"a body that is no JSON is logged and ignored",
         {warsaw, FakeAnswer::Text(200, "<html>")},
         1,
         3,
         "error while parsing closest location GET response: "},
        {"a refusal with its error text reads as no station",
         {warsaw, FakeAnswer::Text(404, R"({"error":"NotFound"})")},
         1,
         3},
        {"a server error after the retries is logged and ignored",
         {warsaw, FakeAnswer::Text(500, "oops")},
         1,
         3,
         "error received from get closest weather station request: HTTP 500 Internal Server "
         "Error"},
    };
    for (const AnswerCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Drops the answers of the last row, so that this row's list is served from its beginning.
        transport.ClearScript();
        transport.On(HttpMethod::Get, kClosest, c.answers);
        raised.clear();
        log.Clear();
        DeviceRunningAt(52.2297f, 21.0122f);
        LocationManager& manager = CreateManager();
        // One second lets the first answer arrive and puts the next read far enough away to send a
        // request of its own.
        engine.StepSeconds(1.0, 0.25);
        engine.SendApplicationFocus(true);
        // The time is for the row with the server error, which is logged after the retries have
        // been used up.
        engine.StepSeconds(8.0, 0.25);
        EXPECT_EQ(static_cast<int>(raised.size()), c.raises);
        // An ASSERT, because the lines below dereference the held station.
        ASSERT_EQ(manager.WeatherStationLocation().has_value(), c.heldId.has_value());
        if (c.heldId) {
            EXPECT_EQ(manager.WeatherStationLocation()->id, *c.heldId);
            // The rows that hold a station have at least one raise, so back() is valid here. The
            // last station raised must be the one held.
            EXPECT_EQ(raised.back(), *manager.WeatherStationLocation());
        }
        // Must be cleared after failures too, not just after an accepted station.
        EXPECT_FALSE(manager.IsClosestWeatherStationLocationUpdating());
        if (c.error) {
            EXPECT_TRUE(log.HasContaining(LogLevel::Error, *c.error));
        } else {
            // Covers the 404 row as well: a refusal with an error text counts as a normal answer
            // without a station and is not logged as an error.
            EXPECT_EQ(log.Count(LogLevel::Error), 0);
        }
        engine::Destroy(manager.gameObject());
        engine.Step();
    }
}

TEST_F(LocationTest, TheAcceptedStationIsReadFieldByField) {
    transport.On(HttpMethod::Get, kClosest,
                 FakeAnswer::Text(200, StationJson(1182, "Roma Urbe", "IT", "41.9523", "12.4986")));
    // Differs from the coordinates in the answer, so the values checked below can come from the
    // answer alone.
    DeviceRunningAt(41.9f, 12.5f);
    LocationManager& manager = CreateManager();
    engine.StepFrames(3);
    ASSERT_TRUE(manager.WeatherStationLocation());
    const WeatherStationData& station = *manager.WeatherStationLocation();
    EXPECT_EQ(station.id, 1182);
    EXPECT_EQ(station.name, "Roma Urbe");
    EXPECT_EQ(station.country, "IT");
    EXPECT_FLOAT_EQ(station.coord.lat, 41.9523f);
    EXPECT_FLOAT_EQ(station.coord.lon, 12.4986f);
    EXPECT_EQ(station.ToString(),
              "id: 1182, name: Roma Urbe, country: IT\nlat: 41.9523, lon: 12.4986");
}

// The match is with "it" after lower-casing, without trimming: "IT" and "It" pass, "it " with its
// trailing space does not.
TEST_F(LocationTest, TheCountryTestLowerCasesTheStationsCountryAndComparesExactly) {
    {
        LocationManager& manager = CreateManager();  // switched off: no station
        // With no station held the result is true, whereas a held station with an empty country
        // gives false in the table below.
        EXPECT_TRUE(manager.IsCountryWithoutWeatherApp());
        engine::Destroy(manager.gameObject());
        engine.Step();
    }
    const std::pair<const char*, bool> cases[] = {
        {"it", true}, {"IT", true}, {"It", true}, {"it ", false}, {"pl", false}, {"", false},
    };
    for (const auto& [country, expected] : cases) {
        SCOPED_TRACE(country);
        // Set before the manager is created, as its first read already uses this answer.
        transport.On(HttpMethod::Get, kClosest,
                     FakeAnswer::Text(200, StationJson(5, "S", country, "45.1", "9.2")));
        DeviceRunningAt(45.1f, 9.2f);
        LocationManager& manager = CreateManager();
        engine.StepFrames(3);
        ASSERT_TRUE(manager.WeatherStationLocation());
        EXPECT_EQ(manager.IsCountryWithoutWeatherApp(), expected);
        engine::Destroy(manager.gameObject());
        engine.Step();
    }
}

// One row of the look-up table. An empty stationId means that the callback gets no station, and a
// row without a warning does not check that warnings are absent.
struct DetailsCase {
    const char* name;
    std::string id;
    // The full address expected. In the second row each slash of the id becomes %2F, the question
    // mark %3F and the equals sign %3D, so the id stays one path segment.
    std::string url;
    FakeAnswer answer;
    std::optional<int> stationId;
    std::optional<std::string> warning = std::nullopt;
};

// The look-up shares the station format with the closest-station answer but not its acceptance
// test: zero coordinates are passed on, and nothing is raised or held. The row with missing keys
// gives id 0 although the body says 8, because a station lacking one of its four keys is left at
// its defaults.
TEST_F(LocationTest, AStationLookUpCallsBackExactlyOnceAndLeavesTheHeldStation) {
    const std::vector<DetailsCase> cases = {
        {"a known station", "7", kLocationConn + "/location/7",
         FakeAnswer::Text(200, StationJson(7, "Berlin", "de", "52.52", "13.405")), 7},
        {"an id from data cannot change the path", "7/../../bets?x=1",
         kLocationConn + "/location/7%2F..%2F..%2Fbets%3Fx%3D1",
         FakeAnswer::Text(200, StationJson(7, "Berlin", "de", "52.52", "13.405")), 7},
        {"a station with missing keys keeps its defaults", "8", kLocationConn + "/location/8",
         FakeAnswer::Text(200, R"({"location":{"id":8,"name":"x"}})"), 0},
        {"zero coordinates are not tested", "9", kLocationConn + "/location/9",
         FakeAnswer::Text(200, StationJson(9, "Null", "xx", "0", "0")), 9},
        {"an answer without location gives none", "10", kLocationConn + "/location/10",
         FakeAnswer::Text(200, "{}"), std::nullopt},
        {"a body that is no JSON gives none", "11", kLocationConn + "/location/11",
         FakeAnswer::Text(200, "{\"location\":"), std::nullopt,
         "error while parsing location service response: "},
        {"a lost connection gives none", "12", kLocationConn + "/location/12",
         FakeAnswer::Failure(engine::NetworkError::CannotConnect), std::nullopt,
         "error while getting location details for id 12: Cannot connect to destination host"},
    };
    DeviceRunningAt(52.2297f, 21.0122f);
    LocationManager& manager = CreateManager();
    engine.StepFrames(3);
    ASSERT_TRUE(manager.WeatherStationLocation());
    for (const DetailsCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The answer is registered under the expected address, so a request built differently
        // would not find it.
        transport.On(HttpMethod::Get, c.url, c.answer);
        transport.ClearRequests();
        log.Clear();
        raised.clear();
        int calls = 0;
        std::optional<WeatherStationData> got;
        // The callback captures locals of this loop pass by reference, so it has to run before the
        // pass ends.
        manager.GetWeatherStationDetails(c.id, [&](std::optional<WeatherStationData> station) {
            ++calls;
            got = station;
        });
        // Checked before a frame runs: the line is written inside the call.
        EXPECT_TRUE(log.Has(LogLevel::Info, "Looking up location details for ID: " + c.id));
        // Leaves time for retries after the lost connection. Seven rows of 8 s make 56 s, which
        // stays short of the manager's periodic read at one minute; an eighth row would reach it,
        // and its answer would raise a station.
        engine.StepSeconds(8.0, 0.25);
        EXPECT_EQ(calls, 1);
        ASSERT_EQ(got.has_value(), c.stationId.has_value());
        if (c.stationId) {
            EXPECT_EQ(got->id, *c.stationId);
        }
        // The list was cleared before the call, so the front is the look-up's first attempt.
        EXPECT_EQ(transport.requests().front().url, c.url);
        if (c.warning) {
            EXPECT_TRUE(log.HasContaining(LogLevel::Warning, *c.warning));
        }
        // 3 is the id of the station accepted at the start.
        EXPECT_EQ(manager.WeatherStationLocation()->id, 3);
        EXPECT_TRUE(raised.empty());
    }
}

TEST_F(LocationTest, RequestsCarryTheLastFixOfTheDevice) {
    DeviceRunningAt(0.0f, 0.0f);
    LocationManager& manager = CreateManager();
    engine.StepFrames(3);
    // No fix yet: no station is asked for, and the station's own coordinates are not known.
    EXPECT_TRUE(SentTo(kClosest).empty());
    // The look-up needs no fix to be sent, which makes it the way to see the header before one
    // exists.
    manager.GetWeatherStationDetails("7", [](auto) {});
    engine.StepFrames(2);
    ASSERT_FALSE(transport.requests().empty());
    // While a manager exists but has no fix the header is sent with zeros, unlike the case at the
    // end of the test, where it is missing.
    EXPECT_EQ(transport.requests().back().Header("x-coordinates"), "0,0");

    DeviceRunningAt(-33.8688f, 151.2093f);
    manager.UpdateLocationInformation();
    engine.StepFrames(2);
    ASSERT_EQ(SentTo(kClosest).size(), 1u);
    EXPECT_EQ(transport.requests().back().Header("x-coordinates"), "-33.8688,151.2093");

    // A later read without a fix leaves the last one in place.
    DeviceRunningAt(0.0f, 0.0f);
    manager.UpdateLocationInformation();
    engine.StepFrames(2);
    // The read before this sent nothing, so a look-up is needed to show which coordinates requests
    // now carry.
    manager.GetWeatherStationDetails("7", [](auto) {});
    engine.StepFrames(2);
    EXPECT_EQ(SentTo(kClosest).size(), 1u);
    EXPECT_EQ(transport.requests().back().Header("x-coordinates"), "-33.8688,151.2093");

    // The coordinates come from the manager, so once it is gone a request goes out without the
    // header.
    engine::Destroy(manager.gameObject());
    engine.Step();
    transport.ClearRequests();
    // The routine needs a component to run on, and the manager can no longer serve as one.
    struct Owner : engine::Component {};
    Owner& owner = engine::GameObject::Create("Owner").AddComponent<Owner>();
    // Stays in scope until the test ends, and so outlives the routine started from it.
    skyvane::CustomRequest request(kClosest, skyvane::CustomRequest::REQUEST_METHOD::GET,
                                   std::nullopt);
    owner.StartRoutine(request.Send([](auto, auto) {}));
    engine.StepFrames(2);
    ASSERT_EQ(transport.requests().size(), 1u);
    EXPECT_EQ(transport.requests().back().Header("x-coordinates"), std::nullopt);
}

// If one of the four keys is missing the whole station keeps its defaults. If all are present, a
// value of the wrong type resets just its own field, but a coord that is no object or lacks a key
// leaves both coordinates at 0.
TEST(WeatherStationData, TheFourKeysAreRequiredTogetherAndEachIsReadByItsType) {
    struct Case {
        const char* body;
        int id;
        std::string name;
        std::string country;
        float lat;
        float lon;
    };
    // The integer 10 is accepted as a coordinate while the text "59" is not, and 4.0 is no integer
    // id. The id 4294967301 is 2^32 + 5 and keeps its low 32 bits, 5. Coordinates of 1e300 either
    // way are expected at the ends of the float range.
    const Case cases[] = {
        {R"({"id":4,"name":"Oslo","country":"no","coord":{"lat":59.91,"lon":10.75}})", 4, "Oslo",
         "no", 59.91f, 10.75f},
        {R"({"name":"Oslo","country":"no","coord":{"lat":59.91,"lon":10.75}})", 0, "", "", 0, 0},
        {R"({"id":4,"name":"Oslo","country":"no"})", 0, "", "", 0, 0},
        {R"({"id":4,"name":"Oslo","country":"no","coord":{"lat":59.91}})", 4, "Oslo", "no", 0, 0},
        {R"({"id":4,"name":"Oslo","country":"no","coord":"north"})", 4, "Oslo", "no", 0, 0},
        {R"({"id":4.0,"name":7,"country":null,"coord":{"lat":"59","lon":10}})", 0, "", "", 0, 10},
        {R"({"id":4294967301,"name":"\u0141\u00f3d\u017a","country":"pl","coord":{"lat":-1e300,"lon":1e300}})",
         5, "Łódź", "pl", -3.4028235e38f, 3.4028235e38f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.body);
        WeatherStationData station(nlohmann::json::parse(c.body));
        EXPECT_EQ(station.id, c.id);
        EXPECT_EQ(station.name, c.name);
        EXPECT_EQ(station.country, c.country);
        EXPECT_FLOAT_EQ(station.coord.lat, c.lat);
        EXPECT_FLOAT_EQ(station.coord.lon, c.lon);
    }
}

TEST(WeatherStationData, TheTextFormsNameEveryField) {
    WeatherStationData station;
    EXPECT_EQ(station.ToString(), "id: 0, name: , country: \nlat: 0, lon: 0");
    skyvane::LocationResponseData response(nlohmann::json::parse(kWarsaw));
    EXPECT_EQ(response.ToString(), "id: 3, name: Warsaw, country: pl\nlat: 52.2297, lon: 21.0122");
    // A response without a location gives an empty text, not the text of a default station.
    EXPECT_EQ(skyvane::LocationResponseData().ToString(), "");
}

// Every file of the parsing corpus as the whole body, as the station and as its coordinates.
TEST(LocationRecords, NoFileOfTheParsingCorpusBreaksTheRecords) {
    int files = test::ForEachCorpusText([](const std::string& name, const std::string& text) {
        skyvane::wire::Document body = skyvane::wire::Parse(text);
        // Holds for each file, parsed or not: an error text is present exactly when parsing
        // failed.
        EXPECT_EQ(body.parsed, body.error.empty()) << name;
        if (body.parsed) {
            skyvane::LocationResponseData whole(body.json);
            skyvane::LocationResponseData station(nlohmann::json{{"location", body.json}});
            nlohmann::json wrapped = {
                {"location", {{"id", 1}, {"name", "a"}, {"country", "b"}, {"coord", body.json}}}};
            skyvane::LocationResponseData coord(wrapped);
            // All four keys are there whatever the file holds, so an unusable coord may cost the
            // coordinates but never the location.
            EXPECT_TRUE(coord.location.has_value());
            (void)whole.ToString();
            (void)station.ToString();
        }
    });
    // Without this bound the test would pass even if the corpus were not found and the callback
    // never ran.
    EXPECT_GT(files, 300);
}

}  // namespace
