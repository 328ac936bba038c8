// Every test runs with the game's neighbours installed, as the program does at start-up, so that
// the managers a test makes answer the lower layers' questions; a test may set its own over them.
#include <gtest/gtest.h>

#include "app/GameNeighbours.h"

namespace {

class GameNeighboursEnvironment : public ::testing::Environment {
public:
    void SetUp() override { skyvane::Neighbours::InstallGame(&skyvane::GameNeighbours::Game()); }
};

const ::testing::Environment* const g_environment =
    ::testing::AddGlobalTestEnvironment(new GameNeighboursEnvironment);

}  // namespace
