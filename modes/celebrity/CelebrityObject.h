#pragma once
// The celebrity that the backend ties to a weather station. Its id names the celebrity in the
// bets request and its pictures on the asset host and in the data folder.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace skyvane {

struct CelebrityObject {
    CelebrityObject() = default;
    // Reads nothing, silently, unless "celebrityID", "locationID" and "name" are all there.
    explicit CelebrityObject(const nlohmann::json& json);

    std::optional<std::string> _id;
    std::optional<std::string> celebrityID;
    std::optional<std::string> name;
    std::optional<std::string> imageID;
    // The weather station's id.
    std::int32_t locationID = 0;
    std::vector<std::string> country;
};

}  // namespace skyvane
