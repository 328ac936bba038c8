/*
 * Fills one cell from a soft-currency bundle and wires its button to the caller's handler. Setup
 * writes the labels and keeps the picture's id, while the picture itself arrives separately
 * through SetImage.
 */
#include "economy/ui/ShopSoftCurrencyElement.h"

#include <string>
#include <utility>

#include "core/audio/AudioController.h"

namespace skyvane {

void ShopSoftCurrencyElement::Setup(std::shared_ptr<const ShopSoftCurrencyBundle> itemBundlesData,
                                    ClickHandler onClickMethod) {
    m_bundle = std::move(itemBundlesData);
    // The bundle must not be null, as it is read from here on without a check; the widgets may be
    // unset.
    const ShopSoftCurrencyBundle& bundle = *m_bundle;
    if (titleArea && bundle.bundleName) {
        if (auto* label = titleArea->GetComponent<engine::Text>()) {
            label->SetText(*bundle.bundleName);
        }
    }
    if (amountText) {
        // The number is written without grouping: an amount of 5000 reads "5000 COINS".
        amountText->SetText(std::to_string(bundle.bundleRewardAmount) + " COINS");
    }
    if (priceArea) {
        if (auto* label = priceArea->GetComponent<engine::Text>()) {
            label->SetText(std::to_string(bundle.bundlePriceAmount));
        }
    }
    item_id = bundle.imageID;
    if (button) {
        // The listener holds its own share of the bundle, so a click hands over the bundle of this
        // Setup even if m_bundle has changed since.
        button->onClick.AddListener(*this,
                                    [kept = m_bundle, onClickMethod = std::move(onClickMethod)] {
                                        if (AudioController* audio = AudioController::Instance()) {
                                            audio->PlayAudioClip_TabClick();
                                        }
                                        if (onClickMethod) {
                                            onClickMethod(kept);
                                        }
                                    });
    }
}

void ShopSoftCurrencyElement::SetImage(engine::SpritePtr image) {
    if (itemBundleImage) {
        itemBundleImage->SetSprite(std::move(image));
    }
}

}  // namespace skyvane
