#pragma once
// The one persistent manager of the signed-in player. Sections of the source:
//   Login        the wake-up, the login sequence with its waits and Fibonacci pauses, one attempt
//   Links        the provider link of a browser round trip and the guest account's token
//   Profile      the held profile and inventory, re-read after every transaction and on focus
//   Others       public profiles, the review rating, the guest migration address
//   Wager limits the details of the held profile's level, tier lists and the buy
//
// The session token is the stored "jwt" (TokenStore): every path that starts a login sequence
// stores it first, because the request layer builds the "Authentication" header from it. The one
// exception is the link that ends a guest migration: its token logs in on its own first, and only
// then replaces the guest's, which is the whole account. A stored empty token counts as none.
// The client never changes a balance: every component that completes a transaction calls
// UpdateUserProfile, and the re-read profile reaches the displays through OnUserProfileChange.
//
// A provider link is accepted only while a provider login or a guest migration that this client
// started is pending (ExpectProviderLink), only when it begins with the application's identifier
// and "://auth/", and each link only once: the activity keeps the link it was opened with and
// hands it over again on every focus gain.
//
// The manager lives on the "Managers" object "UserProfileManager" and survives scene loads; its
// routines (and so every request and callback it started) end with it.
#include <cstdint>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <utility>

#include "account/LoginServerResponse.h"
#include "account/ProvidersObject.h"
#include "account/UserInventoryDataObject.h"
#include "account/UserProfileDataObject.h"
#include "account/UserReviewResponseObject.h"
#include "account/UsersBasicData.h"
#include "economy/WagerLimitService.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/events/Event.h"
#include "engine/graphics/Texture.h"

namespace skyvane {

class UserProfileManager : public engine::Component {
public:
    using ErrorCode = LoginServerResponse::ErrorCode;

    using UserProfileChange = engine::Event<const UserProfilePtr&>;
    using UserLoggedThroughProvider = engine::Event<const std::string&, const std::string&>;
    using GuestAccountCreated = engine::Event<const std::string&>;
    using GuestMigrationResult = engine::Event<bool>;
    using LoginFailed = engine::Event<>;
    using LoggingIn = engine::Event<>;

    using ProfileCallback = std::function<void(UserProfilePtr, UserInventoryPtr)>;
    using LoginCallback = std::function<void(UserProfilePtr, ErrorCode)>;
    using GuestCallback = std::function<void(bool isError, std::optional<std::string> jwt,
                                             std::optional<std::string> deviceID)>;

    // Set in the scene: the small picture of the update-required popup.
    engine::SpritePtr versionTooLowSprite;

    // The base addresses of the account services: the backend's address (a setting) followed by
    // "/skyvane/user-profile", "/skyvane/wager-limit" and "/authentication". Set at wake-up.
    static std::string UserProfileConn;
    static std::string WagerLimitConn;
    static std::string AuthConn;
    // The highest attempt number of a login sequence: six attempts, 0 to 5.
    static constexpr int FailedLoginRetryMaxCount = 5;
    // The guest registration's repeats after its first request.
    static constexpr int GuestRegistrationRepeats = 5;

    // The manager of the loaded scenes, cached; null when none is loaded.
    static UserProfileManager* Instance();

    // --- Events --------------------------------------------------------------------------------
    UserProfileChange OnUserProfileChange;
    UserLoggedThroughProvider OnUserLoggedThroughProvider;
    // Raised by the login screen after a guest registration, with the new token.
    GuestAccountCreated OnGuestAccountCreated;
    // Raised when a provider link ends a guest migration: true when the link names a provider
    // other than "guest" and its token has logged in (it is stored only then).
    GuestMigrationResult OnGuestMigrationResult;
    // Raised when a login sequence gives up after its last attempt.
    LoginFailed OnLoginFailed;
    // Raised before each login attempt.
    LoggingIn OnLoggingIn;

    // --- State ---------------------------------------------------------------------------------
    const UserProfilePtr& CurrentUserProfile() const { return m_currentUserProfile; }
    // Stores the profile, starts the wager-limit refresh, then raises OnUserProfileChange.
    void SetCurrentUserProfile(UserProfilePtr profile);
    const UserInventoryPtr& CurrentUserInventory() const { return m_currentUserInventory; }
    void SetCurrentUserInventory(UserInventoryPtr inventory) {
        m_currentUserInventory = std::move(inventory);
    }
    const ProvidersPtr& AvailableProviders() const { return m_availableProviders; }
    void SetAvailableProviders(ProvidersPtr providers) {
        m_availableProviders = std::move(providers);
    }
    // The held token, else the stored "jwt" (which then becomes the held one); an empty one is
    // none.
    std::optional<std::string> AuthToken();
    // Holds the token in memory only; an empty one clears it.
    void SetAuthToken(std::optional<std::string> token);

    // Set once a login answer carried a player id and no error; never cleared.
    bool IsLoginComplete() const { return m_isLoginComplete; }
    // The provider of the current login ("guest", "facebook", "google", ...).
    std::optional<std::string> LoginProvider;
    // Set when a sequence has passed its two waits and while a provider's page is open; cleared
    // when a sequence succeeds or gives up.
    bool IsLoggingIn = false;
    // None until a sequence succeeds or gives up; then the code of its outcome.
    ErrorCode LoginErrorCode = ErrorCode::None;

