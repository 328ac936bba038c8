#pragma once
// Sits on the sleeping state of the announcements sheep's animator: the flag "IsSleeping" is set
// while that state plays, so that only a sleeping sheep counts taps.
#include "engine/animation/AnimatorController.h"

namespace skyvane {

class AnnouncementsBlackSheepSleepBehaviour : public engine::StateMachineBehaviour {
public:
    void OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& stateInfo,
                      int layerIndex) override;
    void OnStateExit(engine::Animator& animator, const engine::AnimatorStateInfo& stateInfo,
                     int layerIndex) override;
};

}  // namespace skyvane
