// The celebrity pictures of the picture manager: read from the data folder when stored, else
// downloaded one after another from the asset host and stored, each falling back to its default.
// A location manager near Warsaw and a celebrity manager that the test fills by hand, on the
// scripted network and a scratch data folder.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "core/assets/AssetManager.h"
#include "engine/core/AppConfig.h"
#include "engine/files/DataFolder.h"
#include "engine/files/Files.h"
#include "engine/graphics/ImageCodec.h"
#include "location/LocationFixture.h"
#include "modes/celebrity/CelebrityManager.h"
#include "support/Pictures.h"
#include "support/ScratchFolder.h"

namespace {

using engine::Color32;
using engine::FakeAnswer;
using engine::HttpMethod;
using skyvane::AssetManager;
using skyvane::CelebrityManager;
using skyvane::CelebrityObject;
namespace fs = std::filesystem;

// The base address goes into the app configuration and also serves as the prefix given to
// `SentTo`, so requests to other hosts do not enter the counts.
const std::string kAssets = "http://assets.test";
const std::string kCelebrityPictures = kAssets + "/skyvane/celebrity/";

// Every source of a picture has its own colour, so one pixel tells where a sprite came from. The
// grey stands for a file already on disk and is never served by the host, which separates a cache
// read from a download.
const Color32 kMain{200, 10, 10, 255};
const Color32 kMini{10, 200, 10, 255};
const Color32 kSplash{10, 10, 200, 255};
const Color32 kStored{90, 90, 90, 255};

// PNG keeps colours exactly, so the tests can compare a decoded pixel with the original colour
// without a tolerance.
std::vector<std::uint8_t> Png(Color32 color) {
    return engine::ImageCodec::EncodePng(*testing_support::Solid(4, 4, color));
}

// One pixel is enough because the test pictures are solid. A missing sprite or texture gives a
// default colour rather than a null access, so the caller's comparison reports it.
Color32 ColourOf(const engine::SpritePtr& sprite) {
    if (!sprite || !sprite->texture) {
        return {};
    }
    return testing_support::At(*sprite->texture, 0, 0);
}

class PictureCacheTest : public location_testing::LocationTest {
protected:
    // The configuration and the data root are global, so both are set here, before any manager
    // exists. The configuration is copied first, while it still holds the values to restore.
    PictureCacheTest() {
        m_savedConfig = engine::AppConfig::Current();
        engine::AppConfig::Current().assetsUrl = kAssets;
        engine::DataFolder::SetRoot(data.path());
        DeviceRunningAt(52.2297f, 21.0122f);
    }
    // The body of a destructor runs before the members are destroyed, so the global data root
    // stops pointing at the scratch folder while that folder still exists.
    ~PictureCacheTest() override {
        engine::DataFolder::ResetRoot();
        engine::AppConfig::Current() = m_savedConfig;
    }

    // Mirrors the layout the picture manager uses on disk: "c42_mini" becomes
    // Download/Celebrity/c42_mini.png under the data root. If that layout changes, this must
    // change with it, or files placed by the tests go unnoticed.
    fs::path Stored(const std::string& name) const {
        return data / "Download" / "Celebrity" / (name + ".png");
    }
    // Must run before the frames that read the cache. A failing ASSERT leaves only this helper:
    // the test is marked as failed, but its next lines still run.
    void Store(const std::string& name, const std::vector<std::uint8_t>& bytes) {
        ASSERT_TRUE(engine::Files::CreateFolders(Stored(name).parent_path()));
        ASSERT_TRUE(engine::Files::WriteAllBytes(Stored(name), bytes));
    }
    // Scripts a single exact address. The mini and splash pictures are separate addresses and need
    // their own calls, with the suffix as part of the name.
    void HostServes(const std::string& picture, Color32 color) {
        transport.On(HttpMethod::Get, kCelebrityPictures + picture + ".png",
                     FakeAnswer::Bytes(200, Png(color)));
    }

