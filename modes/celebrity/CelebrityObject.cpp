#include "modes/celebrity/CelebrityObject.h"

#include "core/AuxiliaryMethods.h"
#include "core/requests/JsonFields.h"
#include "modes/celebrity/CelebrityJson.h"

namespace skyvane {

CelebrityObject::CelebrityObject(const nlohmann::json& json) {
    if (!HasKeys(json, {"celebrityID", "locationID", "name"})) {
        return;
    }
    AuxiliaryMethods::JSONObjectGetField(json, "_id", _id);
    AuxiliaryMethods::JSONObjectGetField(json, "celebrityID", celebrityID);
    AuxiliaryMethods::JSONObjectGetField(json, "name", name);
    AuxiliaryMethods::JSONObjectGetField(json, "imageID", imageID);
    AuxiliaryMethods::JSONObjectGetField(json, "locationID", locationID);
    auto countries = json.find("country");
    if (countries != json.end() && countries->is_array()) {
        for (const nlohmann::json& element : *countries) {
            if (std::optional<std::string> text = celebrity_json::ElementText(element)) {
                country.push_back(std::move(*text));
            }
        }
    }
}

}  // namespace skyvane
