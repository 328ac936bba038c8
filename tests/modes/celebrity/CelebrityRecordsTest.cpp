// The celebrity records read from the backend's JSON: which keys they need, what they read, in
// which order, and the warnings they log when a key is missing.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "bets/BetsFixture.h"
#include "engine/log/Log.h"
#include "modes/celebrity/CelebritiesServerObject.h"
#include "modes/celebrity/CelebrityBetObject.h"
#include "modes/celebrity/CelebrityBetsServer.h"
#include "modes/celebrity/CelebrityMultipliers.h"
#include "modes/celebrity/CelebrityWeatherObject.h"
#include "modes/celebrity/ResolvedCelebrityBetNotificationServer.h"
#include "modes/celebrity/VoteDataObject.h"
#include "support/Corpus.h"

namespace {

using engine::LogLevel;
using nlohmann::json;
using namespace skyvane;

// Returns the warning lines in full, so a comparison with a list checks their number, order and
// text together.
std::vector<std::string> Warnings(const engine::LogCapture& log) {
    return test::LinesOf(log, LogLevel::Warning);
}

// Builds a new value on each call, so a test can erase or replace keys without affecting another.
// Only timeCreated has a fraction, which shows that times are not cut to whole seconds.
json Bet() {
    return json::parse(R"({
        "_id": "doc1", "betID": "b1", "celebrityID": "ramona", "locationID": 3191281,
        "timeslotHours": 3, "celebrityTemperatureCelsiusMin": 18,
        "celebrityTemperatureCelsiusMax": 23, "__v": 2, "timeCreated": 1700000000.5,
        "timeEnds": 1700010800, "betFreeze": 1700007200, "resolved": false,
        "jackpot": {"total": 1500, "voteSum": [1000, 500]}, "celebrityOvercast": [1, 3],
        "votes": [4, 2], "cityName": "Split"
    })");
}

// The single history entry has just a value, fewer keys than a complete entry needs. It still
// counts as one entry in the participant's history.
json Participant(int voted, const std::string& user) {
    return json{{"voted", voted}, {"userID", user}, {"history", json::array({{{"value", 10}}})}};
}

// The cash of 9000000000 is larger than a 32-bit integer can hold, so a narrower field would fail
// the check on the reward.
json ResolvedNotification() {
    return json::parse(R"({
        "notification_id": "n1", "user_id": "u1", "betID": "b1", "celebrityID": "ramona",
        "cityName": "Split", "notificationType": 1, "celebrityTemperatureCelsiusMin": 18,
        "celebrityTemperatureCelsiusMax": 23, "locationID": 3191281, "time_created": 1700000000,
        "betEnded": 1700010800.25, "celebrityOvercast": [1, 3], "votes": [4, 2],
        "jackpot": {"total": 1500, "voteSum": [1000, 500]},
        "actualWeather": {"temp_c": 21, "overcast": 1, "windspeedKPH": 12},
        "celebrityWasCorrect": true, "participant": {"voted": 1, "userID": "u1", "history": []},
        "reward": {"cash": 9000000000, "points": 40}, "claimed": false
    })");
}

TEST(CelebrityRecords, ABetWithEveryKeyReadsEachFieldOfItsKind) {
    // The capture has to exist before the record is built, because the warnings are logged while
    // the constructor reads the JSON.
    engine::LogCapture log;
    CelebrityBetObject bet(Bet());
    EXPECT_EQ(bet._id, "doc1");
    EXPECT_EQ(bet.betID, "b1");
    EXPECT_EQ(bet.celebrityID, "ramona");
    EXPECT_EQ(bet.cityName, "Split");
    EXPECT_EQ(bet.locationID, 3191281);
    EXPECT_EQ(bet.timeslotHours, 3);
    EXPECT_EQ(bet.celebrityTemperatureCelsiusMin, 18);
    EXPECT_EQ(bet.celebrityTemperatureCelsiusMax, 23);
    EXPECT_EQ(bet.__v, 2);
    EXPECT_DOUBLE_EQ(bet.timeCreated, 1700000000.5);
    EXPECT_DOUBLE_EQ(bet.timeEnds, 1700010800);
    EXPECT_DOUBLE_EQ(bet.betFreeze, 1700007200);
    EXPECT_FALSE(bet.resolved);
    EXPECT_EQ(bet.jackpot.total, 1500);
    // Stakes are summed in 64 bits, unlike the vote counts and the overcast values below, which
    // are 32-bit.
    EXPECT_EQ(bet.jackpot.voteSum, (std::vector<std::int64_t>{1000, 500}));
    EXPECT_EQ(bet.celebrityOvercast, (std::vector<std::int32_t>{1, 3}));
    EXPECT_EQ(bet.votes, (std::vector<std::int32_t>{4, 2}));
    EXPECT_TRUE(bet.participants.empty()) << "a bet the player has not joined";
    // The bet has neither "participants" nor "participant" and still logs nothing, so those keys
    // are optional.
    EXPECT_TRUE(Warnings(log).empty());
}