    // --- Login ---------------------------------------------------------------------------------
    // The login sequence: waits for the station and the location check, pauses F(triedCount)
    // seconds, raises OnLoggingIn and makes one attempt; up to six attempts.
    engine::Routine TryUserLogin(int triedCount);
    // One attempt: the login request, then the profile of the player id it names.
    void LoginAndGetUserProfile(LoginCallback callback);
    // The provider list; a present one becomes AvailableProviders.
    void GetAvailableProviders(std::function<void(ProvidersPtr)> callback);
    // Registers a guest account: at most six requests, one registration to the backend, and
    // one callback with the last answer.
    void RegisterGuest(GuestCallback callback);
    // Opens the application's store page.
    void ActionForAppVersionTooLow();

    // --- Links ---------------------------------------------------------------------------------
    // Called by the login and migration screens as they open a provider's page: the next new
    // provider link is accepted, once.
    void ExpectProviderLink();
    bool IsProviderLinkExpected() const { return m_providerLinkExpected; }
    void DeepLinkReceived(const std::optional<std::string>& deeplink);
    // (token, provider) of a link "<identifier>://auth/<provider>?<token>[#fragment]"; nothing
    // for any other link or an empty token.
    static std::optional<std::pair<std::string, std::string>> GetTokenFromDeepLinkAuth(
        std::string_view deeplink);

    // --- Profile -------------------------------------------------------------------------------
    // One profile read; nothing kept.
    void GetUserProfile(std::string userid, ProfileCallback callback);
    // Re-reads the held player's profile and inventory; without a held profile with a UserID
    // nothing happens and the callback is never called.
    void UpdateUserProfile(ProfileCallback callback = {});
    void UpdateUserProfileDelayed(float delay, ProfileCallback callback = {});

    // --- Others --------------------------------------------------------------------------------
    // The public profiles of the players whose ids the text joins with commas; no callback
    // after a network failure.
    void GetUsersBasicData(std::string usersString,
                           std::function<void(UsersBasicDataPtr)> callback);
    // Sends the held player's review rating; without a profile only logs an error.
    void SetUserReviewRating(int rating, std::function<void(UserReviewResponsePtr)> callback);
    // Where a guest migration must go: (false, the address) or (true, nothing).
    void GetUrlForGuestMigration(std::string redirectUrl,
                                 std::function<void(bool, std::optional<std::string>)> callback);

    // --- Wager limits --------------------------------------------------------------------------
    // Reads the details of the held profile's level and attaches a present answer to that
    // profile; without a profile calls back null at once.
    void UpdateWagerLimit(std::function<void(WagerLimitDetailsPtr)> callback = {});
    void GetWagerLimitDetails(std::int64_t wagerLimitLevel,
                              std::function<void(WagerLimitDetailsPtr)> callback);
    // Reads a tier's levels and stores a present answer on the then-held profile.
    void GetUpgradeInTierDetails(int actualTier, std::function<void(WagerUpgradesPtr)> callback);
    // Buys levels in gems (isPremium) or cash, then re-reads the profile before calling back.
    void UpgradeWagerLimit(bool isPremium, int levelsToAdd,
                           std::function<void(WagerLimitUpgradeTransactionResponsePtr)> callback);
    void GetWagerLimitUpgradeDetails(std::function<void(WagerLimitNextLevelPtr)> callback);

protected:
    void Awake() override;
    void OnApplicationFocus(bool hasFocus) override;
    void OnDestroy() override;

private:
    // What one attempt gave, with whether the backend refused the token by name.
    using AttemptCallback = std::function<void(UserProfilePtr, ErrorCode, bool rejected)>;
    struct Attempt {
        bool done = false;
        UserProfilePtr profile;
        ErrorCode code = ErrorCode::None;
        bool rejected = false;
    };
    struct ProfileRead {
        bool done = false;
        UserProfilePtr profile;
        UserInventoryPtr inventory;
    };
    struct GuestAnswer {
        bool isError = true;
        std::optional<std::string> jwt;
        std::optional<std::string> deviceID;
    };

    // rejectedToken: the token every attempt so far was refused for, while rejectedSoFar.
    engine::Routine LoginSequence(int triedCount, std::optional<std::string> rejectedToken,
                                  bool rejectedSoFar);
    void HandleAttempt(int triedCount, std::optional<std::string> rejectedToken, bool rejected,
                       const UserProfilePtr& profile, ErrorCode code);
    engine::Routine LoginAttempt(AttemptCallback callback);
    engine::Routine GuestRegistration(GuestCallback callback, int repeatTimes, int fibonacciNumber,
                                      std::string idempotencyKey);
    engine::Routine DelayedUpdate(float delay, ProfileCallback callback);
    void OnProviderLink(const std::string& provider, const std::string& token);
    // A provider link while the account is a guest's: the link's token logs in first.
    engine::Routine EndGuestMigration(std::string provider, std::string token);
    void OnGuestAccount(const std::string& jwt);
    // Stores the token as "jwt" and holds it.
    void StoreToken(const std::string& token);

    static engine::Ref<UserProfileManager> m_instance;
    UserProfilePtr m_currentUserProfile;
    UserInventoryPtr m_currentUserInventory;
    ProvidersPtr m_availableProviders;
    std::optional<std::string> m_authToken;
    bool m_isLoginComplete = false;
    bool m_providerLinkExpected = false;
    // The links already taken, so that a replayed link never logs the player in again.
    std::set<std::string, std::less<>> m_usedLinks;
    // Whether the Android activity was taken at wake-up (Android only); its link is read from
    // the activity bridge at every focus gain.
    bool m_hasActivity = false;
    engine::Subscription m_providerLinkSubscription;
    engine::Subscription m_guestSubscription;
};

}  // namespace skyvane
