/*
 * Fills a catalog of built-in pictures in the background and keeps the current celebrity's
 * pictures set. Start queues the catalog loads, whose callbacks store their results in members and
 * lower a shared counter of loads still running. The getters for icons, animations and flags read
 * those members and load on the spot when an entry is absent, so they also work before the queue
 * has drained. Celebrity pictures take another path: one run at a time waits for an id, then
 * starts three read-or-download routines, with defaults for what fails or is late. Setup repeats
 * that run when the weather station changes.
 */
#include "core/assets/AssetManager.h"

#include <memory>
#include <utility>

#include "core/AuxiliaryMethods.h"
#include "core/Neighbours.h"
#include "core/assets/OvercastAnimation.h"
#include "core/localization/LocalizationManager.h"
#include "core/sky/WeatherOvercastObject.h"
#include "engine/core/AppConfig.h"
#include "engine/core/Engine.h"
#include "engine/files/DataFolder.h"
#include "engine/files/Files.h"
#include "engine/graphics/ImageCodec.h"
#include "engine/http/UrlEncoding.h"
#include "engine/log/Log.h"
#include "engine/resources/Resources.h"

namespace skyvane {

namespace {

using engine::SpritePtr;

// Undefined, then Clear to Fog: the conditions the catalog holds.
constexpr WeatherOvercast kOvercasts[] = {
    WeatherOvercast::Undefined,    WeatherOvercast::Clear, WeatherOvercast::FewClouds,
    WeatherOvercast::Clouds,       WeatherOvercast::Rain,  WeatherOvercast::Snow,
    WeatherOvercast::Thunderstorm, WeatherOvercast::Fog,
};

// Puts exactly one slash between the two parts and does not look for one already there, so the
// folder constants must not end in a slash.
std::string Joined(std::string_view folder, std::string_view name) {
    std::string path(folder);
    path += '/';
    path += name;
    return path;
}

bool IsNight(const engine::DateTime& timeOfDayLocal) {
    return AuxiliaryMethods::IsThisTimeNight(timeOfDayLocal, false);
}

// Compares names exactly, case included, and returns the first match, so of two sprites with the
// same name the later one can't be reached. Null entries in the list are skipped.
SpritePtr FindByName(const std::vector<SpritePtr>& sprites, std::optional<std::string_view> name) {
    if (!name || name->empty()) {
        return nullptr;
    }
    for (const SpritePtr& sprite : sprites) {
        if (sprite && sprite->name == *name) {
            return sprite;
        }
    }
    return nullptr;
}

// Tells "never loaded" (null pointer) from "loaded, but no picture existed" (pointer to an empty
// value). The getters depend on the difference: they return an empty entry as it is and do not
// search the resources again. The pointer leads into the map, so callers copy the value at once.
template <typename Value>
const Value* EntryOf(const std::map<WeatherOvercast, Value>& dictionary, WeatherOvercast overcast) {
    auto entry = dictionary.find(overcast);
    return entry != dictionary.end() ? &entry->second : nullptr;
}

// Counts code points, not bytes. For "é", stored as 0xC3 0xA9, the first byte masks to 0xC0 and is
// counted, the second masks to 0x80 and is not, which gives 1.
std::size_t CharacterCount(std::string_view text) {
    std::size_t count = 0;
    for (unsigned char byte : text) {
        // Every byte but the continuation bytes of UTF-8 starts a character.
        if ((byte & 0xC0) != 0x80) {
            ++count;
        }
    }
    return count;
}

}  // namespace

engine::Ref<AssetManager> AssetManager::m_instance;

// Only a successful search is remembered. While no manager is found, m_instance stays empty and
// each call searches the scenes again.
AssetManager* AssetManager::Instance() {
    if (!m_instance) {
        m_instance = engine::FindObjectOfType<AssetManager>();
    }
    return m_instance.Get();
}

// --- Instance and preload --------------------------------------------------------------------

void AssetManager::Start() {
    // Runs first so that the load counter is already above zero when Start returns. Otherwise
    // AssetsAsyncLoadFinished would report true before a single load had been queued.
    Preload();
    StartRoutine(WaitForCelebrityAndDownloadAssets());
    StartRoutine(Setup());
}

// Raises the counter before the routine starts, so that a load can't report itself done before it
// was counted. The matching decrement is in the callback of each load, so a callback passed in
// here must lower the counter exactly once.
void AssetManager::Count(engine::Routine load) {
    ++AssetsAsyncLoadQueuedCount;
    StartRoutine(std::move(load));
}

void AssetManager::Preload() {
    // Queues 2 x 8 = 16 animations here and 4 x 8 = 32 still icons below, one load for each
    // condition and dictionary. The callbacks hold references to the member maps themselves, so
    // this object must outlive the loads.
    for (const bool isNight : {false, true}) {
        auto& dictionary = isNight ? AnimatedOvercastNight : AnimatedOvercastDay;
        for (WeatherOvercast overcast : kOvercasts) {
            Count(LoadAnimatedOvercastTemplateAsync(
                overcast, isNight, [this, &dictionary, overcast](engine::Template animation) {
                    --AssetsAsyncLoadQueuedCount;
                    dictionary[overcast] = std::move(animation);
                }));
        }
    }
    for (const bool usePrimitiveImage : {false, true}) {
        for (const bool isNight : {false, true}) {
            auto& dictionary =
                usePrimitiveImage
                    ? (isNight ? PrimitiveStaticOvercastNight : PrimitiveStaticOvercastDay)
                    : (isNight ? StaticOvercastNight : StaticOvercastDay);
            for (WeatherOvercast overcast : kOvercasts) {
                Count(
                    LoadStaticOvercastSpriteAsync(overcast, isNight, usePrimitiveImage,
                                                  [this, &dictionary, overcast](SpritePtr sprite) {
                                                      --AssetsAsyncLoadQueuedCount;
                                                      dictionary[overcast] = std::move(sprite);
                                                  }));
            }
        }
    }
    // Without a localization manager the flag map stays empty. GetLanguageSprite then loads each
    // flag when it is asked for.
    if (LocalizationManager* localization = LocalizationManager::Instance()) {
        for (const LanguageInfoObject& language : localization->LanguagesList()) {
            std::string key = language.languageInternalName;
            // The key is captured by value because the callback runs after the loop variable is
            // gone.
            Count(LoadLanguageSpriteAsync(key, [this, key](SpritePtr sprite) {
                --AssetsAsyncLoadQueuedCount;
                LanguageSprites[key] = std::move(sprite);
            }));
        }
    } else {
        engine::Log::Warning("LanguagesList is null!");
    }
    // These two lists are loaded before the call returns, so they take no part in the counter and
    // can be searched as soon as Preload is done.
    spritesForItemBundles = engine::Resources::LoadAllSprites(spritesForItemBundlesPath);
    spritesForSoftCurrencyConverter =
        engine::Resources::LoadAllSprites(spritesForSoftCurrencyConverterPath);
    // One counted load stands for the whole avatar list. PlayerAvatarsSprites stays empty until
    // the last avatar has been tried, so no half-filled list is ever used to choose from.
    Count(LoadtAvatarForPlayer([this](std::vector<SpritePtr> avatars) {
        --AssetsAsyncLoadQueuedCount;
        PlayerAvatarsSprites = std::move(avatars);
    }));
}

// --- Background loads ------------------------------------------------------------------------

std::string AssetManager::ResourceName(std::string_view folder, WeatherOvercast overcast) {
    return Joined(folder, WeatherOvercastObject::OvercastToString(overcast));
}

engine::Routine AssetManager::LoadStaticOvercastSpriteAsync(WeatherOvercast overcast, bool isNight,
                                                            bool usePrimitiveImage,
                                                            SpriteCallback cb) {
    // An owned string in the routine's own frame: it is needed again after the first wait, when
    // the day picture is requested.
    const std::string name =
        ResourceName(usePrimitiveImage ? primitiveOvercastIconsPath : overcastIconsPath, overcast);
    // The night picture is tried first, and the day picture is requested only when there is none.
    // A night dictionary can therefore hold day pictures. The callback runs once on either path,
    // which keeps the load counter right.
    if (isNight) {
        std::shared_ptr<engine::SpriteRequest> night =
            engine::Resources::LoadSpriteAsync(name + "_night");
        co_await night;
        if (SpritePtr sprite = night->asset()) {
            cb(std::move(sprite));
            co_return;
        }
    }
    std::shared_ptr<engine::SpriteRequest> day = engine::Resources::LoadSpriteAsync(name);
    co_await day;
    cb(day->asset());
}

engine::Routine AssetManager::LoadAnimatedOvercastTemplateAsync(WeatherOvercast overcast,
                                                                bool isNight, TemplateCallback cb) {
    const std::string name = ResourceName(animatedOvercastIconsPath, overcast);
    engine::Template animation;
    if (isNight) {
        animation = LoadOvercastAnimationTemplate(name + "_night");
    }
    // An empty template means the description was absent, unreadable or had no usable part. In
    // each of these cases the day animation takes the place of the night one.
    if (!animation) {
        animation = LoadOvercastAnimationTemplate(name);
    }
    // Read at once, handed over on a later frame, as every background load of the catalog.
    co_await engine::NextFrame{};
    cb(std::move(animation));
}

// Takes the name by value because the routine outlives the call. A view could point at text that
// is gone by the time the routine runs on.
engine::Routine AssetManager::LoadLanguageSpriteAsync(std::string spriteName, SpriteCallback cb) {
    std::shared_ptr<engine::SpriteRequest> request = engine::Resources::LoadSpriteAsync(
        Joined(languageSpritesPath, spriteName.empty() ? "default" : spriteName));
    co_await request;
    cb(request->asset());
}

// Asks for ava1, ava2 and so on, one after another, and stops at the first number without a
// picture. The numbers must have no gap: with ava1, ava2 and ava4 present, the list holds two
// avatars.
engine::Routine AssetManager::LoadtAvatarForPlayer(SpriteListCallback cb) {
    std::vector<SpritePtr> avatars;
    for (int number = 1;; ++number) {
        std::shared_ptr<engine::SpriteRequest> request = engine::Resources::LoadSpriteAsync(
            std::string(playerAvatarsPath) + "/ava" + std::to_string(number));
        co_await request;
        SpritePtr avatar = request->asset();
        if (!avatar) {
            break;
        }
        avatars.push_back(std::move(avatar));
    }
    cb(std::move(avatars));
}

// --- Look-ups --------------------------------------------------------------------------------

SpritePtr AssetManager::GetSpriteStatic(WeatherOvercast overcast, const engine::DateTime& timeOfDay,
                                        bool usePrimitiveImage, bool useOnlyDay) {
    // useOnlyDay wins over the clock. It also reaches the loader below through this flag, so a
    // condition not yet in the catalog gets its day icon there too.
    const bool night = IsNight(timeOfDay) && !useOnlyDay;
    const auto& day = usePrimitiveImage ? PrimitiveStaticOvercastDay : StaticOvercastDay;
    const auto& nightIcons = usePrimitiveImage ? PrimitiveStaticOvercastNight : StaticOvercastNight;
    // At night a missing night entry falls to the day entry before anything is loaded, so while
    // the catalog is still filling a caller may get the day icon after dark.
    if (night) {
        if (const SpritePtr* entry = EntryOf(nightIcons, overcast)) {
            return *entry;
        }
    }
    if (const SpritePtr* entry = EntryOf(day, overcast)) {
        return *entry;
    }
    // The result is not put into the dictionary. Until the queued load reports, every call that
    // gets this far reads the resource again.
    return LoadStaticSprite(overcast, night, usePrimitiveImage);
}

SpritePtr AssetManager::GetSpriteStatic(WeatherOvercast overcast, bool usePrimitiveImage,
                                        bool useOnlyDay) {
    return GetSpriteStatic(overcast, engine::DateTime::Now(), usePrimitiveImage, useOnlyDay);
}

SpritePtr AssetManager::GetSpriteStatic(std::optional<std::string_view> overcastName,
                                        bool usePrimitiveImage) {
    return GetSpriteStatic(WeatherOvercastObject::GetOvercastFromString(overcastName),
                           usePrimitiveImage, false);
}

engine::Template AssetManager::GetAnimatedOvercastTemplate(WeatherOvercast overcast,
                                                           const engine::DateTime& timeOfDay) {
    if (IsNight(timeOfDay)) {
        if (const engine::Template* entry = EntryOf(AnimatedOvercastNight, overcast)) {
            return *entry;
        }
    }
    if (const engine::Template* entry = EntryOf(AnimatedOvercastDay, overcast)) {
        return *entry;
    }
    return LoadAnimatedTemplate(overcast);
}

engine::Template AssetManager::GetAnimatedOvercastTemplate(WeatherOvercast overcast) {
    return GetAnimatedOvercastTemplate(overcast, engine::DateTime::Now());
}

engine::Template AssetManager::GetAnimatedOvercastTemplate(
    std::optional<std::string_view> overcastName) {
    return GetAnimatedOvercastTemplate(WeatherOvercastObject::GetOvercastFromString(overcastName));
}

SpritePtr AssetManager::GetLanguageSprite(std::string_view languageKey) {
    auto entry = LanguageSprites.find(std::string(languageKey));
    // Unlike the icon look-ups, an entry without a picture counts as absent here, and the flag is
    // loaded again on each call.
    if (entry != LanguageSprites.end() && entry->second) {
        return entry->second;
    }
    return LoadLanguageSprite(languageKey);
}

SpritePtr AssetManager::FindSpriteForItemBundle(std::optional<std::string_view> image_id) const {
    return FindByName(spritesForItemBundles, image_id);
}

SpritePtr AssetManager::FindSpriteForSoftCurrencyBundle(
    std::optional<std::string_view> image_id) const {
    return FindByName(spritesForSoftCurrencyConverter, image_id);
}

SpritePtr AssetManager::GetAvatarForPlayer(std::string_view username) const {
    // Besides having nothing to return, an empty list would make the remainder below divide by
    // zero.
    if (PlayerAvatarsSprites.empty()) {
        return nullptr;
    }
    // An 'f' is looked for before an 'a', so a name with both gets 13. Only these lower-case
    // letters count. For "anna" the sum is 3 * 4 + 3 = 15, and with 10 avatars the index is 5,
    // which is ava6 because the files are numbered from 1. The same name keeps its avatar as long
    // as the number of avatars stays the same.
    const std::size_t a = username.find('f') != std::string_view::npos   ? 13
                          : username.find('a') != std::string_view::npos ? 3
                                                                         : 6;
    return PlayerAvatarsSprites[(3 * CharacterCount(username) + a) % PlayerAvatarsSprites.size()];
}

SpritePtr AssetManager::GetSpriteForAnnouncement(std::string_view announcementID) const {
    return announcementID == "1" ? announcement1Sprite : nullptr;
}

// --- Loaders at once -------------------------------------------------------------------------

SpritePtr AssetManager::LoadStaticSprite(WeatherOvercast overcast, bool isNight,
                                         bool usePrimitiveImage) {
    const std::string name =
        ResourceName(usePrimitiveImage ? primitiveOvercastIconsPath : overcastIconsPath, overcast);
    // "undefined" goes straight to its plain picture, without a try for a night one. For other
    // conditions a missing night picture falls through to the day picture.
    if (isNight && WeatherOvercastObject::OvercastToString(overcast) != "undefined") {
        if (SpritePtr sprite = engine::Resources::LoadSprite(name + "_night")) {
            return sprite;
        }
    }
    return engine::Resources::LoadSprite(name);
}

engine::Template AssetManager::LoadAnimatedTemplate(WeatherOvercast overcast) {
    const std::string name = ResourceName(animatedOvercastIconsPath, overcast);
    if (IsNight(engine::DateTime::Now()) &&
        WeatherOvercastObject::OvercastToString(overcast) != "undefined") {
        if (engine::Template animation = LoadOvercastAnimationTemplate(name + "_night")) {
            return animation;
        }
    }
    return LoadOvercastAnimationTemplate(name);
}

SpritePtr AssetManager::LoadLanguageSprite(std::string_view spriteName) {
    // An empty name stands for the flag called "default", as in the background loader. The two
    // must agree, or the flag would depend on which of them ran.
    return engine::Resources::LoadSprite(
        Joined(languageSpritesPath, spriteName.empty() ? "default" : spriteName));
}

// --- The picture cache -----------------------------------------------------------------------

bool AssetManager::IsSafeFileName(std::string_view name) {
    // Rejected because an empty name would turn the picture's file into a bare ".png" and the
    // folder into "Download" itself.
    if (name.empty()) {
        return false;
    }
    // Only ASCII letters, digits, '_' and '-' pass. "star_01" is accepted, while "../x" and "a.b"
    // are refused for the dot or slash, and so is a name with a byte outside ASCII. The ranges are
    // written out so that the result does not depend on the locale.
    for (char c : name) {
        const bool letterOrDigit =
            (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
        if (!letterOrDigit && c != '_' && c != '-') {
            return false;
        }
    }
    return true;
}

engine::Routine AssetManager::ReadFromDeviceOrDownloadAndSaveImage(
    std::string urlToImage, std::string directoryPath, std::string imageName,
    CustomRequest::IMAGE_TYPE /*imageType*/, SpriteCallback cb) {
    // A name from data that is no plain file name is never put into a path, and a cache folder
    // that a link leads out of the data folder is neither read nor written: the picture is
    // still shown, only not kept. A link in a picture's own place is never followed.
    const std::filesystem::path root = engine::DataFolder::Root();
    const std::filesystem::path folder = root / "Download" / std::filesystem::path(directoryPath);
    const std::filesystem::path file = folder / (imageName + ".png");
    // The paths above are only values until this test has passed. The order matters: the link
    // check touches the disk and runs only for names already found plain. Without it all file
    // access below is skipped.
    const bool cacheable = IsSafeFileName(imageName) && IsSafeFileName(directoryPath) &&
                           engine::Files::IsLinkFreeBelow(root, folder);
    if (cacheable && engine::Files::Exists(folder) && engine::Files::Exists(file)) {
        std::optional<std::vector<std::uint8_t>> bytes = engine::Files::ReadAllBytes(file);
        engine::TexturePtr stored = bytes ? engine::ImageCodec::Decode(*bytes) : nullptr;
        if (stored) {
            cb(engine::Sprite::Create(std::move(stored), 0.5f, 0.5f, 100.0f, imageName));
            co_return;
        }
        // A file that no longer decodes, or that is no file to read (a pipe, an endless one),
        // would hide the picture for ever: fetch it again.
        engine::Files::Delete(file);
    }

    // Lives in this routine's frame, which stays alive while the download is awaited, so the
    // callback may write through a pointer to it. The error flag starts as true, so a download
    // that ends without calling back counts as failed.
    struct Answer {
        bool isAnyError = true;
        engine::TexturePtr picture;
    } answer;
    Answer* answered = &answer;
    CustomRequest request(urlToImage, CustomRequest::IMAGE_TYPE::png);
    engine::Routine download = request.SendImageDownloadRequest(
        [answered](bool isAnyError, engine::TexturePtr picture) {
            answered->isAnyError = isAnyError;
            answered->picture = std::move(picture);
        },
        CustomRequest::maxExponentialBackoffRequestRepeats, 0);
    co_await std::move(download);

    // Nothing is written on failure, so the next call for this picture tries the download again.
    if (answer.isAnyError || !answer.picture) {
        cb(nullptr);
        co_return;
    }
    // The texture is shared here, not moved out of the answer, because it is still needed for the
    // PNG encoding below.
    SpritePtr sprite = engine::Sprite::Create(answer.picture, 0.5f, 0.5f, 100.0f, imageName);
    if (cacheable) {
        engine::Files::CreateFolders(folder);
        // Checked again because time has passed: the delete above may have failed, or another run
        // may have stored the picture during the download. The existing file is left as it is and
        // the fresh picture is still handed over.
        if (engine::Files::Exists(file)) {
            engine::Log::Error(
                "AssetManager Error when trying download celebrity asset! File supposedly exists "
                "but was not readed!");
        } else {
            engine::Files::WriteAllBytes(file, engine::ImageCodec::EncodePng(*answer.picture));
        }
    }
    cb(std::move(sprite));
}

void AssetManager::UseDefaultCelebritySprite() {
    celebritySprite = defaultCelebritySprite;
}

void AssetManager::UseDefaultCelebritySpriteMini() {
    celebritySpriteMini = defaultCelebritySpriteMini;
}

void AssetManager::UseDefaultCelebritySpriteSplash() {
    // The result is null only when neither default is set in the scene.
    celebritySpriteSplash =
        defaultCelebritySpriteSplash ? defaultCelebritySpriteSplash : defaultCelebritySprite;
}

// --- The celebrity routines ------------------------------------------------------------------

std::string AssetManager::CelebrityPictureUrl(std::string_view celebrityID,
                                              std::string_view suffix) {
    std::string url = engine::AppConfig::Current().assetsUrl;
    url += "/skyvane/celebrity/";
    // The id comes from data, so it is encoded to stay one segment of the address. A slash in it
    // becomes %2F and can't add a path level.
    url += engine::PercentEncode(celebrityID);
    url += suffix;
    return url;
}

engine::Routine AssetManager::WaitForCelebrityAndDownloadAssets() {
    // Covers the wait for the celebrity as well as the downloads, since the flag is raised before
    // the first wait. It keeps two runs from sharing the pending counter.
    if (IsCelebritySpriteDownloadInProgress) {
        co_return;
    }
    IsCelebritySpriteDownloadInProgress = true;
    // An absent celebrity manager is waited for, never read through.
    co_await engine::WaitUntil{[] {
        std::optional<Neighbours::Celebrity> celebrity = Neighbours::Current().CurrentCelebrity();
        return celebrity && celebrity->ready;
    }};
    std::optional<std::string> celebrityID;
    // Read afresh after the wait, since the manager may have gone in between. In that case the id
    // stays unset and the defaults are used.
    if (std::optional<Neighbours::Celebrity> celebrity = Neighbours::Current().CurrentCelebrity()) {
        celebrityID = celebrity->celebrityID;
    }
    if (!celebrityID || celebrityID->empty()) {
        UseDefaultCelebritySprite();
        UseDefaultCelebritySpriteMini();
        UseDefaultCelebritySpriteSplash();
        // No download starts on this path, so nothing would count down to clear the flag. Left
        // raised, it would end every later run at once.
        IsCelebritySpriteDownloadInProgress = false;
        co_return;
    }
    // The three come together; a host that stalls holds the start only for a while, after which
    // the defaults stand in until the pictures come.
    const std::string id = *celebrityID;
    // Must be set before the first download starts. A picture found on the device may finish
    // early, and its decrement has to meet the full 3.
    m_celebrityPicturesPending = 3;
    StartRoutine(DownloadCelebrityPicture(id, "", [this](SpritePtr sprite) {
        celebritySprite = sprite ? sprite : defaultCelebritySprite;
    }));
    StartRoutine(DownloadCelebrityPicture(id, "_mini", [this](SpritePtr sprite) {
        celebritySpriteMini = sprite ? sprite : defaultCelebritySpriteMini;
    }));
    StartRoutine(DownloadCelebrityPicture(id, "_splash", [this](SpritePtr sprite) {
        if (sprite) {
            celebritySpriteSplash = std::move(sprite);
        } else {
            UseDefaultCelebritySpriteSplash();
        }
    }));
    // The wait lasts its full time even when all pictures are in. The downloads run on beside it
    // and are not cancelled by its end.
    co_await engine::WaitForSecondsRealtime{kCelebrityPicturesWaitSeconds};
    if (m_celebrityPicturesPending > 0) {
        // Only empty slots get a default, so on a repeated run the earlier pictures stay until
        // their replacements come. A late download still overwrites a default through its own
        // callback.
        if (!celebritySprite) {
            UseDefaultCelebritySprite();
        }
        if (!celebritySpriteMini) {
            UseDefaultCelebritySpriteMini();
        }
        if (!celebritySpriteSplash) {
            UseDefaultCelebritySpriteSplash();
        }
    }
}

engine::Routine AssetManager::DownloadCelebrityPicture(std::string id, std::string suffix,
                                                       std::function<void(SpritePtr)> use) {
    // The file name is the id plus the suffix, so the three pictures of one celebrity don't
    // overwrite each other: id "x1" gives x1.png, x1_mini.png and x1_splash.png.
    engine::Routine download = ReadFromDeviceOrDownloadAndSaveImage(
        CelebrityPictureUrl(id, suffix), std::string(celebritySpritesPath), id + suffix,
        CustomRequest::IMAGE_TYPE::png, std::move(use));
    co_await std::move(download);
    // Runs after the picture or its default has been set, for failures too. The count goes 3, 2,
    // 1, 0, and the last of the three, whichever it is, allows the next run.
    if (--m_celebrityPicturesPending == 0) {
        IsCelebritySpriteDownloadInProgress = false;
    }
}

engine::Routine AssetManager::Setup() {
    co_await engine::WaitUntil{[] { return Neighbours::Current().WeatherStation().has_value(); }};
    // The subscription is kept in a member so that it lasts beyond this routine, which ends here.
    m_weatherStationChange = Neighbours::Current().OnWeatherStationChange(
        [this] { StartRoutine(WaitForCelebrityAndDownloadAssets()); });
}

}  // namespace skyvane
