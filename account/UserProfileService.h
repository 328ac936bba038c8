#pragma once
// The stateless service of the account area: one routine per backend request of the login and
// profile manager. Each builds its address from the base address it is given, sends a
// CustomRequest with retries, reads the body and calls its callback at most once. It shows
// nothing; the manager and the screens turn its results into popups.
//
// Only a network failure is a failure: an answer with an error status is read like any other, so
// its records come out empty (a 403 also raises the session expiry in the request layer).
//
// The token travels only in the request layer's "Authentication" header. User ids and the
// users list are percent-encoded into their paths, so an id from the backend can never add a
// path segment or a query.
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "account/LoginServerResponse.h"
#include "account/ProvidersObject.h"
#include "account/UserInventoryDataObject.h"
#include "account/UserProfileDataObject.h"
#include "account/UserReviewResponseObject.h"
#include "account/UsersBasicData.h"
#include "engine/core/Routine.h"

namespace skyvane {

class UserProfileService {
public:
    using ProvidersCallback = std::function<void(ProvidersPtr)>;
    using GuestCallback = std::function<void(bool isError, std::optional<std::string> jwt,
                                             std::optional<std::string> deviceID)>;
    using LoginCallback = std::function<void(LoginServerResponsePtr)>;
    using ProfileCallback = std::function<void(UserProfilePtr, UserInventoryPtr)>;
    using UsersCallback = std::function<void(UsersBasicDataPtr)>;
    using RatingCallback = std::function<void(UserReviewResponsePtr)>;
    using MigrationCallback = std::function<void(bool isError, std::optional<std::string>)>;

    // GET servicePath + "/providers?appId=" + the application's identifier. A network failure
    // tells the player and quits the application, without a callback.
    static engine::Routine RequestGetAvailableProviders(std::string servicePath,
                                                        ProvidersCallback callback);
    // POST servicePath + "/register-guest". Every call with the same idempotency key is the
    // same registration to the backend; an empty key gives the call one of its own.
    static engine::Routine RegisterGuest(std::string servicePath, std::string idempotencyKey,
                                         GuestCallback callback);
    // POST servicePath + "/login", no body, Fibonacci retries. The token is the stored one, or
    // the one given: a token that is not yet stored is tried before it replaces the stored one.
    static engine::Routine RequestPostLoginUser(std::string servicePath, LoginCallback callback,
                                                std::optional<std::string> token = std::nullopt);
    // GET servicePath + "/profile/" + user id. A network failure tells the player and quits the
    // application, without a callback.
    static engine::Routine RequestGetUserProfile(std::string user_id, std::string servicePath,
                                                 ProfileCallback callback);
    // GET servicePath + "/profile/public?users=" + the comma-separated ids. No callback after a
    // network failure.
    static engine::Routine RequestGetUsersBasicData(std::string usersString,
                                                    std::string servicePath,
                                                    UsersCallback callback);
    // PATCH servicePath + "/user-review-rating/" + user id with {"userReviewRating": rating}.
    static engine::Routine RequestSetUserReviewRating(int rating, std::string user_id,
                                                      std::string servicePath,
                                                      RatingCallback callback);
    // GET on the provider's redirect address without following its redirect: the callback gets
    // (false, the "Location") or (true, nothing). The token goes along as "Authorization" only
    // when the address is the configured backend's.
    static engine::Routine RequestGetUrlForGuestMigration(std::string servicePath,
                                                          std::optional<std::string> authToken,
                                                          MigrationCallback callback);
};

}  // namespace skyvane
