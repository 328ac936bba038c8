#pragma once
// The two lists of the navigator a screen can be in.
namespace skyvane {

enum class ScreenListType { SliderScreens = 0, IsolatedScreens = 1 };

}  // namespace skyvane
