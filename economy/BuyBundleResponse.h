#pragma once
// The answers of the shop's two buys: {"error": text, "errorDescription": text,
// "itemBundlesBought": [{"itemBundleID": text}, ...]} for an item bundle, the same with
// "softCurrencyBundlesBought" and "softCurrencyBundleID" for a soft-currency bundle; every key
// is optional. A buy succeeded when its code is None and it names at least one bought id: an
// "error" of "NONE" sets isError with the code None, and still counts as a success.
#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/json/RecordReader.h"

namespace skyvane {

enum class BuyBundleErrorCode { None = 0, UnknownError = 1, NotEnoughCash = 2, NoJson = 3 };

// What both answers hold.
struct BuyBundleResponse {
    using ErrorCode = BuyBundleErrorCode;

    // The error text of an answer that could not be had or read.
    static constexpr const char* kWrongDataText = "Wrong data from server, please try again!";

    // True when the answer named an error ("NONE" included) or there was no tree.
    bool isError = false;
    std::optional<std::string> error;
    std::optional<std::string> errorDescription;
    std::vector<std::string> itemBundlesBought;
    ErrorCode errorCode = ErrorCode::None;

    // A code None and at least one bought id.
    bool IsSuccess() const { return errorCode == ErrorCode::None && !itemBundlesBought.empty(); }

protected:
    // No tree: NoJson with the wrong-data text. Otherwise logs the tree under the record's name
    // and reads the fields of the table: "error" (upper-cased and looked up; a text the code table
    // lacks, the empty one too, gives UnknownError), the description and the bought ids.
    BuyBundleResponse(const nlohmann::json* tree, std::string_view recordName,
                      wire::Table<BuyBundleResponse> fields);

    // The table of an answer whose bought list and ids have these keys.
    static std::array<wire::Field<BuyBundleResponse>, 3> Fields(std::string_view boughtKey,
                                                                std::string_view idKey);

private:
    // Reads an "error" text into the error and its code.
    static void SetError(BuyBundleResponse& response, std::optional<std::string> error);
};

struct BuyItemBundleResponse : BuyBundleResponse {
    explicit BuyItemBundleResponse(const nlohmann::json* tree);

private:
    static wire::Table<BuyBundleResponse> ItemFields();
};

struct BuySoftCurrencyBundleResponse : BuyBundleResponse {
    explicit BuySoftCurrencyBundleResponse(const nlohmann::json* tree);

private:
    static wire::Table<BuyBundleResponse> SoftCurrencyFields();
};

}  // namespace skyvane
