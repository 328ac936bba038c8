/*
 * Builds the address and body of each bets request, sends it and hands the outcome to the caller's
 * callback. Requests that return data go through FetchRecord, which builds a record from the
 * reply; placing a bet and adding items go through SendPlace, which passes on an error code. Both
 * wait for a ServiceReply and branch on its kind. A bet travels from BetDataObject through
 * ToBetServerElement and PlaceBetBody into the request. The class keeps no state of its own; unit
 * names and the profile are looked up as a request is built.
 */
#include "bets/BetService.h"

#include <utility>

#include "core/AuxiliaryMethods.h"
#include "core/Neighbours.h"
#include "core/json/Numbers.h"
#include "core/json/Tree.h"
#include "core/requests/CustomRequest.h"
#include "core/requests/JsonBody.h"
#include "core/requests/ServiceReply.h"
#include "core/settings/SettingsManager.h"
#include "engine/http/UrlEncoding.h"
#include "engine/log/Log.h"

namespace skyvane {

namespace {

using Method = CustomRequest::REQUEST_METHOD;
using ErrorCode = PlaceBetResponse::ErrorCode;

// Sends the request with the services' repeats and calls back once with its record, or with
// nothing after a failure or a body that is no JSON.
template <typename T>
engine::Routine FetchRecord(CustomRequest request, BetService::Callback<T> cb,
                            std::string failureLog, std::string unreadableLog,
                            engine::LogLevel failureLevel) {
    // The send routine fills this reply while the coroutine is suspended. As a local it lives in
    // the coroutine's frame and stays valid through the wait, and its kind may be read only once
    // the wait has ended.
    ServiceReply reply;
    engine::Routine send = SendLinearForReply(std::move(request), reply);
    co_await std::move(send);
    switch (reply.kind) {
        case ServiceReply::Kind::Failed:
            engine::Log::Write(failureLevel, failureLog + reply.message);
            if (cb) {
                cb(std::nullopt);
            }
            co_return;
        case ServiceReply::Kind::Unreadable:
            engine::Log::Error(unreadableLog + reply.message);
            if (cb) {
                cb(std::nullopt);
            }
            co_return;
        case ServiceReply::Kind::Read:
            if (cb) {
                // A JSON body gives a record even when the record's required keys are missing. A
                // cost reply without "additionalBetSlotCost" calls back with a price of 0, not
                // with nothing, so a present value doesn't prove that the fields were read.
                cb(T(reply.json));
            }
            co_return;
    }
}

// Sends a place or add-item request and calls back once with the backend's error code.
engine::Routine SendPlace(CustomRequest request, BetService::ErrorCallback cb, bool logSuccess) {
    ServiceReply reply;
    engine::Routine send = SendLinearForReply(std::move(request), reply);
    co_await std::move(send);
    // Both failure branches leave this value in place, so a failed send and an unreadable body
    // reach the caller alike as UnknownError.
    ErrorCode code = ErrorCode::UnknownError;
    if (reply.kind == ServiceReply::Kind::Failed) {
        engine::Log::Error("Error while placing bet: " + reply.message);
    } else if (reply.kind == ServiceReply::Kind::Unreadable) {
        engine::Log::Error("error while parsing bet placing response:" + reply.message);
    } else {
        // isError decides just what is logged. The code handed on comes from the response in
        // either case, so the caller has to look at the code to learn the outcome.
        PlaceBetResponse response(reply.json);
        if (response.isError) {
            engine::Log::Warning(
                "error received after placing the bet: " + response.error.value_or("") + ", " +
                response.errorDescription.value_or(""));
        } else if (logSuccess) {
            engine::Log::Info("Successfully placed bet, response:\n" +
                              wire::PrettyText(reply.json));
        }
        code = response.errorCode;
    }
    if (cb) {
        cb(code);
    }
}

}  // namespace

// There is no default label, which lets a compiler that checks enum switches point at a unit added
// later; until it gets a case, such a value ends up as "unset".
std::string BetService::WindSpeedUnitsQueryName() {
    switch (SettingsManager::PreferenceWindSpeedUnits()) {
        case SettingsManager::WindSpeedUnits::MPS:
            return "mps";
        case SettingsManager::WindSpeedUnits::MPH:
            return "mph";
        case SettingsManager::WindSpeedUnits::KPH:
            return "kph";
        case SettingsManager::WindSpeedUnits::Bft:
            return "bft";
        case SettingsManager::WindSpeedUnits::Unset:
            break;
    }
    return "unset";
}

std::string BetService::TemperatureUnitsQueryName() {
    switch (SettingsManager::PreferenceTemperatureUnits()) {
        case SettingsManager::TemperatureUnits::Celsius:
            return "celsius";
        case SettingsManager::TemperatureUnits::Fahrenheit:
            return "fahrenheit";
        case SettingsManager::TemperatureUnits::Unset:
            break;
    }
    return "unset";
}

// The order of these assignments is the order of the keys in the body: ordered_json keeps
// insertion order, where a plain nlohmann::json would sort by name. Absent texts are written as
// null and not left out, so the set of keys stays the same.
nlohmann::ordered_json BetService::PlaceBetBody(const BetServerElement& element) {
    nlohmann::ordered_json body = nlohmann::ordered_json::object();
    body["cashonbet"] = element.cashonbet;
    body["cashonwin"] = element.cashonwin;
    body["locationID"] = element.locationID;
    // The element holds the odds as a double widened from the bet's float, so 2.3f sits there as
    // about 2.29999995. Narrowing gives back the value the bet had, the same one that Win used.
    body["odds"] = wire::FloatForBody(wire::FloatHeldAtLimits(element.odds));
    body["overcast"] = element.overcast;
    body["tempmax"] = element.tempmax;
    body["tempmin"] = element.tempmin;
    body["tempunits"] = element.tempunits ? nlohmann::ordered_json(*element.tempunits) : nullptr;
    body["timeslotHours"] = element.timeslotHours;
    body["user_id"] = element.user_id ? nlohmann::ordered_json(*element.user_id) : nullptr;
    body["windspdmax"] = element.windspdmax;
    body["windspdmin"] = element.windspdmin;
    body["windSpeedUnits"] =
        element.windSpeedUnits ? nlohmann::ordered_json(*element.windSpeedUnits) : nullptr;
    // Creating the array before the test makes absent and empty items look the same in the body:
    // [] and not null.
    body["items"] = nlohmann::ordered_json::array();
    if (element.items) {
        for (const std::string& item : *element.items) {
            body["items"].push_back(item);
        }
    }
    return body;
}

// An id "a" with quantity 2 gives {"items": [{"itemID": "a", "quantity": 2}]}. An absent id
// becomes null, repeated ids are not merged, and an empty list still writes the key with [].
nlohmann::ordered_json BetService::AddItemBody(const std::vector<UpdateItemObject>& items) {
    nlohmann::ordered_json list = nlohmann::ordered_json::array();
    for (const UpdateItemObject& item : items) {
        nlohmann::ordered_json entry = nlohmann::ordered_json::object();
        entry["itemID"] = item.itemID ? nlohmann::ordered_json(*item.itemID) : nullptr;
        entry["quantity"] = item.quantity;
        list.push_back(std::move(entry));
    }
    nlohmann::ordered_json body = nlohmann::ordered_json::object();
    body["items"] = std::move(list);
    return body;
}

// Parameters are taken by value because a coroutine keeps them in its frame; a reference could
// dangle once the routine is suspended. The other requests follow the same rule.
engine::Routine BetService::RequestGetAvailableBetTimeSlots(std::string servicePath,
                                                            Callback<BetTimeSlots> cb) {
    CustomRequest request(servicePath + "/bet-time-slots", Method::GET, std::nullopt);
    engine::Routine send = FetchRecord<BetTimeSlots>(
        std::move(request), std::move(cb), "Error while getting available bet time slots:\n",
        "Error while parsing Get Available Bet Time Slots request ", engine::LogLevel::Warning);
    co_await std::move(send);
}

engine::Routine BetService::RequestGetAdditionalBetSlotCost(std::string servicePath,
                                                            float betCashIn,
                                                            Callback<AdditionalBetSlotCost> cb) {
    // The path needs a user id, so a missing profile ends the routine before a request is built.
    // The callback still runs, so a caller that waits for it is released.
    std::optional<Neighbours::Profile> profile = Neighbours::Current().CurrentUserProfile();
    if (!profile) {
        engine::Log::Warning("No profile to ask the additional bet slot cost for");
        if (cb) {
            cb(std::nullopt);
        }
        co_return;
    }
    // Encoding the id keeps a slash or question mark in it from changing the path. Encoding the
    // amount keeps a plus sign, as an exponent would have, from being read as a space.
    std::string url = servicePath + "/additional-bet-slot-cost/" +
                      engine::PercentEncode(profile->UserID.value_or("")) + "?betCashIn=" +
                      engine::PercentEncode(AuxiliaryMethods::FloatToString(betCashIn));
    CustomRequest request(std::move(url), Method::GET, std::nullopt);
    engine::Routine send = FetchRecord<AdditionalBetSlotCost>(
        std::move(request), std::move(cb), "Error while getting additional bet slot cost: ",
        "Error while parsing additional bet slot cost response: ", engine::LogLevel::Warning);
    co_await std::move(send);
}

engine::Routine BetService::RequestWeatherParameters(std::int32_t locationID, double resolutionTime,
                                                     std::string servicePath, std::string units,
                                                     Callback<WeatherParametersServer> cb) {
    // The wind unit is one of five plain words and needs no encoding. The temperature unit is the
    // caller's text, in which an & would start a new parameter.
    std::string url = servicePath +
                      "/v2/weather-parameters?windSpeedUnits=" + WindSpeedUnitsQueryName() +
                      "&temperatureUnits=" + engine::PercentEncode(units);
    nlohmann::ordered_json body = nlohmann::ordered_json::object();
    body["locationID"] = locationID;
    // The body carries whole seconds, so the fraction is dropped: 1500.75 is sent as 1500.
    body["resolutionTime"] = AuxiliaryMethods::ToInt64Saturated(resolutionTime);
    CustomRequest request(std::move(url), Method::POST, JsonRequestBody(body));
    engine::Routine send = FetchRecord<WeatherParametersServer>(
        std::move(request), std::move(cb), "Error while getting weather parameters: ",
        "Error while parsing weather parameters request:\n", engine::LogLevel::Error);
    co_await std::move(send);
}

engine::Routine BetService::RequestGetWeatherPrediction(std::string servicePath, std::string bet_id,
                                                        Callback<BetWeatherPrediction> cb) {
    std::string url = servicePath + "/bet/" + engine::PercentEncode(bet_id) +
                      "/weather-prediction?convertWindSpeedToUnits=" + WindSpeedUnitsQueryName() +
                      "&temperatureUnits=" + TemperatureUnitsQueryName();
    CustomRequest request(std::move(url), Method::GET, std::nullopt);
    engine::Routine send = FetchRecord<BetWeatherPrediction>(
        std::move(request), std::move(cb), "Error while getting weather prediction: ",
        "Error while parsing weather prediction response: ", engine::LogLevel::Error);
    co_await std::move(send);
}

engine::Routine BetService::SendBetPlaceRequestToServer(BetDataObject bet,
                                                        bool useHardCurrencyToExceedSlotLimit,
                                                        bool useSoftCurrencyToExceedSlotLimit,
                                                        std::string servicePath, ErrorCallback cb) {
    std::string url = servicePath + "/bet?convertToKPH=true";
    // The else makes the two flags exclusive in the address; with neither set, no slot-limit
    // parameter is sent.
    if (useHardCurrencyToExceedSlotLimit) {
        url += "&useHardCurrencyToExceedSlotLimit=true";
    } else if (useSoftCurrencyToExceedSlotLimit) {
        url += "&useSoftCurrencyToExceedSlotLimit=true";
    }
    CustomRequest request(std::move(url), Method::POST,
                          JsonRequestBody(PlaceBetBody(bet.ToBetServerElement())));
    engine::Routine send = SendPlace(std::move(request), std::move(cb), false);
    co_await std::move(send);
}

engine::Routine BetService::UpdateBetPlaceRequestToServer(std::vector<UpdateItemObject> bet,
                                                          std::string servicePath,
                                                          std::string betId, ErrorCallback cb) {
    if (bet.empty()) {
        co_await engine::NextFrame{};
    }
    CustomRequest request(servicePath + "/bet/" + engine::PercentEncode(betId) + "/add-item",
                          Method::POST, JsonRequestBody(AddItemBody(bet)));
    engine::Routine send = SendPlace(std::move(request), std::move(cb), true);
    co_await std::move(send);
}

// BetServer sorts while the record is built, so the callback gets the bets with the earliest
// timeends first.
engine::Routine BetService::RequestGetBetsForUser(std::string userid, std::string servicePath,
                                                  Callback<BetServer> cb) {
    std::string url = servicePath + "/active-bets-by-user/" + engine::PercentEncode(userid) +
                      "?convertWindSpeedToUnits=" + WindSpeedUnitsQueryName();
    CustomRequest request(std::move(url), Method::GET, std::nullopt);
    engine::Routine send = FetchRecord<BetServer>(
        std::move(request), std::move(cb), "Error while getting bets data from server: ",
        "Exception while trying to deserialize response: ", engine::LogLevel::Error);
    co_await std::move(send);
}

// This address names no wind unit, unlike the active-bets one, so read windspdmin and windspdmax
// together with the element's windSpeedUnits, not with the stored preference.
engine::Routine BetService::RequestGetBetDetails(std::string betId, std::string servicePath,
                                                 Callback<BetServerElement> cb) {
    CustomRequest request(servicePath + "/bet/" + engine::PercentEncode(betId), Method::GET,
                          std::nullopt);
    // Calls back with nothing after a failure too, so that the caller can end its wait.
    engine::Routine send = FetchRecord<BetServerElement>(
        std::move(request), std::move(cb), "Error while getting bets data from server: ",
        "Exception while trying to deserialize response: ", engine::LogLevel::Error);
    co_await std::move(send);
}

}  // namespace skyvane
