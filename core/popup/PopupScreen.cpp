/*
 * Answers the popup's buttons: each handler plays a sound, then Press runs the matching callback
 * and destroys the popup. A missing audio controller costs only the sound, and the press still
 * counts.
 */
#include "core/popup/PopupScreen.h"

#include <utility>

#include "core/assets/AssetManager.h"
#include "core/audio/AudioController.h"

namespace skyvane {

void PopupScreen::ShowCelebrityImage() {
    if (!celebrityImage) {
        return;
    }
    // The object is shown before the sprite is looked for, so without a splash sprite it appears
    // with the picture it was authored with.
    celebrityImage->SetActive(true);
    const AssetManager* assets = AssetManager::Instance();
    engine::SpritePtr splash = assets != nullptr ? assets->celebritySpriteSplash : nullptr;
    if (splash == nullptr) {
        return;
    }
    if (auto* image = celebrityImage->GetComponent<engine::Image>()) {
        image->SetSprite(std::move(splash));
    }
}

void PopupScreen::Btn_Ok_OnClick() {
    if (AudioController* audio = AudioController::Instance()) {
        audio->PlayAudioClip_MainClick();
    }
    Press(actionOk);
}

void PopupScreen::Btn_Yes_OnClick() {
    if (AudioController* audio = AudioController::Instance()) {
        audio->PlayAudioClip_MainClick();
    }
    Press(actionYes);
}

void PopupScreen::Btn_No_OnClick() {
    if (AudioController* audio = AudioController::Instance()) {
        audio->PlayAudioClip_Back();
    }
    Press(actionNo);
}

void PopupScreen::Press(const Action& action) {
    // The callback may open the next popup, which clears this one's callbacks: run a copy.
    if (Action run = action) {
        run();
    }
    // This runs with an empty action too, so such a button just closes the popup. It names this
    // screen's own object, so a popup opened by the callback stays.
    engine::Destroy(&gameObject());
}

engine::Text* PopupButtonLabel(const engine::GameObject& button) {
    if (button.childCount() == 0) {
        return nullptr;
    }
    // Only the first child is looked at; a label placed deeper or later under the button gives
    // null.
    return button.GetChild(0).GetComponent<engine::Text>();
}

}  // namespace skyvane
