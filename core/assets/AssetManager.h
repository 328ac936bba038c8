#pragma once
// The manager of pictures, one object of "Managers".
//
// Built-in pictures: at its first frame it loads the still and animated icons of every sky
// condition (by day and by night, in the detailed and the plain set), the language flags, the
// shop's bundle pictures and the player avatars from the built-in resources, counting the
// background loads still running so that start-up can wait for AssetsAsyncLoadFinished. The
// look-ups fall back from night to day and, for a condition never loaded, load at once.
//
// Downloaded pictures: the current celebrity's main, small and splash pictures come from the
// asset host once and are kept as PNG files under the data folder's "Download/Celebrity/"; the
// same read-or-download routine serves the announcement pictures. Every picture that cannot be
// had falls back to its default, set in the scene.
//
// Sections of the source: instance and preload, background loads, look-ups, loaders at once,
// the picture cache, the celebrity routines.
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/requests/CustomRequest.h"
#include "core/sky/WeatherOvercast.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/core/Template.h"
#include "engine/events/Event.h"
#include "engine/graphics/Texture.h"
#include "engine/time/DateTime.h"

namespace skyvane {

class AssetManager : public engine::Component {
public:
    using SpriteCallback = std::function<void(engine::SpritePtr sprite)>;
    using TemplateCallback = std::function<void(engine::Template animation)>;
    using SpriteListCallback = std::function<void(std::vector<engine::SpritePtr> sprites)>;

    static constexpr std::string_view overcastIconsPath = "OvercastIcons";
    static constexpr std::string_view primitiveOvercastIconsPath = "OvercastIcons/primitive";
    static constexpr std::string_view animatedOvercastIconsPath = "OvercastAnimations";
    static constexpr std::string_view languageSpritesPath = "Languages";
    static constexpr std::string_view spritesForItemBundlesPath = "ShopSprites/ItemBundle";
    static constexpr std::string_view spritesForSoftCurrencyConverterPath = "ShopSprites/Soft";
    static constexpr std::string_view playerAvatarsPath = "Avatars";
    static constexpr std::string_view celebritySpritesPath = "Celebrity";
    static constexpr std::string_view announcementSpritesPath = "Announcements";

    // The manager of the loaded scenes, cached; null when no loaded scene holds one.
    static AssetManager* Instance();

    // Set in the scene.
    engine::SpritePtr announcement1Sprite;
    engine::SpritePtr defaultCelebritySprite;
    engine::SpritePtr defaultCelebritySpriteMini;
    // May be left unset: the splash picture then falls back to the main default.
    engine::SpritePtr defaultCelebritySpriteSplash;

    // The catalog, filled once at the first frame. An entry may hold no picture (neither
    // resource of its load existed).
    std::map<WeatherOvercast, engine::Template> AnimatedOvercastDay;
    std::map<WeatherOvercast, engine::Template> AnimatedOvercastNight;
    std::map<WeatherOvercast, engine::SpritePtr> StaticOvercastDay;
    std::map<WeatherOvercast, engine::SpritePtr> StaticOvercastNight;
    std::map<WeatherOvercast, engine::SpritePtr> PrimitiveStaticOvercastDay;
    std::map<WeatherOvercast, engine::SpritePtr> PrimitiveStaticOvercastNight;
    std::map<std::string, engine::SpritePtr> LanguageSprites;
    std::vector<engine::SpritePtr> spritesForItemBundles;
    std::vector<engine::SpritePtr> spritesForSoftCurrencyConverter;
    std::vector<engine::SpritePtr> PlayerAvatarsSprites;

    // Background loads started and not yet reported.
    int AssetsAsyncLoadQueuedCount = 0;
    bool AssetsAsyncLoadFinished() const { return AssetsAsyncLoadQueuedCount <= 0; }

    // The current celebrity's pictures: null until the first celebrity run has set them, then
    // always set.
    engine::SpritePtr celebritySprite;
    engine::SpritePtr celebritySpriteMini;
    engine::SpritePtr celebritySpriteSplash;
    bool IsCelebritySpriteDownloadInProgress = false;
    // How long the start waits for the celebrity's pictures from their host: after that a picture
    // not yet come shows its default, and is put in when it comes.
    static constexpr double kCelebrityPicturesWaitSeconds = 5.0;

