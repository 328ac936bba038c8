#include "engine/ui/LayoutRebuilder.h"

#include <memory>

#include "engine/core/Engine.h"
#include "engine/ui/ComponentCast.h"
#include "engine/ui/ILayoutController.h"
#include "engine/ui/LayoutUtility.h"
#include "engine/ui/RectTransform.h"

namespace engine {

namespace {

// NOTE: the pass only goes down through active objects from active ones, so a component it
// meets is active and enabled when it is enabled.

// The engine the pass was installed on, and a token that the installed hook holds: when the
// engine goes, its hooks go and the token expires, even if a new engine takes the same address.
Engine* g_passEngine = nullptr;
std::weak_ptr<int> g_passToken;

// Step 1 or 3: the children's sizes first, then this widget's elements.
void CalculateInputs(GameObject& object, int axis) {
    bool any = false;
    for (const auto& component : object.components()) {
        if (component->enabled() && ComponentCast<ILayoutElement>(*component) != nullptr) {
            any = true;
            break;
        }
    }
    if (!any) {
        return;
    }
    for (const auto& child : object.children()) {
        if (child->activeSelf() && FindComponentCast<RectTransform>(*child) != nullptr) {
            CalculateInputs(*child, axis);
        }
    }
    for (const auto& component : object.components()) {
        auto* element = ComponentCast<ILayoutElement>(*component);
        if (element != nullptr && component->enabled()) {
            if (axis == 0) {
                element->CalculateLayoutInputHorizontal();
            } else {
                element->CalculateLayoutInputVertical();
            }
        }
    }
}

// Step 2 or 4: this widget's fitters, then its other controllers, then the children.
void ControlLayout(GameObject& object, int axis) {
    bool any = false;
    for (int pass = 0; pass < 2; ++pass) {
        bool selfControllers = pass == 0;
        for (const auto& component : object.components()) {
            auto* controller = ComponentCast<ILayoutController>(*component);
            if (controller == nullptr || !component->enabled() ||
                (ComponentCast<ILayoutSelfController>(*component) != nullptr) != selfControllers) {
                continue;
            }
            any = true;
            if (axis == 0) {
                controller->SetLayoutHorizontal();
            } else {
                controller->SetLayoutVertical();
            }
        }
    }
    if (!any) {
        return;
    }
    for (const auto& child : object.children()) {
        if (child->activeSelf() && FindComponentCast<RectTransform>(*child) != nullptr) {
            ControlLayout(*child, axis);
        }
    }
}

void Rebuild(GameObject& root) {
    LayoutUtility::PassScope pass;
    CalculateInputs(root, 0);
    ControlLayout(root, 0);
    CalculateInputs(root, 1);
    ControlLayout(root, 1);
}

// Walks the active tree top down and lays out each root as it is met, so that roots are laid
// out before the roots inside them.
void RebuildRoots(GameObject& object, bool parentHasGroup) {
    if (!object.activeSelf()) {
        return;
    }
    bool isWidget = false;
    bool hasController = false;
    bool hasGroup = false;
    for (const auto& component : object.components()) {
        isWidget = isWidget || ComponentCast<RectTransform>(*component) != nullptr;
        if (component->enabled() && ComponentCast<ILayoutController>(*component) != nullptr) {
            hasController = true;
            hasGroup = hasGroup || ComponentCast<ILayoutGroup>(*component) != nullptr;
        }
    }
    hasGroup = hasGroup && isWidget;
    if (isWidget && !parentHasGroup && hasController) {
        Rebuild(object);
    }
    for (const auto& child : object.children()) {
        RebuildRoots(*child, hasGroup);
    }
}

}  // namespace

void LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform& layoutRoot) {
    if (layoutRoot.gameObject().activeInHierarchy()) {
        Rebuild(layoutRoot.gameObject());
    }
}

void LayoutRebuilder::RebuildAll(Engine& engine) {
    for (const auto& root : engine.PersistentScene().roots) {
        RebuildRoots(*root, false);
    }
    for (const auto& scene : engine.Scenes()) {
        for (const auto& root : scene->roots) {
            RebuildRoots(*root, false);
        }
    }
}

void LayoutRebuilder::EnsureFramePass() {
    Engine* engine = Engine::CurrentOrNull();
    if (engine == nullptr || (engine == g_passEngine && !g_passToken.expired())) {
        return;
    }
    auto token = std::make_shared<int>(0);
    engine->AddFrameHook(FramePhase::Layout,
                         [token, engine] { LayoutRebuilder::RebuildAll(*engine); });
    g_passEngine = engine;
    g_passToken = token;
}

}  // namespace engine
