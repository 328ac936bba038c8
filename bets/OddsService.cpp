/*
 * Asks the backend for the odds of a candidate bet. BodyFor copies the bet into a flat body,
 * OddsBody writes that as JSON, and RequestGetOddsForBet posts it and sorts the reply into failed,
 * unreadable, refused or read. Each of the four ends in the same callback with one response.
 */
#include "bets/OddsService.h"

#include <utility>

#include "core/AuxiliaryMethods.h"
#include "core/json/RecordReader.h"
#include "core/requests/CustomRequest.h"
#include "core/requests/JsonBody.h"
#include "core/requests/ServiceReply.h"
#include "engine/log/Log.h"
#include "engine/text/LetterCase.h"

namespace skyvane {

namespace {

// A reply that lacks one of the numbers leaves it 0.
wire::Table<OddsServiceResponse> OddsFields() {
    using R = OddsServiceResponse;
    // The table is static, so it is built once and stays valid for the view of it that is
    // returned.
    static const wire::Field<R> fields[] = {
        {"odds", &R::odds, wire::Optional, wire::Float},
        {"overcastOddsModifier", &R::overcastOddsModifier, wire::Optional, wire::Float},
        {"temperatureOddsModifier", &R::temperatureOddsModifier, wire::Optional, wire::Float},
        {"windSpeedOddsModifier", &R::windSpeedOddsModifier, wire::Optional, wire::Float},
    };
    return fields;
}

}  // namespace

OddsServiceBody OddsService::BodyFor(const BetDataObject& betData) {
    OddsServiceBody body;
    body.locationID = betData.LocationID;
    body.overcast = static_cast<std::int32_t>(betData.WeatherParam);
    body.tempmax = betData.TemperatureMaxParam;
    body.tempmin = betData.TemperatureMinParam;
    body.windspdmax = betData.WindMaxParam;
    body.windspdmin = betData.WindMinParam;
    // The bet holds its end as a double, while the body carries whole seconds.
    body.timeends = AuxiliaryMethods::ToInt64Saturated(betData.TimestampOfResolution);
    body.timeslotHours = betData.TimeslotHours;
    body.betTemperatureUnits = BetTemperatureUnitsName(betData.betTemperatureUnits);
    body.windSpeedUnits = betData.WindSpeedUnits;
    return body;
}

nlohmann::ordered_json OddsService::OddsBody(const OddsServiceBody& body) {
    // ordered_json keeps the keys as they are inserted, so the order of these lines is the order
    // in the body.
    nlohmann::ordered_json json = nlohmann::ordered_json::object();
    json["overcast"] = body.overcast;
    json["tempmin"] = body.tempmin;
    json["tempmax"] = body.tempmax;
    json["windspdmin"] = body.windspdmin;
    json["windspdmax"] = body.windspdmax;
    json["timeends"] = body.timeends;
    json["timeslotHours"] = body.timeslotHours;
    json["locationID"] = body.locationID;
    // "Celsius" goes out as "celsius"; the wind unit is sent as it stands.
    json["temperatureUnits"] = engine::ToLower(body.betTemperatureUnits);
    json["windSpeedUnits"] = body.windSpeedUnits;
    return json;
}

// The path and the bet are taken by value because the routine can outlive the caller's variables
// while it is suspended.
engine::Routine OddsService::RequestGetOddsForBet(std::string servicePath, BetDataObject betData,
                                                  Callback cb) {
    // The path from OddsConn already ends in "odds", so the word stands twice in the full path.
    CustomRequest request(servicePath + "/odds", CustomRequest::REQUEST_METHOD::POST,
                          JsonRequestBody(OddsBody(BodyFor(betData))));
    // The reply lives in the routine's own frame and is read only after the co_await.
    ServiceReply reply;
    engine::Routine send = SendLinearForReply(std::move(request), reply);
    co_await std::move(send);
    OddsServiceResponse response;
    if (reply.kind == ServiceReply::Kind::Failed) {
        engine::Log::Error("Error while getting data from odds service for bets odds: " +
                           reply.message);
        // The request's message takes the place of a backend error, so a caller tests the same
        // field for both.
        response.error = reply.message;
    } else if (reply.kind == ServiceReply::Kind::Unreadable) {
        // The response keeps its zeros and gets no error text; the cause goes to the log alone.
        engine::Log::Error("Error while parsing odds for bet microservice request:\n" +
                           reply.message);
    } else if (wire::HasKey(reply.json, "error")) {
        // An "error" key wins over the numbers: odds sent beside it are not read.
        response.error = wire::ReadField(reply.json, "error", wire::WrittenText);
    } else {
        wire::ReadRecord(reply.json, response, OddsFields());
    }
    if (cb) {
        cb(std::move(response));
    }
}

}  // namespace skyvane
