#pragma once
// A category button of the leaderboards' bar: its highlight and caption colour follow whether it
// is the chosen one.
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/math/Color.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace skyvane {

class LeaderboardsCategoryButton : public engine::Component {
public:
    enum class LeaderboardCategory { Friends = 0, Local = 1, National = 2, Global = 3 };

    // Set in the scene.
    engine::Ref<engine::Image> imageHighlight;
    engine::Ref<engine::Text> captionText;
    engine::Color activeTextColor;
    engine::Color inactiveTextColor;
    LeaderboardCategory Category = LeaderboardCategory::Global;

    void SetActive(bool flag);
};

}  // namespace skyvane
