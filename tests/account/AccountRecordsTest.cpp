// The account records built from the backend's trees: the profile's named properties, the
// inventory, the login answer, the providers and the public profiles, with their warnings, and
// no crash on any file of the parsing corpus.
#include <gtest/gtest.h>

#include <string>

#include "account/LoginServerResponse.h"
#include "account/ProfileServerResponse.h"
#include "account/ProvidersObject.h"
#include "account/UserInventoryDataObject.h"
#include "account/UserProfileDataObject.h"
#include "account/UserReviewResponseObject.h"
#include "account/UsersBasicData.h"
#include "account/ui/Form.h"
#include "core/push/PushTokenRegisterResponse.h"
#include "engine/log/Log.h"
#include "support/Corpus.h"

namespace {

using engine::LogLevel;
using nlohmann::json;
using skyvane::LoginServerResponse;
using skyvane::ProvidersObject;
using skyvane::UserInventoryDataObject;
using skyvane::UserProfileDataObject;
using skyvane::UsersBasicData;
using ErrorCode = LoginServerResponse::ErrorCode;

// Builds one entry of a "properties" array. The type is "any" for texts and numbers alike, so what
// the tests read back cannot depend on a matching type name.
json Property(const std::string& name, json value) {
    return {{"name", name}, {"type", "any"}, {"value", std::move(value)}};
}

TEST(AccountRecords, AProfileReadsEachOfItsElevenPropertiesInAnyLetterCase) {
    // The names come in mixed letter case on purpose. The last entry, "unknown", matches no field
    // of the record and must leave the others undisturbed.
    json tree = {{"properties",
                  {Property("Username", "sky"), Property("DISPLAYNAME", "Sky \"Vane\""),
                   Property("cash", 1500), Property("Coins", 42), Property("level", 7),
                   Property("experience", 350), Property("wins", 3), Property("losses", 1),
                   Property("askForReviewRating", 1), Property("authProvider", "guest"),
                   Property("wagerLimitLevel", 4294967297LL), Property("unknown", 5)}}};
    UserProfileDataObject profile("u-1", &tree);
    EXPECT_EQ(profile.UserID, "u-1");
    EXPECT_TRUE(profile.HasUserID());
    EXPECT_EQ(profile.Username, "sky");
    EXPECT_EQ(profile.DisplayName, "Sky \"Vane\"");
    EXPECT_EQ(profile.Cash, 1500);
    EXPECT_EQ(profile.Coins, 42);
    EXPECT_EQ(profile.Level, 7);
    EXPECT_EQ(profile.experiencePoints, 350);
    EXPECT_EQ(profile.Wins, 3);
    EXPECT_EQ(profile.Losses, 1);
    EXPECT_EQ(profile.AskForReviewRating, 1);
    EXPECT_EQ(profile.AuthProvider, "guest");
    // 4294967297 is 2^32 + 1, so a level squeezed through 32 bits would come back as 1.
    EXPECT_EQ(profile.WagerLimitLevel, 4294967297LL);
    // Three wins and one loss give 3 / (3 + 1) = 0.75.
    EXPECT_FLOAT_EQ(profile.Accuracy(), 0.75f);
    EXPECT_TRUE(profile.Picture.empty());
    // The tree carries the level only. The limit itself is no part of it, so the pointer is null
    // after construction and must be checked before use.
    EXPECT_EQ(profile.WagerLimit(), nullptr);
}

TEST(AccountRecords, BalancesRoundHalfToEvenAndSaturate) {
    struct Case {
        json value;
        std::int64_t cash;
    };
    // Halves go to the even neighbour: 12.5 gives 12 but 13.5 gives 14, and -2.5 gives -2. Numbers
    // outside the 64-bit range stop at its ends, so 2^64 - 1 becomes INT64_MAX and does not wrap
    // to -1. The text "12" is not parsed as a number and leaves 0.
    const Case cases[] = {
        {12.5, 12},         {13.5, 14},          {-2.5, -2}, {7, 7},
        {1e300, INT64_MAX}, {-1e300, INT64_MIN}, {"12", 0},  {18446744073709551615ULL, INT64_MAX},
    };
    for (const Case& c : cases) {
        json tree = {{"properties", {Property("cash", c.value)}}};
        UserProfileDataObject profile("u", &tree);
        EXPECT_EQ(profile.Cash, c.cash) << c.value.dump();
    }
}

TEST(AccountRecords, AnIncompletePropertyIsSkippedWithAWarningAndALaterOneWins) {
    // Three of the five entries are unusable: one has no value, one has a number as its name and
    // one is no object. The other two name the same property in different letter case.
    json tree = {{"properties",
                  {json{{"name", "cash"}}, Property("wins", 2), Property("WINS", 5),
                   json{{"name", 3}, {"value", 4}}, "not an object"}}};
    // The capture has to stand before the profile is built, because the warnings are written
    // inside the constructor.
    engine::LogCapture log;
    UserProfileDataObject profile("u", &tree);
    EXPECT_EQ(profile.Cash, 0);
    // Both entries land in the same field in list order, so the 5 of "WINS" replaces the 2 of
    // "wins".
    EXPECT_EQ(profile.Wins, 5);
    // This pins the total, which is lower than the number of unusable entries: not every one of
    // them is reported.
    EXPECT_EQ(log.Count(LogLevel::Warning), 2);
    EXPECT_TRUE(
        log.Has(LogLevel::Warning, "UserProfileDataObject - Not all required fields are present!"));
}

TEST(AccountRecords, AnAnswerWithoutPropertiesGivesAProfileWithoutUserIdAndAnEmptyInventory) {
    engine::LogCapture log;
    // An empty object is an answer that lacks its fields, which is worth a warning. A null tree,
    // further down, is no answer at all and stays silent.
    json empty = json::object();
    UserProfileDataObject profile("u", &empty);
    UserInventoryDataObject inventory(&empty);
    // The id "u" was passed in, yet it is not adopted: without properties the record counts as
    // having no user.
    EXPECT_FALSE(profile.HasUserID());
    EXPECT_TRUE(inventory.Items.empty());
    EXPECT_TRUE(log.Has(LogLevel::Warning, "UserProfileDataObject properties field null"));
    EXPECT_TRUE(log.Has(LogLevel::Warning,
                        "UserInventoryDataObject - Not all required fields are present!"));

    // The warnings of the first half must go, or the check for an empty log below would fail on
    // them.
    log.Clear();
    UserProfileDataObject blank("u", nullptr);
    UserInventoryDataObject none(nullptr);
    EXPECT_FALSE(blank.HasUserID());
    EXPECT_TRUE(none.Items.empty());
    EXPECT_TRUE(log.Lines().empty());
    // No wins and no losses would be 0 / 0; the accuracy is defined as 0 there, not as NaN.
    EXPECT_FLOAT_EQ(blank.Accuracy(), 0.0f);
}

TEST(AccountRecords, TheInventoryCountsTheFirstEntryOfAnItem) {
    json tree = json::parse(R"({"inventory": {"items": [
        {"itemID": "a", "quantity": 3}, {"quantity": 9}, {"itemID": "a", "quantity": 5},
        {"itemID": "b"}]}})");
    UserInventoryDataObject inventory(&tree);
    // Four entries go in and three items come out, so the size of the list is not the length of
    // the answer's array.
    ASSERT_EQ(inventory.Items.size(), 3u);
    // "a" is listed with 3 and then with 5. The look-up takes the first match, so the result is
    // neither 5 nor the sum 8.
    EXPECT_EQ(inventory.GetItemCountWithId("a"), 3);
    // 0 stands both for an item listed without a quantity and for one that is not there, so a
    // caller cannot tell them apart.
    EXPECT_EQ(inventory.GetItemCountWithId("b"), 0);
    // Item ids are compared exactly, unlike the property names of a profile.
    EXPECT_EQ(inventory.GetItemCountWithId("A"), 0);
    EXPECT_EQ(inventory.GetItemCountWithId("c"), 0);
}