    // The managers as "Managers" holds them, with the celebrity already known when given.
    void Start(std::optional<std::string> celebrityID) {
        CreateManager();
        celebrities =
            &engine::GameObject::Create("CelebrityManager").AddComponent<CelebrityManager>();
        // With no ID the celebrity manager stays as created, without an answer, and the picture
        // manager has to wait for it.
        if (celebrityID) {
            CelebrityObject celebrity;
            celebrity.celebrityID = celebrityID;
            celebrities->SetCurrentCelebrity(celebrity);
        }
        // Loading begins with the first stepped frame, not when the component is added. The
        // defaults can therefore be assigned afterwards, and a test may still change them between
        // this call and its first step.
        assets = &engine::GameObject::Create("AssetManager").AddComponent<AssetManager>();
        assets->defaultCelebritySprite = Sprite(Color32{1, 1, 1, 255});
        assets->defaultCelebritySpriteMini = Sprite(Color32{2, 2, 2, 255});
        assets->defaultCelebritySpriteSplash = Sprite(Color32{3, 3, 3, 255});
    }
    // Each call makes a new sprite, so the tests can recognise a default by comparing sprite
    // pointers and need not look at its colour.
    static engine::SpritePtr Sprite(Color32 color) {
        return engine::Sprite::Create(testing_support::Solid(2, 2, color));
    }

    // The mini and splash pictures stored, the main one on the host: a run of the celebrity
    // "c42" that has only the main picture to fetch.
    void RunWithTheMainPictureOnTheHost() {
        // With these two on disk, the list of requests can be compared with exactly one address.
        // Whatever a test has put at the path of the main picture stays there, since only the
        // other two names are written.
        Store("c42_mini", Png(kStored));
        Store("c42_splash", Png(kStored));
        HostServes("c42", kMain);
        Start("c42");
        engine.StepFrames(30);
    }

    // Tells only that each of the three sprites is filled. A default counts as well as a real
    // picture, so the tests check the source separately.
    bool AllSet() const {
        return assets->celebritySprite && assets->celebritySpriteMini &&
               assets->celebritySpriteSplash;
    }

