/*
 * Checks that a Rect built from corner and size gives the right edges, and that points and
 * rectangles on its border are treated alike by Contains and Overlaps.
 */
#include "engine/math/Rect.h"

#include <gtest/gtest.h>

namespace {

using namespace engine;

TEST(Rect, EdgesAndCentreFollowFromCornerAndSize) {
    Rect r(1, 2, 4, 6);
    EXPECT_EQ(r.xMax(), 5.0f);
    EXPECT_EQ(r.yMax(), 8.0f);
    EXPECT_EQ(r.center(), Vector2(3, 5));
    EXPECT_EQ(Rect::MinMaxRect(1, 2, 5, 8), r);
    // Moving the left edge keeps the right one at 5, so the width grows from 4 to 5.
    r.SetXMin(0);
    EXPECT_EQ(r, Rect(0, 2, 5, 6));
}

TEST(Rect, ContainsIncludesTheMinimumEdgesOnly) {
    Rect r(0, 0, 10, 10);
    EXPECT_TRUE(r.Contains({0, 0}));
    EXPECT_TRUE(r.Contains({9.99f, 5}));
    EXPECT_FALSE(r.Contains({10, 5}));
    EXPECT_FALSE(r.Contains({5, 10}));
    EXPECT_FALSE(r.Contains({-0.01f, 5}));
}

TEST(Rect, RectanglesThatOnlyTouchDoNotOverlap) {
    Rect r(0, 0, 10, 10);
    EXPECT_TRUE(r.Overlaps({9, 9, 5, 5}));
    EXPECT_FALSE(r.Overlaps({10, 0, 5, 5}));
    EXPECT_FALSE(r.Overlaps({0, -5, 5, 5}));
    EXPECT_TRUE(r.Overlaps({2, 2, 1, 1}));
}

}  // namespace
