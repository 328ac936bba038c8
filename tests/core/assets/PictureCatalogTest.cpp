// The built-in pictures of the picture manager: the preload and its count, the look-ups by sky
// condition with their fallbacks, flags, bundle pictures and avatars. On a small resources
// folder that each test writes, and on the game's own resources.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "core/assets/AssetManager.h"
#include "core/assets/OvercastAnimation.h"
#include "core/localization/LocalizationManager.h"
#include "engine/core/Engine.h"
#include "engine/files/Files.h"
#include "engine/graphics/ImageCodec.h"
#include "engine/log/Log.h"
#include "engine/resources/Resources.h"
#include "engine/storage/MemoryKeyValueStore.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "support/Pictures.h"
#include "support/ScratchFolder.h"

namespace {

using engine::Color32;
using engine::DateTime;
using engine::SpritePtr;
using skyvane::AssetManager;
using skyvane::WeatherOvercast;
namespace fs = std::filesystem;

// The look-ups treat 06:00:00 to 20:00:00, both ends included, as day; these two times lie well
// inside night and day.
const DateTime kNight(2026, 12, 26, 3, 0, 0);
const DateTime kDay(2026, 12, 26, 12, 0, 0);

// Each picture of the fixture is one colour, so a look-up shows which file it came from.
int RedOf(const SpritePtr& sprite) {
    // Red ranges from 0 to 255, so -1 cannot be mistaken for a picture, not even a black one.
    return sprite && sprite->texture ? testing_support::At(*sprite->texture, 0, 0).r : -1;
}

// Gives each test its own engine, an in-memory preference store and an empty scratch folder. Tests
// that call `UseFixture` see only the files they wrote; the others run on the game's own
// resources.
class AssetManagerTest : public ::testing::Test {
protected:
    AssetManagerTest() { engine::PlayerPrefs::SetStore(&store); }
    // Both settings are global and refer to members of this fixture. They are cleared in the body,
    // which runs before the store and the folder are destroyed.
    ~AssetManagerTest() override {
        engine::Resources::SetRoot({});
        engine::PlayerPrefs::SetStore(nullptr);
    }

    // A picture whose red value names it.
    void Picture(const std::string& path, int red) {
        // The path is given without its extension, as the resource look-ups name it, and the
        // folders above it are made on demand.
        const fs::path file = folder / (path + ".png");
        ASSERT_TRUE(engine::Files::CreateFolders(file.parent_path()));
        ASSERT_TRUE(engine::Files::WriteAllBytes(
            file, engine::ImageCodec::EncodePng(*testing_support::Solid(
                      2, 2, Color32{static_cast<std::uint8_t>(red), 0, 0, 255}))));
    }
    // Unlike `Picture`, this takes the file name with its extension, since it writes both layouts
    // and plain notes.
    void Text(const std::string& path, const std::string& text) {
        const fs::path file = folder / path;
        ASSERT_TRUE(engine::Files::CreateFolders(file.parent_path()));
        ASSERT_TRUE(engine::Files::WriteAllBytes(file, text));
    }
    void UseFixture() { engine::Resources::SetRoot(folder.path()); }

    // The manager after its first frame and every load it started.
    AssetManager& Loaded() {
        AssetManager& assets =
            engine::GameObject::Create("AssetManager").AddComponent<AssetManager>();
        // This step has to come before the loop. No load is queued until the first frame, so the
        // manager would report itself finished and the loop would end with nothing loaded.
        engine.Step();
        // The limit of 100 frames turns a load that never ends into a failed check instead of a
        // test that hangs.
        for (int frame = 0; frame < 100 && !assets.AssetsAsyncLoadFinished(); ++frame) {
            engine.Step();
        }
        // An EXPECT, because the ASSERT macros return without a value and cannot be used in a
        // function that returns a reference.
        EXPECT_TRUE(assets.AssetsAsyncLoadFinished());
        return assets;
    }

