#pragma once
// One slot-machine roller of the daily-bonus screen: a strip of cells, one per symbol and one
// more showing the second symbol, spaced one cell apart in the roller's window. While it rolls
// the strip runs down a fixed 30 units a frame, each cell wrapping to the top once it falls
// below the strip's lowest place. Once rolling stops, the strip keeps running down by a fifth
// of the selected cell's distance from the window's middle each frame, until that cell stands
// within 2 units of it. The steps are per frame, not per second, as a slot machine's are.
#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Template.h"
#include "engine/graphics/Texture.h"

namespace skyvane {

class DailyBonusRoller : public engine::Component {
public:
    // Units a frame the strip runs down while rolling.
    static constexpr float kRollingStep = 30.0f;
    // How close to the middle the selected cell must stand for the strip to stop.
    static constexpr float kStopDistance = 2.0f;

    // Set in the scene: the symbols in order, and one cell with a DailyBonusCurrencyElement.
    std::vector<engine::SpritePtr> spritesToSet;
    engine::Template rollerElementTemplate;
    std::int32_t visibleRollerElements = 3;
    // Its first value comes from the scene; the screen clears it when the claim is revealed.
    bool isRolling = false;

    std::vector<engine::Ref<engine::GameObject>> rollingElements;
    float oneElementHeight = 0.0f;
    float maxOffset = 0.0f;
    std::int32_t selectedIndex = 0;

    // Chooses the cell to stop on; an index beyond the symbols is refused with a warning.
    void SetSelectedIndex(std::int32_t index);

protected:
    void Awake() override;
    void Update() override;
};

}  // namespace skyvane
