/*
 * Builds a spinner whose visibility is driven by one animator parameter. The holder object carries
 * an Animator and a LoadingScript, and the script is given that animator, while the spinner is a
 * child that the two states switch on and off. One controller, made at the first call, serves
 * every indicator.
 */
#include "scenes/BusyIndicator.h"

#include <memory>

#include "core/shell/LoadingScript.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "scenes/FirstRunWidgets.h"
#include "scenes/GameScreenWidgets.h"

namespace scenes::game {

namespace {

// Its "Spinner" child shows while "isLoading" is set.
std::shared_ptr<const engine::AnimatorController> BusyAnimations() {
    static const std::shared_ptr<const engine::AnimatorController> controller = [] {
        using engine::AnimationTrack;
        auto made = std::make_shared<engine::AnimatorController>();
        // The 0.0f starts the flag at false, which agrees with the default state Idle, so an
        // indicator starts in the state that hides its spinner.
        made->parameters.push_back({"isLoading", engine::AnimatorParameterType::Bool, 0.0f});
        engine::AnimatorState idle;
        idle.name = "Idle";
        idle.tracks.push_back(AnimationTrack::Active("Spinner", {{0.0f, false}}));
        idle.transitions.push_back({"Busy", {{engine::AnimatorConditionMode::If, "isLoading"}}});
        engine::AnimatorState busy;
        busy.name = "Busy";
        busy.tracks.push_back(AnimationTrack::Active("Spinner", {{0.0f, true}}));
        busy.transitions.push_back({"Idle", {{engine::AnimatorConditionMode::IfNot, "isLoading"}}});
        made->states = {idle, busy};
        made->defaultState = "Idle";
        return made;
    }();
    return controller;
}

}  // namespace

skyvane::LoadingScript& BusyIndicator(engine::GameObject& parent, engine::Vector2 position,
                                      float size) {
    engine::GameObject& busy =
        Widget(parent, "Loading", position, engine::Vector2(size + 10.0f, size + 10.0f));
    engine::GameObject& spinner = first_run::Spinner(busy, engine::Vector2(0.0f, 0.0f), size);
    // The animation tracks name their target "Spinner"; under the name "Loading", which
    // first_run::Spinner gives the object, they would not match it.
    spinner.name = "Spinner";
    auto& animator = busy.AddComponent<engine::Animator>();
    animator.SetController(BusyAnimations());
    auto& loading = busy.AddComponent<skyvane::LoadingScript>();
    loading.LoadingAnimator = &animator;
    return loading;
}

}  // namespace scenes::game
