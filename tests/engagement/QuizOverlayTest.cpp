// The quiz as the player meets it, with the scene's cloud and overlay, the real quiz manager on
// the manual clock and the scripted network: the countdown widget and its cloud rule, the
// overlay's question, shuffled answers and countdown, the verdict and the claim, the time-out,
// an answer without a verdict, and the focus rule.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/localization/LocalizationManager.h"
#include "engagement/quiz/QuizManager.h"
#include "engagement/quiz/ui/NextQuizController.h"
#include "engagement/quiz/ui/QuizCloud.h"
#include "engagement/quiz/ui/QuizOverlayScript.h"
#include "engine/core/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/util/Random.h"
#include "engine/world/Transform.h"
#include "scenes/MainEngagementScreens.h"
#include "screens/general/GameScreensFixture.h"
#include "support/NeighboursOverlay.h"
#include "support/Screenshots.h"

namespace {

using account_testing::kBackend;
using engine::FakeAnswer;
using engine::HttpMethod;
using skyvane::NextQuizController;
using skyvane::QuizOverlayScript;

const std::string kNext = kBackend + "/skyvane/quiz/next-quizz/player";
const std::string kComplete = kBackend + "/skyvane/quiz/complete-quizz";

// The string tables know this quiz: "Which clouds bring thunderstorms?", with the answers
// Cirrus, Cumulonimbus (the right one) and Stratus.
std::string NextQuiz(double availableTimestamp, int correctAnswerIndex = 1) {
    // The texts q, e, a, b and c differ from what the tests expect on screen, so a label that
    // matches must have come from the string tables. std::to_string writes a double with six
    // decimals and no exponent, which keeps the half second of a time such as Now() + 90.5.
    return R"({"nextQuizz":{"quizz":{"quizz_id":"weather.clouds","question":"q","explanation":"e",)"
           R"("correctAnswerIndex":)" +
           std::to_string(correctAnswerIndex) +
           R"(,"answers":["a","b","c"]},"nextQuizzAvailableTimestamp":)" +
           std::to_string(availableTimestamp) + "}}";
}
std::string Verdict(bool right, int cash) {
    // The first literal is wrapped in std::string because two plain character pointers cannot be
    // joined with +.
    return std::string(R"({"response":{"answeredRight":)") + (right ? "true" : "false") +
           R"(,"cash":)" + std::to_string(cash) +
           R"(,"coins":0,"nextQuizzAvailableTimestamp":1767270000}})";
}

// Builds a main floor with the quiz manager and the countdown widget, and drives them from sign-in
// to an open overlay. The timer and widget pointers stay null until populate has run, so a test
// goes through Wake, SignIn or Open before it uses them. Replies for the next quiz must be set
// before sign-in, and the verdict before the tap on an answer.
class QuizOverlayTest : public screens_testing::GameScreensTest {
protected:
    void SetUp() override {
        GameScreensTest::SetUp();
        populate = [this] {
            AddMainFloor();
            // A screen that is not on the slider, needed to check where the cloud stays away.
            AddWaitingIsolatedScreen("ShopScreen");
            engine::GameObject::Create("QuizManager").AddComponent<skyvane::QuizManager>();
            engine::GameObject& object = engine::GameObject::Create("NextQuiz");
            engine::GetRectTransform(object);
            timer = &engine::AddWidget<engine::Text>(object, "Timer");
            widget = &object.AddComponent<NextQuizController>();
            widget->timerTextField = timer;
            widget->quizCloudTemplate = scenes::game::QuizCloudTemplate();
            widget->quizOverlayTemplate = scenes::game::QuizOverlayTemplate();
        };
        AnswerProfile("player", account_testing::ProfileJson());
    }

