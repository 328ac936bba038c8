#pragma once
// One row of a leaderboard, also the player's own row: place, name, avatar and points, the
// points on the accuracy board as a percentage ("87.65%") and elsewhere grouped by threes after
// the board's inline sprite ("<sprite=0>1,234,567"). The player's own entry is highlighted.
//
// Names of players come from outside: they are shown exactly as written, never as markup. The
// game's own texts that a row shows in a name's place (the mark of a deleted player, the
// accuracy lock's hint) are given as NameKind::GameText.
#include <cstdint>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/math/Color.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace skyvane {

class LeaderboardElement : public engine::Component {
public:
    enum class NameKind { PlayerName, GameText };

    // Set in the scene.
    engine::Ref<engine::Text> placeText;
    engine::Ref<engine::Text> nameText;
    engine::Ref<engine::Text> pointsText;
    engine::Ref<engine::Image> backgroundImage;
    engine::Ref<engine::Image> playerImage;
    engine::Color currentPlayerBackgroundHighlight{1.0f, 1.0f, 1.0f, 0.0f};
    // Taken from backgroundImage when the row is made.
    engine::Color initialBackgroundColor{1.0f, 1.0f, 1.0f, 1.0f};

    // An empty username changes nothing. A place of 0 or less hides the place, negative points
    // hide the points; a negative sprite number shows the points without a sprite.
    void Setup(const std::string& username, std::int64_t placeNumber, std::int64_t points,
               bool isCurrentPlayer, bool isPercent, std::int32_t spriteNumberToUse,
               NameKind kind = NameKind::PlayerName);
    // Empties the row: no place, name, avatar or points.
    void Clear();

    // The points as the row shows them.
    static std::string PointsText(std::int64_t points, bool isPercent,
                                  std::int32_t spriteNumberToUse);

    std::int64_t Place() const { return m_place; }
    std::int64_t Points() const { return m_points; }
    const std::string& Name() const { return m_name; }

protected:
    void Awake() override;

private:
    std::int64_t m_place = 0;
    std::int64_t m_points = 0;
    std::string m_name;
};

}  // namespace skyvane
