#pragma once
// The main areas of the navbar, one element each. Each screen names its own area
// (ScreenScriptBase::NavbarSlot); on a screen of none the navbar hides.
namespace skyvane {

enum class NavbarScreen {
    None = 0,
    Clicker = 1,  // quick mode
    Leaderboards = 2,
    Home = 3,
    Celebrity = 4,
    Announcements = 5,
};

}  // namespace skyvane
