/*
 * Finds the scene's audio controller and routes the effect methods through one private Play, which
 * holds the checks and the order of steps. An effect method only picks its clip and the warning to
 * log when that clip is unset. Callers get the controller from Instance, which may give null, so
 * they must check it before asking for a sound.
 */
#include "core/audio/AudioController.h"

#include "engine/core/Engine.h"
#include "engine/log/Log.h"

namespace skyvane {

namespace {
// Several effects share this warning.
constexpr const char* kClipIsNull = "Audio clip is null!";
}  // namespace

// Filled by Instance on first use and shared by later calls, so the scene search is not repeated
// while the reference holds.
engine::Ref<AudioController> AudioController::m_instance;

AudioController* AudioController::Instance() {
    // A search that finds nothing leaves the reference empty, so the next call searches again; a
    // controller that appears later is still found.
    if (!m_instance) {
        m_instance = engine::FindObjectOfType<AudioController>();
    }
    return m_instance.Get();
}

void AudioController::Play(const engine::AudioClipPtr& clip, const char* warningWhenMissing) {
    // This check comes before the stop below, so an effect with no clip logs its warning and
    // leaves the sound now playing alone.
    if (!clip) {
        engine::Log::Warning(warningWhenMissing);
        return;
    }
    // Without a source the effect is dropped silently; only a missing clip is logged.
    if (!audioSource) {
        return;
    }
    // The stop must come before the new clip starts, or it would cut off the very effect being
    // asked for.
    if (stopAudioSourcePlay) {
        audioSource->Stop();
    }
    audioSource->PlayOneShot(clip);
}

// clang-format off
void AudioController::PlayAudioClip_AppearAndPredict() { Play(appearAndPredict, "Audio clip appearAndPredict is null!"); }
// The shared warning does not say which clip is unset; effects with a text of their own name it in
// the log.
void AudioController::PlayAudioClip_Back() { Play(back, kClipIsNull); }
void AudioController::PlayAudioClip_chooseItemSlide() { Play(chooseItemSlide, "Audio clip chooseItemSlide is null!"); }
void AudioController::PlayAudioClip_CoinSpin() { Play(coinSpin, "Audio clip coinSpin is null!"); }
void AudioController::PlayAudioClip_MainClick() { Play(mainClick, kClipIsNull); }
void AudioController::PlayAudioClip_NeutralClick() { Play(neutralClick, kClipIsNull); }
void AudioController::PlayAudioClip_PurchaseAndAppear() { Play(purchaseAndAppear, kClipIsNull); }
void AudioController::PlayAudioClip_Scroller() { Play(scroller, kClipIsNull); }
void AudioController::PlayAudioClip_TabClick() { Play(tabClick, "Audio clip tabClick is null!"); }
void AudioController::PlayAudioClip_wager() { Play(wager, "Audio clip wager is null!"); }
void AudioController::PlayAudioClip_windowSlideSides() { Play(windowSlideSides, "Audio clip windowSlideSides is null!"); }
void AudioController::PlayAudioClip_windowSlideTopBottom() { Play(windowSlideTopBottom, "Audio clip windowSlideTopBottom is null!"); }
void AudioController::PlayAudioClip_wrongAnswerQuizz() { Play(wrongAnswer, "Audio clip wrongAnswer is null!"); }
void AudioController::PlayAudioClip_cash() { Play(cash, "Audio clip cash is null!"); }
void AudioController::PlayAudioClip_clickNotification() { Play(clickNotification, "Audio clip clickNotification is null!"); }
void AudioController::PlayAudioClip_failure() { Play(failureV1, "Audio clip failureV1 is null!"); }
void AudioController::PlayAudioClip_win() { Play(win, "Audio clip win is null!"); }
void AudioController::PlayAudioClip_windowSlideSidesV2() { Play(windowSlideSidesV2, "Audio clip windowSlideSidesV2 is null!"); }
void AudioController::PlayAudioClip_wrongAnswerV2() { Play(wrongAnswerV2, "Audio clip wrongAnswerV2 is null!"); }
void AudioController::PlayAudioClip_celerityCheck() { Play(celerityCheck, kClipIsNull); }
void AudioController::PlayAudioClip_shopZooomIn() { Play(shopZooomIn, kClipIsNull); }
void AudioController::PlayAudioClip_shopZooomOut() { Play(shopZooomOut, kClipIsNull); }
void AudioController::PlayAudioClip_sheep() { Play(sheep, "Audio clip sheep is null!"); }
void AudioController::PlayAudioClip_baloonDestroy() { Play(baloonDestroy, "Audio clip baloonDestroy is null!"); }
// clang-format on

}  // namespace skyvane
