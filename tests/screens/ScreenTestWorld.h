#pragma once
// What every small world of screens in these tests stands on, as the game scene has it: the
// main camera with the navigator, the popup manager with the game's popup template, the
// localization manager on the default font and the sound controller on a silent source. Each
// world loads the clips its own screens play.
#include <memory>

#include "core/audio/AudioController.h"
#include "core/localization/LocalizationManager.h"
#include "core/popup/PopupManager.h"
#include "engine/audio/Audio.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "engine/world/Camera.h"
#include "engine/world/Transform.h"
#include "scenes/PopupTemplate.h"
#include "screens/navigation/CameraController.h"

namespace screens_testing {

// The main camera, 10 units in front of the screens, with the navigator on it.
inline skyvane::CameraController& AddNavigatorCamera() {
    engine::GameObject& cameraObject = engine::GameObject::Create("Main Camera");
    cameraObject.tag = "MainCamera";
    engine::GetTransform(cameraObject).SetPosition({0, 0, -10});
    cameraObject.AddComponent<engine::Camera>();
    return cameraObject.AddComponent<skyvane::CameraController>();
}

// The popup, localization and sound managers; gives the sound controller for its clips.
inline skyvane::AudioController& AddScreenManagers() {
    engine::GameObject::Create("PopupManager").AddComponent<skyvane::PopupManager>().popupTemplate =
        scenes::PopupTemplate();
    engine::GameObject::Create("LocalizationManager")
        .AddComponent<skyvane::LocalizationManager>()
        .defaultFonts = engine::Text::kDefaultFont;
    auto& audio =
        engine::GameObject::Create("AudioController").AddComponent<skyvane::AudioController>();
    audio.audioSource = std::make_unique<engine::AudioSource>();
    return audio;
}

}  // namespace screens_testing
