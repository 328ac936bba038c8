/*
 * Writes small files into a temporary resources root and loads them back through Resources as
 * text, sprites, folder listings and async requests. Root and current clock are process-wide
 * settings, so the fixture installs its own before each test and takes them away afterwards. The
 * later tests follow a picture from its header to its pixels, and the last one looks at the
 * default root beside the test program.
 */
#include "engine/resources/Resources.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/graphics/ImageCodec.h"
#include "engine/log/Log.h"
#include "engine/time/Clock.h"

namespace {

namespace fs = std::filesystem;
using engine::Resources;

// A resources folder of its own in a temporary folder, and a manual clock.
class ResourcesTest : public ::testing::Test {
protected:
    void SetUp() override {
        // mkdtemp writes the unique name over the six X characters in place, so the pattern has to
        // be a modifiable string and is read only after the call.
        std::string pattern = (fs::temp_directory_path() / "skyvane-resources-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        m_root = pattern;
        Resources::SetRoot(m_root);
        engine::Clock::SetCurrent(&m_clock);
    }

    // Undoes SetUp before the fixture's members are destroyed: the clock was installed as a
    // pointer to m_clock, which would dangle otherwise. The empty root makes Root() give the
    // default folder again, which the ResourcesRoot test relies on.
    void TearDown() override {
        engine::Clock::SetCurrent(nullptr);
        Resources::SetRoot({});
        fs::remove_all(m_root);
    }

    // Creates the parent folders as needed and replaces a file that is already there. Binary mode
    // keeps picture bytes unchanged.
    void Write(const std::string& relative, const std::string& contents) {
        fs::path file = m_root / relative;
        fs::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << contents;
    }

    // A picture of the given size whose first pixel carries `marker` in its red channel.
    void WritePicture(const std::string& relative, int width, int height, std::uint8_t marker) {
        engine::Texture texture(width, height);
        texture.PixelAt(0, 0)[0] = marker;
        texture.PixelAt(0, 0)[3] = 255;
        std::vector<std::uint8_t> png = engine::ImageCodec::EncodePng(texture);
        ASSERT_FALSE(png.empty());
        Write(relative, std::string(png.begin(), png.end()));
    }

    fs::path m_root;
    engine::Clock m_clock{std::make_unique<engine::ManualClockSource>()};
};

TEST_F(ResourcesTest, TextIsReadFromXmlOrTxtByItsPathWithoutExtension) {
    Write("Languages/English.xml", "<language name=\"English\"/>");
    Write("Notes/credits.txt", "all ours\n");

    EXPECT_EQ(Resources::LoadText("Languages/English"), "<language name=\"English\"/>");
    EXPECT_EQ(Resources::LoadText("Notes/credits"), "all ours\n");
    EXPECT_TRUE(Resources::Exists("Languages/English"));
}

TEST_F(ResourcesTest, ASpriteIsNamedAfterItsFileAndTakesBordersAndScaleFromItsSettings) {
    WritePicture("UI/Panel.png", 40, 30, 7);
    // The four borders differ from one another, so a mix-up of sides would fail the checks. The
    // pivot is not in the settings and is expected in the middle, at 0.5 each way.
    Write(
        "UI/Panel.sprite.json",
        R"({ "border": { "left": 12, "bottom": 8, "right": 10, "top": 6 }, "pixelsPerUnit": 64 })");

    engine::SpritePtr sprite = Resources::LoadSprite("UI/Panel");
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->name, "Panel");
    ASSERT_NE(sprite->texture, nullptr);
    EXPECT_EQ(sprite->texture->width, 40);
    EXPECT_EQ(sprite->texture->height, 30);
    EXPECT_EQ(sprite->texture->PixelAt(0, 0)[0], 7);
    EXPECT_FLOAT_EQ(sprite->rect.width, 40);
    EXPECT_FLOAT_EQ(sprite->rect.height, 30);
    EXPECT_FLOAT_EQ(sprite->border.left, 12);
    EXPECT_FLOAT_EQ(sprite->border.bottom, 8);
    EXPECT_FLOAT_EQ(sprite->border.right, 10);
    EXPECT_FLOAT_EQ(sprite->border.top, 6);
    EXPECT_FLOAT_EQ(sprite->pixelsPerUnit, 64);
    EXPECT_FLOAT_EQ(sprite->pivotX, 0.5f);
    EXPECT_FLOAT_EQ(sprite->pivotY, 0.5f);
}

TEST_F(ResourcesTest, ASpriteWithoutSettingsHasNoBordersAndAHundredPixelsPerUnit) {
    WritePicture("Avatars/ava1.png", 4, 4, 1);

    engine::SpritePtr sprite = Resources::LoadSprite("Avatars/ava1");
    ASSERT_NE(sprite, nullptr);
    EXPECT_FLOAT_EQ(sprite->border.left, 0);
    EXPECT_FLOAT_EQ(sprite->border.top, 0);
    EXPECT_FLOAT_EQ(sprite->pixelsPerUnit, 100);
}

TEST_F(ResourcesTest, SpritesLoadedByOnePathShareOneDecodedPictureWhileAnyIsHeld) {
    WritePicture("UI/Background.png", 8, 4, 7);
    engine::SpritePtr first = Resources::LoadSprite("UI/Background");
    engine::SpritePtr second = Resources::LoadSprite("UI/Background");
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_NE(first, second);  // each caller may change its own sprite's settings
    EXPECT_EQ(first->texture, second->texture);
    EXPECT_EQ(first->texture->PixelAt(0, 0)[0], 7);
    // Once nobody holds it, the picture is read again, so a changed file shows.
    std::weak_ptr<const engine::Texture> released = first->texture;
    first.reset();
    second.reset();
    EXPECT_TRUE(released.expired());
    WritePicture("UI/Background.png", 8, 4, 9);
    EXPECT_EQ(Resources::LoadSprite("UI/Background")->texture->PixelAt(0, 0)[0], 9);
}

TEST_F(ResourcesTest, UnreadableSpriteSettingsAreReportedAndTheSpriteKeepsItsDefaults) {
    WritePicture("UI/Button.png", 4, 4, 1);
    // The JSON stops after the colon, so it cannot be parsed. The picture itself is intact, and
    // the sprite must still load.
    Write("UI/Button.sprite.json", "{ \"border\": ");
    engine::LogCapture log;

    engine::SpritePtr sprite = Resources::LoadSprite("UI/Button");
    ASSERT_NE(sprite, nullptr);
    EXPECT_FLOAT_EQ(sprite->border.left, 0);
    EXPECT_FLOAT_EQ(sprite->pixelsPerUnit, 100);
    EXPECT_TRUE(log.HasContaining(engine::LogLevel::Warning, "Button.sprite.json"));
}

TEST_F(ResourcesTest, AFolderListsItsPicturesInTheOrderOfTheirFileNames) {
    WritePicture("Shop/b_gems.png", 2, 2, 2);
    WritePicture("Shop/c_box.png", 2, 2, 3);
    WritePicture("Shop/a_coins.png", 2, 2, 1);
    WritePicture("Shop/Z_first.png", 2, 2, 4);  // upper case sorts before lower case
    Write("Shop/notes.txt", "not a picture");
    // Neither the text file nor the picture one folder deeper may appear in the list: only
    // pictures directly in the folder count.
    WritePicture("Shop/deeper/d_hidden.png", 2, 2, 5);

    std::vector<engine::SpritePtr> sprites = Resources::LoadAllSprites("Shop");
    std::vector<std::string> names;
    for (const auto& sprite : sprites) {
        names.push_back(sprite->name);
    }
    // The order goes by character code, where Z is 90 and a is 97, and not by when the files were
    // written.
    EXPECT_EQ(names, (std::vector<std::string>{"Z_first", "a_coins", "b_gems", "c_box"}));
    EXPECT_TRUE(Resources::LoadAllSprites("Nowhere").empty());
}

TEST_F(ResourcesTest, AMissingPathGivesNothing) {
    // One picture serves all the checks: a longer name must not match it, a text load must not
    // accept a .png, and neither its folder nor an empty path counts as a resource.
    WritePicture("OvercastIcons/rain.png", 2, 2, 1);

    EXPECT_EQ(Resources::LoadSprite("OvercastIcons/rain_night"), nullptr);
    EXPECT_EQ(Resources::LoadText("OvercastIcons/rain"), std::nullopt);
    EXPECT_FALSE(Resources::Exists("OvercastIcons/rain_night"));
    EXPECT_FALSE(Resources::Exists("OvercastIcons"));
    EXPECT_FALSE(Resources::Exists(""));
    EXPECT_TRUE(Resources::Exists("OvercastIcons/rain"));
}

TEST_F(ResourcesTest, APathCannotReachOutsideTheResourcesFolder) {
    // The file sits beside the root and has an extension that LoadText reads, so a lookup that
    // followed the path would find it. The test tries it both through a leading ".." and by its
    // absolute path, each without the extension.
    fs::path outside = m_root.parent_path() / (m_root.filename().string() + "-outside.txt");
    std::ofstream(outside) << "secret";

    std::string climbing = "../" + outside.stem().string();
    EXPECT_EQ(Resources::LoadText(climbing), std::nullopt);
    EXPECT_FALSE(Resources::Exists(climbing));
    EXPECT_EQ(Resources::LoadText(outside.parent_path().string() + "/" + outside.stem().string()),
              std::nullopt);
    fs::remove(outside);
}

TEST_F(ResourcesTest, AnAsyncLoadIsNotDoneInTheFrameOfTheRequestAndDoneOnTheNext) {
    WritePicture("Languages/English.png", 6, 4, 9);
    // Starts the frame in which the request is made, so that the next BeginFrame is plainly a
    // later one.
    m_clock.BeginFrame();

    auto request = Resources::LoadSpriteAsync("Languages/English");
    ASSERT_NE(request, nullptr);
    EXPECT_FALSE(request->isDone());
    EXPECT_FLOAT_EQ(request->progress(), 0.0f);
    EXPECT_EQ(request->asset(), nullptr);

    // The manual clock moves only when told to. Beginning the next frame is what completes the
    // request; the async test below does so without advancing the time.
    m_clock.Manual()->Advance(0.016);
    m_clock.BeginFrame();
    EXPECT_TRUE(request->isDone());
    EXPECT_FLOAT_EQ(request->progress(), 1.0f);
    ASSERT_NE(request->asset(), nullptr);
    EXPECT_EQ(request->asset()->name, "English");
    EXPECT_EQ(request->asset()->texture->width, 6);
}

TEST_F(ResourcesTest, AnAsyncLoadOfAMissingPathIsDoneOnTheNextFrameWithNoSprite) {
    // A missing path still gives a request object, and it finishes like any other: a caller must
    // check asset() for null once isDone() is true.
    auto request = Resources::LoadSpriteAsync("Languages/Klingon");
    EXPECT_FALSE(request->isDone());
    m_clock.BeginFrame();
    EXPECT_TRUE(request->isDone());
    EXPECT_EQ(request->asset(), nullptr);
}

TEST_F(ResourcesTest, APictureIsDecodedWhenItsPixelsAreFirstReadAsTheFileDecodesAtOnce) {
    engine::Texture picture(5, 3);
    // Each pixel gets its own values, so swapped rows, columns or channels would show. Red runs
    // from 0 to 160 across, green from 0 to 160 down, and alpha falls from 255 to 55, so partly
    // transparent pixels are compared as well.
    for (int y = 0; y < 3; ++y) {
        for (int x = 0; x < 5; ++x) {
            std::uint8_t* pixel = picture.PixelAt(x, y);
            pixel[0] = static_cast<std::uint8_t>(40 * x),
            pixel[1] = static_cast<std::uint8_t>(80 * y);
            pixel[2] = 7, pixel[3] = static_cast<std::uint8_t>(255 - 50 * x);
        }
    }
    std::vector<std::uint8_t> png = engine::ImageCodec::EncodePng(picture);
    Write("Landscape/SunnyFar.png", std::string(png.begin(), png.end()));

    engine::SpritePtr sprite = Resources::LoadSprite("Landscape/SunnyFar");
    ASSERT_NE(sprite, nullptr);
    // Its size comes from the file's header; nothing is decoded until a pixel is read.
    EXPECT_EQ(sprite->texture->width, 5);
    EXPECT_EQ(sprite->texture->height, 3);
    EXPECT_FLOAT_EQ(sprite->rect.width, 5);
    EXPECT_FALSE(sprite->texture->decoded());
    // The reference copy is decoded straight from the same bytes, and comparing against it is the
    // first read of the sprite's pixels, which is why decoded() turns true only afterwards.
    engine::TexturePtr atOnce = engine::ImageCodec::Decode(png);
    ASSERT_NE(atOnce, nullptr);
    EXPECT_TRUE(std::ranges::equal(sprite->texture->Pixels(), atOnce->Pixels()));
    EXPECT_TRUE(sprite->texture->decoded());
    // Released, the pixels are decoded anew, the same, when they are next read.
    EXPECT_TRUE(sprite->texture->ReleasePixels());
    EXPECT_FALSE(sprite->texture->decoded());
    EXPECT_TRUE(std::ranges::equal(sprite->texture->Pixels(), atOnce->Pixels()));
    // A picture made in memory has nothing to decode again from.
    EXPECT_FALSE(atOnce->ReleasePixels());
    EXPECT_TRUE(atOnce->decoded());
}

TEST_F(ResourcesTest, APictureWhoseBodyDoesNotDecodeIsReportedWhenReadAndShowsNothing) {
    engine::Texture picture(16, 16);
    std::vector<std::uint8_t> png = engine::ImageCodec::EncodePng(picture);
    // Half the file still holds the PNG header, so the size is known and the sprite loads. The
    // damage comes to light only when the pixels are wanted.
    png.resize(png.size() / 2);
    Write("UI/Broken.png", std::string(png.begin(), png.end()));
    engine::LogCapture log;

    engine::SpritePtr sprite = Resources::LoadSprite("UI/Broken");
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->texture->width, 16);
    // Loading alone must not report anything; the warning belongs to the first read of the pixels.
    EXPECT_FALSE(log.HasContaining(engine::LogLevel::Warning, "Broken.png"));
    EXPECT_TRUE(sprite->texture->Pixels().empty());
    EXPECT_TRUE(log.HasContaining(engine::LogLevel::Warning, "Picture does not decode"));
    // PixelAt still gives a readable pixel for a picture that failed to decode, with alpha 0, so
    // it draws as nothing.
    const std::uint8_t* pixel = sprite->texture->PixelAt(3, 3);
    EXPECT_EQ(pixel[3], 0);
}

TEST(ResourcesRoot, TheDefaultRootIsTheResourcesFolderBesideTheProgram) {
    // On Linux this link names the running program, which gives the expected folder without
    // depending on the working directory.
    fs::path program = fs::read_symlink("/proc/self/exe");
    EXPECT_EQ(Resources::DefaultRoot(), program.parent_path() / "resources");
    EXPECT_EQ(Resources::Root(), Resources::DefaultRoot());
    // The build writes the popup's pictures there.
    EXPECT_NE(Resources::LoadSprite("UI/IconError"), nullptr);
    engine::SpritePtr panel = Resources::LoadSprite("UI/Panel");
    ASSERT_NE(panel, nullptr);
    EXPECT_GT(panel->border.left, 0);
    // Opposite borders must add up to less than the picture's size, so that a middle part remains
    // between them to stretch.
    EXPECT_LT(panel->border.left + panel->border.right, panel->rect.width);
    EXPECT_LT(panel->border.top + panel->border.bottom, panel->rect.height);
}

}  // namespace