TEST(CelebrityRecords, ParticipantsComeFromTheListAndThenTheSingleOne) {
    json reply = Bet();
    // Both forms are given at once to show that they add up: two from the list and one from the
    // single key make three, with the single one last.
    reply["participants"] = json::array({Participant(0, "u1"), Participant(1, "u2")});
    reply["participant"] = Participant(1, "u3");
    CelebrityBetObject bet(reply);
    ASSERT_EQ(bet.participants.size(), 3u);
    EXPECT_EQ(bet.participants[0].userID, "u1");
    EXPECT_EQ(bet.participants[0].voted, 0);
    EXPECT_EQ(bet.participants[1].userID, "u2");
    EXPECT_EQ(bet.participants[2].userID, "u3");
    EXPECT_EQ(bet.participants[2].voted, 1);
    EXPECT_EQ(bet.participants[2].history.size(), 1u);

    // "participant": null means nobody, not a default participation that would read as joined.
    reply.erase("participants");
    // The key is present but null. The list is erased above as well, so an entry found here could
    // come only from the null.
    reply["participant"] = nullptr;
    EXPECT_TRUE(CelebrityBetObject(reply).participants.empty());
}

TEST(CelebrityRecords, ABetWithoutAKeyReadsNothingAndLogsTheFourteenFlagsAndItsText) {
    engine::LogCapture log;
    json reply = Bet();
    // One missing key is enough to reject the whole bet. The keys still present are not read
    // either, which is why the id, the times and the jackpot below all have their default values.
    reply.erase("votes");
    CelebrityBetObject bet(reply);
    EXPECT_FALSE(bet.betID.has_value());
    EXPECT_FALSE(bet.celebrityID.has_value());
    EXPECT_EQ(bet.locationID, 0);
    EXPECT_EQ(bet.timeEnds, 0.0);
    EXPECT_EQ(bet.jackpot.total, 0);
    EXPECT_TRUE(bet.celebrityOvercast.empty());
    // Each flag is written as True or False followed by a comma and a space, the last one
    // included. Then come a line break and the reply printed with an indent of four.
    const std::string expected =
        "CelebrityServer - Not all required fields are present in CelebrityBetServerElement! "
        "True, True, True, True, True, True, True, True, True, True, True, False, False, True, \n" +
        reply.dump(4);
    EXPECT_EQ(Warnings(log), std::vector<std::string>{expected});
}

TEST(CelebrityRecords, ABetOfNoObjectIsSilentAndAnyOtherValueLogsAllFlagsFalse) {
    engine::LogCapture log;
    // A null stands for no bet and is passed over silently, although the record ends up as empty
    // as one that failed to read.
    CelebrityBetObject none(json(nullptr));
    EXPECT_FALSE(none.betID.has_value());
    EXPECT_TRUE(Warnings(log).empty());

    // A number has none of the keys, so all fourteen flags are False and the text after the line
    // break is simply 7.
    CelebrityBetObject number(json(7));
    ASSERT_EQ(Warnings(log).size(), 1u);
    EXPECT_EQ(Warnings(log)[0],
              "CelebrityServer - Not all required fields are present in "
              "CelebrityBetServerElement! False, False, False, False, False, False, False, False, "
              "False, False, False, False, False, False, \n7");
}

