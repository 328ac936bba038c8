// The location service under "/skyvane/location": the station closest to a position and a
// station by id. It holds no state: the stations are the shared demo list.
#include "standin/StandinCore.h"
#include "standin/Stations.h"

namespace standin {
namespace {

// A query parameter in degrees within plus or minus the limit.
bool ReadDegrees(const httplib::Request& request, const char* name, double limit, double& out) {
    std::optional<std::string> text = Query(request, name);
    std::optional<double> value = text ? ParseNumber(*text) : std::nullopt;
    if (!value || *value < -limit || *value > limit) {
        return false;
    }
    out = *value;
    return true;
}

void Register(Context& context) {
    context.Get("/skyvane/location/closest-location", [](const httplib::Request& request,
                                                         httplib::Response& response) {
        double lat = 0.0;
        double lon = 0.0;
        if (!ReadDegrees(request, "lat", 90.0, lat) || !ReadDegrees(request, "lon", 180.0, lon)) {
            SendError(response, 400, "BadRequest");
            return;
        }
        SendJson(response, {{"location", StationJson(ClosestStation(lat, lon))}});
    });
    context.Get(R"(/skyvane/location/location/([^/]+))",
                [](const httplib::Request& request, httplib::Response& response) {
                    std::optional<std::int64_t> id = ParseInt(request.matches[1].str());
                    const Station* station = id ? FindStation(*id) : nullptr;
                    if (station == nullptr) {
                        SendError(response, 404, "NotFound");
                        return;
                    }
                    SendJson(response, {{"location", StationJson(*station)}});
                });
}

[[maybe_unused]] const bool kRegistered = RegisterArea("location", &Register);

}  // namespace
}  // namespace standin