    testing_support::ScratchFolder data;
    // Both pointers refer to components that belong to their game objects. They stay null until a
    // test calls `Start` or assigns them itself.
    CelebrityManager* celebrities = nullptr;
    AssetManager* assets = nullptr;

private:
    // A full copy, so a test may change any field of the configuration and the next one still
    // begins with the earlier values.
    engine::AppConfig m_savedConfig;
};

TEST_F(PictureCacheTest, StoredPicturesAreReadWithoutARequest) {
    for (const char* name : {"c42", "c42_mini", "c42_splash"}) {
        Store(name, Png(kStored));
    }
    Start("c42");
    // Two frames are enough because nothing waits for the network. The downloading tests step 30
    // or 40.
    engine.StepFrames(2);
    ASSERT_TRUE(AllSet());
    EXPECT_EQ(ColourOf(assets->celebritySprite), kStored);
    EXPECT_EQ(ColourOf(assets->celebritySpriteMini), kStored);
    EXPECT_EQ(ColourOf(assets->celebritySpriteSplash), kStored);
    EXPECT_TRUE(SentTo(kAssets).empty());
    EXPECT_FALSE(assets->IsCelebritySpriteDownloadInProgress);
}

TEST_F(PictureCacheTest, NothingStoredDownloadsTheThreePicturesTogetherAndStoresThem) {
    HostServes("c42", kMain);
    HostServes("c42_mini", kMini);
    HostServes("c42_splash", kSplash);
    Start("c42");
    // Four frames let all three requests leave, in the order main, mini, splash. The longer run
    // below then shows that the count stays at three, so no picture is asked for twice.
    engine.StepFrames(4);
    ASSERT_EQ(SentTo(kAssets), (std::vector<std::string>{kCelebrityPictures + "c42.png",
                                                         kCelebrityPictures + "c42_mini.png",
                                                         kCelebrityPictures + "c42_splash.png"}))
        << "the three at once";
    engine.StepFrames(30);
    EXPECT_EQ(SentTo(kAssets).size(), 3u);
    ASSERT_TRUE(AllSet());
    EXPECT_EQ(ColourOf(assets->celebritySprite), kMain);
    EXPECT_EQ(ColourOf(assets->celebritySpriteMini), kMini);
    EXPECT_EQ(ColourOf(assets->celebritySpriteSplash), kSplash);
    // `std::pair` deduces `const char*` for the names, so literals of different lengths still give
    // one pair type, which the braced list needs.
    for (const auto& [name, colour] : {std::pair{"c42", kMain}, std::pair{"c42_mini", kMini},
                                       std::pair{"c42_splash", kSplash}}) {
        // The file is decoded and its colour compared, not its bytes, so the check holds whether
        // the manager keeps the downloaded bytes or encodes the picture again.
        std::optional<std::vector<std::uint8_t>> bytes = engine::Files::ReadAllBytes(Stored(name));
        ASSERT_TRUE(bytes) << name;
        engine::TexturePtr stored = engine::ImageCodec::Decode(*bytes);
        ASSERT_TRUE(stored) << name;
        EXPECT_EQ(testing_support::At(*stored, 0, 0), colour) << name;
    }
    for (const fs::directory_entry& entry : fs::directory_iterator(Stored("c42").parent_path())) {
        EXPECT_EQ(entry.path().extension(), ".png") << "no temporary file is left";
    }
}

TEST_F(PictureCacheTest, AStalledHostHoldsThePicturesOnlyForTheBoundAndTheyFillInWhenTheyCome) {
    // The host answers the main picture a second after the bound, the other two not at all.
    transport.On(
        HttpMethod::Get, kCelebrityPictures + "c42.png",
        FakeAnswer::Bytes(200, Png(kMain), AssetManager::kCelebrityPicturesWaitSeconds + 1));
    // The last argument delays the answer by that many seconds. The test steps only 1.5 seconds
    // past the bound in total, so these two pictures stay outstanding to its end.
    transport.On(HttpMethod::Get, kCelebrityPictures + "c42_mini.png",
                 FakeAnswer::Bytes(200, Png(kMini), 1000));
    transport.On(HttpMethod::Get, kCelebrityPictures + "c42_splash.png",
                 FakeAnswer::Bytes(200, Png(kSplash), 1000));
    Start("c42");
    // With B as the bound, the checks fall at B - 0.5, B + 0.5 and B + 1.5 seconds. Nothing is
    // complete at the first, the defaults are in at the second, and the main picture, due at B +
    // 1, has replaced its default at the third.
    engine.StepSeconds(AssetManager::kCelebrityPicturesWaitSeconds - 0.5);
    EXPECT_FALSE(AllSet()) << "the start waits for the pictures a while";
    engine.StepSeconds(1.0);
    ASSERT_TRUE(AllSet()) << "then goes on with the defaults";
    EXPECT_EQ(assets->celebritySprite, assets->defaultCelebritySprite);
    EXPECT_EQ(assets->celebritySpriteMini, assets->defaultCelebritySpriteMini);
    EXPECT_EQ(assets->celebritySpriteSplash, assets->defaultCelebritySpriteSplash);
    engine.StepSeconds(1.0);
    EXPECT_EQ(ColourOf(assets->celebritySprite), kMain) << "a picture that comes is put in";
    // A late picture changes only its own sprite; the mini one is still unanswered and keeps the
    // default.
    EXPECT_EQ(assets->celebritySpriteMini, assets->defaultCelebritySpriteMini);
}

TEST_F(PictureCacheTest, APictureTheHostDoesNotHaveTakesItsDefaultAndNothingIsStored) {
    HostServes("c42", kMain);
    HostServes("c42_mini", kMini);
    transport.On(HttpMethod::Get, kCelebrityPictures + "c42_splash.png",
                 FakeAnswer::Text(404, "no such picture"));
    Start("c42");
    engine.StepFrames(40);
    ASSERT_TRUE(AllSet());
    EXPECT_EQ(ColourOf(assets->celebritySprite), kMain);
    EXPECT_EQ(ColourOf(assets->celebritySpriteMini), kMini);
    EXPECT_EQ(assets->celebritySpriteSplash, assets->defaultCelebritySpriteSplash);
    // The address is cut before ".png" because `SentTo` matches by prefix; a second try for the
    // splash picture would raise the count to two.
    EXPECT_EQ(SentTo(kCelebrityPictures + "c42_splash").size(), 1u) << "a 404 is not retried";
    EXPECT_TRUE(fs::exists(Stored("c42")));
    // The default is shown but not written under the name of the missing picture, so it cannot
    // later be taken for a downloaded one.
    EXPECT_FALSE(fs::exists(Stored("c42_splash")));
}

TEST_F(PictureCacheTest, WithoutASplashDefaultAMissingSplashTakesTheMainDefault) {
    transport.On(HttpMethod::Get, kCelebrityPictures + "*", FakeAnswer::Text(404, ""));
    Start("c42");
    // Takes effect because no frame has run since `Start`; the fallback is looked up only during
    // the steps below.
    assets->defaultCelebritySpriteSplash = nullptr;
    engine.StepFrames(40);
    ASSERT_TRUE(AllSet());
    EXPECT_EQ(assets->celebritySprite, assets->defaultCelebritySprite);
    EXPECT_EQ(assets->celebritySpriteMini, assets->defaultCelebritySpriteMini);
    // The missing splash default is replaced by the main default, not by the mini one, so the
    // sprite is never left empty while a main default exists.
    EXPECT_EQ(assets->celebritySpriteSplash, assets->defaultCelebritySprite);
}

TEST_F(PictureCacheTest, AStoredFileThatDoesNotDecodeIsDeletedAndDownloadedAgain) {
    // Nine bytes of plain text under a .png name: the file exists and can be read, so only
    // decoding reveals that it is no picture.
    Store("c42", {'n', 'o', 't', ' ', 'a', ' ', 'p', 'n', 'g'});
    RunWithTheMainPictureOnTheHost();
    ASSERT_TRUE(AllSet());
    EXPECT_EQ(ColourOf(assets->celebritySprite), kMain);
    // The one request shows that a broken file costs only its own download; the mini and splash
    // pictures still come from disk.
    EXPECT_EQ(SentTo(kAssets), std::vector<std::string>{kCelebrityPictures + "c42.png"});
    std::optional<std::vector<std::uint8_t>> bytes = engine::Files::ReadAllBytes(Stored("c42"));
    ASSERT_TRUE(bytes);
    EXPECT_TRUE(engine::ImageCodec::Decode(*bytes)) << "the broken file was replaced";
}

// One case of the parameterised test below. `place` is a plain function pointer, so the lambdas
// given for it must not capture anything; all they need arrives through the two paths.
struct OddStoredFile {
    const char* name;
    // Puts something other than a stored picture at the path.
    void (*place)(const fs::path& at, const fs::path& outside);
    // GoogleTest finds this through the type of the argument and prints the name of the case
    // instead of the raw bytes of the struct.
    friend void PrintTo(const OddStoredFile& entry, std::ostream* os) { *os << entry.name; }
};

class PictureCacheOddFileTest : public PictureCacheTest,
                                public ::testing::WithParamInterface<OddStoredFile> {};

TEST_P(PictureCacheOddFileTest, IsNeitherReadNorFollowedAndThePictureIsFetchedAgain) {
    testing_support::ScratchFolder outside;
    // A valid picture in the colour of stored files: if a link to it were followed, the sprite
    // would come out grey instead of in the main colour.
    const fs::path picture = outside / "picture.png";
    ASSERT_TRUE(engine::Files::WriteAllBytes(picture, Png(kStored)));
    // The folder must exist before `place` runs, since neither `mkfifo` nor `create_symlink`
    // creates parent folders.
    ASSERT_TRUE(engine::Files::CreateFolders(Stored("c42").parent_path()));
    GetParam().place(Stored("c42"), picture);
    RunWithTheMainPictureOnTheHost();
    ASSERT_TRUE(AllSet());
    EXPECT_EQ(ColourOf(assets->celebritySprite), kMain);
    EXPECT_EQ(SentTo(kAssets), std::vector<std::string>{kCelebrityPictures + "c42.png"});
    // The odd entry gave way to a stored picture; what a link named is untouched.
    EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(Stored("c42"))));
    // Had the download been written through the link, this file would now hold the picture in the
    // main colour.
    EXPECT_EQ(engine::Files::ReadAllBytes(picture), Png(kStored));
}