TEST(CelebrityRecords, TheSmallerRecordsNeedTheirKeysAndSayWhichWereThere) {
    // The function builds a record and checks what was read, while warnings holds the exact lines
    // that this must log. An empty list means that the record has to stay silent.
    struct Case {
        const char* name;
        std::function<void()> build;
        std::vector<std::string> warnings;
    };
    const std::vector<Case> cases = {
        {"a celebrities reply without its list",
         [] { EXPECT_FALSE(CelebritiesServerObject(json::object()).celebrity); },
         {"Cannot download celebrity near user location!"}},
        {"a celebrities reply with an empty list",
         [] {
             // An empty list is an ordinary answer meaning that nobody was found, so it logs
             // nothing. Only the missing list in the case before is worth a warning.
             EXPECT_FALSE(CelebritiesServerObject(json{{"celebrities", json::array()}}).celebrity);
         },
         {}},
        {"a celebrity without its name is silent",
         [] {
             // The id and the location are in the reply but are not taken over, because the name
             // is missing: a celebrity is read whole or not at all.
             CelebrityObject celebrity(json{{"celebrityID", "c1"}, {"locationID", 4}});
             EXPECT_FALSE(celebrity.celebrityID.has_value());
             EXPECT_EQ(celebrity.locationID, 0);
         },
         {}},
        {"a jackpot without voteSum is silent and reads no total",
         [] {
             // The total of 1500 is given up along with the missing sums, so a total of 0 can mean
             // an unreadable jackpot as well as an empty one.
             CelebrityJackpotObject jackpot(json{{"total", 1500}});
             EXPECT_EQ(jackpot.total, 0);
             EXPECT_TRUE(jackpot.voteSum.empty());
         },
         {}},
        {"a participant without its history",
         [] {
             // The three flags stand for voted, userID and history in that order and are written
             // without anything between them, hence TrueTrueFalse.
             EXPECT_FALSE(ParticipantObject(json{{"voted", 1}, {"userID", "u"}}).userID);
         },
         {"Cannot convert participants object (celebrity bet)TrueTrueFalse"}},
        {"a participant of no object",
         [] { ParticipantObject participant{json(nullptr)}; },
         {"Cannot convert participants object (celebrity bet)FalseFalseFalse"}},
        {"a history entry without its action",
         [] {
             // The value of 10 is present and still reads as 0, because the entry is rejected as a
             // whole. This warning does not say which key was missing.
             ParticipantHistoryObject entry(
                 json{{"multiplier", 2}, {"value", 10}, {"timestamp", 1}});
             EXPECT_EQ(entry.value, 0);
         },
         {"Cannot convert history object of participants objects (celebrity bet)"}},
        {"an observed weather without its wind",
         [] {
             // Unlike the participant's warning, this one names each key beside its flag.
             EXPECT_EQ(CelebrityWeatherObject(json{{"temp_c", 3}, {"overcast", 2}}).temp_c, 0);
         },
         {"Not all required fields present in CelebrityWeatherObject: temp_c True, overcast True, "
          "windspeedKPH False."}},
        {"a vote without its stake",
         [] {
             // The missing key is "cashIn". A rejected vote has an empty string as its user id, so
             // emptiness is the sign to check for.
             EXPECT_EQ(VoteDataObject(json{{"userID", "u"}, {"multiplier", 2}, {"vote", 1}}).userID,
                       "");
         },
         {"Cannot create user vote data object!"}},
        {"a resolved celebrity bet without claimed",
         [] {
             json reply = ResolvedNotification();
             // The complete reply has "claimed" set to false and reads without a warning, so what
             // counts is that the key is there and not what it says.
             reply.erase("claimed");
             ResolvedCelebrityBetNotificationServer notification(reply);
             EXPECT_FALSE(notification.notification_id.has_value());
             EXPECT_EQ(notification.rewardCash, 0);
         },
         {"Not all required fields present in ResolvedCelebrityBetNotificationServer"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new capture for each case, so that the warnings of one case cannot be counted in the
        // next.
        engine::LogCapture log;
        c.build();
        // The whole list is compared, so an unexpected extra warning from a nested record fails
        // the case too.
        EXPECT_EQ(Warnings(log), c.warnings);
    }
}

TEST(CelebrityRecords, TheClosestCelebrityIsTheFirstOfTheList) {
    // The country list contains the number 5 between two strings. It is left out, and the rest of
    // the celebrity is read as usual.
    CelebritiesServerObject reply(json::parse(R"({"celebrities": [
        {"_id": "d", "celebrityID": "ramona", "name": "Ramona Vale", "imageID": "img",
         "locationID": 3191281, "country": ["HR", 5, "SI"]},
        {"celebrityID": "other", "name": "Other", "locationID": 1}]})"));
    // Two celebrities arrive and just one is kept, so the order of the reply decides who is the
    // closest.
    ASSERT_TRUE(reply.celebrity);
    EXPECT_EQ(reply.celebrity->celebrityID, "ramona");
    EXPECT_EQ(reply.celebrity->name, "Ramona Vale");
    EXPECT_EQ(reply.celebrity->imageID, "img");
    EXPECT_EQ(reply.celebrity->locationID, 3191281);
    EXPECT_EQ(reply.celebrity->country, (std::vector<std::string>{"HR", "SI"}));
}

TEST(CelebrityRecords, BetsKeepTheReplyOrderAndABrokenElementKeepsItsPlace) {
    engine::LogCapture log;
    json second = Bet();
    second["betID"] = "b2";
    // The middle element is an object without any keys. It becomes a bet without an id at index 1,
    // so "b2" stays at index 2 and positions still match those of the reply.
    CelebrityBetsServer reply(json{{"bets", json::array({Bet(), json::object(), second})}});
    ASSERT_TRUE(reply.bets);
    ASSERT_EQ(reply.bets->size(), 3u);
    EXPECT_EQ((*reply.bets)[0]->betID, "b1");
    EXPECT_FALSE((*reply.bets)[1]->betID.has_value());
    EXPECT_EQ((*reply.bets)[2]->betID, "b2");
    // The one warning belongs to the broken element; its neighbours are read without any.
    EXPECT_EQ(log.Count(LogLevel::Warning), 1);

    // Without its key the list is missing altogether, which differs from both an empty list and
    // the default below.
    EXPECT_FALSE(CelebrityBetsServer(json::object()).bets);
    // A default record has a list of size 1 whose only slot is empty. Code that goes through the
    // bets must test each slot before using it, as a size above 0 does not promise a bet.
    CelebrityBetsServer empty;
    ASSERT_TRUE(empty.bets);
    ASSERT_EQ(empty.bets->size(), 1u);
    EXPECT_FALSE(empty.bets->front().has_value()) << "one slot that holds no bet";
}

TEST(CelebrityRecords, MultipliersAreReadOnlyWithAnErrorKeyAndEveryOfferComplete) {
    const json offers = json::array(
        {{{"value", 2}, {"hardCurrencyCost", 5}}, {{"value", 3}, {"hardCurrencyCost", 9}}});
    // The "error" key has to be present, but its value may be null or, as in the check further
    // down, an empty string.
    CelebrityMultipliers table(json{{"multipliers", offers}, {"error", nullptr}});
    EXPECT_EQ(table.values, (std::vector<std::int32_t>{2, 3}));
    // Values and costs are two lists matched by index: multiplier 2 costs 5 and multiplier 3 costs
    // 9. They must always have the same length.
    EXPECT_EQ(table.hardCurrencyCosts, (std::vector<std::int32_t>{5, 9}));
    EXPECT_FALSE(
        CelebrityMultipliers::UnreadableOffer(json{{"multipliers", offers}, {"error", ""}}));

    // The offers are the same complete ones as above, so the missing "error" key alone is what
    // leaves the table empty.
    CelebrityMultipliers withoutError(json{{"multipliers", offers}});
    EXPECT_TRUE(withoutError.values.empty());
    EXPECT_TRUE(withoutError.hardCurrencyCosts.empty());

    json incomplete = {
        {"multipliers", json::array({{{"value", 2}, {"hardCurrencyCost", 5}}, {{"value", 3}}})},
        {"error", ""}};
    // Offers are counted from 0, so the second one, with the value 3 and no cost, is reported as
    // multiplier 1.
    EXPECT_EQ(CelebrityMultipliers::UnreadableOffer(incomplete),
              "multiplier 1 has no \"hardCurrencyCost\"");
    // The first offer was complete and is dropped too. Keeping it would show the player a table
    // that lacks some of its multipliers.
    EXPECT_TRUE(CelebrityMultipliers(incomplete).values.empty()) << "nothing half-read";
}

TEST(CelebrityRecords, TheVoteIsWrittenCompactInItsKeyOrder) {
    VoteDataObject vote("u-7", 9000000000, 3, 1);
    // The order is that of the record and not alphabetical. A default nlohmann::json object sorts
    // its keys and would put "cashIn" first, so this text cannot come from a plain dump of one.
    EXPECT_EQ(vote.ToJson(), R"({"userID":"u-7","cashIn":9000000000,"multiplier":3,"vote":1})");
    // Reading the text back shows that the names written are the very keys the reading constructor
    // requires, and that the stake of 9000000000 survives both ways.
    VoteDataObject read(json::parse(vote.ToJson()));
    EXPECT_EQ(read.userID, "u-7");
    EXPECT_EQ(read.cashIn, 9000000000);
    EXPECT_EQ(read.multiplier, 3);
    EXPECT_EQ(read.vote, 1);
}

TEST(CelebrityRecords, AResolvedCelebrityBetReadsItsRewardWeatherAndParticipation) {
    engine::LogCapture log;
    ResolvedCelebrityBetNotificationServer notification(ResolvedNotification());
    EXPECT_EQ(notification.notification_id, "n1");
    EXPECT_EQ(notification.user_id, "u1");
    EXPECT_EQ(notification.betID, "b1");
    EXPECT_EQ(notification.celebrityID, "ramona");
    EXPECT_EQ(notification.cityName, "Split");
    EXPECT_EQ(notification.notificationType, 1);
    EXPECT_EQ(notification.celebrityTemperatureCelsiusMin, 18);
    EXPECT_EQ(notification.celebrityTemperatureCelsiusMax, 23);
    // The station id is held as a floating-point number here, whereas the bet record compares it
    // as an integer.
    EXPECT_DOUBLE_EQ(notification.locationID, 3191281);
    EXPECT_DOUBLE_EQ(notification.time_created, 1700000000);
    EXPECT_DOUBLE_EQ(notification.betEnded, 1700010800.25);
    EXPECT_EQ(notification.celebrityOvercast, (std::vector<std::int32_t>{1, 3}));
    EXPECT_EQ(notification.votes, (std::vector<std::int32_t>{4, 2}));
    EXPECT_EQ(notification.jackpot.voteSum, (std::vector<std::int64_t>{1000, 500}));
    EXPECT_EQ(notification.actualWeather.temp_c, 21);
    EXPECT_EQ(notification.actualWeather.windspeedKPH, 12);
    EXPECT_TRUE(notification.celebrityWasCorrect);
    EXPECT_EQ(notification.participant.voted, 1);
    // Cash and points sit inside "reward" in the reply and become two direct fields of the
    // notification.
    EXPECT_EQ(notification.rewardCash, 9000000000);
    EXPECT_EQ(notification.rewardPoints, 40);
    EXPECT_TRUE(Warnings(log).empty());

    json partial = ResolvedNotification();
    // The reward object is there but has no "cash".
    partial["reward"] = json{{"points", 40}};
    // The missing cash reads as 0, so a reward of no cash and a reward that did not mention it
    // look the same.
    EXPECT_EQ(ResolvedCelebrityBetNotificationServer(partial).rewardCash, 0);
}

// Every record, and every record nested in the places the records look for it, is built from
// each file of the public JSON parsing suite without a crash.
TEST(CelebrityRecords, EveryRecordSurvivesTheParsingCorpus) {
    // Most of these inputs lack the required keys and would flood the output with warnings. The
    // switch is shared by the whole program, so it must be turned on again at the end or later
    // tests would find no log lines.
    engine::Log::SetEnabled(false);
    int files = test::ForEachCorpusText([](const std::string&, const std::string& body) {
        // The last argument turns exceptions off: text that is not JSON gives a discarded value
        // instead of a throw, and that value is handed to the records like any other.
        json parsed = json::parse(body, nullptr, false);
        std::vector<json> shapes = {parsed};
        // The keys under which the records look for nested values. Wrapping the parsed value in
        // each one takes it past the outer check and into the nested readers.
        for (const char* key : {"celebrities", "bets", "multipliers", "participants", "participant",
                                "jackpot", "actualWeather", "reward", "history"}) {
            shapes.push_back(json{{key, parsed}});
        }
        if (parsed.is_array() && !parsed.empty()) {
            // The first element is tried on its own as well. A file then gives ten shapes, or
            // eleven when it is an array with content.
            shapes.push_back(parsed.front());
        }
        // Every record is built from every shape, including those meant for another record.
        // Nothing is checked about the result, as the test is about surviving the input.
        for (const json& shape : shapes) {
            CelebritiesServerObject celebrities(shape);
            CelebrityObject celebrity(shape);
            CelebrityBetsServer bets(shape);
            CelebrityBetObject bet(shape);
            CelebrityJackpotObject jackpot(shape);
            ParticipantObject participant(shape);
            ParticipantHistoryObject history(shape);
            CelebrityMultipliers multipliers(shape);
            (void)CelebrityMultipliers::UnreadableOffer(shape);
            VoteDataObject vote(shape);
            (void)vote.ToJson();
            ResolvedCelebrityBetNotificationServer notification(shape);
            CelebrityWeatherObject weather(shape);
        }
    });
    engine::Log::SetEnabled(true);
    // If the corpus were not found, the loop would run over nothing and the test would pass
    // without testing anything; the minimum count rules that out.
    EXPECT_GT(files, 300);
}

}  // namespace
