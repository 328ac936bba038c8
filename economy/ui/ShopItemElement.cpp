/*
 * Fills one shop cell from a bundle and runs its enlarging and shrinking. Either Setup stores the
 * bundle, writes the texts and ends in FinishSetup, which notes the cell's place and wires the two
 * buttons. The main button then toggles between Enlarge, which inserts placeholders after the
 * cell, and Shrink, which starts a routine that removes them. The isBigger flag decides which of
 * the two runs, and the list of placeholders links them.
 */
#include "economy/ui/ShopItemElement.h"

#include <utility>

#include "core/AuxiliaryMethods.h"
#include "core/audio/AudioController.h"
#include "engine/ui/Text.h"

namespace skyvane {

namespace {

// An unset area, or one without a text label, is passed over silently.
void Write(const engine::Ref<engine::GameObject>& area, std::string text) {
    if (!area) {
        return;
    }
    if (auto* label = area->GetComponent<engine::Text>()) {
        label->SetText(std::move(text));
    }
}

void Play(void (AudioController::*clip)()) {
    if (AudioController* audio = AudioController::Instance()) {
        (audio->*clip)();
    }
}

}  // namespace

void ShopItemElement::Setup(ShopItemBundlePtr itemBundlesData,
                            ClickHandler<ShopItemBundle> onClickMethod) {
    m_itemBundle = std::move(itemBundlesData);
    price = m_itemBundle->price;
    if (m_itemBundle->item_id) {
        item_id = m_itemBundle->item_id;
    }
    Write(titleArea, m_itemBundle->title);
    Write(descriptionArea, m_itemBundle->shopDescription);
    // A price of 0 leaves the area's text untouched here; SetPriceGems writes it whatever the
    // price.
    if (price > 0.0f) {
        Write(priceArea, AuxiliaryMethods::FloatToString(price));
    }
    FinishSetup([bundle = m_itemBundle, onClickMethod = std::move(onClickMethod)] {
        if (onClickMethod) {
            onClickMethod(bundle);
        }
    });
}

void ShopItemElement::Setup(ShopSoftCurrencyBundlePtr itemBundlesData,
                            ClickHandler<ShopSoftCurrencyBundle> onClickMethod) {
    shopSoftCurrencyBundle = std::move(itemBundlesData);
    const ShopSoftCurrencyBundle& bundle = *shopSoftCurrencyBundle;
    price = static_cast<float>(bundle.bundlePriceAmount);
    item_id = bundle.imageID;
    // The title shows the cash received, the description the bundle's name.
    if (bundle.bundleName) {
        Write(titleArea, "<sprite=0> " + std::to_string(bundle.bundleRewardAmount));
    }
    Write(descriptionArea, bundle.bundleName.value_or(""));
    Write(priceArea, std::to_string(bundle.bundlePriceAmount));
    FinishSetup([kept = shopSoftCurrencyBundle, onClickMethod = std::move(onClickMethod)] {
        if (onClickMethod) {
            onClickMethod(kept);
        }
    });
}

void ShopItemElement::FinishSetup(std::function<void()> buy) {
    m_animator = GetComponent<engine::Animator>();
    // Taken now, because placeholders inserted later by another cell shift the live sibling index;
    // the column must come from the place in the undisturbed grid.
    m_setupPosition = static_cast<int>(gameObject().GetSiblingIndex());
    if (button) {
        button->onClick.AddListener(*this, [this] { ChangeMySize(false); });
    }
    if (buttonBuy) {
        buttonBuy->onClick.AddListener(*this, [buy = std::move(buy)] {
            Play(&AudioController::PlayAudioClip_TabClick);
            buy();
        });
    }
    if (m_animator) {
        m_animator->SetBool("Start", true);
    }
}

void ShopItemElement::SetPriceGems(bool currencyBeforePrice) {
    const std::string amount = AuxiliaryMethods::FloatToString(price);
    Write(priceArea, currencyBeforePrice ? "<sprite=1>" + amount : amount + "<sprite=1>");
}

void ShopItemElement::SetImage(engine::SpritePtr image) {
    if (itemBundleImage) {
        itemBundleImage->SetSprite(std::move(image));
    }
}

void ShopItemElement::ChangeMySize(bool immediate) {
    if (isBigger) {
        Shrink(immediate);
    } else if (m_animator) {
        // Enlarge uses the animator unchecked, so this test protects it; Shrink tests for itself.
        Enlarge();
    }
}

void ShopItemElement::ShrinkMe(bool immediate) {
    if (isBigger) {
        Shrink(immediate);
    }
}

void ShopItemElement::Enlarge() {
    engine::GameObject* grid = gameObject().parent();
    if (grid != nullptr) {
        // Any other enlarged cell shrinks without the delay, so its placeholders are not kept for
        // the animation while this cell adds its own.
        for (const auto& sibling : grid->children()) {
            auto* other = sibling->GetComponent<ShopItemElement>();
            if (other != nullptr && other != this && other->isBigger) {
                other->ChangeMySize(true);
            }
        }
    }
    Play(&AudioController::PlayAudioClip_shopZooomIn);
    // A cell in the left column takes the rest of its row and the row below; one in the right
    // column the row below, growing over its left neighbour.
    const bool left = m_setupPosition % 2 == 0;
    instantiatedObjects.clear();
    if (grid != nullptr) {
        // Place 4 is even, hence left, and gets three placeholders for places 5 to 7; place 5 gets
        // two, for 6 and 7.
        for (int i = 0; i < (left ? 3 : 2); ++i) {
            engine::GameObject* placeholder =
                engine::Instantiate(placeholderTemplate, grid, engine::WorldPosition::Reset);
            if (placeholder != nullptr) {
                // Moved directly behind the cell, so that the room opens there and the cells after
                // it move back.
                placeholder->SetSiblingIndex(gameObject().GetSiblingIndex() + 1);
                instantiatedObjects.emplace_back(placeholder);
            }
        }
    }
    m_animator->SetBool(left ? "shouldBeBigger" : "shouldBeBiggerRight", true);
    isBigger = true;
}

void ShopItemElement::Shrink(bool immediate) {
    Play(&AudioController::PlayAudioClip_shopZooomOut);
    if (button) {
        // Disabled until the placeholders are gone: a click that enlarged the cell during the wait
        // would refill the list, and the waiting routine would then remove the new placeholders
        // instead of the old.
        button->SetInteractable(false);
    }
    StartRoutine(RemovePlaceholders(immediate));
    if (m_animator) {
        // Both flags are cleared, so the side the cell grew to need not be known.
        m_animator->SetBool("shouldBeBiggerRight", false);
        m_animator->SetBool("shouldBeBigger", false);
    }
    isBigger = false;
}

engine::Routine ShopItemElement::RemovePlaceholders(bool immediate) {
    if (!immediate) {
        co_await engine::WaitForSeconds{kShrinkSeconds};
    }
    for (const engine::Ref<engine::GameObject>& placeholder : instantiatedObjects) {
        // A rebuild of the grid may already have destroyed a placeholder, hence the test.
        if (placeholder) {
            engine::Destroy(*placeholder);
        }
    }
    instantiatedObjects.clear();
    if (button) {
        button->SetInteractable(true);
    }
    if (siblingToDeactivate) {
        siblingToDeactivate->SetActive(true);
    }
}

}  // namespace skyvane
