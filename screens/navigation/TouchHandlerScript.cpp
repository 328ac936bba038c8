/*
 * Polls the back key and the pointer each frame and handles the two independently. A back press is
 * timed against the stored earlier one and either replaces it or opens the quit question, while a
 * pointer press is turned into a world point and tested against the quiz cloud layers.
 */
#include "screens/navigation/TouchHandlerScript.h"

#include "core/Neighbours.h"
#include "core/localization/LocalizationManager.h"
#include "core/popup/PopupManager.h"
#include "core/startup/GameLoaderManager.h"
#include "engine/input/Input.h"
#include "engine/math/Mathf.h"
#include "engine/world/BoxCollider2D.h"
#include "engine/world/Camera.h"
#include "engine/world/Physics2D.h"

namespace skyvane {

void TouchHandlerScript::Update() {
    if (engine::Input::GetKeyDown(engine::KeyCode::Escape)) {
        HandleBackKey();
    }
    if (engine::Input::GetMouseButtonDown(0)) {
        HandleQuizCloudTap();
    }
}

void TouchHandlerScript::HandleBackKey() {
    engine::DateTime now = engine::DateTime::UtcNow();
    // The stored time starts at the minimum date, so the first press only records itself. Presses
    // at 0 and 300 ms ask the question, as 300 is not above 450; at 0 and 500 ms the second merely
    // becomes the new start.
    if ((now - m_lastEscapePressed).TotalMilliseconds() > m_escapeDoubleTapMSIntervalToQuit) {
        m_lastEscapePressed = now;
        return;
    }
    PopupManager* popups = PopupManager::Instance();
    if (popups == nullptr) {
        return;
    }
    popups->ShowPopupYesNo(
        LocalizationManager::GetLocalizedValue("quit"),
        LocalizationManager::GetLocalizedValue("quit.message"),
        LocalizationManager::GetLocalizedValue("yes"), LocalizationManager::GetLocalizedValue("no"),
        [] {
            // Looked up when the player answers yes, and the callback captures nothing of this
            // component.
            if (GameLoaderManager* loader = GameLoaderManager::Instance()) {
                loader->QuitApp();
            }
        },
        nullptr);
    popups->isQuestion();
}

void TouchHandlerScript::HandleQuizCloudTap() {
    engine::Camera* camera = engine::Camera::main();
    if (camera == nullptr) {
        return;
    }
    engine::Vector3 world = camera->ScreenToWorldPoint(engine::Input::mousePosition());
    // The direction is zero, so the ray stays at the tapped point and finds only a collider there.
    engine::RaycastHit2D hit = engine::Physics2D::Raycast(
        {world.x, world.y}, {0, 0}, engine::Mathf::Infinity, quizzCloudLayerMask);
    if (!hit) {
        return;
    }
    Neighbours::Current().TapQuizCloud(hit.collider->gameObject());
}

}  // namespace skyvane