INSTANTIATE_TEST_SUITE_P(
    Entries, PictureCacheOddFileTest,
    ::testing::Values(OddStoredFile{"pipe",
                                    [](const fs::path& at, const fs::path&) {
                                        // Opening a pipe for reading normally blocks until a
                                        // writer appears, and there is none here, so a plain read
                                        // of the cache file would hang the run.
                                        ASSERT_EQ(::mkfifo(at.c_str(), 0600), 0);
                                    }},
                      OddStoredFile{"linkToAnEndlessDevice",
                                    [](const fs::path& at, const fs::path&) {
                                        // The device never reports an end of file, so reading it
                                        // to the end would not finish.
                                        fs::create_symlink("/dev/zero", at);
                                    }},
                      OddStoredFile{"linkToAPictureOutside",
                                    [](const fs::path& at, const fs::path& outside) {
                                        // The target decodes without trouble, so this case can be
                                        // told from a proper cache file only by the kind of the
                                        // entry.
                                        fs::create_symlink(outside, at);
                                    }}),
    [](const ::testing::TestParamInfo<OddStoredFile>& info) { return info.param.name; });

TEST_F(PictureCacheTest, ACacheFolderThatIsALinkIsNeitherReadNorWritten) {
    testing_support::ScratchFolder outside;
    ASSERT_TRUE(engine::Files::CreateFolders(outside / "Celebrity"));
    ASSERT_TRUE(engine::Files::WriteAllBytes(outside / "Celebrity" / "c42.png", Png(kStored)));
    // Here the parent folder is the link and c42.png behind it is an ordinary file, so looking
    // only at the last part of the path would not notice it. Download must not exist yet, or
    // creating the link would fail.
    fs::create_symlink(outside.path(), data / "Download");
    HostServes("c42", kMain);
    HostServes("c42_mini", kMini);
    HostServes("c42_splash", kSplash);
    Start("c42");
    engine.StepFrames(40);
    ASSERT_TRUE(AllSet());
    EXPECT_EQ(ColourOf(assets->celebritySprite), kMain);
    // Three requests, although c42.png could be reached through the link: the whole folder is
    // passed over, not just the absent files.
    EXPECT_EQ(SentTo(kAssets).size(), 3u);
    std::vector<std::string> names;
    for (const fs::directory_entry& entry : fs::directory_iterator(outside / "Celebrity")) {
        names.push_back(entry.path().filename().string());
    }
    // The mini and splash pictures were downloaded too, so writing through the link would add two
    // names to this list.
    EXPECT_EQ(names, std::vector<std::string>{"c42.png"}) << "nothing was written through";
    EXPECT_EQ(engine::Files::ReadAllBytes(outside / "Celebrity" / "c42.png"), Png(kStored));
}

