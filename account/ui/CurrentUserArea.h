#pragma once
// A small label with the signed-in player's display name, kept current with the held profile.
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/events/Event.h"
#include "engine/ui/Text.h"

namespace skyvane {

class CurrentUserArea : public engine::Component {
public:
    // Set in the scene.
    engine::Ref<engine::Text> displayNameText;

    // Shows the held profile's display name; without a profile the text stays as it is.
    void UpdateUI();

protected:
    void Start() override;

private:
    engine::Subscription m_profileChange;
};

}  // namespace skyvane
