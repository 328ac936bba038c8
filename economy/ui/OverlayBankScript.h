#pragma once
// The bank: the shop's two tabs, grid and purchase confirmation (the ShopGrid beside it) in a
// panel that the overlay canvas opens over whatever screen shows. The panel stands one unit in
// front of the camera wherever the camera is, from its first frame on. The first opening shows
// the item bundles; later openings keep the tab and the grid as they were. It has no indicators
// and no daily-bonus jump.
#include "core/shell/LoadingScript.h"
#include "economy/ui/ShopGrid.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "screens/navigation/CameraController.h"

namespace skyvane {

class OverlayBankScript : public engine::Component {
public:
    using SelectedTab = ShopGrid::SelectedTab;

    // Set in the scene.
    engine::Ref<LoadingScript> loading;
    engine::Ref<ShopGrid> shopGrid;

    // The tab shown; TabNone until the panel is first opened.
    SelectedTab selectedTab() const;

    void Btn_ShowItemBundles();
    void Btn_ShowSoftCurrencyBundles();
    // Shows the item bundles when no tab is chosen yet.
    void OnShow();
    // When the overlay canvas closes the panel: the busy indicator finished once, and the fill
    // that has not yet run stopped.
    void OnHide();

protected:
    void Start() override;
    void Update() override;

private:
    engine::Ref<CameraController> m_cam;
};

}  // namespace skyvane
