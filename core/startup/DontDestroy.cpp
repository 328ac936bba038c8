/*
 * Sets the mark on waking, ahead of any scene load that follows.
 */
#include "core/startup/DontDestroy.h"

#include "engine/core/GameObject.h"

namespace skyvane {

void DontDestroy::Awake() {
    engine::DontDestroyOnLoad(gameObject());
}

}  // namespace skyvane
