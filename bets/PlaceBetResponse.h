#pragma once
// The reply of the place-bet and add-item requests: nothing but an error name and its
// description when the backend refused, any other keys when it accepted.
#include <map>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

namespace skyvane {

struct PlaceBetResponse {
    enum class ErrorCode {
        None = 0,
        UnknownError = 1,
        InvalidBetData = 2,
        NotEnoughCash = 3,
        WagerLimitTooLow = 4,
        MaxActiveBets = 5,
        NotEnoughCoins = 6,
        BankTransactionFailed = 7,
        NoFreeBetSlots = 8,
    };

    PlaceBetResponse() = default;
    // An "error" text gives the code of its upper-cased name, UnknownError for a name the table
    // lacks; an "error" that is no text counts as none.
    explicit PlaceBetResponse(const nlohmann::json& json);

    bool isError = false;
    std::optional<std::string> error;
    std::optional<std::string> errorDescription;
    std::map<std::string, ErrorCode> ErrorNameToCodeMap = {
        {"UNKNOWNERROR", ErrorCode::UnknownError},
        {"INVALIDBETDATA", ErrorCode::InvalidBetData},
        {"NOTENOUGHCASH", ErrorCode::NotEnoughCash},
        {"WAGERLIMITTOOLOW", ErrorCode::WagerLimitTooLow},
        {"MAXACTIVEBETS", ErrorCode::MaxActiveBets},
        {"NOTENOUGHCOINS", ErrorCode::NotEnoughCoins},
        {"BANKTRANSACTIONFAILED", ErrorCode::BankTransactionFailed},
        {"NOFREEBETSLOTS", ErrorCode::NoFreeBetSlots},
    };
    ErrorCode errorCode = ErrorCode::None;
};

}  // namespace skyvane