    // Taken from the engine's clock, so that a timestamp built from it draws nearer as the test
    // steps the engine.
    static double Now() { return engine::DateTime::UtcNow().ToUnixSecondsFractional(); }
    void AnswerNext(const std::string& body) {
        transport.On(HttpMethod::Get, kNext, FakeAnswer::Text(200, body));
    }
    void AnswerVerdict(FakeAnswer answer) {
        transport.On(HttpMethod::Post, kComplete, std::move(answer));
    }
    // Signs in; the manager reads the next quiz.
    void SignIn() {
        Wake();
        Hold("player");
        // The frames give the sign-in and the read that follows it time to finish before the test
        // looks at the widget.
        engine.StepFrames(10);
    }
    // The audio controller of the fixture knows only a few clips; the quiz's are added.
    void LoadQuizSounds() {
        // The controller must exist by now, so Open calls this after SignIn; it also has to come
        // before the tap, whose sound a test checks.
        skyvane::AudioController* audio = skyvane::AudioController::Instance();
        audio->windowSlideSides = engine::AudioClip::Load("Sounds/windowSlideSides");
        audio->wrongAnswer = engine::AudioClip::Load("Sounds/wrongAnswer");
        audio->tabClick = engine::AudioClip::Load("Sounds/tabClick");
    }
    // Signs in on home with a quiz due, and taps its cloud.
    QuizOverlayScript& Open(int correctAnswerIndex = 1) {
        // A minute in the past makes the quiz due at once, so the cloud is there without waiting
        // out a countdown.
        AnswerNext(NextQuiz(Now() - 60, correctAnswerIndex));
        SignIn();
        LoadQuizSounds();
        engine.Step();
        EXPECT_NE(widget->SpawnedQuizCloud(), nullptr);
        widget->SpawnedQuizCloud()->CloudClick();
        engine.Step();
        EXPECT_NE(widget->SpawnedQuizOverlay(), nullptr);
        return *widget->SpawnedQuizOverlay();
    }
    // Opens the quiz again, as a tap on its cloud does.
    QuizOverlayScript& Reopen() {
        // Goes straight to the widget's handler and needs no cloud, so it also works while the
        // pause after a closed quiz keeps the cloud away.
        widget->HandleQuizCloudTap();
        engine.Step();
        return *widget->SpawnedQuizOverlay();
    }
    // Steps until the timer shows the text, at most the seconds.
    bool StepUntilTimer(const std::string& text, double seconds) {
        // The text is compared before each step of a tenth of a second. A missing overlay counts
        // as not yet, because TimerText reads through it and needs one open.
        for (double waited = 0.0; waited < seconds; waited += 0.1) {
            if (Overlay() != nullptr && TimerText() == text) {
                return true;
            }
            engine.StepSeconds(0.1);
        }
        return false;
    }

    QuizOverlayScript* Overlay() const { return widget->SpawnedQuizOverlay(); }
    static std::string LabelOf(const engine::Button& button) {
        return button.gameObject().GetComponentInChildren<engine::Text>()->text();
    }
    // The answer button that shows the text.
    engine::Button& Showing(const std::string& answer) const {
        // Looking up by label lets a test name the answer it means, wherever the button was laid
        // out. It works for the default language's words; the test that changes the language goes
        // by index.
        for (const auto& button : Overlay()->Buttons()) {
            if (LabelOf(*button) == answer) {
                return *button;
            }
        }
        // The function must return a reference, so it records the failure and hands back the first
        // button, and the rest of the test can still run.
        ADD_FAILURE() << "no button shows " << answer;
        return *Overlay()->Buttons()[0];
    }
    static engine::SpritePtr PictureOf(const engine::Button& button) {
        return button.GetComponent<engine::Image>()->sprite();
    }
    std::string TimerText() const { return Overlay()->timerText->text(); }
    // The alpha of every slider screen of the main floor, in order.
    std::vector<float> ScreenAlphas() const {
        // These are compared whole with kShown and kFaded, so one screen left half faded, or a
        // changed number of screens, fails the check.
        std::vector<float> alphas;
        for (const auto& screen : navigator->sliderScreens[0].screenList) {
            alphas.push_back(screen->GetComponent<engine::CanvasGroup>()->alpha());
        }
        return alphas;
    }
    std::size_t Answers() const { return SentTo(kComplete).size(); }
    // The body of the first answer sent.
    std::string SentBody() const {
        const std::vector<engine::RecordedRequest> sent = SentTo(kComplete);
        return sent.empty() ? "" : std::string(sent[0].body.begin(), sent[0].body.end());
    }

