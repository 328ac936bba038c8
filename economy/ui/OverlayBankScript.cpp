/*
 * Passes tab requests on to the shop grid, which holds the chosen tab, and places the panel anew
 * each frame once a camera is found: the camera's position replaces the old one before the forward
 * step, so the steps do not add up.
 */
#include "economy/ui/OverlayBankScript.h"

#include "engine/core/Engine.h"
#include "engine/world/Transform.h"

namespace skyvane {

OverlayBankScript::SelectedTab OverlayBankScript::selectedTab() const {
    return shopGrid ? shopGrid->selectedTab : SelectedTab::TabNone;
}

void OverlayBankScript::Start() {
    m_cam = engine::FindObjectOfType<CameraController>();
}

void OverlayBankScript::Update() {
    if (!m_cam) {
        return;
    }
    engine::Transform& panel = engine::GetTransform(gameObject());
    panel.SetPosition(engine::GetTransform(m_cam->gameObject()).position());
    panel.Translate(engine::Vector3::forward);
}

void OverlayBankScript::Btn_ShowItemBundles() {
    if (shopGrid) {
        shopGrid->Btn_ShowItemBundles();
    }
}

void OverlayBankScript::Btn_ShowSoftCurrencyBundles() {
    if (shopGrid) {
        shopGrid->Btn_ShowSoftCurrencyBundles();
    }
}

void OverlayBankScript::OnShow() {
    if (selectedTab() == SelectedTab::TabNone) {
        Btn_ShowItemBundles();
    }
}

void OverlayBankScript::OnHide() {
    if (loading) {
        loading->FinishLoading();
    }
    // The waiting fill was started on the grid component, so it is stopped there.
    if (shopGrid) {
        shopGrid->StopAllRoutines();
    }
    StopAllRoutines();
}

}  // namespace skyvane