TEST(AccountRecords, TheLoginAnswerMapsItsErrorText) {
    struct Case {
        const char* body;
        bool success;
        std::optional<std::string> userid;
        ErrorCode code;
    };
    // Any error text makes the answer a failure, even "NONE", whose code is None. Letter case is
    // ignored, and a text outside the map, such as "Banned", becomes UnknownError. An error that
    // is not text, such as 5, counts as absent. Success does not promise a player: {} succeeds
    // without a userid.
    const Case cases[] = {
        {R"({"playerId": "p"})", true, "p", ErrorCode::None},
        {R"({"playerId": "p", "error": "NONE"})", false, "p", ErrorCode::None},
        {R"({"error": "AppVersionTooLow"})", false, std::nullopt, ErrorCode::AppVersionTooLow},
        {R"({"error": "UNKNOWNERROR"})", false, std::nullopt, ErrorCode::UnknownError},
        {R"({"error": "Banned"})", false, std::nullopt, ErrorCode::UnknownError},
        {R"({"error": 5})", true, std::nullopt, ErrorCode::None},
        {R"({})", true, std::nullopt, ErrorCode::None},
    };
    for (const Case& c : cases) {
        json tree = json::parse(c.body);
        LoginServerResponse response(&tree);
        EXPECT_EQ(response.success, c.success) << c.body;
        EXPECT_EQ(response.userid, c.userid) << c.body;
        EXPECT_EQ(response.errorCode, c.code) << c.body;
        // The map from text to code is complete whatever the answer holds, also when it has no
        // error key.
        EXPECT_EQ(response.ErrorStringToEnum.size(), 3u);
    }
    LoginServerResponse none(nullptr);
    // A null tree fails where {} succeeds, and its code is None all the same. Callers must
    // therefore look at success and not at the code alone.
    EXPECT_FALSE(none.success);
    EXPECT_EQ(none.errorCode, ErrorCode::None);
}

