/*
 * Fills one leaderboard row from plain values and keeps the name and numbers for its accessors.
 * Widgets that are not set are skipped. Awake has to take the background's colour before the first
 * highlight, because Setup puts that colour back when the row is reused for another player.
 */
#include "engagement/leaderboard/ui/LeaderboardElement.h"

#include "core/AuxiliaryMethods.h"
#include "core/assets/AssetManager.h"
#include "engine/ui/RichText.h"

namespace skyvane {

namespace {

void SetShown(const engine::Ref<engine::Text>& label, bool shown) {
    if (label) {
        label->gameObject().SetActive(shown);
    }
}

}  // namespace

void LeaderboardElement::Awake() {
    if (backgroundImage) {
        initialBackgroundColor = backgroundImage->color();
    }
}

std::string LeaderboardElement::PointsText(std::int64_t points, bool isPercent,
                                           std::int32_t spriteNumberToUse) {
    if (isPercent) {
        // Points are the fraction times 10000, so a division by 100 gives the percentage: 8765
        // becomes 87.65 and 50 becomes 0.50. The sprite number is ignored on this path.
        const float percent = static_cast<float>(points) / 100.0f;
        return ::AuxiliaryMethods::FixedFormat(percent, 2) + "%";
    }
    std::string text;
    // 0 is a valid sprite, so only negative numbers mean none.
    if (spriteNumberToUse >= 0) {
        text = "<sprite=" + std::to_string(spriteNumberToUse) + ">";
    }
    return text + ::AuxiliaryMethods::IntegerFormat(std::to_string(points), ",");
}

void LeaderboardElement::Setup(const std::string& username, std::int64_t placeNumber,
                               std::int64_t points, bool isCurrentPlayer, bool isPercent,
                               std::int32_t spriteNumberToUse, NameKind kind) {
    if (username.empty()) {
        return;
    }
    if (playerImage) {
        AssetManager* assets = AssetManager::Instance();
        engine::SpritePtr avatar =
            assets != nullptr ? assets->GetAvatarForPlayer(username) : nullptr;
        playerImage->SetSprite(avatar);
        // Without an avatar the image is switched off, so a reused row does not show an empty
        // picture or the previous player's.
        playerImage->SetEnabled(avatar != nullptr);
    }
    m_name = username;
    m_points = points;
    if (placeText) {
        SetShown(placeText, placeNumber > 0);
        if (placeNumber > 0) {
            m_place = placeNumber;
            placeText->SetText(std::to_string(placeNumber));
        }
    }
    if (nameText) {
        // A player called "<b>x</b>" must appear with the tags visible. GameText skips the
        // escaping because the game's own texts may carry colour tags, so a player's name must not
        // be passed as that kind.
        nameText->SetText(kind == NameKind::GameText ? m_name : engine::EscapeRichText(m_name));
    }
    if (pointsText) {
        SetShown(pointsText, points >= 0);
        if (points >= 0) {
            pointsText->SetText(PointsText(points, isPercent, spriteNumberToUse));
        }
    }
    if (backgroundImage) {
        if (isCurrentPlayer) {
            // The highlight needs the image switched on; an ordinary row changes the colour alone
            // and leaves the image on or off as it was.
            backgroundImage->SetEnabled(true);
            backgroundImage->SetColor(currentPlayerBackgroundHighlight);
        } else {
            backgroundImage->SetColor(initialBackgroundColor);
        }
    }
}

// Hides the labels of place and points but only blanks the name; the next Setup shows the labels
// again when their values allow it.
void LeaderboardElement::Clear() {
    m_name.clear();
    m_place = 0;
    m_points = 0;
    SetShown(placeText, false);
    SetShown(pointsText, false);
    if (nameText) {
        nameText->SetText("");
    }
    if (playerImage) {
        playerImage->SetEnabled(false);
    }
}

}  // namespace skyvane
