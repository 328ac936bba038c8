#pragma once
// The game's short sound effects: each play operation plays one named clip once on the one audio
// source, after stopping what the source plays unless told otherwise. The controller ignores the
// sound switch: the global volume that the settings apply mutes or sounds every effect.
#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace skyvane {

class AudioController : public engine::Component {
public:
    // The stored instance, else the first one in the loaded scenes; null when none exists.
    static AudioController* Instance();

    // Set in the scene.
    std::unique_ptr<engine::AudioSource> audioSource;
    engine::AudioClipPtr appearAndPredict;
    engine::AudioClipPtr back;
    engine::AudioClipPtr chooseItemSlide;
    engine::AudioClipPtr coinSpin;
    engine::AudioClipPtr mainClick;
    engine::AudioClipPtr neutralClick;
    engine::AudioClipPtr purchaseAndAppear;
    engine::AudioClipPtr scroller;
    engine::AudioClipPtr tabClick;
    engine::AudioClipPtr wager;
    engine::AudioClipPtr windowSlideSides;
    engine::AudioClipPtr windowSlideTopBottom;
    engine::AudioClipPtr wrongAnswer;
    engine::AudioClipPtr cash;
    engine::AudioClipPtr clickNotification;
    engine::AudioClipPtr failureV1;
    engine::AudioClipPtr failureV2;
    engine::AudioClipPtr win;
    engine::AudioClipPtr windowSlideSidesV2;
    engine::AudioClipPtr wrongAnswerV2;
    engine::AudioClipPtr celerityCheck;
    engine::AudioClipPtr shopZooomIn;
    engine::AudioClipPtr shopZooomOut;
    engine::AudioClipPtr sheep;
    engine::AudioClipPtr baloonDestroy;
    // Stop the source before each effect, so effects cut each other off.
    bool stopAudioSourcePlay = true;

    void PlayAudioClip_AppearAndPredict();
    void PlayAudioClip_Back();
    void PlayAudioClip_chooseItemSlide();
    void PlayAudioClip_CoinSpin();
    void PlayAudioClip_MainClick();
    void PlayAudioClip_NeutralClick();
    void PlayAudioClip_PurchaseAndAppear();
    void PlayAudioClip_Scroller();
    void PlayAudioClip_TabClick();
    void PlayAudioClip_wager();
    void PlayAudioClip_windowSlideSides();
    void PlayAudioClip_windowSlideTopBottom();
    void PlayAudioClip_wrongAnswerQuizz();
    void PlayAudioClip_cash();
    void PlayAudioClip_clickNotification();
    void PlayAudioClip_failure();
    void PlayAudioClip_win();
    void PlayAudioClip_windowSlideSidesV2();
    void PlayAudioClip_wrongAnswerV2();
    void PlayAudioClip_celerityCheck();
    void PlayAudioClip_shopZooomIn();
    void PlayAudioClip_shopZooomOut();
    void PlayAudioClip_sheep();
    void PlayAudioClip_baloonDestroy();

private:
    void Play(const engine::AudioClipPtr& clip, const char* warningWhenMissing);

    static engine::Ref<AudioController> m_instance;
};

}  // namespace skyvane