TEST(AccountRecords, AProviderWithoutAllKeysIsStillListed) {
    // The second provider lacks its redirect.
    json tree = json::parse(R"([
        {"name": "google", "displayMethod": "browser", "redirect": "http://x/google"},
        {"name": "facebook", "displayMethod": "browser"}])");
    engine::LogCapture log;
    ProvidersObject providers(&tree);
    ASSERT_EQ(providers.providers.size(), 2u);
    EXPECT_EQ(providers.providers[0].name, "google");
    EXPECT_EQ(providers.providers[0].redirect, "http://x/google");
    // The incomplete entry keeps its place in the list but not even its name is taken over, so
    // code that walks the list must expect providers without one.
    EXPECT_FALSE(providers.providers[1].name);
    EXPECT_TRUE(log.Has(LogLevel::Warning, "Provider object does not have all required fields!"));

    // An empty list is treated like a tree of the wrong kind: no providers and the same warning.
    for (const json& notAList : {json::array(), json::object(), json("text")}) {
        // Cleared in each round, so that the warning of the round before cannot satisfy the check.
        log.Clear();
        ProvidersObject none(&notAList);
        EXPECT_TRUE(none.providers.empty());
        EXPECT_TRUE(log.Has(LogLevel::Warning, "Cannot get providers!"));
    }
}

TEST(AccountRecords, PublicProfilesNameTheirPlayers) {
    // The second user has properties but no id.
    json tree = {{"users",
                  {json{{"user_id", "a"}, {"properties", {Property("displayname", "Ann")}}},
                   json{{"properties", {Property("displayname", "Bob")}}}}}};
    engine::LogCapture log;
    UsersBasicData users(&tree);
    ASSERT_TRUE(users.usersTable);
    ASSERT_EQ(users.usersTable->size(), 2u);
    EXPECT_EQ((*users.usersTable)[0]->UserID, "a");
    EXPECT_EQ((*users.usersTable)[0]->DisplayName, "Ann");
    // A user without an id is still listed, under its display name, so the positions match those
    // in the answer.
    EXPECT_FALSE((*users.usersTable)[1]->HasUserID());
    EXPECT_EQ((*users.usersTable)[1]->DisplayName, "Bob");
    EXPECT_TRUE(log.Has(LogLevel::Warning, "Cannot get user id in RequestGetUsersBasicData!"));

    log.Clear();
    json none = json::object();
    // A missing "users" field and an empty list both leave the table unset; only the warning tells
    // which it was.
    EXPECT_FALSE(UsersBasicData(&none).usersTable);
    EXPECT_TRUE(log.Has(LogLevel::Warning, "Cannot get users field in RequestGetUsersBasicData !"));
    json empty = {{"users", json::array()}};
    EXPECT_FALSE(UsersBasicData(&empty).usersTable);
    EXPECT_TRUE(log.Has(LogLevel::Warning,
                        "Cannot get users in RequestGetUsersBasicData - array count 0!"));
}

