#include <gtest/gtest.h>

#include "core/CoreSources.h"
#include "engine/render/InlineSprites.h"

namespace {

TEST(CoreSources, TheInlinePicturesAreCashGemsAndExpectedWinInThatOrder) {
    skyvane::InstallCoreSources();
    const auto& sprites = engine::InlineSprites::Get();
    ASSERT_EQ(sprites.size(), 3u);
    for (const auto& sprite : sprites) {
        ASSERT_NE(sprite, nullptr);
    }
    EXPECT_EQ(sprites[0]->name, "InlineCash");
    EXPECT_EQ(sprites[1]->name, "InlineGems");
    EXPECT_EQ(sprites[2]->name, "InlineExpectedWin");
}

}  // namespace
