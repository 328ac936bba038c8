/*
 * Holds fixed JSON answers as raw string literals. Two are used as they stand; the claim answer is
 * a template whose marker MockedClaimNotification fills in on each call.
 */
#include "core/shell/MockManager.h"

namespace skyvane {

// Adjacent literals join into one text with nothing put between them, so each piece has to carry
// its own commas.
const std::string MockManager::MockedNotification =
    R"({"celebrityNotifications":[],"notifications":[{"type":0,)"
    R"("user_id":"3f1c2a7e-5b0d-4c8e-9a61-2d7b8e4f0c13",)"
    R"("notification_id":"b9e4d2c1-7a35-4f60-8e2b-1c9d0a6f5e47",)"
    R"("time_created":1767261600,"bet_resolution_time":1767276000,"bet_locationID":3094802,)"
    R"("user_temp_low":2,"user_temp_high":5,"user_windspd_low":10,"user_windspd_high":20,)"
    R"("user_overcast":2,"actual_overcast":2,"actual_temp_low":3,"actual_temp_high":4,)"
    R"("actual_windspd_low":12,"actual_windspd_high":18,"bet_cash_won":250,"bet_cash_spent":100,)"
    R"("bet_odds":2.5,"bet_timeslotHours":3,"claimed":false,)"
    R"("bet_id":"5d8a1f3b-2c4e-4b7a-9f06-e3a1c7d9b250","totalMistakes":0,)"
    R"("mistakesOvercast":"0","mistakesTemperature":"0","mistakesWindspeed":"0",)"
    R"("leaderboardScore":120}],"error":"","errorDescription":""})";

const std::string MockManager::MockedClaimNotificationBody =
    R"({"error":"[0]","errorDescription":"Bank service unavailable"})";

const std::string MockManager::MockedRegisterUserBody =
    R"({"deviceID":"6a2f9c4e-1b7d-4e83-a5c0-9d3e7f1b2a68","error":null,"errorDescription":null})";

std::string MockManager::MockedClaimNotification(bool fail) {
    // A copy is edited, so the template keeps its marker for the next call.
    std::string body = MockedClaimNotificationBody;
    const std::string placeholder = "[0]";
    const std::string replacement = fail ? "ERRBANKTRANSACTION" : "null";
    // The search resumes behind the inserted text, so a replacement is never scanned again: the
    // marker is found at 10, the 18 letters of the failure code go in, and the next search starts
    // at 28.
    for (auto at = body.find(placeholder); at != std::string::npos;
         at = body.find(placeholder, at + replacement.size())) {
        body.replace(at, placeholder.size(), replacement);
    }
    return body;
}

}  // namespace skyvane
