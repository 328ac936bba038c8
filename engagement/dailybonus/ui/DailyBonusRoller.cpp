/*
 * Builds a strip of cells from the template in Awake and moves it in Update. All cells take the
 * same step, so their spacing holds, and a cell that falls too low is lifted by the height of the
 * whole strip. The selected cell's position sets the step while the strip is stopping.
 */
#include "engagement/dailybonus/ui/DailyBonusRoller.h"

#include <cmath>

#include "engagement/dailybonus/ui/DailyBonusCurrencyElement.h"
#include "engine/log/Log.h"
#include "engine/math/Vector2.h"
#include "engine/ui/RectTransform.h"

namespace skyvane {

namespace {

engine::RectTransform& RectOf(engine::GameObject& object) {
    return engine::GetRectTransform(object);
}

void MoveBy(engine::GameObject& cell, float dy) {
    engine::RectTransform& rect = RectOf(cell);
    rect.SetAnchoredPosition(rect.anchoredPosition() + engine::Vector2(0.0f, dy));
}

}  // namespace

void DailyBonusRoller::SetSelectedIndex(std::int32_t index) {
    // Checked against the symbols, not the cells, so the extra repeated cell can't be selected. A
    // refused index leaves the earlier selection in force.
    if (index < 0 || static_cast<std::size_t>(index) >= spritesToSet.size()) {
        engine::Log::Warning("Wrong daily bonus roller element index!");
        return;
    }
    selectedIndex = index;
}

void DailyBonusRoller::Awake() {
    if (spritesToSet.empty() || !rollerElementTemplate) {
        engine::Destroy(gameObject());
        return;
    }
    // A window that shows no cell leaves the strip without a spacing; keep it at one cell.
    const float visible = static_cast<float>(visibleRollerElements > 0 ? visibleRollerElements : 1);
    oneElementHeight = RectOf(gameObject()).rect().height / visible;
    const int count = static_cast<int>(spritesToSet.size());
    auto addCell = [this](const engine::SpritePtr& sprite, int place) {
        engine::GameObject* cell =
            engine::Instantiate(rollerElementTemplate, &gameObject(), engine::WorldPosition::Reset);
        if (cell == nullptr) {
            return;
        }
        if (auto* element = cell->GetComponent<DailyBonusCurrencyElement>()) {
            element->Setup(sprite);
        }
        // At a cell height of 100, place 0 isn't moved and place 2 goes 200 down.
        MoveBy(*cell, -static_cast<float>(place) * oneElementHeight);
        rollingElements.emplace_back(cell);
    };
    for (int i = 0; i < count; ++i) {
        addCell(spritesToSet[static_cast<std::size_t>(i)], i);
    }
    // The strip's last cell repeats the second symbol (the first again for a lone symbol).
    addCell(spritesToSet[count > 1 ? 1 : 0], count);
    // The division is on whole numbers: 3 symbols give -1 - 1 = -2 cells, or -200 at a height of
    // 100. The fourth cell, starting at -300, is then lifted by 400 to 100.
    maxOffset = oneElementHeight * static_cast<float>(-(count / 2) - 1);
}

void DailyBonusRoller::Update() {
    if (selectedIndex < 0 || static_cast<std::size_t>(selectedIndex) >= rollingElements.size() ||
        !rollingElements[static_cast<std::size_t>(selectedIndex)]) {
        return;
    }
    const float y =
        RectOf(*rollingElements[static_cast<std::size_t>(selectedIndex)]).anchoredPosition().y;
    // The step is downward on either side of the middle. At y = 50 it is -10, then -8 from 40; at
    // y = -50 the cell moves away, wraps to the top and comes in from above.
    const float step = isRolling ? -kRollingStep : -std::fabs(y / 5.0f);
    if (isRolling || y > kStopDistance || y < -kStopDistance) {
        for (const auto& cell : rollingElements) {
            if (cell) {
                MoveBy(*cell, step);
            }
        }
    }
    const float stripHeight = oneElementHeight * static_cast<float>(spritesToSet.size() + 1);
    for (const auto& cell : rollingElements) {
        if (cell && RectOf(*cell).anchoredPosition().y < maxOffset) {
            MoveBy(*cell, stripHeight);
        }
    }
}

}  // namespace skyvane
