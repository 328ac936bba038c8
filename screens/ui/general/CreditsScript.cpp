/*
 * Waits in a routine until a profile is there, checks its name once and enables the Text on its
 * own object if the name matches.
 */
#include "screens/ui/general/CreditsScript.h"

#include <string>

#include "account/UserProfileManager.h"
#include "engine/core/GameObject.h"
#include "engine/text/LetterCase.h"
#include "engine/ui/Text.h"

namespace skyvane {

void CreditsScript::Start() {
    StartRoutine(ShowForNamedPlayer());
}

engine::Routine CreditsScript::ShowForNamedPlayer() {
    co_await engine::WaitUntil{[] {
        UserProfileManager* manager = UserProfileManager::Instance();
        return manager != nullptr && manager->CurrentUserProfile() != nullptr;
    }};
    const auto& profile = UserProfileManager::Instance()->CurrentUserProfile();
    if (profile->DisplayName.empty()) {
        co_return;
    }
    std::string name = engine::ToLower(profile->DisplayName);
    // Both words must occur, in either order and anywhere in the lowercased name; otherwise the
    // label stays as the scene set it.
    if (name.find("drostane") == std::string::npos || name.find("vellomir") == std::string::npos) {
        co_return;
    }
    if (auto* label = GetComponent<engine::Text>()) {
        label->SetEnabled(true);
    }
}

}  // namespace skyvane