    // Counts the profile re-reads the quiz asks for (the profile manager's own, on focus
    // changes, do not come this way).
    struct ProfileRereads final : test::NeighboursOverlay {
        // Counts the call and then passes it on, so the re-read still behaves as it does in the
        // other fixtures.
        void UpdateUserProfile() override {
            ++count;
            NeighboursOverlay::UpdateUserProfile();
        }
        int count = 0;
    } rereads;
    engine::Text* timer = nullptr;
    NextQuizController* widget = nullptr;
};

// One entry for each of the five slider screens on the main floor. Adding a screen there means
// changing both lists.
const std::vector<float> kShown(5, 1.0f);
const std::vector<float> kFaded(5, 0.0f);

TEST_F(QuizOverlayTest, TheWidgetCountsDownToTheQuizAndShowsWhenItIsAvailable) {
    // The extra half second absorbs the frames that sign-in takes: a little under 90.5 s is left
    // and shows as 00:01:30. Sixty seconds later about 30 remain, and 31 more carry the countdown
    // past zero.
    AnswerNext(NextQuiz(Now() + 90.5));
    Wake();
    EXPECT_EQ(timer->text(), "Fetching...");
    Hold("player");
    engine.StepFrames(10);
    EXPECT_EQ(timer->text(), "00:01:30");
    engine.StepSeconds(60);
    EXPECT_EQ(timer->text(), "00:00:30");
    EXPECT_EQ(widget->SpawnedQuizCloud(), nullptr);
    engine.StepSeconds(31);
    EXPECT_EQ(timer->text(), "Available!");
    EXPECT_NE(widget->SpawnedQuizCloud(), nullptr);
}

TEST_F(QuizOverlayTest, TheCloudComesOnlyOnASliderScreen) {
    AnswerNext(NextQuiz(Now() - 60));
    Wake();
    JumpTo("ShopScreen");
    Hold("player");
    engine.StepSeconds(2);
    // The quiz is due and the timer says so, but off the slider there is no cloud, and without a
    // cloud the quiz does not count as in progress.
    EXPECT_EQ(timer->text(), "Available!");
    EXPECT_EQ(widget->SpawnedQuizCloud(), nullptr);
    EXPECT_FALSE(widget->QuizInProgress());

    JumpTo("LeaderboardScreen");
    ASSERT_NE(widget->SpawnedQuizCloud(), nullptr);
    EXPECT_TRUE(widget->QuizInProgress());
    // One cloud at a time.
    skyvane::QuizCloud* cloud = widget->SpawnedQuizCloud();
    engine.StepSeconds(2);
    // Comparing the pointer shows that the same cloud is still there, and that it was not replaced
    // by a new one.
    EXPECT_EQ(widget->SpawnedQuizCloud(), cloud);
}

TEST_F(QuizOverlayTest, AResultWithoutAQuizOffersNoCloud) {
    // The first body has no quiz at all. The second has an id and a time long past but no question
    // or answers, so being due is not enough to offer a cloud.
    for (const std::string& body :
         {std::string(R"({"nextQuizz":{}})"),
          std::string(
              R"({"nextQuizz":{"quizz":{"quizz_id":"x"},"nextQuizzAvailableTimestamp":1}})")}) {
        AnswerNext(body);
        SignIn();
        engine.StepSeconds(2);
        EXPECT_EQ(timer->text(), "Fetching...") << body;
        EXPECT_EQ(widget->SpawnedQuizCloud(), nullptr) << body;
        EXPECT_FALSE(widget->QuizInProgress()) << body;
    }
}

TEST_F(QuizOverlayTest, TappingTheCloudOpensTheQuizOverTheFadedScreens) {
    QuizOverlayScript& overlay = Open();
    EXPECT_EQ(Sounds(), std::vector<std::string>{"windowSlideSides"});
    // The cloud goes with the tap.
    EXPECT_EQ(widget->SpawnedQuizCloud(), nullptr);
    // The widget forgetting its cloud would satisfy the line above; this one checks that the
    // object itself has left the scene.
    EXPECT_EQ(engine::GameObject::Find("QuizCloud"), nullptr);
    EXPECT_EQ(overlay.questionText->text(), "Which clouds bring thunderstorms?");
    EXPECT_TRUE(overlay.questionText->gameObject().activeSelf());
    EXPECT_FALSE(overlay.explenationText->gameObject().activeSelf());
    EXPECT_EQ(TimerText(), "20s");
    EXPECT_FALSE(overlay.claimBtn->gameObject().activeSelf());
    EXPECT_EQ(ScreenAlphas(), kFaded);
    for (const char* answer : {"Cirrus", "Cumulonimbus", "Stratus"}) {
        EXPECT_TRUE(Showing(answer).interactable()) << answer;
        EXPECT_EQ(PictureOf(Showing(answer)), overlay.neutralAnswerBtnSprite) << answer;
    }
}

TEST_F(QuizOverlayTest, TheAnswersKeepTheirIndicesWhereverTheShuffleLaysThem) {
    Open();
    // With no reply the overlay stays on its waiting text, so no verdict or closing interferes
    // before the next round destroys it.
    AnswerVerdict(FakeAnswer::Silence());
    const std::vector<std::string> answers = {"Cirrus", "Cumulonimbus", "Stratus"};
    std::vector<std::vector<std::string>> orders;
    for (int seed = 1; seed <= 8; ++seed) {
        engine::Destroy(Overlay()->gameObject());
        engine.Step();
        // The seed is set just before the overlay is built, because the shuffle draws from this
        // generator at that point. Eight fixed seeds keep the layouts the same from run to run.
        engine::Random::InitState(seed);
        QuizOverlayScript& overlay = Reopen();
        // Place i shows answer i, wherever that button stands.
        std::vector<std::string> order;
        for (std::size_t i = 0; i < 3; ++i) {
            EXPECT_EQ(LabelOf(*overlay.Buttons()[i]), answers[i]) << seed;
            // The object's name tells the buttons apart independently of their labels, so the list
            // records which button each answer landed on.
            order.push_back(overlay.Buttons()[i]->gameObject().name);
        }
        orders.push_back(order);
        // Seeds 1 to 8 give 1, 2, 0, 1, 2, 0, 1, 2, so each of the three answers is sent at least
        // twice.
        const int chosen = seed % 3;
        // SentBody reads the first recorded answer, so earlier rounds have to be cleared or it
        // would return theirs.
        transport.ClearRequests();
        Showing(answers[static_cast<std::size_t>(chosen)]).onClick.Invoke();
        engine.Step();
        ASSERT_EQ(Answers(), 1u) << seed;
        EXPECT_EQ(SentBody(), R"({"user_id":"player","quizz_id":"weather.clouds",)"
                              R"("answerIndex":)" +
                                  std::to_string(chosen) + "}")
            << seed;
    }
    // The buttons do move.
    EXPECT_NE(std::count(orders.begin(), orders.end(), orders.front()),
              static_cast<std::ptrdiff_t>(orders.size()));
}

TEST_F(QuizOverlayTest, ARightAnswerShowsTheCashWonAndTheClaimClosesAndReadsTheProfile) {
    QuizOverlayScript& overlay = Open();
    // The reply takes 2.5 s: two seconds after the tap the overlay is still checking, and the
    // third second brings the verdict.
    AnswerVerdict(FakeAnswer::Text(200, Verdict(true, 1500), 2.5));
    engine.StepSeconds(3);
    EXPECT_EQ(TimerText(), "17s");
    Showing("Cumulonimbus").onClick.Invoke();
    EXPECT_EQ(TimerText(), "Checking your answer...");
    engine.StepSeconds(2);
    EXPECT_EQ(TimerText(), "Checking your answer...");
    engine.StepSeconds(1);

    EXPECT_EQ(TimerText(), "Correct!");
    // The amount arrives as plain 1500 and is shown with a thousands separator after a sprite tag.
    EXPECT_EQ(overlay.cashWonText->text(), "<sprite=0>1,500");
    EXPECT_TRUE(overlay.cashWonText->gameObject().activeSelf());
    EXPECT_EQ(PictureOf(Showing("Cumulonimbus")), overlay.rightAnswerBtnSprite);
    EXPECT_EQ(PictureOf(Showing("Cirrus")), overlay.neutralAnswerBtnSprite);
    EXPECT_FALSE(overlay.questionText->gameObject().activeSelf());
    EXPECT_TRUE(overlay.explenationText->gameObject().activeSelf());
    EXPECT_EQ(overlay.explenationText->text(),
              "Cumulonimbus clouds grow tall enough to separate charge and make lightning.");
    ASSERT_TRUE(overlay.claimBtn->gameObject().activeSelf());
    EXPECT_EQ(LabelOf(*overlay.claimBtn), "Claim");
    EXPECT_EQ(Sounds().back(), "tabClick");
    // The countdown stopped with the answer.
    EXPECT_EQ(overlay.SecondsLeft(), 17);

    // The verdict alone does not re-read the profile; the claim does, and the count below must be
    // exactly one.
    ASSERT_EQ(rereads.count, 0);
    overlay.claimBtn->onClick.Invoke();
    EXPECT_EQ(Sounds().back(), "coinSpin");
    engine.Step();
    // The screens are back one step after the claim, while the overlay itself is still fading out.
    EXPECT_EQ(ScreenAlphas(), kShown);
    EXPECT_EQ(rereads.count, 1);
    // The fade-out removes the overlay and starts the pause.
    engine.StepSeconds(0.5);
    EXPECT_EQ(Overlay(), nullptr);
    EXPECT_EQ(engine::GameObject::Find("QuizOverlay"), nullptr);
    EXPECT_FALSE(widget->QuizInProgress());
    EXPECT_EQ(timer->text(), "00:30:00");
    EXPECT_EQ(widget->SpawnedQuizCloud(), nullptr);
}

// With Stratus chosen, Cumulonimbus right and Cirrus neither, each of the three button pictures
// appears once. The button that closes the overlay says OK here and plays a different sound, since
// there is no cash to claim.
TEST_F(QuizOverlayTest, AWrongAnswerMarksTheChoiceAndTheRightAnswer) {
    QuizOverlayScript& overlay = Open();
    AnswerVerdict(FakeAnswer::Text(200, Verdict(false, 0)));
    Showing("Stratus").onClick.Invoke();
    engine.StepFrames(3);
    EXPECT_EQ(TimerText(), "Wrong");
    EXPECT_EQ(PictureOf(Showing("Stratus")), overlay.wrongAnswerBtnSprite);
    EXPECT_EQ(PictureOf(Showing("Cumulonimbus")), overlay.rightAnswerBtnSprite);
    EXPECT_EQ(PictureOf(Showing("Cirrus")), overlay.neutralAnswerBtnSprite);
    EXPECT_FALSE(overlay.cashWonText->gameObject().activeSelf());
    EXPECT_EQ(LabelOf(*overlay.claimBtn), "OK");
    EXPECT_EQ(Sounds().back(), "wrongAnswer");
    overlay.claimBtn->onClick.Invoke();
    EXPECT_EQ(Sounds().back(), "back");
}

TEST_F(QuizOverlayTest, OnlyTheFirstOfTwoQuickAnswersIsSent) {
    Open();
    AnswerVerdict(FakeAnswer::Text(200, Verdict(true, 150), 1.0));
    Showing("Cumulonimbus").onClick.Invoke();
    // This tap falls in the one-second wait for the verdict and the next comes after it has
    // arrived. Neither may send anything, and the body must hold index 1, the first choice.
    Showing("Cirrus").onClick.Invoke();
    engine.StepSeconds(2);
    Showing("Stratus").onClick.Invoke();
    engine.StepSeconds(2);
    ASSERT_EQ(Answers(), 1u);
    EXPECT_NE(SentBody().find(R"("answerIndex":1)"), std::string::npos);
}

TEST_F(QuizOverlayTest, WithoutAnAnswerTheQuizIsTooLateAfterTwentySecondsAndClosesTwoLater) {
    QuizOverlayScript& overlay = Open();
    // The timer rounds up: after 10.5 s there are 9.5 left, shown as 10s, and after 19.5 s the
    // last half second shows as 1s. It therefore does not read 0s before the time-out.
    engine.StepSeconds(10.5);
    EXPECT_EQ(TimerText(), "10s");
    engine.StepSeconds(9);
    EXPECT_EQ(TimerText(), "1s");
    engine.StepSeconds(1);
    EXPECT_EQ(TimerText(), "Too late!");
    EXPECT_FALSE(Showing("Cirrus").interactable());
    EXPECT_EQ(ScreenAlphas(), kFaded);
    // The steps add up to 21.8 s, just short of the closing at about 22 s, and the next 0.3 s
    // passes it.
    engine.StepSeconds(1.3);
    EXPECT_TRUE(overlay.IsOpened());
    engine.StepSeconds(0.3);
    EXPECT_FALSE(overlay.IsOpened());
    EXPECT_EQ(ScreenAlphas(), kShown);
    engine.StepSeconds(0.5);
    EXPECT_EQ(Overlay(), nullptr);
    EXPECT_EQ(Answers(), 0u);
    // The pause is 1800 s and has been running since the overlay went, so the check leaves a few
    // seconds of slack.
    EXPECT_GT(widget->QuizCloudCooldown(), 1795.0f);
    EXPECT_EQ(rereads.count, 0);
}

TEST_F(QuizOverlayTest, AnAnswerWithoutAVerdictSaysSoAndClosesAsATimeOutWould) {
    // A lost connection, a refusal with an error inside "response" and a refusal without that
    // object must all end the same way. None may be shown as a wrong answer, which would colour
    // the chosen button and offer the OK button.
    const std::vector<FakeAnswer> failures = {
        FakeAnswer::Failure(engine::NetworkError::CannotConnect),
        FakeAnswer::Text(400,
                         R"({"error":"QuizNotAvailable","response":{"error":"QuizNotAvailable"}})"),
        // An error answer that says nothing inside "response" is no wrong answer either.
        FakeAnswer::Text(404, R"({"error":"QuizNotFound"})"),
    };
    Open();
    for (const FakeAnswer& failure : failures) {
        // Fetched anew in each round, since the overlay of the round before has been destroyed.
        QuizOverlayScript& overlay = *Overlay();
        AnswerVerdict(failure);
        Showing("Cirrus").onClick.Invoke();
        ASSERT_TRUE(StepUntilTimer("Your answer could not be sent", 5.0));
        EXPECT_FALSE(Showing("Cirrus").interactable());
        EXPECT_FALSE(overlay.claimBtn->gameObject().activeSelf());
        EXPECT_EQ(PictureOf(Showing("Cirrus")), overlay.neutralAnswerBtnSprite);
        EXPECT_EQ(ScreenAlphas(), kFaded);
        // The message stays for about two seconds: still open at 1.8, and at 2.6 both the closing
        // and the fade-out are done.
        engine.StepSeconds(1.8);
        EXPECT_TRUE(overlay.IsOpened());
        engine.StepSeconds(0.8);
        EXPECT_EQ(Overlay(), nullptr);
        EXPECT_EQ(ScreenAlphas(), kShown);
        EXPECT_FALSE(widget->QuizInProgress());
        EXPECT_EQ(rereads.count, 0);
        // The pause is running by now and no cloud will come, so the next round opens its overlay
        // through the handler.
        Reopen();
    }
}

TEST_F(QuizOverlayTest, AFocusChangeClosesTheQuizOnlyOnceItsTimeIsUp) {
    QuizOverlayScript& overlay = Open();
    AnswerVerdict(FakeAnswer::Text(200, Verdict(true, 150)));
    engine.StepSeconds(10);
    // Ten of the twenty seconds have passed, so the quiz must survive this change and still take
    // an answer.
    engine.SendApplicationFocus(false);
    engine.Step();
    EXPECT_TRUE(overlay.IsOpened());

    Showing("Cumulonimbus").onClick.Invoke();
    engine.StepSeconds(15);
    ASSERT_EQ(TimerText(), "Correct!");
    // About 25 s after opening the time is up, so the change closes the quiz even though the
    // verdict and its claim are on show.
    engine.SendApplicationFocus(true);
    engine.Step();
    EXPECT_FALSE(overlay.IsOpened());
    EXPECT_EQ(ScreenAlphas(), kShown);
    engine.StepSeconds(1);
    EXPECT_EQ(Overlay(), nullptr);
    EXPECT_FALSE(widget->QuizInProgress());
    // Closed without the claim: the quiz does not read the profile again.
    EXPECT_EQ(rereads.count, 0);
}

TEST_F(QuizOverlayTest, ARightAnswerIndexOutsideTheThreePlacesLightsNoButton) {
    // Index 5 has no button. The overlay must still show the verdict and mark the wrong choice,
    // leaving the other two neutral.
    QuizOverlayScript& overlay = Open(5);
    AnswerVerdict(FakeAnswer::Text(200, Verdict(false, 0)));
    Showing("Cirrus").onClick.Invoke();
    engine.StepFrames(3);
    EXPECT_EQ(TimerText(), "Wrong");
    EXPECT_EQ(PictureOf(Showing("Cirrus")), overlay.wrongAnswerBtnSprite);
    for (const char* other : {"Cumulonimbus", "Stratus"}) {
        EXPECT_EQ(PictureOf(Showing(other)), overlay.neutralAnswerBtnSprite) << other;
    }
}

TEST_F(QuizOverlayTest, ThePauseCountsWholeSecondsWithTiesToEven) {
    QuizOverlayScript& overlay = Open();
    // Closing without an answer starts the same pause as a finished quiz.
    overlay.CloseQuizz();
    engine.StepSeconds(0.5);
    ASSERT_FALSE(widget->QuizInProgress());
    // The pause began at 1800 s and has run a little.
    EXPECT_EQ(timer->text(), "00:30:00");
    // With, say, 1799.8 s left the timer still shows 00:30:00, as rounding gives 1800; cutting off
    // the fraction would show 00:29:59. A tie such as 1799.5 also goes to the even 1800.
    EXPECT_GT(widget->QuizCloudCooldown(), 1799.0f);
    EXPECT_LT(widget->QuizCloudCooldown(), 1800.0f);
}

}  // namespace