    // Declared before the engine and therefore destroyed after it, since members go in reverse
    // order of declaration.
    engine::MemoryKeyValueStore store;
    engine::Engine engine;
    engine::LogCapture log;
    testing_support::ScratchFolder folder;
};

TEST_F(AssetManagerTest, StillIconsFallBackFromNightToDayAndFromPlainToNothing) {
    // The gaps matter as much as the files: clear has no night icon, snow has none at all, and the
    // plain set holds only rain by day.
    Picture("OvercastIcons/rain", 10);
    Picture("OvercastIcons/rain_night", 11);
    Picture("OvercastIcons/clear", 20);
    Picture("OvercastIcons/undefined", 30);
    Picture("OvercastIcons/primitive/rain", 40);
    UseFixture();
    AssetManager& assets = Loaded();

    // One look-up with the red value expected from it; -1 means that no sprite is returned.
    struct Case {
        WeatherOvercast overcast;
        DateTime time;
        bool primitive;
        bool onlyDay;
        int red;
    };
    // The rain rows mark the edges of the day: 05:59:59 gives the night icon 11, 06:00:00 and
    // 20:00:00 give the day icon 10, and 20:00:01 gives 11 again. The last two rows show where
    // falling back ends: snow does not take the undefined icon 30, and plain clear does not take
    // the full icon 20.
    const Case cases[] = {
        {WeatherOvercast::Rain, kNight, false, false, 11},
        {WeatherOvercast::Rain, kNight, false, true, 10},
        {WeatherOvercast::Rain, kDay, false, false, 10},
        {WeatherOvercast::Clear, kNight, false, false, 20},  // no night picture: the day one
        {WeatherOvercast::Clear, kDay, false, false, 20},
        {WeatherOvercast::Rain, kNight, true, false, 40},
        {WeatherOvercast::Rain, DateTime(2026, 12, 26, 5, 59, 59), false, false, 11},
        {WeatherOvercast::Rain, DateTime(2026, 12, 26, 6, 0, 0), false, false, 10},
        {WeatherOvercast::Rain, DateTime(2026, 12, 26, 20, 0, 0), false, false, 10},
        {WeatherOvercast::Rain, DateTime(2026, 12, 26, 20, 0, 1), false, false, 11},
        {WeatherOvercast::Undefined, kNight, false, false, 30},
        {static_cast<WeatherOvercast>(9), kDay, false, false, 30},  // loaded at once
        {WeatherOvercast::Snow, kDay, false, false, -1},
        {WeatherOvercast::Clear, kDay, true, false, -1},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(RedOf(assets.GetSpriteStatic(c.overcast, c.time, c.primitive, c.onlyDay)), c.red)
            << static_cast<int>(c.overcast) << " at " << c.time.ToString("HH:mm:ss")
            << (c.primitive ? " plain" : "") << (c.onlyDay ? " day only" : "");
    }
    // The fallback is already settled when the maps are filled, so a night look-up finds the day
    // icon directly in the night map.
    EXPECT_EQ(RedOf(assets.StaticOvercastNight.at(WeatherOvercast::Clear)), 20)
        << "the night entry holds the day icon";
    // The look-up for the unlisted value 9 returned the undefined icon without adding an entry, so
    // the map keeps only preloaded conditions.
    EXPECT_FALSE(assets.StaticOvercastDay.contains(static_cast<WeatherOvercast>(9)));
    // The text form must agree with the enum form. They are compared with each other, not with a
    // fixed red value.
    EXPECT_EQ(RedOf(assets.GetSpriteStatic("rain", false)),
              RedOf(assets.GetSpriteStatic(WeatherOvercast::Rain, false, false)));

    // A condition without a picture stays without one: the look-up does not load again.
    Picture("OvercastIcons/snow", 50);
    // The snow file now exists, yet the answer is still null. The direct load below returns 50,
    // which shows that the file is readable and that the look-up simply did not try it.
    EXPECT_EQ(assets.GetSpriteStatic(WeatherOvercast::Snow, kDay, false, false), nullptr);
    EXPECT_EQ(RedOf(AssetManager::LoadStaticSprite(WeatherOvercast::Snow, true, false)), 50);
}

TEST_F(AssetManagerTest, AnimationTemplatesFallBackFromNightToDay) {
    Picture("OvercastAnimations/Parts/Drop", 1);
    // The two raw strings are joined with nothing between them, so the blank at the end of the
    // first is what separates the x and y attributes.
    const std::string layout =
        R"(<overcastAnimation><part name="Drop" sprite="OvercastAnimations/Parts/Drop" x="128" )"
        R"(y="150" width="24" height="40" motion="fall" distance="64" period="1"/></overcastAnimation>)";
    Text("OvercastAnimations/rain.xml", layout);
    Text("OvercastAnimations/rain_night.xml", layout);
    Text("OvercastAnimations/clouds.xml", layout);
    // Well-formed but without parts, to tell an empty layout from a missing file, for which fog
    // stands below.
    Text("OvercastAnimations/snow.xml", "<overcastAnimation/>");
    UseFixture();
    AssetManager& assets = Loaded();

    EXPECT_EQ(assets.GetAnimatedOvercastTemplate(WeatherOvercast::Rain, kNight).name(),
              "rain_night");
    EXPECT_EQ(assets.GetAnimatedOvercastTemplate(WeatherOvercast::Rain, kDay).name(), "rain");
    // Clouds has no night layout, so the template found at night carries the name of the day file.
    EXPECT_EQ(assets.GetAnimatedOvercastTemplate(WeatherOvercast::Clouds, kNight).name(), "clouds");
    EXPECT_FALSE(assets.GetAnimatedOvercastTemplate(WeatherOvercast::Snow, kDay))
        << "a layout without parts is no template";
    EXPECT_FALSE(assets.GetAnimatedOvercastTemplate(WeatherOvercast::Fog, kDay));

    // The callers make an object from it: the drop falls and fades out at the end of its fall.
    engine::GameObject* rain =
        engine::Instantiate(assets.GetAnimatedOvercastTemplate(WeatherOvercast::Rain, kDay));
    ASSERT_NE(rain, nullptr);
    auto* animator = rain->GetComponent<skyvane::OvercastAnimator>();
    ASSERT_NE(animator, nullptr);
    ASSERT_EQ(animator->parts.size(), 1u);
    // Halfway through a period of 1 the drop has covered half its distance: 64 x 0.5 = 32,
    // negative because down is the negative direction. It is still fully opaque there and has lost
    // more than half its opacity by 0.95.
    animator->Pose(0.5);
    EXPECT_FLOAT_EQ(animator->parts[0].rect->anchoredPosition().y, -32.0f);
    EXPECT_FLOAT_EQ(animator->parts[0].image->color().a, 1.0f);
    animator->Pose(0.95);
    EXPECT_LT(animator->parts[0].image->color().a, 0.5f);
    EXPECT_FALSE(animator->parts[0].image->raycastTarget()) << "taps go through the picture";
}

TEST_F(AssetManagerTest, AvatarsAreReadUpToTheFirstMissingNumber) {
    // Number 5 is left out on purpose: reading stops at the gap, so ava6 exists on disk but is not
    // loaded. The list is indexed from zero, which puts ava4 at position 3.
    for (int number : {1, 2, 3, 4, 6}) {
        Picture("Avatars/ava" + std::to_string(number), number);
    }
    UseFixture();
    AssetManager& assets = Loaded();
    ASSERT_EQ(assets.PlayerAvatarsSprites.size(), 4u);
    EXPECT_EQ(RedOf(assets.PlayerAvatarsSprites[0]), 1);
    EXPECT_EQ(RedOf(assets.PlayerAvatarsSprites[3]), 4);
}

TEST_F(AssetManagerTest, TheAvatarOfAPlayerFollowsTheLettersAndLengthOfTheName) {
    // No frame is stepped, so nothing is preloaded and the list holds just what the test puts in
    // it.
    AssetManager& assets = engine::GameObject::Create("AssetManager").AddComponent<AssetManager>();
    EXPECT_EQ(assets.GetAvatarForPlayer("fay"), nullptr) << "no avatars, no picture";
    for (int number = 1; number <= 10; ++number) {
        // All ten pictures look alike and are told apart by name. The count matters, because the
        // avatar chosen depends on how many there are.
        assets.PlayerAvatarsSprites.push_back(
            engine::Sprite::Create(testing_support::Solid(1, 1, Color32{0, 0, 0, 255}), 0.5f, 0.5f,
                                   100.0f, "ava" + std::to_string(number)));
    }
    // Each sum is three times the length plus a part from the letters. With ten avatars its last
    // digit is the index, one less than the number in the name: "fay" gives 9 + 13 = 22, index 2,
    // ava3; "alice" gives 15 + 3 = 18, index 8, ava9.
    const std::pair<const char*, const char*> cases[] = {
        {"fay", "ava3"},    // 3 x 3 + 13
        {"alice", "ava9"},  // 3 x 5 + 3
        {"bob", "ava6"},    // 3 x 3 + 6
        {"FRED", "ava9"},   // only the small letters count: 3 x 4 + 6
        {"", "ava7"},       // 0 + 6
        {"łoś", "ava6"},    // three characters, not six bytes
    };
    for (const auto& [name, avatar] : cases) {
        EXPECT_EQ(assets.GetAvatarForPlayer(name)->name, avatar) << name;
    }
}

TEST_F(AssetManagerTest, BundlePicturesAreFoundByTheirExactName) {
    Picture("ShopSprites/ItemBundle/Box", 1);
    Text("ShopSprites/ItemBundle/notes.txt", "not a picture");
    Picture("ShopSprites/Soft/Soft01", 2);
    UseFixture();
    AssetManager& assets = Loaded();
    // The folder holds two files, and the text file must not take up an entry.
    EXPECT_EQ(assets.spritesForItemBundles.size(), 1u) << "only pictures are listed";
    EXPECT_EQ(RedOf(assets.FindSpriteForItemBundle("Box")), 1);
    // Case matters in the name, and the search stays within its own kind: Soft01 exists, but only
    // among the soft currency pictures.
    EXPECT_EQ(assets.FindSpriteForItemBundle("box"), nullptr);
    EXPECT_EQ(assets.FindSpriteForItemBundle(""), nullptr);
    EXPECT_EQ(assets.FindSpriteForItemBundle(std::nullopt), nullptr);
    EXPECT_EQ(assets.FindSpriteForItemBundle("Soft01"), nullptr);
    EXPECT_EQ(RedOf(assets.FindSpriteForSoftCurrencyBundle("Soft01")), 2);
    // A name that merely begins with an existing one is no match.
    EXPECT_EQ(assets.FindSpriteForSoftCurrencyBundle("Soft010"), nullptr);
}

TEST_F(AssetManagerTest, WithoutALanguageListNoFlagIsPreloadedAndEachIsLoadedWhenAskedFor) {
    Picture("Languages/default", 1);
    Picture("Languages/polish", 2);
    UseFixture();
    AssetManager& assets = Loaded();
    // No localization manager is created here, so there is no list to preload from. The manager
    // logs a warning and carries on with an empty map.
    EXPECT_TRUE(log.Has(engine::LogLevel::Warning, "LanguagesList is null!"));
    EXPECT_TRUE(assets.LanguageSprites.empty());
    EXPECT_EQ(RedOf(assets.GetLanguageSprite("polish")), 2);
    // The empty name stands for the default flag. An unknown language does not fall back to it and
    // gives null.
    EXPECT_EQ(RedOf(assets.GetLanguageSprite("")), 1);
    EXPECT_EQ(assets.GetLanguageSprite("klingon"), nullptr);
}

TEST_F(AssetManagerTest, OnlyTheAnnouncementOneHasThePictureOfTheScene) {
    AssetManager& assets = engine::GameObject::Create("AssetManager").AddComponent<AssetManager>();
    assets.announcement1Sprite = engine::Sprite::Create(testing_support::Solid(1, 1, {}));
    EXPECT_EQ(assets.GetSpriteForAnnouncement("1"), assets.announcement1Sprite);
    // The ID is compared as text, not as a number, so a leading zero already makes it a different
    // announcement.
    EXPECT_EQ(assets.GetSpriteForAnnouncement("01"), nullptr);
    EXPECT_EQ(assets.GetSpriteForAnnouncement(""), nullptr);
}

// The game's own resources.
TEST_F(AssetManagerTest, TheFirstFrameStartsEveryLoadOfTheGamesPicturesAndTheCountFallsToZero) {
    // Created before the first frame, because the preload takes the languages from it; without the
    // list no flag would be queued.
    auto& localization = engine::GameObject::Create("LocalizationManager")
                             .AddComponent<skyvane::LocalizationManager>();
    const std::size_t languages = localization.LanguagesList().size();
    ASSERT_EQ(languages, 3u);
    AssetManager& assets = engine::GameObject::Create("AssetManager").AddComponent<AssetManager>();
    // A count of zero reads as finished, so a caller that asks before the first frame is told yes
    // although nothing has been loaded.
    EXPECT_TRUE(assets.AssetsAsyncLoadFinished()) << "nothing runs before the first frame";
    engine.Step();
    // With three languages this is 48 + 3 + 1 = 52. The 48 matches the six maps checked below,
    // four of icons and two of animations, with eight conditions each.
    EXPECT_EQ(assets.AssetsAsyncLoadQueuedCount, static_cast<int>(48 + languages + 1));
    EXPECT_FALSE(assets.AssetsAsyncLoadFinished());
    for (int frame = 0; frame < 100 && !assets.AssetsAsyncLoadFinished(); ++frame) {
        engine.Step();
    }
    ASSERT_EQ(assets.AssetsAsyncLoadQueuedCount, 0);

    // The night maps must be as full as the day ones: a condition without a night picture still
    // has an entry, filled from the day.
    for (auto* icons : {&assets.StaticOvercastDay, &assets.StaticOvercastNight,
                        &assets.PrimitiveStaticOvercastDay, &assets.PrimitiveStaticOvercastNight}) {
        ASSERT_EQ(icons->size(), 8u);
        for (const auto& [overcast, sprite] : *icons) {
            EXPECT_NE(sprite, nullptr) << static_cast<int>(overcast);
        }
    }
    for (auto* animations : {&assets.AnimatedOvercastDay, &assets.AnimatedOvercastNight}) {
        ASSERT_EQ(animations->size(), 8u);
        for (const auto& [overcast, animation] : *animations) {
            EXPECT_TRUE(animation) << static_cast<int>(overcast);
        }
    }
    // The moon takes the sun's place by night; conditions without a sun look the same.
    for (WeatherOvercast overcast : {WeatherOvercast::Clear, WeatherOvercast::FewClouds}) {
        // Sprites are compared by pointer, so a night entry that had fallen back to the day icon
        // would fail here.
        EXPECT_NE(assets.StaticOvercastNight[overcast], assets.StaticOvercastDay[overcast]);
        EXPECT_NE(assets.PrimitiveStaticOvercastNight[overcast]->name,
                  assets.PrimitiveStaticOvercastDay[overcast]->name);
        EXPECT_EQ(assets.AnimatedOvercastNight[overcast].name(),
                  assets.AnimatedOvercastDay[overcast].name() + "_night");
    }
    // Rain has no night picture of its own, so the night map holds the sprite named after the day
    // file. Fog shows that the file name need not follow the condition: its animation is called
    // "atmosphere".
    EXPECT_EQ(assets.StaticOvercastNight[WeatherOvercast::Rain]->name, "rain");
    EXPECT_EQ(assets.AnimatedOvercastNight[WeatherOvercast::Fog].name(), "atmosphere");

    for (const char* language : {"", "polish", "italian"}) {
        // The index operator adds a null entry for an absent key, so a missing flag fails this
        // check instead of throwing.
        EXPECT_NE(assets.LanguageSprites[language], nullptr) << language;
    }
    for (const char* bundle : {"itemBundle_small", "itemBundle_medium", "itemBundle_large"}) {
        EXPECT_NE(assets.FindSpriteForItemBundle(bundle), nullptr) << bundle;
    }
    for (const char* bundle : {"Soft01", "Soft02", "Soft03", "Soft04"}) {
        EXPECT_NE(assets.FindSpriteForSoftCurrencyBundle(bundle), nullptr) << bundle;
    }
    EXPECT_EQ(assets.PlayerAvatarsSprites.size(), 10u);
    // The same result as with the ten avatars made by hand, since the game also ships ten and the
    // choice depends on their number.
    EXPECT_EQ(assets.GetAvatarForPlayer("fay")->name, "ava3");
}

TEST_F(AssetManagerTest, EveryAnimationOfTheGameMovesItsParts) {
    // The layouts are read directly, without a manager. Only clear and fewclouds have a night
    // layout; the other conditions use one for both times.
    for (const std::string name :
         {"undefined", "clear", "clear_night", "fewclouds", "fewclouds_night", "clouds", "rain",
          "snow", "thunderstorm", "atmosphere"}) {
        const std::vector<skyvane::OvercastAnimationPart> parts =
            skyvane::ReadOvercastAnimation("OvercastAnimations/" + name);
        ASSERT_FALSE(parts.empty()) << name;
        // One moving part is enough for a layout to pass, so still parts such as a background are
        // allowed. Each part must nevertheless have a positive width, or it would not be visible.
        bool moves = false;
        for (const skyvane::OvercastAnimationPart& part : parts) {
            moves = moves || part.motion != skyvane::OvercastAnimationPart::Motion::None;
            EXPECT_GT(part.size.x, 0.0f) << name << " " << part.name;
        }
        EXPECT_TRUE(moves) << name;
    }
}

}  // namespace
