/*
 * Turns the JSON tree of a buy answer into a record that tells success from failure. The two
 * derived constructors pass their own field table to the shared protected constructor, which
 * either marks the record NoJson or lets wire::ReadRecord fill it. The tables differ only in the
 * key of the bought list and the key of its ids. An "error" text goes through SetError, so
 * isError, errorCode and error change together.
 */
#include "economy/BuyBundleResponse.h"

#include <map>

#include "core/json/Kinds.h"
#include "core/json/Tree.h"
#include "engine/log/Log.h"
#include "engine/text/LetterCase.h"

namespace skyvane {

namespace {

using R = BuyBundleResponse;

// The names are upper case because SetError upper-cases the text before the look-up; a key with a
// lower-case letter would not be found.
const std::map<std::string, BuyBundleErrorCode, std::less<>>& ErrorNameToCode() {
    static const std::map<std::string, BuyBundleErrorCode, std::less<>> codes = {
        {"NONE", BuyBundleErrorCode::None},
        {"UNKNOWNERROR", BuyBundleErrorCode::UnknownError},
        {"NOTENOUGHCASH", BuyBundleErrorCode::NotEnoughCash},
        {"NOJSON", BuyBundleErrorCode::NoJson},
    };
    return codes;
}

// The ids of a bought list, in order; an entry without a text id names no bundle and is left out.
struct BoughtIdKind {
    using Value = std::optional<std::string>;
    // Only a view, kept inside the static field tables, so the key must live as long as they do;
    // the callers pass string literals.
    std::string_view idKey;
    Value Read(const nlohmann::json& value) const {
        return wire::ReadField(value, idKey, wire::Text);
    }
};
wire::PresentElements<BoughtIdKind> BoughtIds(std::string_view idKey) {
    return {BoughtIdKind{idKey}};
}

}  // namespace

BuyBundleResponse::BuyBundleResponse(const nlohmann::json* tree, std::string_view recordName,
                                     wire::Table<BuyBundleResponse> fields) {
    // Leaves before the tree is dereferenced for the log. The bought list stays empty, so
    // IsSuccess is false here.
    if (tree == nullptr) {
        isError = true;
        errorCode = ErrorCode::NoJson;
        error = kWrongDataText;
        return;
    }
    engine::Log::Info(std::string(recordName) + " " + wire::CompactText(*tree));
    wire::ReadRecord(tree, *this, fields);
}

void BuyBundleResponse::SetError(BuyBundleResponse& response, std::optional<std::string> error) {
    // A null "error", or one that is no text, names none.
    if (!error) {
        return;
    }
    // "notEnoughCash" is looked up as "NOTENOUGHCASH" and found; "NOT_ENOUGH_CASH" keeps its
    // underscores and becomes UnknownError.
    auto code = ErrorNameToCode().find(engine::ToUpper(*error));
    response.errorCode = code != ErrorNameToCode().end() ? code->second : ErrorCode::UnknownError;
    response.isError = true;
    // Moved last, since the look-up still needs the text; the answer's own spelling is kept.
    response.error = std::move(error);
}

// ItemFields is static, as it runs before the base part of the object exists.
BuyItemBundleResponse::BuyItemBundleResponse(const nlohmann::json* tree)
    : BuyBundleResponse(tree, "BuyItemBundleResponse", ItemFields()) {}

BuySoftCurrencyBundleResponse::BuySoftCurrencyBundleResponse(const nlohmann::json* tree)
    : BuyBundleResponse(tree, "BuySoftCurrencyBundleResponse", SoftCurrencyFields()) {}

wire::Table<BuyBundleResponse> BuyItemBundleResponse::ItemFields() {
    static const auto fields = Fields("itemBundlesBought", "itemBundleID");
    return fields;
}

wire::Table<BuyBundleResponse> BuySoftCurrencyBundleResponse::SoftCurrencyFields() {
    static const auto fields = Fields("softCurrencyBundlesBought", "softCurrencyBundleID");
    return fields;
}

std::array<wire::Field<BuyBundleResponse>, 3> BuyBundleResponse::Fields(std::string_view boughtKey,
                                                                        std::string_view idKey) {
    return {{
        {"error", &R::SetError, wire::Optional, wire::Text},
        {"errorDescription", &R::errorDescription, wire::Optional, wire::Text},
        {boughtKey, &R::itemBundlesBought, wire::Optional, BoughtIds(idKey)},
    }};
}

}  // namespace skyvane
