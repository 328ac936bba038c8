/*
 * Runs the player's session: it keeps the token, logs in with repeated tries, and holds the
 * current profile, inventory and providers. A token comes from storage at start, from a provider's
 * deep link or from a new guest account; events carry the last two to the login. LoginSequence
 * waits for the location, makes one LoginAttempt and passes the outcome to HandleAttempt, which
 * finishes, starts another sequence or gives up. Login and refresh both store a profile through
 * SetCurrentUserProfile, which also asks for its wager limit. Backend calls run as routines of
 * this component and report through callbacks.
 */
#include "account/UserProfileManager.h"

#include "account/UserProfileService.h"
#include "core/AuxiliaryMethods.h"
#include "core/localization/LocalizationManager.h"
#include "core/popup/PopupManager.h"
#include "core/requests/CustomRequest.h"
#include "core/requests/TokenStore.h"
#include "core/settings/SettingsManager.h"
#include "engine/core/AppConfig.h"
#include "engine/core/Engine.h"
#include "engine/device/ActivityBridge.h"
#include "engine/device/Analytics.h"
#include "engine/device/Application.h"
#include "engine/http/UrlOrigin.h"
#include "engine/log/Log.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/text/LetterCase.h"
#include "location/LocationManager.h"

namespace skyvane {

using engine::Log;
using engine::PlayerPrefs;
using engine::Routine;

namespace {

constexpr const char* kLoginProviderKey = "loginProvider";
constexpr const char* kIsGuestAccountKey = "isGuestAccount";
constexpr const char* kHasLoggedInBeforeKey = "hasLoggedInBefore";

// Polled by LoginSequence. A missing LocationManager counts as no station, so the login goes on
// waiting instead of failing.
bool StationKnown() {
    LocationManager* location = LocationManager::Instance();
    return location != nullptr && location->WeatherStationLocation().has_value();
}

bool LocationCheckDone() {
    LocationManager* location = LocationManager::Instance();
    return location != nullptr && location->LocationServiceCheckDone();
}

std::optional<std::string> StoredToken() {
    std::optional<std::string> stored = TokenStore::GetToken();
    if (stored && stored->empty()) {
        return std::nullopt;
    }
    return stored;
}

std::optional<std::string> StoredLoginProvider() {
    // Asked first so that a missing key gives nullopt, not a default text; OnProviderLink falls
    // back to the link's own provider on nullopt.
    if (!PlayerPrefs::HasKey(kLoginProviderKey)) {
        return std::nullopt;
    }
    return PlayerPrefs::GetString(kLoginProviderKey);
}

// A guest's token is the whole account: nothing may ever forget it.
bool IsGuestAccount() {
    // Either mark is enough: the flag written after a profile read, or a stored provider of
    // "guest". With no stored provider the second comparison is false, as an empty optional never
    // equals a text.
    return PlayerPrefs::GetInt(kIsGuestAccountKey, 0) == 1 || StoredLoginProvider() == "guest";
}

// Only an answer that names the login failure refuses the token; an outage, a limit or a
// missing route answers with texts of its own and says nothing about the token.
bool RefusedByName(const LoginServerResponse& response) {
    // The text itself is compared because errorCode cannot tell the cases apart:
    // LoginServerResponse also gives UnknownError for a text outside its table.
    return response.error && engine::ToUpper(*response.error) == "UNKNOWNERROR";
}

void RecordLoginEvent(bool success) {
    engine::AnalyticsOutcome outcome =
        engine::Analytics::Current().LogEvent("login", {{"success", success}});
    if (!outcome.recorded) {
        Log::Warning("Analytics client is not initialized: " + outcome.error);
    }
}

}  // namespace

std::string UserProfileManager::UserProfileConn;
std::string UserProfileManager::WagerLimitConn;
std::string UserProfileManager::AuthConn;
engine::Ref<UserProfileManager> UserProfileManager::m_instance;

UserProfileManager* UserProfileManager::Instance() {
    // Searches again whenever the kept reference is empty, so callers must be ready for null when
    // no manager is found.
    if (!m_instance) {
        m_instance = engine::FindObjectOfType<UserProfileManager>();
    }
    return m_instance.Get();
}

// --- Login -------------------------------------------------------------------------------------

void UserProfileManager::Awake() {
    const std::string& backend = engine::AppConfig::Current().backendUrl;
    // These addresses must be set before the calls below, because the provider request and the
    // login use them.
    UserProfileConn = backend + "/skyvane/user-profile";
    WagerLimitConn = backend + "/skyvane/wager-limit";
    AuthConn = backend + "/authentication";

    GetAvailableProviders({});
    m_hasActivity = engine::Application::platform() == "android";
    engine::DontDestroyOnLoad(gameObject());
    // A stored empty token counts as none, so it never starts a login that cannot succeed.
    m_authToken = StoredToken();
    LoginProvider = StoredLoginProvider();
    if (AuthToken()) {
        StartRoutine(TryUserLogin(0));
    } else {
        Log::Warning("no saved credentials found");
    }
    // DeepLinkReceived raises this event rather than calling OnProviderLink itself, so other
    // listeners learn of the provider login too.
    m_providerLinkSubscription = OnUserLoggedThroughProvider.Subscribe(
        [this](const std::string& provider, const std::string& token) {
            OnProviderLink(provider, token);
        });
    m_guestSubscription =
        OnGuestAccountCreated.Subscribe([this](const std::string& jwt) { OnGuestAccount(jwt); });
}

void UserProfileManager::OnDestroy() {
    // Routines and their callbacks hold this as a plain pointer, so none of them should run on
    // once the manager is destroyed.
    StopAllRoutines();
    CancelInvoke();
}

std::optional<std::string> UserProfileManager::AuthToken() {
    // The copy in memory wins while it is set, so a token from a deep link is used before it has
    // been stored. Storage is read only when memory holds none.
    if (m_authToken) {
        return m_authToken;
    }
    m_authToken = StoredToken();
    return m_authToken;
}

// Changes only the copy in memory; StoreToken is the one that also writes to storage. An empty
// token becomes none.
void UserProfileManager::SetAuthToken(std::optional<std::string> token) {
    if (token && token->empty()) {
        token.reset();
    }
    m_authToken = std::move(token);
}

void UserProfileManager::StoreToken(const std::string& token) {
    // An empty token clears the copy in memory but is still handed to the store, where StoredToken
    // would read an empty text as none.
    if (token.empty()) {
        m_authToken.reset();
    } else {
        m_authToken = token;
    }
    if (!TokenStore::SetToken(token)) {
        Log::Warning("The session token could not be stored");
    }
}

Routine UserProfileManager::TryUserLogin(int triedCount) {
    // Before the first try nothing has spoken against a refusal, so rejectedSoFar starts true at
    // count 0. A sequence started at another count begins with false and can therefore never lead
    // to a forgotten token.
    return LoginSequence(triedCount, std::nullopt, triedCount == 0);
}

Routine UserProfileManager::LoginSequence(int triedCount, std::optional<std::string> rejectedToken,
                                          bool rejectedSoFar) {
    co_await engine::WaitUntil{&StationKnown};
    co_await engine::WaitUntil{&LocationCheckDone};
    IsLoggingIn = true;
    // The pause follows the Fibonacci number of the try count, so that later retries put less load
    // on a backend in trouble.
    co_await engine::WaitForSeconds{static_cast<double>(AuxiliaryMethods::Fibonacci(triedCount))};
    OnLoggingIn.Raise();

    // The request layer sends the stored token; that is the one a rejection is about.
    std::optional<std::string> sentToken = TokenStore::GetToken();
    Attempt attempt;
    // The callback writes into this coroutine's frame, which stays alive across the co_await
    // below. The done flag tells an attempt that reported from one that did not.
    Attempt* target = &attempt;
    Routine login = LoginAttempt([target](UserProfilePtr profile, ErrorCode code, bool rejected) {
        *target = {true, std::move(profile), code, rejected};
    });
    co_await std::move(login);
    if (!attempt.done) {
        co_return;
    }
    // The token counts as refused only when every attempt of the sequence was refused for it.
    bool stillRejected =
        attempt.rejected && rejectedSoFar && (triedCount == 0 || sentToken == rejectedToken);
    // The token travels on only while the chain of refusals is unbroken. If try 0 is refused, try
    // 1 times out and try 2 is refused again, try 1 has already made stillRejected false, and
    // rejectedSoFar keeps it false from then on. A different stored token at a later try breaks
    // the chain as well.
    HandleAttempt(triedCount, stillRejected ? sentToken : std::nullopt, stillRejected,
                  attempt.profile, attempt.code);
}

void UserProfileManager::HandleAttempt(int triedCount, std::optional<std::string> rejectedToken,
                                       bool rejected, const UserProfilePtr& profile,
                                       ErrorCode code) {
    // Tested before the retry branch, because asking again with the same app would bring the same
    // answer; the player is led to the update instead.
    if (code == ErrorCode::AppVersionTooLow) {
        if (PopupManager* popups = PopupManager::Instance()) {
            // The popup can outlive this manager, so the button's handler holds a Ref and tests it
            // instead of capturing this.
            engine::Ref<UserProfileManager> self = this;
            popups->ShowPopupOk(
                LocalizationManager::GetLocalizedValue("title.oops"),
                LocalizationManager::GetLocalizedValue("update.app"),
                LocalizationManager::GetLocalizedValue("ok", TextSizeChange::Uppercase), [self] {
                    if (self) {
                        self->ActionForAppVersionTooLow();
                    }
                });
            popups->setSmallImage(versionTooLowSprite);
        }
        Log::Warning("Show popou app version!");
        return;
    }
    if (profile != nullptr && profile->HasUserID() && code != ErrorCode::UnknownError) {
        IsLoggingIn = false;
        LoginErrorCode = code;
        return;
    }
    // The count starts at 0, so a maximum of 3 would allow tries 0, 1, 2 and 3, four in all,
    // before the give-up below.
    if (triedCount < FailedLoginRetryMaxCount) {
        // Goes to LoginSequence directly, because TryUserLogin would drop the refused token and
        // the history that the give-up branch needs.
        StartRoutine(LoginSequence(triedCount + 1, std::move(rejectedToken), rejected));
        return;
    }
    Log::Warning("Tried login times: " + std::to_string(triedCount) + ", did not succeded!");
    // The token is deleted only if it was refused on every try, is still the one in storage rather
    // than one saved meanwhile, and does not belong to a guest, for whom it is the account itself.
    if (rejected && rejectedToken && TokenStore::GetToken() == rejectedToken && !IsGuestAccount()) {
        // The backend refused this provider token on every attempt: keeping it would only bring
        // the same failure at every start, never the login screen.
        TokenStore::DeleteToken();
        // Memory may already hold a newer token, for example from a deep link, and that one must
        // survive.
        if (m_authToken == rejectedToken) {
            m_authToken.reset();
        }
        Log::Warning("The stored session token was refused and is forgotten");
    }
    // A give-up is never None, so that the front scene learns that the login has ended.
    LoginErrorCode = code == ErrorCode::None ? ErrorCode::UnknownError : code;
    IsLoggingIn = false;
    // Raised last, so that a listener finds IsLoggingIn false and the final LoginErrorCode.
    OnLoginFailed.Raise();
}

void UserProfileManager::LoginAndGetUserProfile(LoginCallback callback) {
    // A single attempt, with no wait for the location and no retry. The refusal flag is dropped,
    // so this path never forgets a token.
    StartRoutine(LoginAttempt([callback](UserProfilePtr profile, ErrorCode code, bool) {
        if (callback) {
            callback(std::move(profile), code);
        }
    }));
}

// Works in two steps: it posts the login, then reads the profile of the player id that came back.
// Each path calls back at most once, and the third argument says whether the backend refused the
// token by name.
Routine UserProfileManager::LoginAttempt(AttemptCallback callback) {
    LoginServerResponsePtr response;
    LoginServerResponsePtr* target = &response;
    Routine login = UserProfileService::RequestPostLoginUser(
        UserProfileConn, [target](LoginServerResponsePtr answer) { *target = std::move(answer); });
    co_await std::move(login);

    bool rejected = response != nullptr && RefusedByName(*response);
    // Covers a lost answer as well as one that carries only an error. A version that is too low
    // keeps its own code, because HandleAttempt shows the update popup for it; the rest becomes
    // UnknownError.
    if (response == nullptr || !response->userid || response->userid->empty()) {
        callback(nullptr,
                 response != nullptr && response->errorCode == ErrorCode::AppVersionTooLow
                     ? ErrorCode::AppVersionTooLow
                     : ErrorCode::UnknownError,
                 rejected);
        co_return;
    }
    // Reached only with a player id. An answer with both an id and an error text is recorded with
    // success false and then fails just below.
    RecordLoginEvent(response->success);
    if (response->error) {
        callback(nullptr, response->errorCode, rejected);
        co_return;
    }
    m_isLoginComplete = true;
    PlayerPrefs::SetInt(kHasLoggedInBeforeKey, 1);
    PlayerPrefs::Save();

    ProfileRead read;
    ProfileRead* readTarget = &read;
    Routine get = UserProfileService::RequestGetUserProfile(
        *response->userid, UserProfileConn,
        [readTarget](UserProfilePtr profile, UserInventoryPtr inventory) {
            *readTarget = {true, std::move(profile), std::move(inventory)};
        });
    co_await std::move(get);
    if (!read.done) {
        co_return;
    }
    if (read.profile != nullptr && read.profile->HasUserID()) {
        SetCurrentUserProfile(read.profile);
        // Taken from the profile, so a former guest who now uses a provider loses the mark:
        // "guest" stores 1, anything else 0. OnProviderLink reads it to choose between a plain
        // login and a migration.
        PlayerPrefs::SetInt(kIsGuestAccountKey, read.profile->AuthProvider == "guest" ? 1 : 0);
        PlayerPrefs::Save();
    }
    // A read without an inventory leaves the last known one in place.
    if (read.inventory != nullptr) {
        m_currentUserInventory = read.inventory;
    }
    // An answer with an error text has already returned above, so errorCode is None here and the
    // token counts as accepted.
    callback(m_currentUserProfile, response->errorCode, false);
}

void UserProfileManager::GetAvailableProviders(std::function<void(ProvidersPtr)> callback) {
    StartRoutine(UserProfileService::RequestGetAvailableProviders(
        AuthConn, [this, callback](ProvidersPtr providers) {
            // A null answer keeps the earlier list, yet the callback still receives the null and
            // can tell that this request failed.
            if (providers != nullptr) {
                m_availableProviders = providers;
            }
            if (callback) {
                callback(std::move(providers));
            }
        }));
}

void UserProfileManager::RegisterGuest(GuestCallback callback) {
    // The key is made here, once per registration; made inside GuestRegistration it would differ
    // with each repeat.
    StartRoutine(GuestRegistration(std::move(callback), GuestRegistrationRepeats, 0,
                                   CustomRequest::NewIdempotencyKey()));
}

Routine UserProfileManager::GuestRegistration(GuestCallback callback, int repeatTimes,
                                              int fibonacciNumber, std::string idempotencyKey) {
    co_await engine::WaitForSeconds{
        static_cast<double>(AuxiliaryMethods::Fibonacci(fibonacciNumber))};
    GuestAnswer answer;
    GuestAnswer* target = &answer;
    // Every repeat carries the same key: a repeat after an answer lost on its way back is the
    // same registration to the backend, never a second account.
    Routine registration = UserProfileService::RegisterGuest(
        UserProfileConn, idempotencyKey,
        [target](bool isError, std::optional<std::string> jwt, std::optional<std::string> id) {
            *target = {isError, std::move(jwt), std::move(id)};
        });
    co_await std::move(registration);
    // An answer without an error but with no token, or an empty one, is repeated too. Starting
    // with 2 repeats, the calls run with 2, 1 and 0 left, three requests in all, and the callback
    // runs once, with the last answer.
    if (repeatTimes <= 0 || (!answer.isError && answer.jwt && !answer.jwt->empty())) {
        if (callback) {
            callback(answer.isError, std::move(answer.jwt), std::move(answer.deviceID));
        }
        co_return;
    }
    Log::Warning("Repeating request, times left: " + std::to_string(repeatTimes) + ", url ");
    StartRoutine(GuestRegistration(std::move(callback), repeatTimes - 1, fibonacciNumber + 1,
                                   std::move(idempotencyKey)));
}

void UserProfileManager::ActionForAppVersionTooLow() {
    const std::string& platform = engine::Application::platform();
    if (platform == "android") {
        engine::Application::OpenURL(SettingsManager::androidURL);
    } else if (platform == "ios") {
        engine::Application::OpenURL(SettingsManager::iphonePlayerURL);
    } else {
        engine::Application::OpenURL(SettingsManager::svUnknownPlatformURL);
    }
}

// --- Links -------------------------------------------------------------------------------------

void UserProfileManager::OnApplicationFocus(bool hasFocus) {
    if (hasFocus && m_hasActivity && engine::Application::platform() == "android") {
        const std::optional<std::string>& link =
            engine::ActivityBridge::Current().GetIntentDataString();
        if (link && !link->empty()) {
            // The query carries the token: it never goes to the log.
            Log::Info("Deep link received: " + engine::LinkForLog(*link));
        }
        // The same link may still be in the intent at the next focus; DeepLinkReceived turns such
        // repeats away through m_usedLinks.
        DeepLinkReceived(link);
    }
    // Runs when focus is lost as well as when it is gained, and does nothing until a profile with
    // a user id is held.
    UpdateUserProfile();
}

// Must run before a provider's link comes in: DeepLinkReceived ignores links until this flag is
// set, and one accepted link clears it again.
void UserProfileManager::ExpectProviderLink() {
    IsLoggingIn = true;
    m_providerLinkExpected = true;
}

std::optional<std::pair<std::string, std::string>> UserProfileManager::GetTokenFromDeepLinkAuth(
    std::string_view deeplink) {
    const std::string& identifier = engine::Application::identifier();
    if (deeplink.empty() || identifier.empty()) {
        return std::nullopt;
    }
    // Only a link addressed to this application's own login path, from its very start.
    std::string prefix = identifier + "://auth/";
    if (!deeplink.starts_with(prefix)) {
        return std::nullopt;
    }
    std::size_t firstMark = deeplink.find('?');
    if (firstMark == std::string_view::npos) {
        return std::nullopt;
    }
    // The prefix has matched and holds no '?', so firstMark lies at or after its end and the
    // subtraction cannot wrap.
    std::string_view provider = deeplink.substr(prefix.size(), firstMark - prefix.size());
    std::string_view query = deeplink.substr(firstMark + 1);
    // With a second '?' the token is the text between the two.
    query = query.substr(0, query.find('?'));
    std::string_view token = query.substr(0, query.find('#'));
    if (token.empty()) {
        return std::nullopt;
    }
    return std::pair{std::string(token), std::string(provider)};
}

void UserProfileManager::DeepLinkReceived(const std::optional<std::string>& deeplink) {
    if (!deeplink || !m_providerLinkExpected || m_usedLinks.contains(*deeplink)) {
        return;
    }
    std::optional<std::pair<std::string, std::string>> parsed = GetTokenFromDeepLinkAuth(*deeplink);
    if (!parsed) {
        return;
    }
    // Changed only after the link has parsed, so that an unrelated link does not use up the
    // expected login. Both marks are set before the event, so the same link arriving again is
    // ignored.
    m_providerLinkExpected = false;
    m_usedLinks.insert(*deeplink);
    // Goes to memory only. Storage keeps its old token until OnProviderLink has decided, which is
    // what lets a guest account survive a failed migration.
    SetAuthToken(parsed->first);
    LoginProvider = parsed->second;
    OnUserLoggedThroughProvider.Raise(parsed->second, parsed->first);
}

void UserProfileManager::OnProviderLink(const std::string& provider, const std::string& token) {
    std::optional<std::string> stored = StoredLoginProvider();
    LoginProvider = stored ? stored : std::optional<std::string>(provider);
    // A guest must not reach the StoreToken below, which would overwrite the guest's token before
    // the linked account has proved that it can log in.
    if (PlayerPrefs::GetInt(kIsGuestAccountKey, 0) == 1) {
        StartRoutine(EndGuestMigration(provider, token));
        return;
    }
    // Stored before the login starts, because the login request sends the token from storage.
    StoreToken(token);
    StartRoutine(TryUserLogin(0));
    UpdateUserProfile();
}

Routine UserProfileManager::EndGuestMigration(std::string provider, std::string token) {
    // The guest's token is the whole account: it stays stored until the linked account's token
    // has logged in, so that a refused or lost login leaves the player their guest account.
    bool accepted = false;
    // A link that names "guest" is no linked account, so it is turned down without a request.
    if (provider != "guest") {
        LoginServerResponsePtr response;
        LoginServerResponsePtr* target = &response;
        // The new token is passed along explicitly, because storage still holds the guest's and a
        // plain login would send that one.
        Routine login = UserProfileService::RequestPostLoginUser(
            UserProfileConn,
            [target](LoginServerResponsePtr answer) { *target = std::move(answer); }, token);
        co_await std::move(login);
        accepted = response != nullptr && response->userid && !response->userid->empty() &&
                   !response->error;
    }
    if (accepted) {
        StoreToken(token);
    } else {
        // DeepLinkReceived has already put the linked account's token in memory; this brings the
        // guest's stored one back.
        m_authToken = StoredToken();
        Log::Warning("The linked account did not log in; the guest account stays");
    }
    OnGuestMigrationResult.Raise(accepted);
    UpdateUserProfile();
}

void UserProfileManager::OnGuestAccount(const std::string& jwt) {
    if (jwt.empty()) {
        Log::Warning("A guest account without a token cannot log in");
        return;
    }
    StoreToken(jwt);
    LoginProvider = StoredLoginProvider();
    StartRoutine(TryUserLogin(0));
}

// --- Profile -----------------------------------------------------------------------------------

void UserProfileManager::SetCurrentUserProfile(UserProfilePtr profile) {
    // Stored first, because UpdateWagerLimit takes the level from m_currentUserProfile.
    m_currentUserProfile = std::move(profile);
    UpdateWagerLimit();
    // This copy keeps the profile alive and unchanged for all listeners, even if one of them sets
    // another current profile during the event.
    UserProfilePtr raised = m_currentUserProfile;
    OnUserProfileChange.Raise(raised);
}

void UserProfileManager::GetUserProfile(std::string userid, ProfileCallback callback) {
    StartRoutine(UserProfileService::RequestGetUserProfile(std::move(userid), UserProfileConn,
                                                           std::move(callback)));
}

void UserProfileManager::UpdateUserProfile(ProfileCallback callback) {
    // Without a named profile there is no id to ask for; the method returns and the callback is
    // not called.
    if (m_currentUserProfile == nullptr || !m_currentUserProfile->HasUserID()) {
        return;
    }
    GetUserProfile(*m_currentUserProfile->UserID,
                   [this, callback](UserProfilePtr profile, UserInventoryPtr inventory) {
                       // A failed read keeps the last good profile, while the callback still
                       // receives whatever came back.
                       if (profile != nullptr && profile->HasUserID()) {
                           SetCurrentUserProfile(profile);
                       }
                       if (inventory != nullptr) {
                           m_currentUserInventory = inventory;
                       }
                       if (callback) {
                           callback(std::move(profile), std::move(inventory));
                       }
                   });
}

void UserProfileManager::UpdateUserProfileDelayed(float delay, ProfileCallback callback) {
    StartRoutine(DelayedUpdate(delay, std::move(callback)));
}

Routine UserProfileManager::DelayedUpdate(float delay, ProfileCallback callback) {
    co_await engine::WaitForSeconds{static_cast<double>(delay)};
    // The user id is looked up only now, after the wait, so the refresh is for whichever profile
    // is current at that time.
    UpdateUserProfile(std::move(callback));
}

// --- Others ------------------------------------------------------------------------------------

void UserProfileManager::GetUsersBasicData(std::string usersString,
                                           std::function<void(UsersBasicDataPtr)> callback) {
    StartRoutine(UserProfileService::RequestGetUsersBasicData(
        std::move(usersString), UserProfileConn, std::move(callback)));
}

void UserProfileManager::SetUserReviewRating(int rating,
                                             std::function<void(UserReviewResponsePtr)> callback) {
    if (m_currentUserProfile == nullptr) {
        Log::Error("Cannot get user rating, profile is null");
        return;
    }
    StartRoutine(UserProfileService::RequestSetUserReviewRating(
        rating, m_currentUserProfile->UserID.value_or(""), UserProfileConn, std::move(callback)));
}

void UserProfileManager::GetUrlForGuestMigration(
    std::string redirectUrl, std::function<void(bool, std::optional<std::string>)> callback) {
    // AuthToken falls back to storage when memory holds none, and may still pass on an empty
    // optional.
    StartRoutine(UserProfileService::RequestGetUrlForGuestMigration(
        std::move(redirectUrl), AuthToken(), std::move(callback)));
}

// --- Wager limits ------------------------------------------------------------------------------

void UserProfileManager::UpdateWagerLimit(std::function<void(WagerLimitDetailsPtr)> callback) {
    if (m_currentUserProfile == nullptr) {
        if (callback) {
            callback(nullptr);
        }
        return;
    }
    // The details belong to the level of the profile they were asked for; a newer profile
    // asks for its own.
    std::weak_ptr<UserProfileDataObject> askedFor = m_currentUserProfile;
    // The callback holds the profile weakly, so a pending request does not keep a replaced one
    // alive. If it is gone by then, lock gives null and the details reach only the caller's
    // callback.
    GetWagerLimitDetails(m_currentUserProfile->WagerLimitLevel,
                         [askedFor, callback](WagerLimitDetailsPtr details) {
                             if (details != nullptr) {
                                 if (UserProfilePtr profile = askedFor.lock()) {
                                     profile->SetWagerLimit(details);
                                 }
                             }
                             if (callback) {
                                 callback(std::move(details));
                             }
                         });
}

void UserProfileManager::GetWagerLimitDetails(std::int64_t wagerLimitLevel,
                                              std::function<void(WagerLimitDetailsPtr)> callback) {
    StartRoutine(WagerLimitService::RequestWagerLimitDetails(wagerLimitLevel, WagerLimitConn,
                                                             std::move(callback)));
}

void UserProfileManager::GetUpgradeInTierDetails(int actualTier,
                                                 std::function<void(WagerUpgradesPtr)> callback) {
    if (m_currentUserProfile == nullptr) {
        if (callback) {
            callback(nullptr);
        }
        return;
    }
    StartRoutine(WagerLimitService::RequestUpgradesInTierDetails(
        actualTier, WagerLimitConn, [this, callback](WagerUpgradesPtr upgrades) {
            // The profile is tested again because it may have changed while the request ran; the
            // one held on arrival gets the upgrades and raises its OnWagerLimitChange.
            if (upgrades != nullptr && m_currentUserProfile != nullptr) {
                m_currentUserProfile->SetUserWagerUpgrades(upgrades);
            }
            if (callback) {
                callback(std::move(upgrades));
            }
        }));
}

void UserProfileManager::UpgradeWagerLimit(
    bool isPremium, int levelsToAdd,
    std::function<void(WagerLimitUpgradeTransactionResponsePtr)> callback) {
    if (m_currentUserProfile == nullptr) {
        if (callback) {
            callback(nullptr);
        }
        return;
    }
    StartRoutine(WagerLimitService::RequestWagerLimitUpgrade(
        m_currentUserProfile->UserID.value_or(""), WagerLimitConn, isPremium, levelsToAdd,
        [this, callback](WagerLimitUpgradeTransactionResponsePtr response) {
            // The balances and the level are the backend's: read them again.
            UpdateUserProfile();
            // Does not wait for the refresh started above, so the current profile may still show
            // the old balances and level when the callback runs.
            if (callback) {
                callback(std::move(response));
            }
        }));
}

void UserProfileManager::GetWagerLimitUpgradeDetails(
    std::function<void(WagerLimitNextLevelPtr)> callback) {
    const WagerLimitDetails* details =
        m_currentUserProfile != nullptr ? m_currentUserProfile->WagerLimit().get() : nullptr;
    // The request needs the current level from the details that UpdateWagerLimit attaches to the
    // profile. Until they have arrived, the callback gets null at once and nothing is sent.
    if (details == nullptr || !details->CurrentLevel) {
        if (callback) {
            callback(nullptr);
        }
        return;
    }
    StartRoutine(WagerLimitService::RequestWagerLimitUpgradeDetails(
        details->CurrentLevel->Level, WagerLimitConn, std::move(callback)));
}

}  // namespace skyvane
