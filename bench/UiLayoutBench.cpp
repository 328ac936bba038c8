// Cost of the frame's layout pass over a screen of widgets.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "engine/core/Engine.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/Text.h"
#include "engine/ui/VerticalLayoutGroup.h"

namespace {

using namespace engine;

// A 1080 x 1920 screen: a scrolling list of 170 rows (a background, an icon, a rich-text name
// and a value, a spacer and a button with its label: 1,190 widgets under a column sized to its
// content) and a shop grid of 200 cells (a picture, a price and a title each: 800 widgets),
// 1,993 widgets with the screen, the list and the grid.
void BuildScreen() {
    auto sprite = Sprite::Create(std::make_shared<Texture>(64, 64));
    RectTransform& screen = GetRectTransform(GameObject::Create("Screen"));
    screen.SetSizeDelta({1080, 1920});

    RectTransform& content = GetRectTransform(screen.gameObject().AddChild("Content"));
    content.SetAnchors({0, 1}, {1, 1});
    content.SetPivot({0.5f, 1});
    auto& column = content.gameObject().AddComponent<VerticalLayoutGroup>();
    column.SetSpacing(8);
    column.SetChildForceExpandHeight(false);
    content.gameObject().AddComponent<ContentSizeFitter>().SetVerticalFit(
        ContentSizeFitter::FitMode::PreferredSize);
    for (int i = 0; i < 170; ++i) {
        GameObject& row = content.gameObject().AddChild("Row");
        GetRectTransform(row);
        row.AddComponent<Image>().SetSprite(sprite);
        auto& rowLayout = row.AddComponent<HorizontalLayoutGroup>();
        rowLayout.SetPadding({12, 12, 6, 6});
        rowLayout.SetSpacing(10);
        rowLayout.SetChildAlignment(TextAnchor::MiddleLeft);
        rowLayout.SetChildForceExpandWidth(false);
        row.AddComponent<LayoutElement>().SetMinHeight(90);
        AddWidget<Image>(row, "Icon").SetSprite(sprite);
        AddWidget<Text>(row, "Name")
            .SetText("<color=yellow>Player " + std::to_string(i) + "</color>");
        AddWidget<Text>(row, "Value").SetText("<sprite=0>1,234,567");
        AddWidget<LayoutElement>(row, "Spacer").SetFlexibleWidth(1);
        GameObject& button = AddWidget<Image>(row, "Button").gameObject();
        AddWidget<Text>(button, "Label").SetText("CLAIM");
    }

    RectTransform& grid = GetRectTransform(screen.gameObject().AddChild("Grid"));
    grid.SetSizeDelta({1080, 1920});
    auto& cells = grid.gameObject().AddComponent<GridLayoutGroup>();
    cells.SetCellSize({250, 320});
    cells.SetSpacing({10, 10});
    cells.SetConstraint(GridLayoutGroup::Constraint::FixedColumnCount);
    cells.SetConstraintCount(4);
    for (int i = 0; i < 200; ++i) {
        GameObject& cell = AddWidget<Image>(grid.gameObject(), "Cell").gameObject();
        AddWidget<Image>(cell, "Picture").SetSprite(sprite);
        AddWidget<Text>(cell, "Price").SetText("<sprite=1>50");
        AddWidget<Text>(cell, "Title").SetText("Lucky star");
    }
}

// Goal: the layout pass over 2,000 widgets under 1 ms.
void BM_LayoutPassOverTwoThousandWidgets(benchmark::State& state) {
    Engine engine;
    BuildScreen();
    engine.Step();
    for (auto _ : state) {
        LayoutRebuilder::RebuildAll(engine);
    }
}
BENCHMARK(BM_LayoutPassOverTwoThousandWidgets)->Unit(benchmark::kMicrosecond);

// The same screen through whole frames, with nothing else to do than lay it out.
void BM_FrameWithTwoThousandLaidOutWidgets(benchmark::State& state) {
    Engine engine;
    BuildScreen();
    engine.Step();
    for (auto _ : state) {
        engine.Step();
    }
}
BENCHMARK(BM_FrameWithTwoThousandLaidOutWidgets)->Unit(benchmark::kMicrosecond);

}  // namespace
