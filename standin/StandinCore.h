#pragma once
// The stand-in backend: a small HTTP server that answers every path the game uses, with demo
// data held in memory, so that the game can be played and tested without the real backend. It
// speaks only the wire: it never links the game or the engine, and keeps its own records.
//
// Layout:
//   StandinCore.h/.cpp   this shared core: the options, the clock with its fast-forward, the
//                        seeded random source, JSON helpers, the replay of repeated calls, the
//                        list of areas and the Context that an area registers its routes on.
//   Standin.h/.cpp       the server: registers every area on one port of 127.0.0.1 and runs it
//                        on its own threads; tests start it in process on a free port.
//   Stations.h/.cpp      the demo weather stations, shared read-only by every area.
//   <Name>Area.cpp       one file per service area (LocationArea.cpp, WeatherArea.cpp, ...). It
//                        registers itself with one line at namespace scope:
//                            const bool kRegistered = standin::RegisterArea("name", &Register);
//                        and its Register(Context&) adds its routes with context.Get/Post/...
//                        An area keeps its state in a struct of its own, fetched per server with
//                        context.State<T>(); an area that must read another's state includes
//                        that area's header (<Name>Area.h) for the struct. Nothing else is
//                        shared, so areas never edit each other's lines.
//   main.cpp             the program skyvane-standin --port P [--seed N] [--minutes-per-hour M].
//
// Every host the game speaks to (the REST backend, the announcements host, the asset host) is
// served from the one port; their paths do not overlap.
//
// Handlers run on the server's threads, one at a time: every route that an area adds through
// the Context runs under the one lock of its server, so an area's state needs no lock of its
// own. Time comes only from context.clock, chance only from context.random, so a run with the
// same seed and clock gives the same answers.
#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <random>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <utility>
#include <vector>

#include <httplib.h>
#include <nlohmann/json.hpp>

namespace standin {

struct Options {
    // 0 picks a free port.
    int port = 0;
    std::uint64_t seed = 1;
    // Real minutes per hour of the stand-in's clock: 60 runs it in real time, 1 sixty times
    // faster (slots, resolutions, bonuses and quizzes come sooner).
    double minutesPerHour = 60.0;
    // The clock's start, Unix seconds; none starts it at the real time now.
    std::optional<double> startTime;
    // The lowest application version the login accepts ("x-app-version"); empty: any.
    std::string minAppVersion;
};

// The stand-in's own time: it starts at the real time (or the given start) and runs
// 60 / minutesPerHour times as fast as real time.
class Clock {
public:
    explicit Clock(const Options& options);

    // Unix seconds now on the stand-in's clock.
    double Now() const;
    // Moves the clock on, for tests.
    void Advance(double seconds);
    // How much faster than real time the clock runs.
    double Speed() const { return m_speed; }

private:
    using Real = std::chrono::steady_clock;
    double m_start;
    double m_offset = 0.0;
    double m_speed;
    Real::time_point m_realStart;
};

// The one source of chance of a server, seeded by --seed.
class Random {
public:
    explicit Random(std::uint64_t seed) : m_engine(seed) {}

    // A whole number from low to high, both included.
    std::int64_t Int(std::int64_t low, std::int64_t high);
    // A number from low up to high.
    double Real(double low, double high);
    bool Chance(double probability);

private:
    std::mt19937_64 m_engine;
};

// A number that depends only on its inputs, from 0 up to 1: for data that must come out the
// same on every request of a run (the weather of an hour) without being stored.
double StableNoise(std::uint64_t seed, std::int64_t a, std::int64_t b = 0, std::int64_t c = 0);

// Days since 1970-01-01 of a civil date (the proleptic Gregorian calendar).
std::int64_t DaysFromCivil(std::int64_t year, std::int64_t month, std::int64_t day);

// --- JSON helpers ------------------------------------------------------------------------------

// Writes the value as the body, with the status and "application/json".
void SendJson(httplib::Response& response, const nlohmann::json& body, int status = 200);
// Writes {"error": error} with the status, as the backend reports a rejected call.
void SendError(httplib::Response& response, int status, std::string_view error);
// The request's body as JSON; none when it is no JSON.
std::optional<nlohmann::json> ReadJson(const httplib::Request& request);
// A whole decimal number, optionally signed, and nothing else; none otherwise.
std::optional<std::int64_t> ParseInt(std::string_view text);
// A decimal number with an optional fraction and exponent; none otherwise or when not finite.
std::optional<double> ParseNumber(std::string_view text);
// The query parameter's value, read from the raw query: everything after the parameter's first
// "=", percent-decoded; none when it is absent.
std::optional<std::string> Query(const httplib::Request& request, const std::string& name);

// --- Repeated calls ----------------------------------------------------------------------------

// The answers of calls that change state, by their Idempotency-Key: a repeated call (its first
// answer lost) gets the first answer again instead of paying twice. A call without the header is
// never replayed.
class Replies {
public:
    // True when the call was answered before; the response then holds that answer.
    bool Replay(const httplib::Request& request, httplib::Response& response) const {
        auto it = m_answers.find(Key(request));
        if (it == m_answers.end() || Key(request).empty()) {
            return false;
        }
        response.status = it->second.first;
        response.set_content(it->second.second, "application/json");
        return true;
    }
    // Keeps the answer the response now holds for repeats of the call.
    void Remember(const httplib::Request& request, const httplib::Response& response) {
        if (!Key(request).empty()) {
            m_answers[Key(request)] = {response.status, response.body};
        }
    }

private:
    static std::string Key(const httplib::Request& request) {
        return request.get_header_value("Idempotency-Key");
    }
    std::map<std::string, std::pair<int, std::string>> m_answers;
};

// --- Areas -------------------------------------------------------------------------------------

using Handler = std::function<void(const httplib::Request&, httplib::Response&)>;

// What an area registers on: the routes of one server, its clock, its random source and the
// per-server state of every area.
class Context {
public:
    Context(httplib::Server& server, const Options& options);

    const Options options;
    Clock clock;
    Random random;

    // Routes by method; the pattern is a regular expression over the path, whose groups the
    // handler reads from request.matches. The handler runs under the server's lock.
    void Get(const std::string& pattern, Handler handler);
    void Post(const std::string& pattern, Handler handler);
    void Patch(const std::string& pattern, Handler handler);
    void Put(const std::string& pattern, Handler handler);
    void Delete(const std::string& pattern, Handler handler);

    // The state of type T of this server, made on first use; handlers may keep the reference.
    template <typename T>
    T& State() {
        std::shared_ptr<void>& slot = m_states[std::type_index(typeid(T))];
        if (!slot) {
            slot = std::make_shared<T>();
        }
        return *static_cast<T*>(slot.get());
    }

    // Runs a function under the server's lock, for tests that read an area's state.
    void Locked(const std::function<void()>& action);

private:
    Handler Guarded(Handler handler);

    httplib::Server& m_server;
    std::mutex m_lock;
    std::unordered_map<std::type_index, std::shared_ptr<void>> m_states;
};

using AreaRegistration = void (*)(Context& context);

struct Area {
    std::string name;
    AreaRegistration registration;
};

// Adds an area to the list that every server registers, and returns true (for the one line of
// registration at namespace scope).
bool RegisterArea(std::string name, AreaRegistration registration);
// The areas, ordered by name.
std::vector<Area> Areas();

}  // namespace standin
