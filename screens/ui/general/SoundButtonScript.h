#pragma once
// The sound switch of the settings, with its two looks.
#include "core/settings/SettingsManager.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

namespace skyvane {

class SoundButtonScript : public engine::Component {
public:
    engine::Ref<engine::GameObject> enabledGO;
    engine::Ref<engine::GameObject> disabledGO;
    bool isEnabled = false;

    void SetState(SettingsManager::SoundEnabled state);
    void Btn_ToggleState();
};

}  // namespace skyvane