TEST_F(PictureCacheTest, AnIdThatIsNoFileNameIsEncodedInTheAddressAndNeverStored) {
    // Used as a file name, this ID would climb out of the Celebrity folder. In an address, its
    // slash would split the path and its question mark would begin a query.
    const std::string id = "../c 4?x=1";
    transport.On(HttpMethod::Get, kCelebrityPictures + "*", FakeAnswer::Bytes(200, Png(kMain)));
    Start(id);
    engine.StepFrames(40);
    // The slash becomes %2F, the space %20, the question mark %3F and the equals sign %3D, while
    // dots stay. The suffixes _mini and _splash follow the encoded ID.
    EXPECT_EQ(SentTo(kAssets),
              (std::vector<std::string>{kCelebrityPictures + "..%2Fc%204%3Fx%3D1.png",
                                        kCelebrityPictures + "..%2Fc%204%3Fx%3D1_mini.png",
                                        kCelebrityPictures + "..%2Fc%204%3Fx%3D1_splash.png"}));
    ASSERT_TRUE(AllSet());
    EXPECT_EQ(ColourOf(assets->celebritySprite), kMain) << "the picture is still shown";
    EXPECT_FALSE(fs::exists(data / "Download")) << "nothing was written";
}

TEST_F(PictureCacheTest, WithoutACelebrityTheDefaultsAreSetOnceTheLookupHasAnswered) {
    Start(std::nullopt);
    engine.StepFrames(5);
    EXPECT_FALSE(AllSet()) << "the lookup has not answered yet";
    // Stands in for a finished lookup that found nobody: the state changes, but no current
    // celebrity is set. One more frame is then enough for the defaults.
    celebrities->celebrityInitializationState =
        CelebrityManager::CelebrityInitializationState::Initialized;
    engine.StepFrames(1);
    ASSERT_TRUE(AllSet());
    EXPECT_EQ(assets->celebritySprite, assets->defaultCelebritySprite);
    EXPECT_EQ(assets->celebritySpriteMini, assets->defaultCelebritySpriteMini);
    EXPECT_EQ(assets->celebritySpriteSplash, assets->defaultCelebritySpriteSplash);
    EXPECT_TRUE(SentTo(kAssets).empty());
}

