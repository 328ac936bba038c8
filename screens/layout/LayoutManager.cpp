/*
 * Finds and caches the manager, and raises its layout flag from a routine begun in Start.
 */
#include "screens/layout/LayoutManager.h"

#include "engine/core/Engine.h"
#include "screens/navigation/ScreenController.h"

namespace skyvane {

engine::Ref<LayoutManager> LayoutManager::m_manager;

LayoutManager* LayoutManager::Manager() {
    // A failed search is not remembered, so the next call searches again.
    if (!m_manager) {
        m_manager = engine::FindObjectOfType<LayoutManager>();
    }
    return m_manager.Get();
}

void LayoutManager::Start() {
    StartRoutine(SetupLayout());
}

engine::Routine LayoutManager::SetupLayout() {
    m_isLayoutSetupComplete = true;
    co_await engine::NextFrame{};
}

}  // namespace skyvane