    // Still icons of a sky condition, for a local time of day or for now.
    engine::SpritePtr GetSpriteStatic(WeatherOvercast overcast, const engine::DateTime& timeOfDay,
                                      bool usePrimitiveImage, bool useOnlyDay);
    engine::SpritePtr GetSpriteStatic(WeatherOvercast overcast, bool usePrimitiveImage,
                                      bool useOnlyDay);
    engine::SpritePtr GetSpriteStatic(std::optional<std::string_view> overcastName,
                                      bool usePrimitiveImage);
    // The animation template of a sky condition; callers instantiate it.
    engine::Template GetAnimatedOvercastTemplate(WeatherOvercast overcast,
                                                 const engine::DateTime& timeOfDay);
    engine::Template GetAnimatedOvercastTemplate(WeatherOvercast overcast);
    engine::Template GetAnimatedOvercastTemplate(std::optional<std::string_view> overcastName);

    // The flag stored under a language's internal name, else loaded now (and not stored).
    engine::SpritePtr GetLanguageSprite(std::string_view languageKey);
    // The first bundle picture named exactly the id; none for a missing or empty id.
    engine::SpritePtr FindSpriteForItemBundle(std::optional<std::string_view> image_id) const;
    engine::SpritePtr FindSpriteForSoftCurrencyBundle(
        std::optional<std::string_view> image_id) const;
    // An avatar chosen from the player's name; none when there are no avatars.
    engine::SpritePtr GetAvatarForPlayer(std::string_view username) const;
    // The scene's announcement picture for the id "1", none for any other.
    engine::SpritePtr GetSpriteForAnnouncement(std::string_view announcementID) const;

    // Loaders at once.
    static engine::SpritePtr LoadStaticSprite(WeatherOvercast overcast, bool isNight,
                                              bool usePrimitiveImage);
    static engine::Template LoadAnimatedTemplate(WeatherOvercast overcast);
    static engine::SpritePtr LoadLanguageSprite(std::string_view spriteName);
    // Background loaders: each hands its result to the callback on a later frame.
    static engine::Routine LoadStaticOvercastSpriteAsync(WeatherOvercast overcast, bool isNight,
                                                         bool usePrimitiveImage, SpriteCallback cb);
    static engine::Routine LoadAnimatedOvercastTemplateAsync(WeatherOvercast overcast, bool isNight,
                                                             TemplateCallback cb);
    static engine::Routine LoadLanguageSpriteAsync(std::string spriteName, SpriteCallback cb);
    static engine::Routine LoadtAvatarForPlayer(SpriteListCallback cb);

    // The picture stored as Download/<directoryPath>/<imageName>.png in the data folder, or
    // else downloaded from urlToImage (".png" appended) and stored there; cb gets it, or none,
    // before the routine ends. Every download asks for a PNG, whatever imageType says.
    engine::Routine ReadFromDeviceOrDownloadAndSaveImage(std::string urlToImage,
                                                         std::string directoryPath,
                                                         std::string imageName,
                                                         CustomRequest::IMAGE_TYPE imageType,
                                                         SpriteCallback cb);
    // Whether a name from data may become a file name.
    static bool IsSafeFileName(std::string_view name);

    void UseDefaultCelebritySprite();
    void UseDefaultCelebritySpriteMini();
    void UseDefaultCelebritySpriteSplash();

    // The asset host's address of a celebrity picture, without the extension: the id is
    // percent-encoded, the suffix ("", "_mini" or "_splash") follows it.
    static std::string CelebrityPictureUrl(std::string_view celebrityID, std::string_view suffix);
    // Sets the three celebrity pictures of the celebrity that the celebrity manager holds, one
    // after another; a run while one is under way ends at once.
    engine::Routine WaitForCelebrityAndDownloadAssets();
    // Fetches one of the celebrity's pictures and counts it in when it has come.
    engine::Routine DownloadCelebrityPicture(std::string id, std::string suffix,
                                             std::function<void(engine::SpritePtr)> use);
    // The celebrity's pictures still on their way.
    int m_celebrityPicturesPending = 0;
    // Once a station is known, reruns the celebrity pictures on every station publication.
    engine::Routine Setup();

protected:
    void Start() override;

private:
    // The resource name of a condition in a folder: Undefined and values outside the table
    // are "undefined".
    static std::string ResourceName(std::string_view folder, WeatherOvercast overcast);
    // Starts one counted background load.
    void Count(engine::Routine load);
    void Preload();

    static engine::Ref<AssetManager> m_instance;
    engine::Subscription m_weatherStationChange;
};

}  // namespace skyvane
