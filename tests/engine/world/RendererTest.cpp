/*
 * Checks which renderers are collected and in what order, which matrix a render item carries, and
 * the geometry of sprites and lines. The fixture holds an Engine, and the tests build game objects
 * through static calls while it is alive. The ordering and matrix tests read the result of
 * CollectRenderers. The sprite and line tests query their components directly, so no frame has to
 * be stepped.
 */
#include "engine/world/Renderer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/world/LineRenderer.h"
#include "engine/world/SortingLayer.h"
#include "engine/world/SpriteRenderer.h"
#include "engine/world/Transform.h"

namespace {

using engine::Engine;
using engine::GameObject;
using engine::GetTransform;
using engine::LineRenderer;
using engine::Rect;
using engine::SortingLayer;
using engine::SpriteRenderer;
using engine::Vector3;

class RendererTest : public ::testing::Test {
protected:
    // Keeps x and y at zero, so sprites differ only in layer, order and depth. The renderer is
    // returned so that a caller can go on to disable it or its object.
    SpriteRenderer& MakeSprite(const char* name, const char* layer, int order, float z = 0) {
        GameObject& object = GameObject::Create(name);
        GetTransform(object).SetPosition({0, 0, z});
        SpriteRenderer& renderer = object.AddComponent<SpriteRenderer>();
        renderer.sortingLayerName = layer;
        renderer.sortingOrder = order;
        return renderer;
    }

    static std::vector<std::string> DrawOrder() {
        std::vector<std::string> names;
        for (const engine::RenderItem& item : engine::CollectRenderers()) {
            names.push_back(item.renderer->gameObject().name);
        }
        return names;
    }

    Engine engine;
};

TEST_F(RendererTest, RenderersAreDrawnBySortingLayerThenOrderThenFromFarToNear) {
    SortingLayer::Add("Foreground");
    SortingLayer::Add("Foreground");  // a second add keeps its place
    EXPECT_EQ(SortingLayer::ValueOf("Foreground"), 1);
    EXPECT_EQ(SortingLayer::ValueOf("Missing"), 0);

    // The layer outranks the order: Particles has order -5 but sits in layer 1, so it comes after
    // Sun with order 3 in layer 0. At order 0, Hills at z 2 precede Trees at z 1. The unknown
    // layer counts as 0 and ties with Trees, and the pair keeps its creation order. The inactive
    // object and the disabled renderer are left out.
    MakeSprite("Particles", "Foreground", -5);
    MakeSprite("Sky", "Default", -10);
    MakeSprite("Hills", "Default", 0, 2);
    MakeSprite("Trees", "Default", 0, 1);
    MakeSprite("Unknown layer", "Missing", 0, 1);
    MakeSprite("Sun", "Default", 3);
    MakeSprite("Hidden", "Default", 1).gameObject().SetActive(false);
    MakeSprite("Off", "Default", 1).SetEnabled(false);
    GameObject& line = GameObject::Create("Chart");
    line.AddComponent<LineRenderer>().sortingOrder = 1;

    EXPECT_EQ(DrawOrder(), (std::vector<std::string>{"Sky", "Hills", "Trees", "Unknown layer",
                                                     "Chart", "Sun", "Particles"}));
}

TEST_F(RendererTest, EachRenderItemCarriesItsObjectsWorldMatrix) {
    GameObject& root = GameObject::Create("Root");
    GetTransform(root).SetPosition({10, 20, 0});
    GameObject& child = root.AddChild("Child");
    GetTransform(child).SetLocalScale({2, 2, 1});
    child.AddComponent<SpriteRenderer>();

    std::vector<engine::RenderItem> items = engine::CollectRenderers();
    ASSERT_EQ(items.size(), 1u);
    // The child scales (1, 1) to (2, 2), and the root then moves that by (10, 20) to (12, 22).
    EXPECT_EQ(items[0].localToWorld.MultiplyPoint3x4({1, 1, 0}), (Vector3{12, 22, 0}));
}

TEST_F(RendererTest, ASpriteCoversItsPixelsAroundThePivotAndFlipsAboutIt) {
    auto texture = std::make_shared<engine::Texture>(200, 100);
    GameObject& object = GameObject::Create("Sprite");
    SpriteRenderer& renderer = object.AddComponent<SpriteRenderer>();
    EXPECT_EQ(renderer.localBounds(), Rect{});
    // 200 by 100 pixels at 100 pixels per unit make 2 by 1 units. The pivot at a quarter of the
    // width puts the left edge at -0.25 * 2 = -0.5.
    renderer.sprite = engine::Sprite::Create(texture, 0.25f, 0.0f, 100.0f);
    EXPECT_EQ(renderer.localBounds(), (Rect{-0.5f, 0, 2, 1}));
    // Mirroring about the pivot turns the x range -0.5 to 1.5 into -1.5 to 0.5 and the y range 0
    // to 1 into -1 to 0.
    renderer.flipX = true;
    renderer.flipY = true;
    EXPECT_EQ(renderer.localBounds(), (Rect{-1.5f, -1, 2, 1}));
}

TEST_F(RendererTest, ALinesWidthAndColourRunAlongItsCurve) {
    GameObject& object = GameObject::Create("Chart");
    LineRenderer& line = object.AddComponent<LineRenderer>();
    EXPECT_FLOAT_EQ(line.WidthAt(0.5f), 1.0f);

    // The chart's setting: the same width along the whole line.
    line.widthCurve = engine::AnimationCurve({{0, 0.5f}, {1, 0.5f}});
    line.widthMultiplier = 1.0f;
    EXPECT_FLOAT_EQ(line.startWidth(), 0.5f);
    EXPECT_FLOAT_EQ(line.WidthAt(0.3f), 0.5f);

    line.SetStartWidth(1.0f);
    line.SetEndWidth(3.0f);
    // The multiplier scales the curve's value: halfway between 1 and 3 the curve gives 2, which
    // doubles to 4.
    line.widthMultiplier = 2.0f;
    EXPECT_FLOAT_EQ(line.WidthAt(0.0f), 2.0f);
    EXPECT_FLOAT_EQ(line.WidthAt(0.5f), 4.0f);
    EXPECT_FLOAT_EQ(line.WidthAt(1.0f), 6.0f);

    line.startColor = engine::Color::black;
    line.endColor = engine::Color::white;
    EXPECT_EQ(line.ColorAt(0.5f), (engine::Color{0.5f, 0.5f, 0.5f, 1}));
}

TEST_F(RendererTest, LinePointsAreWorldPointsOrMoveWithTheObject) {
    GameObject& object = GameObject::Create("Chart");
    GetTransform(object).SetPosition({100, 0, 0});
    LineRenderer& line = object.AddComponent<LineRenderer>();
    line.SetPositionCount(2);
    line.SetPosition(0, {1, 2, 0});
    line.SetPosition(1, {3, 4, 0});
    line.SetPosition(2, {9, 9, 9});  // outside the line: ignored
    EXPECT_EQ(line.positionCount(), 2);
    EXPECT_EQ(line.GetPosition(2), Vector3::zero);

    // World space is the default, so the object's x of 100 leaves the points alone. Switched off,
    // the same stored points count as local ones and shift by 100.
    EXPECT_EQ(line.WorldPositions(), (std::vector<Vector3>{{1, 2, 0}, {3, 4, 0}}));
    line.useWorldSpace = false;
    EXPECT_EQ(line.WorldPositions(), (std::vector<Vector3>{{101, 2, 0}, {103, 4, 0}}));
}

}  // namespace
