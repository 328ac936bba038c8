/*
 * Selecting a tab redraws the whole bar from the given index in four passes: labels, button
 * pictures, inner pictures, then pages. The selection is not stored, so showTab works from its
 * argument and the scene's lists alone. The lists run in parallel by tab index; they may differ in
 * length, and missing objects are skipped.
 */
#include "screens/widgets/TabsController.h"

#include <algorithm>

#include "engine/world/Transform.h"

namespace skyvane {

namespace {

template <typename T>
bool Has(const std::vector<T>& list, int index) {
    return index >= 0 && index < static_cast<int>(list.size());
}

}  // namespace

void TabsController::Start() {
    showTab(0);
}

void TabsController::showTab(int tabNumber) {
    for (int i = 0; i < static_cast<int>(labels.size()); ++i) {
        if (!labels[i]) {
            continue;
        }
        if (i == tabNumber) {
            labels[i]->SetActive(true);
        } else if (hideUnselectedTabsTitle) {
            // With the flag off the other labels keep the state they had; they are not switched
            // on.
            labels[i]->SetActive(false);
        }
    }

    // The shortest list sets the limit: with 4 buttons, 4 active and 3 inactive sprites, only
    // buttons 0 to 2 change picture, which keeps both sprite lookups in range.
    std::size_t pictured =
        std::min({buttons.size(), tabsImagesActive.size(), tabsImagesNotActive.size()});
    for (int i = 0; i < static_cast<int>(pictured); ++i) {
        if (!buttons[i]) {
            continue;
        }
        auto* image = buttons[i]->GetComponent<engine::Image>();
        if (image == nullptr) {
            continue;
        }
        if (i == tabNumber) {
            if (Has(tabsImagesActive, tabNumber)) {
                image->SetSprite(tabsImagesActive[tabNumber]);
            }
        } else {
            image->SetSprite(tabsImagesNotActive[i]);
        }
    }

    for (int i = 0; i < static_cast<int>(tabsImagesInside.size()); ++i) {
        engine::Image* inside = tabsImagesInside[i].Get();
        if (inside == nullptr) {
            continue;
        }
        if (i == tabNumber) {
            if (tabsSpritesInside.empty()) {
                engine::GetTransform(inside->gameObject()).SetLocalScale(engine::Vector3::one);
            } else if (Has(tabsSpritesInside, tabNumber)) {
                inside->SetSprite(tabsSpritesInside[tabNumber]);
            }
        } else {
            if (tabsSpritesInsideInactive.empty()) {
                engine::GetTransform(inside->gameObject())
                    .SetLocalScale(engine::Vector3::one * kUnselectedInsideScale);
            } else if (Has(tabsSpritesInsideInactive, i)) {
                inside->SetSprite(tabsSpritesInsideInactive[i]);
            }
        }
    }

    if (!onlyTabButtons) {
        for (int i = 0; i < static_cast<int>(tabs.size()); ++i) {
            if (tabs[i]) {
                tabs[i]->SetActive(i == tabNumber);
            }
        }
    }
}

}  // namespace skyvane
