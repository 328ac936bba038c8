/*
 * Pins app::FrameSeconds: a positive rate gives its reciprocal in seconds, while -1 and 0 fall
 * back to 60.
 */
#include "app/Program.h"

#include <gtest/gtest.h>

namespace {

TEST(Program, TheLoopIsPacedToTheGamesTargetFrameRate) {
    EXPECT_DOUBLE_EQ(app::FrameSeconds(-1), 1.0 / 60);
    EXPECT_DOUBLE_EQ(app::FrameSeconds(0), 1.0 / 60);
    EXPECT_DOUBLE_EQ(app::FrameSeconds(60), 1.0 / 60);
    EXPECT_DOUBLE_EQ(app::FrameSeconds(30), 1.0 / 30);
    EXPECT_DOUBLE_EQ(app::FrameSeconds(120), 1.0 / 120);
}

}  // namespace
