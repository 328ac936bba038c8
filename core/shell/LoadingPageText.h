#pragma once
// The dotted "loading" text of a loading page: its label cycles through the messages, one step
// every waitTime seconds, until its object is hidden, after which it stays as it is.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/Text.h"

namespace skyvane {

class LoadingPageText : public engine::Component {
public:
    float waitTime = 1.0f;
    // Taken from its own object at its first frame.
    engine::Ref<engine::Text> messageText;
    std::vector<std::string> messageToDisplay = {"", ".", "..", "..."};
    int index = 0;

protected:
    void Start() override;

private:
    engine::Routine Dots(float wait);
};

}  // namespace skyvane
