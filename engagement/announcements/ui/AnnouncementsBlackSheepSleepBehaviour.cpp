/*
 * Mirrors the sleeping state into the animator's "IsSleeping" flag, true on entry and false on
 * exit, which AnnouncementsScreen reads before it counts a tap.
 */
#include "engagement/announcements/ui/AnnouncementsBlackSheepSleepBehaviour.h"

#include "engine/animation/Animator.h"

namespace skyvane {

void AnnouncementsBlackSheepSleepBehaviour::OnStateEnter(
    engine::Animator& animator, const engine::AnimatorStateInfo& /*stateInfo*/,
    int /*layerIndex*/) {
    animator.SetBool("IsSleeping", true);
}

void AnnouncementsBlackSheepSleepBehaviour::OnStateExit(
    engine::Animator& animator, const engine::AnimatorStateInfo& /*stateInfo*/,
    int /*layerIndex*/) {
    animator.SetBool("IsSleeping", false);
}

}  // namespace skyvane
