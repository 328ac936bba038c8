#pragma once
// What the start-up flow needs of the picture manager: whether one is loaded, whether its
// built-in pictures and the current celebrity's three pictures are in. (The loading popup takes
// the splash picture through the popup screen's own source.)

namespace skyvane {

struct AssetManagerStatus {
    bool exists = false;
    // AssetsAsyncLoadFinished, and celebritySpriteSplash, celebritySpriteMini and
    // celebritySprite all set.
    bool ready = false;
};

// FIXME: the game has no picture manager yet, so this answers that none is loaded and the
// main scene is shown without waiting for pictures. It is to read AssetManager::Instance()
// once that manager exists.
AssetManagerStatus CurrentAssetManagerStatus();

}  // namespace skyvane
