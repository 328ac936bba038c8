#pragma once
// The single modal popup. The manager makes every popup from its template in the active scene,
// in front of the main camera, fills it in and destroys it. There is at most one popup: every
// Show first destroys the popup that is up, without its callbacks, then makes a new one. The
// image operations and the icon and percentage operations act on the popup just shown.
//
// Destruction takes effect at the end of the frame, so a popup hidden or pressed away still
// counts as active until then.
#include <functional>
#include <string>

#include "core/popup/PopupScreen.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/core/Template.h"
#include "engine/graphics/Texture.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"

namespace skyvane {

class PopupManager : public engine::Component {
public:
    using Action = PopupScreen::Action;

    // How long a hidden popup stays for its hiding animation before it is destroyed.
    static constexpr double kHideDelaySeconds = 0.9;

    // The cached manager, else the first one in the loaded scenes; null when none exists.
    static PopupManager* Instance();

    // Set in the scene.
    engine::Template popupTemplate;
    // The last place a popup was made.
    engine::Vector3 spawnLocation;
    engine::Ref<engine::GameObject> instanciatedPopup;
    engine::Ref<PopupScreen> popupScreen;

    // The current popup exists and its destruction has not yet taken effect.
    bool IsPopupActive() const;

    void ShowPopupOk(const std::string& title, const std::string& message,
                     const std::string& buttonText, Action actionOk);
    void ShowPopupYesNo(const std::string& title, const std::string& message,
                        const std::string& buttonYesText, const std::string& buttonNoText,
                        Action actionYes, Action actionNo);
    // As above, with both glow images tinted and the glows shown.
    void ShowPopupOkGlow(const std::string& title, const std::string& message,
                         const std::string& buttonText, Action actionOk, engine::Color glowColor);
    void ShowPopupYesNoGlow(const std::string& title, const std::string& message,
                            const std::string& buttonYesText, const std::string& buttonNoText,
                            Action actionYes, Action actionNo, engine::Color glowColor);
    // A loading popup with the spinner; without showButtons every button is hidden.
    void ShowPopupLoading(bool showButtons);
    // As ShowPopupLoading; a non-null picture becomes the background.
    void ShowPopupLoadingFullScreen(bool showButtons, engine::SpritePtr imageToSet);
    // A loading popup with the progress bar at 0 and the percentage label instead of the
    // spinner; a non-null picture becomes the background. Returns the new popup's screen (null
    // when none could be made).
    PopupScreen* ShowPopupLoadingVerticallFullScreen(bool showButtons,
                                                     engine::SpritePtr imageToSet);

    // On the popup just shown: a picture in place of the small icon, shown.
    void setSmallImage(engine::SpritePtr spriteToSet);
    // The large picture, when the template has one.
    void setMainImage(engine::SpritePtr spriteToSet);
    void setMainImageVisibility(bool isVisible);
    // The question, information or error icon as the small image; nothing without a popup or
    // without that icon.
    void isQuestion();
    void isInformation();
    void IsError();
    // Clamped to 0..100: the bar's x scale and the label ("42 %"); nothing unless the popup's
    // progress bar is active.
    void SetPopupLoadingVerticallPercentage(int percentage);

    // Starts the popup's hiding animation and destroys it: at once when immediate, else after
    // kHideDelaySeconds, when the popup that was up at the call still exists, without its
    // callbacks. A popup shown meanwhile stays.
    void HidePopup(bool immediate);

private:
    // Destroys the popup that is up and makes a fresh one; false when none could be made.
    bool init();
    void FillOk(const std::string& title, const std::string& message, const std::string& buttonText,
                Action actionOk);
    void FillYesNo(const std::string& title, const std::string& message,
                   const std::string& buttonYesText, const std::string& buttonNoText,
                   Action actionYes, Action actionNo);
    void FillGlow(engine::Color glowColor);
    void FillLoading(bool showButtons);
    void SetBackground(const engine::SpritePtr& imageToSet);
    void ShowSmallIcon(const engine::SpritePtr& icon);
    engine::Routine DestroyPopupAfterDelay(engine::Ref<engine::GameObject> popup);

    static engine::Ref<PopupManager> m_instance;
};

}  // namespace skyvane
