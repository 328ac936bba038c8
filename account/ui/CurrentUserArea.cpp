#include "account/ui/CurrentUserArea.h"

#include "account/UserProfileManager.h"
#include "engine/ui/RichText.h"

namespace skyvane {

void CurrentUserArea::Start() {
    UpdateUI();
    if (UserProfileManager* profiles = UserProfileManager::Instance()) {
        m_profileChange =
            profiles->OnUserProfileChange.Subscribe([this](const UserProfilePtr&) { UpdateUI(); });
    }
}

void CurrentUserArea::UpdateUI() {
    UserProfileManager* profiles = UserProfileManager::Instance();
    if (profiles == nullptr || profiles->CurrentUserProfile() == nullptr || !displayNameText) {
        return;
    }
    // The name comes from the backend and the provider: it must not change the label's markup.
    displayNameText->SetText(engine::EscapeRichText(profiles->CurrentUserProfile()->DisplayName));
}

}  // namespace skyvane
