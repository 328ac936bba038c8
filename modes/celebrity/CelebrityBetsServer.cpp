#include "modes/celebrity/CelebrityBetsServer.h"

#include "core/json/RecordReader.h"

namespace skyvane {

CelebrityBetsServer::CelebrityBetsServer(const nlohmann::json& json) {
    // An element that lacks keys still gives a bet, with defaults, at its place.
    using R = CelebrityBetsServer;
    static const wire::Field<R> kFields[] = {
        {"bets", &R::bets, wire::Optional,
         wire::OptionalArray{wire::Nested<std::optional<CelebrityBetObject>>}},
    };
    wire::ReadRecord(json, *this, kFields);
}

}  // namespace skyvane
