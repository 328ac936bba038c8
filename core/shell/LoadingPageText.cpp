#include "core/shell/LoadingPageText.h"

#include "engine/core/GameObject.h"

namespace skyvane {

void LoadingPageText::Start() {
    messageText = GetComponent<engine::Text>();
    StartRoutine(Dots(waitTime));
}

engine::Routine LoadingPageText::Dots(float wait) {
    // NOTE: the routine ends for good once the object is hidden; showing it again does not
    // bring the dots back.
    while (gameObject().activeInHierarchy()) {
        if (messageText && !messageToDisplay.empty()) {
            messageText->SetText(
                messageToDisplay[static_cast<std::size_t>(index) % 4 % messageToDisplay.size()]);
        }
        ++index;
        co_await engine::WaitForSeconds(wait);
    }
}

}  // namespace skyvane
