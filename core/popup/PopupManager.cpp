/*
 * Builds and replaces the one popup, and carries out the calls that later change or hide it. Each
 * Show method calls init first and goes on only if it succeeded, because the Fill helpers use
 * popupScreen without checking it. init stores the new popup and its screen in two references,
 * which the later image, icon and percentage calls test before they act, so these do nothing when
 * no popup is up. Hiding either destroys the popup directly or starts a routine that holds its own
 * reference to it.
 */
#include "core/popup/PopupManager.h"

#include <algorithm>
#include <utility>

#include "core/localization/LocalizationManager.h"
#include "engine/animation/Animator.h"
#include "engine/core/Engine.h"
#include "engine/ui/RectTransform.h"
#include "engine/world/Camera.h"
#include "engine/world/Transform.h"

namespace skyvane {

namespace {

// The popup stands this far in front of the main camera, between it and the screen it shows.
const engine::Vector3 kInFrontOfCamera(0.0f, 0.0f, 5.0f);

// The scenes' cameras see worlds of different scales (the start-up scenes ten units high, the
// game scene in canvas units), so the popup's canvas is scaled to fill the camera's view height.
void FitToView(engine::GameObject& popup, const engine::Camera* camera) {
    auto* rect = popup.GetComponent<engine::RectTransform>();
    // A missing camera or rectangle, or a size of zero or less, leaves the template's scale as it
    // is; the check also keeps zero out of the divisor below.
    if (camera == nullptr || rect == nullptr || rect->sizeDelta().y <= 0.0f ||
        camera->orthographicSize <= 0.0f) {
        return;
    }
    // The orthographic size is half the view's height, hence the factor 2: with size 5 and a
    // canvas 1000 units high, the scale is 2 * 5 / 1000 = 0.01.
    const float scale = 2.0f * camera->orthographicSize / rect->sizeDelta().y;
    rect->SetLocalScale(engine::Vector3(scale, scale, 1.0f));
}

// This helper and those below accept an empty reference, so a template may leave out parts such as
// the glows without each caller testing for them.
void SetActive(const engine::Ref<engine::GameObject>& object, bool active) {
    if (object) {
        object->SetActive(active);
    }
}

void SetLabel(const engine::Ref<engine::GameObject>& button, const std::string& text) {
    if (!button) {
        return;
    }
    if (engine::Text* label = PopupButtonLabel(*button)) {
        label->SetText(text);
    }
}

void SetText(const engine::Ref<engine::Text>& label, std::string text) {
    if (label) {
        label->SetText(std::move(text));
    }
}

void SetImageSprite(const engine::Ref<engine::GameObject>& object, engine::SpritePtr sprite) {
    if (!object) {
        return;
    }
    if (auto* image = object->GetComponent<engine::Image>()) {
        image->SetSprite(std::move(sprite));
    }
}

}  // namespace

engine::Ref<PopupManager> PopupManager::m_instance;

PopupManager* PopupManager::Instance() {
    // A reference tests false once its object is destroyed, so a manager that went away with its
    // scene is searched for again.
    if (!m_instance) {
        m_instance = engine::FindObjectOfType<PopupManager>();
    }
    return m_instance.Get();
}

bool PopupManager::IsPopupActive() const {
    return static_cast<bool>(instanciatedPopup);
}

bool PopupManager::init() {
    if (instanciatedPopup) {
        // The replaced popup goes at the end of the frame; until then nothing may run its
        // callbacks.
        if (popupScreen) {
            popupScreen->actionOk = nullptr;
            popupScreen->actionYes = nullptr;
            popupScreen->actionNo = nullptr;
        }
        engine::Destroy(instanciatedPopup.Get());
    }
    // Both references are emptied before the new popup is made, so an early return below leaves
    // the manager with no popup and not with the one about to go.
    instanciatedPopup = nullptr;
    popupScreen = nullptr;

    engine::Camera* camera = engine::Camera::main();
    if (camera != nullptr) {
        // The offset is added along the world axes, without the camera's rotation: a camera at (0,
        // 0, -10) puts the popup at (0, 0, -5). Without a main camera the last location is used
        // again.
        spawnLocation = camera->position() + kInFrontOfCamera;
    }
    engine::GameObject* popup = engine::Instantiate(popupTemplate);
    if (popup == nullptr) {
        return false;
    }
    engine::GetTransform(*popup).SetPositionAndRotation(spawnLocation, engine::Quaternion());
    FitToView(*popup, camera);
    auto* screen = popup->GetComponent<PopupScreen>();
    // A popup without this component could be neither filled nor pressed, so it is destroyed again
    // and the caller sees the same failure as for a template that made nothing.
    if (screen == nullptr) {
        engine::Destroy(popup);
        return false;
    }
    instanciatedPopup = popup;
    popupScreen = screen;
    return true;
}

// Leaves the visibility of the buttons as the template has it, unlike FillYesNo, which hides the
// OK button and shows the other two.
void PopupManager::FillOk(const std::string& title, const std::string& message,
                          const std::string& buttonText, Action actionOk) {
    SetText(popupScreen->textTitle, title);
    SetText(popupScreen->textMessage, message);
    SetLabel(popupScreen->buttonOk, buttonText);
    popupScreen->actionOk = std::move(actionOk);
}

void PopupManager::FillYesNo(const std::string& title, const std::string& message,
                             const std::string& buttonYesText, const std::string& buttonNoText,
                             Action actionYes, Action actionNo) {
    SetText(popupScreen->textTitle, title);
    SetText(popupScreen->textMessage, message);
    SetActive(popupScreen->buttonOk, false);
    SetActive(popupScreen->buttonYes, true);
    SetActive(popupScreen->buttonNo, true);
    SetLabel(popupScreen->buttonYes, buttonYesText);
    SetLabel(popupScreen->buttonNo, buttonNoText);
    popupScreen->actionYes = std::move(actionYes);
    popupScreen->actionNo = std::move(actionNo);
}

// Adds only the glow, so it runs after FillOk or FillYesNo on the same popup; each image is tinted
// only if the template has it.
void PopupManager::FillGlow(engine::Color glowColor) {
    if (popupScreen->glow1Img) {
        popupScreen->glow1Img->SetColor(glowColor);
    }
    if (popupScreen->glow2Img) {
        popupScreen->glow2Img->SetColor(glowColor);
    }
    SetActive(popupScreen->glows, true);
}

// Passing true for showButtons switches no button on: they stay as the template has them. The
// message is emptied and the small image hidden so that nothing authored in the template shows
// while loading.
void PopupManager::FillLoading(bool showButtons) {
    SetText(popupScreen->textTitle, LocalizationManager::GetLocalizedValue("loading"));
    SetText(popupScreen->textMessage, "");
    SetActive(popupScreen->smallImage, false);
    if (!showButtons) {
        SetActive(popupScreen->buttonOk, false);
        SetActive(popupScreen->buttonYes, false);
        SetActive(popupScreen->buttonNo, false);
    }
}

void PopupManager::SetBackground(const engine::SpritePtr& imageToSet) {
    if (imageToSet == nullptr || !popupScreen->backgroundImg) {
        return;
    }
    popupScreen->backgroundImg->SetSprite(imageToSet);
    // A white tint lets the picture appear in its own colours, whatever tint the template gave the
    // background.
    popupScreen->backgroundImg->SetColor(engine::Color::white);
}

void PopupManager::ShowPopupOk(const std::string& title, const std::string& message,
                               const std::string& buttonText, Action actionOk) {
    if (init()) {
        FillOk(title, message, buttonText, std::move(actionOk));
    }
}

void PopupManager::ShowPopupYesNo(const std::string& title, const std::string& message,
                                  const std::string& buttonYesText, const std::string& buttonNoText,
                                  Action actionYes, Action actionNo) {
    if (init()) {
        FillYesNo(title, message, buttonYesText, buttonNoText, std::move(actionYes),
                  std::move(actionNo));
    }
}

void PopupManager::ShowPopupOkGlow(const std::string& title, const std::string& message,
                                   const std::string& buttonText, Action actionOk,
                                   engine::Color glowColor) {
    if (init()) {
        FillOk(title, message, buttonText, std::move(actionOk));
        FillGlow(glowColor);
    }
}

void PopupManager::ShowPopupYesNoGlow(const std::string& title, const std::string& message,
                                      const std::string& buttonYesText,
                                      const std::string& buttonNoText, Action actionYes,
                                      Action actionNo, engine::Color glowColor) {
    if (init()) {
        FillYesNo(title, message, buttonYesText, buttonNoText, std::move(actionYes),
                  std::move(actionNo));
        FillGlow(glowColor);
    }
}

void PopupManager::ShowPopupLoading(bool showButtons) {
    if (init()) {
        FillLoading(showButtons);
        SetActive(popupScreen->loadingIndicator, true);
    }
}

void PopupManager::ShowPopupLoadingFullScreen(bool showButtons, engine::SpritePtr imageToSet) {
    if (init()) {
        FillLoading(showButtons);
        SetActive(popupScreen->loadingIndicator, true);
        SetBackground(imageToSet);
    }
}

PopupScreen* PopupManager::ShowPopupLoadingVerticallFullScreen(bool showButtons,
                                                               engine::SpritePtr imageToSet) {
    if (!init()) {
        return nullptr;
    }
    FillLoading(showButtons);
    if (popupScreen->loadingIndicatorVertical) {
        engine::Transform& bar = engine::GetTransform(*popupScreen->loadingIndicatorVertical);
        engine::Vector3 scale = bar.localScale();
        // Only the x scale stands for the progress, so y and z keep the values from the template.
        scale.x = 0.0f;
        bar.SetLocalScale(scale);
        popupScreen->loadingIndicatorVertical->SetActive(true);
    }
    if (popupScreen->textPercentage) {
        popupScreen->textPercentage->gameObject().SetActive(true);
    }
    SetBackground(imageToSet);
    // The caller gets a plain pointer, which is valid only until this popup is destroyed, for
    // example by the next Show call.
    return popupScreen.Get();
}

void PopupManager::setSmallImage(engine::SpritePtr spriteToSet) {
    if (!popupScreen) {
        return;
    }
    SetImageSprite(popupScreen->smallImage, std::move(spriteToSet));
    SetActive(popupScreen->smallImage, true);
}

void PopupManager::setMainImage(engine::SpritePtr spriteToSet) {
    if (popupScreen) {
        SetImageSprite(popupScreen->mainImage, std::move(spriteToSet));
    }
}

void PopupManager::setMainImageVisibility(bool isVisible) {
    if (popupScreen) {
        SetActive(popupScreen->mainImage, isVisible);
    }
}

// A template that lacks the icon gives a null sprite here, and the small image then stays as it
// is; setSmallImage, by contrast, passes on whatever it is given and shows the image.
void PopupManager::ShowSmallIcon(const engine::SpritePtr& icon) {
    if (!IsPopupActive() || !popupScreen || icon == nullptr) {
        return;
    }
    SetImageSprite(popupScreen->smallImage, icon);
    SetActive(popupScreen->smallImage, true);
}

void PopupManager::isQuestion() {
    // The screen is tested here as well, because the sprite is read from it before ShowSmallIcon
    // gets to its own checks.
    if (popupScreen) {
        ShowSmallIcon(popupScreen->spriteQuestion);
    }
}

void PopupManager::isInformation() {
    if (popupScreen) {
        ShowSmallIcon(popupScreen->spriteAbout);
    }
}

void PopupManager::IsError() {
    if (popupScreen) {
        ShowSmallIcon(popupScreen->spriteError);
    }
}

void PopupManager::SetPopupLoadingVerticallPercentage(int percentage) {
    // An inactive bar means that the popup now up is not showing progress, so a late report leaves
    // its percentage label alone.
    if (!IsPopupActive() || !popupScreen || !popupScreen->loadingIndicatorVertical ||
        !popupScreen->loadingIndicatorVertical->activeSelf()) {
        return;
    }
    int clamped = std::clamp(percentage, 0, 100);
    engine::Transform& bar = engine::GetTransform(*popupScreen->loadingIndicatorVertical);
    engine::Vector3 scale = bar.localScale();
    // The cast makes this a floating-point division: 42 gives 0.42, where whole numbers would give
    // 0 for everything below 100. An input of 130 was clamped to 100 and gives 1.
    scale.x = static_cast<float>(clamped) / 100.0f;
    bar.SetLocalScale(scale);
    SetText(popupScreen->textPercentage, std::to_string(clamped) + " %");
}

void PopupManager::HidePopup(bool immediate) {
    if (!IsPopupActive()) {
        return;
    }
    // The trigger is sent only to an initialized animator; a popup without one is still destroyed
    // below, just without the animation.
    if (auto* animator = instanciatedPopup->GetComponent<engine::Animator>();
        animator != nullptr && animator->isInitialized()) {
        animator->SetTrigger("hidePopup");
    }
    if (immediate) {
        engine::Destroy(instanciatedPopup.Get());
        return;
    }
    // The routine gets its own reference because the member may name another popup by then. If one
    // popup is hidden at 10.0 s and a second is shown at 10.5 s, init destroys the first early,
    // and at 10.9 s the routine finds its reference empty.
    StartRoutine(DestroyPopupAfterDelay(instanciatedPopup));
}

// The parameter is taken by value, since a coroutine keeps its own copy across the wait; a
// reference parameter would follow the member to the next popup.
engine::Routine PopupManager::DestroyPopupAfterDelay(engine::Ref<engine::GameObject> popup) {
    co_await engine::WaitForSeconds{kHideDelaySeconds};
    // Only the popup that was hidden goes: one shown meanwhile (an error, the session-expired
    // question) must stay up with its action.
    if (popup) {
        engine::Destroy(popup.Get());
    }
}

}  // namespace skyvane
