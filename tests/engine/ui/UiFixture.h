#pragma once
// A screen of 1080 x 1920 pixels with an overlay canvas over it (canvas units are pixels), and
// helpers that place widgets by their rectangle on the screen and drive the pointer.
#include <string>

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/math/Rect.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/world/Screen.h"

namespace uitest {

class UiFixture : public ::testing::Test {
protected:
    UiFixture() {
        engine::Screen::Reset();
        canvasObject = &engine::GameObject::Create("Canvas");
        canvas = &canvasObject->AddComponent<engine::Canvas>();
    }
    ~UiFixture() override { engine::Screen::Reset(); }

    // A widget covering `area` of its parent's rectangle, measured from the parent's bottom left.
    static engine::RectTransform& Place(engine::GameObject& object, engine::Rect area) {
        engine::RectTransform& rect = engine::GetRectTransform(object);
        rect.SetAnchors({0, 0}, {0, 0});
        rect.SetPivot({0, 0});
        rect.SetAnchoredPosition(area.position());
        rect.SetSizeDelta(area.size());
        return rect;
    }
    static engine::Image& Box(engine::GameObject& parent, std::string name, engine::Rect area) {
        engine::Image& image = engine::AddWidget<engine::Image>(parent, std::move(name));
        Place(image.gameObject(), area);
        return image;
    }
    engine::Image& Box(std::string name, engine::Rect area) {
        return Box(*canvasObject, std::move(name), area);
    }

    void Press(engine::Vector2 at) {
        engine::Input::SimulatePointerDown(at);
        engine.Step();
    }
    void MoveTo(engine::Vector2 at) {
        engine::Input::SimulatePointerMove(at);
        engine.Step();
    }
    void Release() {
        engine::Input::SimulatePointerUp();
        engine.Step();
    }
    void Tap(engine::Vector2 at) {
        Press(at);
        Release();
    }

    engine::Engine engine;
    engine::GameObject* canvasObject = nullptr;
    engine::Canvas* canvas = nullptr;
};

}  // namespace uitest
