#pragma once
// Raises a flag once the layout is set up (a frame after the manager's first), and holds the
// screen the layout is for.
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace skyvane {

class ScreenController;

class LayoutManager : public engine::Component {
public:
    // The cached manager, else the first one in the loaded scenes; null when none exists.
    static LayoutManager* Manager();

    bool IsLayoutSetupComplete() const { return m_isLayoutSetupComplete; }
    ScreenController* CurrentScreen() const { return m_currentScreen.Get(); }
    void SetCurrentScreen(ScreenController* screen) { m_currentScreen = screen; }

protected:
    void Start() override;

private:
    engine::Routine SetupLayout();

    static engine::Ref<LayoutManager> m_manager;
    bool m_isLayoutSetupComplete = false;
    engine::Ref<ScreenController> m_currentScreen;
};

}  // namespace skyvane
