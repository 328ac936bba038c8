/*
 * Fills a card's labels, pictures and owned count, and drives the animations of its body and
 * counter plate. Setup stores the id that RefreshItemQuantity looks up in the inventory. The side
 * shown is kept in the body's animator, not in a field here. References left unset are skipped.
 */
#include "bets/ui/ItemCard.h"

#include "account/UserProfileManager.h"
#include "core/AuxiliaryMethods.h"
#include "engine/animation/Animator.h"
#include "engine/log/Log.h"

namespace skyvane {

namespace {

engine::Animator* AnimatorOf(const engine::Ref<engine::GameObject>& object) {
    return object ? object->GetComponent<engine::Animator>() : nullptr;
}

}  // namespace

void ItemCard::Setup(const std::string& id, const std::string& titleString,
                     const std::string& shortDescriptionString,
                     const std::string& descriptionString, const std::string& /*imageID*/) {
    if (title) {
        title->SetText(titleString);
    }
    if (descriptionSmall) {
        descriptionSmall->SetText(shortDescriptionString);
    }
    if (description) {
        description->SetText(descriptionString);
    }
    // The id must be stored before the refresh, which matches inventory entries against it.
    m_id = id;
    RefreshItemQuantity();
}

void ItemCard::RefreshItemQuantity() {
    UserProfileManager* profiles = UserProfileManager::Instance();
    const UserInventoryPtr inventory =
        profiles != nullptr ? profiles->CurrentUserInventory() : nullptr;
    if (inventory == nullptr) {
        return;
    }
    for (const UserItem& item : inventory->Items) {
        // The loop runs to the end, so of several entries with this id the last counts: 2 and then
        // 5 gives 5, not 7. With no match the former quantity and text stay.
        if (item.id == m_id) {
            quantity = item.quantity;
            if (itemsCounter) {
                itemsCounter->SetText(std::to_string(quantity));
            }
        }
    }
}

void ItemCard::HideItemsCounter() {
    if (itemsCounterBack) {
        itemsCounterBack->SetActive(false);
    }
}

void ItemCard::SetCardFrontImage(engine::SpritePtr sprite) {
    if (sprite && spriteOfCard) {
        spriteOfCard->frontSprite = std::move(sprite);
    }
}

void ItemCard::SetCardBackImage(engine::SpritePtr sprite) {
    if (sprite && spriteOfCard) {
        spriteOfCard->backSprite = std::move(sprite);
    }
}

void ItemCard::TurnAroundCard(bool whatSide) {
    engine::Log::Info("Turn around card 1 " + ::AuxiliaryMethods::BoolToString(whatSide));
    engine::Animator* body = AnimatorOf(cardObject);
    // Asking for the side already shown ends here, so the counter is not presented again without a
    // turn.
    if (body == nullptr || body->GetBool("turnAroundCard") == whatSide) {
        return;
    }
    body->SetBool("turnAroundCard", whatSide);
    if (engine::Animator* counter = AnimatorOf(itemsCounterBack)) {
        counter->SetTrigger("presentCounter");
    }
}

void ItemCard::BodyTrigger(const char* trigger) {
    if (engine::Animator* body = AnimatorOf(cardObject)) {
        body->SetTrigger(trigger);
    }
}

void ItemCard::CounterTrigger(const char* trigger) {
    // A plate switched off by HideItemsCounter, or through a parent, gets no trigger.
    if (itemsCounterBack && itemsCounterBack->activeInHierarchy()) {
        if (engine::Animator* counter = AnimatorOf(itemsCounterBack)) {
            counter->SetTrigger(trigger);
        }
    }
}

}  // namespace skyvane
