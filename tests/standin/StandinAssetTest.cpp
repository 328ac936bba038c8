// The stand-in's asset host, read back by the game's picture download.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/http/PictureRequest.h"
#include "standin/StandinFixture.h"

namespace {

using standin_testing::StandinTest;

class StandinAssetTest : public StandinTest {
protected:
    std::unique_ptr<engine::PictureRequest> Download(const std::string& path) {
        auto picture = std::make_unique<engine::PictureRequest>(server.Url(path));
        picture->Send();
        // Download returns a value, so gtest's fatal ASSERT cannot be used here; a request that
        // does not finish is reported with its path and still returned.
        EXPECT_TRUE(RunUntil([&] { return picture->isDone(); })) << path;
        return picture;
    }
};

TEST_F(StandinAssetTest, EveryPictureOfTheCelebritiesWithPicturesDecodes) {
    for (const char* celebrity : {"aurora-lind", "bruno-falk", "clara-moss"}) {
        for (const char* suffix : {"", "_mini", "_splash"}) {
            const std::string path =
                std::string("/skyvane/celebrity/") + celebrity + suffix + ".png";
            auto picture = Download(path);
            // Ends the test before the texture of a failed download would be dereferenced.
            ASSERT_FALSE(picture->isError()) << path << " " << picture->error();
            // The three sizes share this lower bound, so the _mini picture has to reach 128 as
            // well.
            EXPECT_GE(picture->texture()->width, 128) << path;
            EXPECT_EQ(picture->texture()->width, picture->texture()->height) << path;
        }
    }
    auto announcement = Download("/skyvane/announcement/welcome.png");
    EXPECT_FALSE(announcement->isError()) << announcement->error();
}

TEST_F(StandinAssetTest, EveryItemOfTheShopsCatalogHasItsPicture) {
    for (const char* item :
         {"item_pocket_watch", "item_lucky_star", "item_lifebelt", "item_thermometer",
          "item_umbrella", "item_windmill", "item_barometer", "item_rain_gauge", "item_anemometer",
          "item_sun_hat", "item_kite", "item_snow_globe"}) {
        const std::string path = std::string("/skyvane/items/") + item + ".png";
        auto picture = Download(path);
        ASSERT_FALSE(picture->isError()) << path << " " << picture->error();
        EXPECT_EQ(picture->texture()->width, 256) << path;
    }
}

TEST_F(StandinAssetTest, MissingPicturesAndNamesThatAreNoFileNameAnswerNotFound) {
    // In the third path %2F decodes to a slash, giving ../../resources/UI/Panel.png, which climbs
    // out of the celebrity folder; it must get the same 404 as a missing picture.
    for (const char* path :
         {"/skyvane/celebrity/dario-vento.png", "/skyvane/celebrity/dario-vento_splash.png",
          "/skyvane/celebrity/..%2F..%2Fresources%2FUI%2FPanel.png",
          "/skyvane/celebrity/aurora-lind.svg", "/skyvane/announcement/nothing.png"}) {
        auto picture = Download(path);
        EXPECT_TRUE(picture->isError()) << path;
        EXPECT_EQ(picture->webRequest().responseCode(), 404) << path;
    }
}

}  // namespace
