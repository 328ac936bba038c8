// The quiz service under "/skyvane/quiz": a new quiz every few minutes of the stand-in's clock,
// three answers each, a cash reward for the right one. The texts travel in the reply too, but
// the game shows those of its string tables, which know the same quiz ids.
#include <map>
#include <string>

#include "standin/AccountArea.h"
#include "standin/SideModes.h"
#include "standin/StandinCore.h"

namespace standin {
namespace {

constexpr double kQuizInterval = 5 * 60.0;
constexpr int kReward = 150;

struct Quiz {
    const char* id;
    const char* question;
    const char* explanation;
    const char* answers[3];
    // Zero-based index into answers, so it must stay within 0 to 2. For "weather.clouds" it is 1,
    // which is "Cumulonimbus".
    int correct;
};

const Quiz kQuizzes[] = {
    {"weather.clouds",
     "Which clouds bring thunderstorms?",
     "Cumulonimbus clouds grow tall enough to separate charge and make lightning.",
     {"Cirrus", "Cumulonimbus", "Stratus"},
     1},
    {"weather.beaufort",
     "What does the Beaufort scale measure?",
     "The Beaufort scale describes wind speed from calm (0) to hurricane force (12).",
     {"Wind speed", "Air pressure", "Rainfall"},
     0},
    {"weather.fog",
     "What is fog made of?",
     "Fog is a cloud touching the ground: tiny droplets of water hanging in the air.",
     {"Smoke", "Dust", "Water droplets"},
     2},
    {"weather.snow",
     "Below which temperature does water usually freeze?",
     "Pure water freezes at 0 degrees Celsius, which is 32 degrees Fahrenheit.",
     {"0 °C", "10 °C", "-20 °C"},
     0},
};
// Derived from the table, so a quiz added to it joins the rotation without another edit.
constexpr int kQuizCount = sizeof(kQuizzes) / sizeof(kQuizzes[0]);

struct Progress {
    // Index into kQuizzes of the quiz this player gets next. It stays below kQuizCount because the
    // one place that changes it takes the remainder.
    int next = 0;
    // The stand-in moment from which the next quiz may be answered.
    double availableFrom = 0.0;
};

struct QuizState {
    // Keyed by player id. An entry comes into being at a player's first request, through
    // operator[], and starts at the first quiz with no wait.
    std::map<std::string, Progress> players;
    Replies replies;
};

nlohmann::json QuizJson(const Quiz& quiz) {
    return {{"quizz_id", quiz.id},
            {"question", quiz.question},
            {"explanation", quiz.explanation},
            {"correctAnswerIndex", quiz.correct},
            {"answers", {quiz.answers[0], quiz.answers[1], quiz.answers[2]}}};
}

void Register(Context& context) {
    QuizState& state = context.State<QuizState>();

    context.Get(
        "/skyvane/quiz/next-quizz/([^/]+)",
        [&state, &context](const httplib::Request& request, httplib::Response& response) {
            Player* player = side_modes::Authorized(context, request, request.matches[1], response);
            if (player == nullptr) {
                return;
            }
            // The quiz goes out even while its time has not come, together with the moment it
            // opens. The waiting rule is enforced when the answer is posted.
            const Progress& progress = state.players[player->id];
            SendJson(response, {{"nextQuizz",
                                 {{"quizz", QuizJson(kQuizzes[progress.next])},
                                  {"nextQuizzAvailableTimestamp",
                                   side_modes::WireTime(context, progress.availableFrom)}}}});
        });

    context.Post("/skyvane/quiz/complete-quizz", [&state, &context](const httplib::Request& request,
                                                                    httplib::Response& response) {
        std::optional<nlohmann::json> body = ReadJson(request);
        // operator[] on a non-const JSON object adds a null for a missing key, so an absent field
        // fails its type test here instead of throwing. is_object must come first, since a string
        // key on an array would throw.
        if (!body || !body->is_object() || !(*body)["user_id"].is_string() ||
            !(*body)["quizz_id"].is_string() || !(*body)["answerIndex"].is_number_integer()) {
            SendError(response, 400, "BadRequest");
            return;
        }
        Player* player = side_modes::Authorized(context, request,
                                                (*body)["user_id"].get<std::string>(), response);
        // Authorized has to run first, so a stored reply goes out after the token has been matched
        // to the player. In both cases the response is already written.
        if (player == nullptr || state.replies.Replay(request, response)) {
            return;
        }
        Progress& progress = state.players[player->id];
        const Quiz& quiz = kQuizzes[progress.next];
        const double now = context.clock.Now();
        // The id must be that of the player's current quiz. Another id from the table is refused
        // too, as is a second answer to a quiz already passed, since next has moved on by then.
        if ((*body)["quizz_id"].get<std::string>() != quiz.id) {
            // The game reads the error inside "response"; the outer one marks the status.
            SendJson(response,
                     {{"error", "QuizNotFound"}, {"response", {{"error", "QuizNotFound"}}}}, 404);
        } else if (now < progress.availableFrom) {
            SendJson(response,
                     {{"error", "QuizNotAvailable"}, {"response", {{"error", "QuizNotAvailable"}}}},
                     400);
        } else {
            // An index outside 0 to 2 is not an error, just a wrong answer.
            const bool right = (*body)["answerIndex"].get<std::int64_t>() == quiz.correct;
            if (right) {
                context.State<AccountState>().ChangeCash(*player, kReward);
            }
            // A wrong answer moves on and starts the wait as well. Answering the first quiz at
            // 1000 sets next to 1 and availableFrom to 1300; after the fourth, (3 + 1) % 4 leads
            // back to 0.
            progress.next = (progress.next + 1) % kQuizCount;
            progress.availableFrom = now + kQuizInterval;
            SendJson(response, {{"response",
                                 {{"answeredRight", right},
                                  {"cash", right ? kReward : 0},
                                  {"coins", 0},
                                  {"nextQuizzAvailableTimestamp",
                                   side_modes::WireTime(context, progress.availableFrom)}}}});
        }
        // The two refusals above are handed over too, not just the paid answer. Bad bodies and
        // failed authorization return earlier and never get here.
        state.replies.Remember(request, response);
    });
}

[[maybe_unused]] const bool kRegistered = RegisterArea("quiz", &Register);

}  // namespace
}  // namespace standin
