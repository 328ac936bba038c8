/*
 * Fills one row of a language choice and carries a press through to a restart. Setup stores the
 * internal name and the flag and binds the button. SelectLanguage then either reports that the
 * language is already in use or asks first, and only a yes reaches SetLangAndRestart.
 */
#include "screens/ui/general/LanguageElement.h"

#include "core/audio/AudioController.h"
#include "core/localization/LocalizationManager.h"
#include "core/popup/PopupManager.h"
#include "core/startup/GameLoaderManager.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/ui/Button.h"
#include "screens/widgets/TextFormat.h"

namespace skyvane {

void LanguageElement::Setup(const std::string& displayName, const std::string& internalName_,
                            engine::SpritePtr imageToSet, bool isChoosen) {
    if (languageNameText) {
        languageNameText->SetText(displayName);
    }
    internalName = internalName_;
    // Named after the language it chooses, so that scripts and tests press it by name; the
    // base table's empty name reads "default", as its flag picture does.
    gameObject().name = "Btn_Language " + (internalName.empty() ? "default" : internalName);
    m_flag = imageToSet;
    if (languageImage && imageToSet != nullptr) {
        languageImage->SetSprite(imageToSet);
    }
    if (checkMark) {
        checkMark->SetActive(isChoosen);
    }
    if (auto* button = GetComponent<engine::Button>()) {
        // Clearing first lets Setup run again on the same row; otherwise one press would call
        // SelectLanguage once per Setup.
        button->onClick.RemoveAllListeners();
        button->onClick.AddListener(*this, [this] { SelectLanguage(); });
    }
}

void LanguageElement::SelectLanguage() {
    if (AudioController* audio = AudioController::Instance()) {
        audio->PlayAudioClip_NeutralClick();
    }
    PopupManager* popups = PopupManager::Instance();
    if (popups == nullptr) {
        return;
    }
    const std::string shownName = languageNameText ? languageNameText->text() : internalName;
    if (internalName == LocalizationManager::GetChosenLanguage()) {
        popups->ShowPopupOk(
            LocalizationManager::GetLocalizedValue("title.oops"),
            FormatWithArgument(LocalizationManager::GetLocalizedValue("language.currently.using"),
                               shownName),
            LocalizationManager::GetLocalizedValue("ok", TextSizeChange::Uppercase), nullptr);
    } else {
        // The row may be destroyed while the question is open, so the callback holds a Ref and
        // tests it; a yes then does nothing.
        engine::Ref<LanguageElement> self = this;
        popups->ShowPopupYesNo(
            LocalizationManager::GetLocalizedValue("change.language.title"),
            FormatWithArgument(LocalizationManager::GetLocalizedValue("change.language.question"),
                               shownName),
            LocalizationManager::GetLocalizedValue("yes"),
            LocalizationManager::GetLocalizedValue("no"),
            [self] {
                if (self) {
                    self->SetLangAndRestart();
                }
            },
            nullptr);
    }
    // Both branches meet here, so either popup gets the flag. It may be null, if Setup was given
    // no image.
    popups->setSmallImage(m_flag);
}

void LanguageElement::SetLangAndRestart() {
    if (LocalizationManager* localization = LocalizationManager::Instance()) {
        localization->SetLanguage(internalName);
    }
    // Preferences are saved before the restart is requested, so that changes made up to here are
    // written first.
    engine::PlayerPrefs::Save();
    if (GameLoaderManager* loader = GameLoaderManager::Instance()) {
        loader->RestartApp();
    }
}

}  // namespace skyvane
