#pragma once
// A screen that stands apart in the world and is reached only by a jump (a move of zero
// duration); some are placed by the scene, others made from templates and added at run time.
#include "screens/navigation/ScreenController.h"

namespace skyvane {

class IsolatedScreenController : public ScreenController {};

}  // namespace skyvane
