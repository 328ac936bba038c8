#pragma once
// One item card of the item deck (and of the item check of a placed bet): a card with the item's
// picture on its front and its back, its name and descriptions on world labels, and the number
// the player owns on a plate that its own animation shows and hides.
//
// The body's animation takes the triggers "enterScreen", "leaveScreen" and, for the chosen item,
// "enterScreenSelected_item_pocket_watch" and "leaveScreenSelecteditem_pocket_watch" (those names
// serve every item); its flag "turnAroundCard" is the side shown. The plate's animation takes
// "showCounter", "hideCounter" and "presentCounter".
#include <cstdint>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/graphics/Texture.h"
#include "engine/ui/Text.h"
#include "engine/world/Card.h"

namespace skyvane {

class ItemCard : public engine::Component {
public:
    // Set in the scene.
    engine::Ref<engine::Text> title;
    engine::Ref<engine::Text> descriptionSmall;
    engine::Ref<engine::Text> description;
    engine::Ref<engine::Text> itemsCounter;
    engine::Ref<engine::Card> spriteOfCard;
    engine::Ref<engine::GameObject> cardObject;
    engine::Ref<engine::GameObject> itemsCounterBack;

    // The number owned, 0 until known.
    std::int32_t quantity = 0;

    // The picture id is not used: the pictures come with SetCardFrontImage and SetCardBackImage.
    void Setup(const std::string& id, const std::string& titleString,
               const std::string& shortDescriptionString, const std::string& descriptionString,
               const std::string& imageID);
    // The quantity of the player's inventory entries of exactly this id; kept without one.
    void RefreshItemQuantity();
    void HideItemsCounter();
    // A missing picture is ignored.
    void SetCardFrontImage(engine::SpritePtr sprite);
    void SetCardBackImage(engine::SpritePtr sprite);
    // A tap on the card: it has no effect.
    void TurnAroundCard() {}
    // Shows the side (true: the back) and presents the counter when the side changes.
    void TurnAroundCard(bool whatSide);

    const std::string& ID() const { return m_id; }
    void SetID(std::string id) { m_id = std::move(id); }

    // Fires a trigger of the body's animation, when it has one.
    void BodyTrigger(const char* trigger);
    // Fires a trigger of the plate's animation when the plate shows.
    void CounterTrigger(const char* trigger);

private:
    std::string m_id;
};

}  // namespace skyvane