TEST(AccountRecords, AReviewAnswerWithoutBothKeysIsCorrupted) {
    engine::LogCapture log;
    // Empty texts count as present: what matters is that both keys exist.
    json ok = {{"error", ""}, {"errorDescription", ""}};
    EXPECT_EQ(skyvane::UserReviewResponseObject(&ok).error, "");
    json partial = {{"error", ""}};
    // The answer's own error is an empty text, which would read as success, so it is replaced when
    // the other key is missing.
    EXPECT_EQ(skyvane::UserReviewResponseObject(&partial).error, "Server response corrupted!");
    EXPECT_TRUE(
        log.Has(LogLevel::Warning, "Not all required fields present in UserReviewResponseObject!"));
}

TEST(AccountRecords, TheFormChecksAndThePropertyLookUp) {
    EXPECT_TRUE(skyvane::Form::ValidateEmail("a@b.c"));
    // There is no dot after the at sign.
    EXPECT_FALSE(skyvane::Form::ValidateEmail("a@bc"));
    // Lengths from 8 to 16 pass, both ends included; 7 and 17 are refused.
    EXPECT_FALSE(skyvane::Form::ValidatePassword("1234567"));
    EXPECT_TRUE(skyvane::Form::ValidatePassword("12345678"));
    EXPECT_TRUE(skyvane::Form::ValidatePassword("1234567890123456"));
    EXPECT_FALSE(skyvane::Form::ValidatePassword("12345678901234567"));
    skyvane::ProfileServerResponse response;
    // The two names differ in letter case only. An exact look-up for "Cash" finds 6, while one
    // that ignored case would stop at the first entry and give 5.
    response.properties = {{"cash", "long", 5}, {"Cash", "long", 6}};
    ASSERT_NE(response.GetPropertyByName("Cash"), nullptr);
    EXPECT_EQ(response.GetPropertyByName("Cash")->value, 6);
    EXPECT_EQ(response.GetPropertyByName("coins"), nullptr);
}

TEST(AccountRecords, NoFileOfTheParsingCorpusBreaksTheBuilders) {
    // The malformed trees would flood the output with warnings. The switch is global, so it is
    // turned on again after the loop.
    engine::Log::SetEnabled(false);
    int files = test::ForEachCorpusTree([](const std::string&, const json& tree) {
        // Each corpus tree is used as the whole answer and then in the places where the builders
        // look for a list, an object, a text or a number, so that a wrong type turns up at every
        // depth.
        for (const json& wrapped :
             {tree, json{{"properties", tree}},
              json{{"properties", {{{"name", "cash"}, {"value", tree}}}}},
              json{{"properties", {{{"name", "displayname"}, {"value", tree}}}}},
              json{{"properties", {{{"name", "level"}, {"value", tree}}}}},
              json{{"inventory", tree}}, json{{"inventory", {{"items", tree}}}},
              json{{"users", tree}}, json{{"users", {{{"user_id", tree}, {"properties", tree}}}}},
              json{{"playerId", tree}, {"error", tree}}, json{{"error", tree}},
              json{{"success", tree}, {"error", tree}}}) {
            // Each shape goes to all the builders, also to those it was not made for. Nothing is
            // asserted about the results: getting through without a crash or an exception is the
            // test.
            UserProfileDataObject profile("u", &wrapped);
            UserInventoryDataObject inventory(&wrapped);
            LoginServerResponse login(&wrapped);
            ProvidersObject providers(&wrapped);
            UsersBasicData users(&wrapped);
            skyvane::UserReviewResponseObject review(&wrapped);
            skyvane::PushTokenRegisterResponse push(wrapped);
            (void)profile.Accuracy();
            (void)inventory.GetItemCountWithId("a");
        }
    });
    engine::Log::SetEnabled(true);
    // Without this the test would pass with no files found, having checked nothing.
    EXPECT_GT(files, 300);
}

}  // namespace