namespace {

class QuizLookTest : public QuizOverlayTest, public ::testing::WithParamInterface<const char*> {
protected:
    std::string Language() const { return testing_support::LanguageWord(GetParam()); }
    // The button's colour in the picture, near its left end, clear of its label.
    static std::vector<int> ColourOf(const engine::Texture& picture, const engine::Button& button) {
        // Positions are measured from the middle of the canvas with y pointing up, while picture
        // rows count down from the top, hence the subtraction for y. The middle is taken as pixel
        // (540, 960) and the sample lies 360 to its left: a button at (0, 200) is read at (180,
        // 760).
        const engine::Vector3 place = engine::GetRectTransform(button.gameObject()).position();
        return testing_support::ColourAt(picture, 540 - 360 + static_cast<int>(place.x),
                                         960 - static_cast<int>(place.y));
    }
};

// Drawn over the default sky and written into the build folder for a look, in each language.
TEST_P(QuizLookTest, TheQuestionTheVerdictAndTheFailureReadInEveryLanguage) {
    // Stored before Open, so that the screens, the widget and the overlay are all built with this
    // language already chosen.
    store.SetString(skyvane::LocalizationManager::languagePrefsKey, GetParam());
    QuizOverlayScript& overlay = Open();
    navigator->CameraComponent()->clearColor = scenes::game::Hex("4867C3");
    AnswerVerdict(FakeAnswer::Text(200, Verdict(false, 0)));
    engine.StepSeconds(1);
    ASSERT_TRUE(testing_support::ShootOffscreen("quiz-question-" + Language() + ".png"));

    // Place 2 shows a wrong answer; place 1 the right one.
    overlay.Buttons()[2]->onClick.Invoke();
    engine.StepSeconds(1);
    std::optional<engine::Texture> verdict =
        testing_support::ShootOffscreen("quiz-verdict-" + Language() + ".png");
    ASSERT_TRUE(verdict.has_value());
    // The right answer's button is the success green, the wrong choice the failure red.
    const std::vector<int> right = ColourOf(*verdict, *overlay.Buttons()[1]);
    // Entry 0 is red and entry 1 is green. The limits are wide, so they tell a green button from a
    // red one without fixing the exact shade.
    EXPECT_LT(right[0], 100);
    EXPECT_GT(right[1], 150);
    const std::vector<int> wrong = ColourOf(*verdict, *overlay.Buttons()[2]);
    EXPECT_GT(wrong[0], 200);
    EXPECT_LT(wrong[1], 120);

    // An answer the backend cannot take.
    overlay.CloseQuizz();
    // Gives the fade-out time to remove the first overlay before another is opened.
    engine.StepSeconds(1);
    QuizOverlayScript& again = Reopen();
    AnswerVerdict(FakeAnswer::Text(400, R"({"error":"QuizNotAvailable"})"));
    // Any choice will do here, since the backend refuses the answer whatever its index.
    again.Buttons()[0]->onClick.Invoke();
    engine.StepSeconds(0.5);
    ASSERT_TRUE(testing_support::ShootOffscreen("quiz-failure-" + Language() + ".png"));
}

// Runs the test once per value; each value is stored as the language preference and also names the
// picture files through Language().
INSTANTIATE_TEST_SUITE_P(Languages, QuizLookTest, ::testing::Values("", "polish", "italian"));

}  // namespace