TEST_F(PictureCacheTest, AnAbsentCelebrityManagerIsWaitedFor) {
    CreateManager();
    assets = &engine::GameObject::Create("AssetManager").AddComponent<AssetManager>();
    // Only the main default is given, so the checks below look at the main sprite alone.
    assets->defaultCelebritySprite = Sprite(Color32{1, 1, 1, 255});
    engine.StepFrames(10);
    // The flag is already raised while the manager is still waiting for the celebrity manager,
    // before it could know of any picture to fetch.
    EXPECT_TRUE(assets->IsCelebritySpriteDownloadInProgress);
    EXPECT_FALSE(assets->celebritySprite);

    auto& late = engine::GameObject::Create("CelebrityManager").AddComponent<CelebrityManager>();
    late.celebrityInitializationState = CelebrityManager::CelebrityInitializationState::Initialized;
    engine.StepFrames(2);
    EXPECT_EQ(assets->celebritySprite, assets->defaultCelebritySprite);
    EXPECT_FALSE(assets->IsCelebritySpriteDownloadInProgress);
}

TEST_F(PictureCacheTest, AStationEventDuringARunStartsNoSecondOneAndOneAfterItReadsTheStoredFiles) {
    // The half-second delay keeps the first run open across the five frames below, so that the
    // event arrives in the middle of it.
    transport.On(HttpMethod::Get, kCelebrityPictures + "*",
                 FakeAnswer::Bytes(200, Png(kMain), 0.5));
    Start("c42");
    engine.StepFrames(5);
    ASSERT_TRUE(skyvane::LocationManager::Instance()->WeatherStationLocation())
        << "the station is known";
    ASSERT_TRUE(assets->IsCelebritySpriteDownloadInProgress);
    // A copy of the station the manager already knows, so both events below carry the same data
    // and differ only in when they are raised.
    const skyvane::WeatherStationData station =
        *skyvane::LocationManager::Instance()->WeatherStationLocation();
    skyvane::LocationManager::Instance()->OnWeatherStationChange.Raise(station);
    engine.StepSeconds(3.0);
    EXPECT_EQ(SentTo(kAssets).size(), 3u) << "the second run was dropped, not queued";
    ASSERT_TRUE(AllSet());
    ASSERT_FALSE(assets->IsCelebritySpriteDownloadInProgress);

    // Cleared so that a filled sprite can only come from the run started by the next event. The
    // unchanged request count then shows that its source was the disk.
    assets->celebritySprite = nullptr;
    skyvane::LocationManager::Instance()->OnWeatherStationChange.Raise(station);
    engine.StepFrames(2);
    EXPECT_EQ(ColourOf(assets->celebritySprite), kMain) << "read again from its file";
    EXPECT_EQ(SentTo(kAssets).size(), 3u);
}

}  // namespace
