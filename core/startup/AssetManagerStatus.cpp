/*
 * The returned struct keeps its member defaults, so both flags are false.
 */
#include "core/startup/AssetManagerStatus.h"

namespace skyvane {

AssetManagerStatus CurrentAssetManagerStatus() {
    return {};
}

}  // namespace skyvane
