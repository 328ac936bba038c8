/*
 * Runs one quiz from question to verdict. Setup fills the widgets and starts the countdown; a tap
 * stops it and sends the answer through QuizManager. A verdict swaps the question for the
 * explanation and arms the claim button, while a timeout or a missing verdict closes after a short
 * message. These paths meet in CloseQuizz, which triggers the fade and leaves the object alive;
 * the animator's fade-out state then calls DespawnQuiz, which destroys it.
 */
#include "engagement/quiz/ui/QuizOverlayScript.h"

#include <algorithm>
#include <utility>

#include "core/AuxiliaryMethods.h"
#include "core/Neighbours.h"
#include "core/audio/AudioController.h"
#include "core/localization/LocalizationManager.h"
#include "engagement/quiz/QuizManager.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/util/Random.h"
#include "screens/navigation/CameraController.h"

namespace skyvane {

namespace {

template <typename Widget>
void SetShown(const engine::Ref<Widget>& widget, bool shown) {
    if (widget) {
        widget->gameObject().SetActive(shown);
    }
}

void SetText(const engine::Ref<engine::Text>& label, std::string text) {
    if (label) {
        label->SetText(std::move(text));
    }
}

void SetAlpha(engine::Graphic* graphic, float alpha) {
    if (graphic != nullptr) {
        graphic->SetAlpha(alpha);
    }
}

void SetSprite(const engine::Ref<engine::Button>& button, const engine::SpritePtr& sprite) {
    if (button) {
        if (auto* image = button->GetComponent<engine::Image>()) {
            image->SetSprite(sprite);
        }
    }
}

std::string Localized(const char* key, TextSizeChange change) {
    return LocalizationManager::GetLocalizedValue(key, change);
}

}  // namespace

void QuizOverlayScript::Awake() {
    m_anim = GetComponent<engine::Animator>();
}

void QuizOverlayScript::Setup(const QuizzData& data) {
    HideSliderScreens(true);
    ClearUI();

    // A copy, as the caller's record sits in the manager's latest result, which the read started
    // after an answer may replace while this overlay still needs its quiz.
    quizzData = data;
    m_timer = timeSecondsToAnswerQuiz;
    SetTimerText(std::to_string(m_timer) + "s");
    if (timerText) {
        timerText->SetColor(timerTextColor);
    }
    SetText(questionText, data.question.value_or(""));
    SetText(explenationText, data.explanation.value_or(""));

    // The animations bring these in with the verdict.
    SetShown(cashWonText, true);
    SetAlpha(cashWonText.Get(), 0.0f);
    if (claimBtn) {
        SetAlpha(claimBtn->GetComponent<engine::Image>(), 0.0f);
    }
    SetAlpha(claimBtnText.Get(), 0.0f);

    m_playerAnswerIndex = -1;
    m_buttons = {answer1Btn, answer2Btn, answer3Btn};
    // The swaps move the buttons and not the answers, so index i still names answer i. With swaps
    // (0,2), (1,1) and (0,1) the order 1,2,3 becomes 3,2,1, stays so, then becomes 2,3,1, and
    // answer 0 appears on answer2Btn.
    for (int swap = 0; swap < 3; ++swap) {
        const int a = engine::Random::Range(0, 3);
        const int b = engine::Random::Range(0, 3);
        std::swap(m_buttons[static_cast<std::size_t>(a)], m_buttons[static_cast<std::size_t>(b)]);
    }
    // Capped at the three buttons; a record without answers gives zero and the loop is skipped.
    const std::size_t answers = data.answers ? std::min<std::size_t>(3, data.answers->size()) : 0;
    for (std::size_t i = 0; i < answers; ++i) {
        const engine::Ref<engine::Button>& button = m_buttons[i];
        if (!button) {
            continue;
        }
        button->gameObject().SetActive(true);
        if (auto* label = button->gameObject().GetComponentInChildren<engine::Text>()) {
            label->SetText((*data.answers)[i]);
        }
        // Without this a repeated Setup would stack listeners, and a tap could report the index of
        // an earlier shuffle.
        button->onClick.RemoveAllListeners();
        const auto index = static_cast<std::int32_t>(i);
        button->onClick.AddListener(*this, [this, index] { Answer(index); });
        button->SetInteractable(true);
        SetSprite(button, neutralAnswerBtnSprite);
    }

    if (m_anim) {
        m_anim->SetTrigger("FadeIn");
    }
    // The handle is kept so that an answer can stop the countdown.
    m_timerTickRoutine = StartRoutine(TimerTick());
    m_quizzOpenedTime = engine::DateTime::Now();
    m_isSetup = true;
    m_isOpened = true;
}

void QuizOverlayScript::ClearUI() {
    m_hasAnswered = false;
    // These are still the buttons in the order of the last Setup, as the new order is dealt after
    // this call.
    for (const auto& button : m_buttons) {
        if (button) {
            button->SetInteractable(true);
        }
    }
    SetTimerText("");
    SetText(questionText, "");
    SetShown(questionText, true);
    SetText(explenationText, "");
    SetShown(explenationText, false);
    if (claimBtn) {
        claimBtn->onClick.RemoveAllListeners();
        claimBtn->gameObject().SetActive(false);
        claimBtn->SetInteractable(false);
    }
    for (const auto* button : {&answer1Btn, &answer2Btn, &answer3Btn}) {
        SetShown(*button, true);
    }
}

engine::Routine QuizOverlayScript::TimerTick() {
    for (;;) {
        // Tested before the wait: starting from 3, Setup shows 3s, three passes show 2s, 1s and
        // 0s, and the fourth closes. A time of zero or less closes without waiting.
        if (m_timer <= 0) {
            StartRoutine(CloseAfter(Localized("too.late", TextSizeChange::FirstLetterCapital)));
            co_return;
        }
        co_await engine::WaitForSeconds{1.0};
        --m_timer;
        SetTimerText(std::to_string(m_timer) + "s");
    }
}

engine::Routine QuizOverlayScript::CloseAfter(std::string text) {
    // Keeps the answers from being tapped while the message stands, so no answer is sent from an
    // overlay about to close.
    SetLoadingIndicator(true);
    SetTimerText(std::move(text));
    co_await engine::WaitForSeconds{kTimeOutSeconds};
    CloseQuizz();
}

void QuizOverlayScript::Answer(std::int32_t index) {
    // The first tap wins; later ones are dropped until ClearUI resets the flag.
    if (m_hasAnswered) {
        return;
    }
    m_hasAnswered = true;
    Btn_Answer_OnClick(index);
}

void QuizOverlayScript::Btn_Answer_OnClick(std::int32_t answerIndex) {
    SetLoadingIndicator(true);
    m_playerAnswerIndex = answerIndex;
    // Stopped before the request goes out, so that a slow reply does not run into the timeout
    // message.
    StopRoutine(m_timerTickRoutine);
    SetTimerText(LocalizationManager::GetLocalizedValue("checking.answer"));

    // The reply may come after the overlay is destroyed, for example when a focus change closed
    // it, so the callback holds a reference it can test.
    engine::Ref<QuizOverlayScript> self(this);
    auto completed = [self](const CompleteQuizzResponse* response) {
        if (!self) {
            return;
        }
        // The answers can be pressed again from here, but m_hasAnswered stays set and Answer drops
        // the taps.
        self->SetLoadingIndicator(false);
        // An error outranks the results: a reply that carries both is handled as no verdict.
        if (response == nullptr || !response->hasVerdict || response->error.has_value()) {
            engine::Log::Warning("The quiz answer got no verdict: " +
                                 (response == nullptr ? std::string("no reply")
                                                      : response->error.value_or("no result")));
            self->StartRoutine(self->CloseAfter(
                Localized("quiz.answer.failed", TextSizeChange::FirstLetterCapital)));
            return;
        }
        self->QuizzCompleted(response);
    };
    QuizManager* manager = QuizManager::Instance();
    if (manager == nullptr || !quizzData) {
        // Takes the same path as a failed reply, so the overlay shows the failure message and
        // closes instead of waiting.
        completed(nullptr);
        return;
    }
    manager->AnswerQuiz(quizzData->quizz_id.value_or(""), answerIndex, std::move(completed));
}

void QuizOverlayScript::QuizzCompleted(const CompleteQuizzResponse* response) {
    if (response == nullptr || !quizzData) {
        return;
    }
    // Setup put answer i on m_buttons[i], so the record's index and the player's both find their
    // button without undoing the shuffle. An index such as -1 or 3 gives null.
    const auto place = [this](std::int32_t index) -> const engine::Ref<engine::Button>* {
        return index >= 0 && index < static_cast<std::int32_t>(m_buttons.size())
                   ? &m_buttons[static_cast<std::size_t>(index)]
                   : nullptr;
    };
    // An index that names none of the three places lights no button.
    if (const auto* right = place(quizzData->correctAnswerIndex)) {
        SetSprite(*right, rightAnswerBtnSprite);
    }
    AudioController* audio = AudioController::Instance();
    const bool answeredRight = response->answeredRight;
    if (!answeredRight) {
        if (audio != nullptr) {
            audio->PlayAudioClip_wrongAnswerQuizz();
        }
        // Setup left this text active for the animation to bring in; after a wrong answer it must
        // stay out of sight.
        SetShown(cashWonText, false);
        if (const auto* chosen = place(m_playerAnswerIndex)) {
            SetSprite(*chosen, wrongAnswerBtnSprite);
        }
    } else {
        if (audio != nullptr) {
            audio->PlayAudioClip_TabClick();
        }
        SetText(cashWonText,
                "<sprite=0>" + ::AuxiliaryMethods::CashFormat(std::to_string(response->cash), ","));
    }
    if (m_anim) {
        m_anim->SetTrigger("ShowAnswer");
    }
    if (timerText) {
        // A wrong answer keeps the label's present colour. The alpha goes to zero either way, and
        // nothing in this method raises it again.
        engine::Color color = answeredRight ? kRightAnswerColor : timerText->color();
        color.a = 0.0f;
        timerText->SetColor(color);
    }
    SetTimerText(
        Localized(answeredRight ? "correct" : "wrong", TextSizeChange::FirstLetterCapital));

    SetShown(questionText, false);
    SetShown(explenationText, true);
    if (claimBtn) {
        claimBtn->gameObject().SetActive(true);
        claimBtn->SetInteractable(true);
        claimBtn->onClick.RemoveAllListeners();
        // The flag is captured by value, because the response is gone by the time the button is
        // tapped.
        claimBtn->onClick.AddListener(*this,
                                      [this, answeredRight] { ClaimAndClose(answeredRight); });
        if (auto* label = claimBtn->gameObject().GetComponentInChildren<engine::Text>()) {
            label->SetText(answeredRight ? Localized("claim", TextSizeChange::FirstLetterCapital)
                                         : Localized("ok", TextSizeChange::Uppercase));
        }
    }
}

void QuizOverlayScript::ClaimAndClose(bool answeredRight) {
    if (AudioController* audio = AudioController::Instance()) {
        if (answeredRight) {
            audio->PlayAudioClip_CoinSpin();
        } else {
            audio->PlayAudioClip_Back();
        }
    }
    CloseQuizz();
    // Asked for after a wrong answer as well as a right one.
    Neighbours::Current().UpdateUserProfile();
}

void QuizOverlayScript::CloseQuizz() {
    // Several paths can arrive here, such as the claim button and a focus change. The first clears
    // m_isOpened and the rest return, so the fade is triggered once per Setup.
    if (!m_isSetup || !m_isOpened) {
        return;
    }
    for (const auto* button : {&answer1Btn, &answer2Btn, &answer3Btn}) {
        SetShown(*button, false);
    }
    if (m_anim) {
        m_anim->SetTrigger("FadeOut");
    }
    HideSliderScreens(false);
    m_isOpened = false;
}

// Called on leaving the fade-out state. OnDespawn comes before the destruction, so the quiz widget
// starts its rest while the overlay still exists.
void QuizOverlayScript::DespawnQuiz() {
    OnDespawn.Raise();
    engine::Destroy(gameObject());
}

// Changes only the alpha of the screens on the camera's current floor, so their objects stay
// active. A screen without a CanvasGroup is left as it is, and a floor outside the list ends the
// call.
void QuizOverlayScript::HideSliderScreens(bool hide) {
    engine::Log::Info("Hiding isolated screens");
    auto* cam = engine::FindObjectOfType<CameraController>();
    if (cam == nullptr || cam->currentCameraFloor < 0 ||
        cam->currentCameraFloor >= static_cast<int>(cam->sliderScreens.size())) {
        return;
    }
    for (const auto& screen :
         cam->sliderScreens[static_cast<std::size_t>(cam->currentCameraFloor)].screenList) {
        if (!screen) {
            continue;
        }
        if (auto* group = screen->GetComponent<engine::CanvasGroup>()) {
            group->SetAlpha(hide ? 0.0f : 1.0f);
        }
    }
}

// Loading shows only in the answer buttons, which take no taps while it is on.
void QuizOverlayScript::SetLoadingIndicator(bool isActive) {
    for (const auto& button : m_buttons) {
        if (button) {
            button->SetInteractable(!isActive);
        }
    }
}

void QuizOverlayScript::OnApplicationFocus(bool /*hasFocus*/) {
    // Judged by the clock since the overlay opened and not by m_timer, which counts only the
    // seconds its routine has waited out.
    const engine::TimeSpan open = engine::DateTime::Now() - m_quizzOpenedTime;
    if (open >= engine::TimeSpan::FromSeconds(timeSecondsToAnswerQuiz)) {
        CloseQuizz();
    }
}

void QuizOverlayScript::SetTimerText(std::string text) {
    SetText(timerText, std::move(text));
}

}  // namespace skyvane
