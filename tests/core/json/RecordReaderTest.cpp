// The record reader: the table's required keys and their warning, the optional ones, the order
// of the reads, and the trees that are no object.
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/json/RecordReader.h"
#include "engine/log/Log.h"

namespace {

using engine::LogCapture;
using engine::LogLevel;
using nlohmann::json;
using namespace skyvane;

// Keeps the warning texts in the order they were logged and leaves out lines of other levels, so
// comparing the whole list also catches a second warning.
std::vector<std::string> Warnings(const LogCapture& log) {
    std::vector<std::string> lines;
    for (const engine::LogLine& line : log.Lines()) {
        if (line.level == LogLevel::Warning) {
            lines.push_back(line.text);
        }
    }
    return lines;
}

// A record with two required keys, optional ones and one with a value for when it is missing.
struct Bet {
    std::int32_t slot = 0;
    std::optional<std::string> id;
    // Starts at 7 and has no value for a missing key in the table, so a record that was not read
    // can be told from one read as 0.
    std::int64_t cash = 7;
    std::int64_t score = 0;
    bool agreed = false;
};

wire::Table<Bet> BetFields() {
    // A row gives the key, the member, how the key counts and the kind; score adds the value it
    // takes when its key is missing. The last two rows write the same member, so their order
    // matters.
    static const wire::Field<Bet> fields[] = {
        {"slot", &Bet::slot, wire::Required, wire::Int},
        {"id", &Bet::id, wire::Required, wire::WrittenText},
        {"cash", &Bet::cash, wire::Optional, wire::Long},
        {"score", &Bet::score, wire::Optional, wire::Long, -1},
        {"playerAgreed", &Bet::agreed, wire::Optional, wire::Bool},
        {"hasPlayerAgreed", &Bet::agreed, wire::Optional, wire::Bool},
    };
    return fields;
}

constexpr const char* kBetWarning = "Bet - Not all required fields are present!";

TEST(RecordReader, ARecordWithItsRequiredKeysReadsEveryFieldItHolds) {
    LogCapture log;
    Bet bet;
    EXPECT_TRUE(wire::ReadRecord(json::parse(R"({"slot": 3, "id": "b1", "cash": 9000000000})"), bet,
                                 BetFields(), kBetWarning));
    EXPECT_EQ(bet.slot, 3);
    EXPECT_EQ(bet.id, "b1");
    EXPECT_EQ(bet.cash, 9000000000);
    EXPECT_EQ(bet.score, -1) << "a missing key takes the table's value for it";
    EXPECT_FALSE(bet.agreed);
    EXPECT_TRUE(Warnings(log).empty());
}

TEST(RecordReader, AMissingRequiredKeyLogsTheRecordsWarningAndReadsNothing) {
    LogCapture log;
    Bet bet;
    // The id is missing. The required keys are checked before anything is stored, so slot, cash
    // and playerAgreed have no effect although they are in the tree.
    EXPECT_FALSE(wire::ReadRecord(json::parse(R"({"slot": 3, "cash": 5, "playerAgreed": true})"),
                                  bet, BetFields(), kBetWarning));
    EXPECT_EQ(bet.slot, 0);
    EXPECT_EQ(bet.cash, 7);
    EXPECT_EQ(bet.score, 0) << "the value for a missing key is set only when the record reads";
    EXPECT_FALSE(bet.agreed);
    EXPECT_EQ(Warnings(log), std::vector<std::string>{kBetWarning});

    log.Clear();
    EXPECT_FALSE(wire::ReadRecord(json::object(), bet, BetFields()));
    EXPECT_TRUE(Warnings(log).empty()) << "a record without a warning is silent";
}

TEST(RecordReader, AKeyHeldByNullOrAValueOfAnotherSortIsPresentAndReadsAsTheKindsZero) {
    Bet bet;
    // Set to something other than 0, so the 0 below shows that the text "12" overwrote it. The
    // score gets 0 and not its -1, because its key is present.
    bet.cash = 5;
    ASSERT_TRUE(wire::ReadRecord(json::parse(R"({"slot": 3.0, "id": null, "cash": "12",
                                                 "score": 1e300})"),
                                 bet, BetFields()));
    EXPECT_EQ(bet.slot, 0) << "3.0 is no integer reading";
    EXPECT_EQ(bet.id, std::nullopt);
    EXPECT_EQ(bet.cash, 0);
    EXPECT_EQ(bet.score, 0);
}

TEST(RecordReader, FieldsAreReadInTableOrderSoALaterKeyOfTheSameMemberWins) {
    // The first pair shows that a missing optional key without a value of its own leaves the
    // member alone; otherwise the hasPlayerAgreed row would set true back to false. In the last
    // pair 1 is no flag, so it reads as false and still wins.
    for (const auto& [body, agreed] : {std::pair{R"({"playerAgreed": true})", true},
                                       std::pair{R"({"hasPlayerAgreed": true})", true},
                                       std::pair{R"({"playerAgreed": true,
                                                     "hasPlayerAgreed": false})",
                                                 false},
                                       std::pair{R"({"playerAgreed": true,
                                                     "hasPlayerAgreed": 1})",
                                                 false}}) {
        json tree = json::parse(body);
        tree["slot"] = 1;
        tree["id"] = "b";
        Bet bet;
        ASSERT_TRUE(wire::ReadRecord(tree, bet, BetFields()));
        EXPECT_EQ(bet.agreed, agreed) << body;
    }
}

TEST(RecordReader, ATreeThatIsNoObjectOrNoneHasNoKeys) {
    // The last tree comes from a broken text parsed with exceptions switched off, which yields a
    // discarded value instead of a throw.
    for (const json& tree :
         {json::array({3, "b"}), json(12), json(nullptr), json::parse("{", nullptr, false)}) {
        LogCapture log;
        Bet bet;
        EXPECT_FALSE(wire::ReadRecord(tree, bet, BetFields(), kBetWarning)) << tree.dump();
        EXPECT_EQ(Warnings(log), std::vector<std::string>{kBetWarning});
    }
    LogCapture log;
    Bet bet;
    EXPECT_FALSE(
        wire::ReadRecord(static_cast<const json*>(nullptr), bet, BetFields(), kBetWarning));
    EXPECT_EQ(Warnings(log), std::vector<std::string>{kBetWarning});
    EXPECT_EQ(wire::FirstMissingKey<Bet>(nullptr, BetFields()), "slot");
}

// A resolved bet names its notification in place of the offer's keys; the warning lists which
// of the required and flagged keys were there.
struct Offer {
    std::int32_t location = 0;
    std::optional<std::string> notification;
    std::vector<std::int32_t> votes;
};

wire::Table<Offer> OfferFields() {
    // The votes are not needed for a read, but they appear in the warning's detail. The timeends
    // row has no member: its presence is checked and its value goes nowhere.
    static const wire::Field<Offer> fields[] = {
        {"location", &Offer::location, wire::Required, wire::Int},
        {"votes", &Offer::votes, wire::Flagged, wire::Array{wire::Int}},
        {"timeends", wire::Required},
        {"notification", &Offer::notification, wire::Sufficient, wire::WrittenText},
    };
    return fields;
}

// Builds one mark per key, + for present and - for missing, each with a space in front. The reader
// puts the result straight after the warning text, so that space is what separates them.
std::string Flags(const json& tree, std::span<const wire::KeyPresence> keys) {
    std::string text;
    for (const wire::KeyPresence& key : keys) {
        text += " " + std::string(key.key) + (key.present ? "+" : "-");
    }
    return text + " in " + tree.dump();
}

TEST(RecordReader, ASufficientKeyStandsInForTheRequiredOnes) {
    Offer resolved;
    // Neither location nor timeends is in this tree; notification alone lets it read, and the
    // votes beside it are still stored.
    EXPECT_TRUE(wire::ReadRecord(json::parse(R"({"notification": "n1", "votes": [1]})"), resolved,
                                 OfferFields()));
    EXPECT_EQ(resolved.notification, "n1");
    EXPECT_EQ(resolved.votes, std::vector<std::int32_t>{1});
    Offer offer;
    EXPECT_TRUE(wire::ReadRecord(json::parse(R"({"location": 4, "timeends": null})"), offer,
                                 OfferFields()));
    EXPECT_EQ(offer.location, 4);
    EXPECT_EQ(wire::FirstMissingKey<Offer>(json::parse(R"({"votes": []})"), OfferFields()),
              "location");
    EXPECT_EQ(wire::FirstMissingKey<Offer>(json::parse(R"({"location": 4})"), OfferFields()),
              "timeends");
}

TEST(RecordReader, TheWarningsDetailSeesTheRequiredAndFlaggedKeysInTableOrder) {
    LogCapture log;
    Offer offer;
    EXPECT_FALSE(wire::ReadRecord(json::parse(R"({"votes": [2]})"), offer, OfferFields(),
                                  {"Offer incomplete:", &Flags}));
    // The notification gets no mark, since the detail is given the required and flagged keys. The
    // votes show as present, yet nothing is stored from a tree that fails.
    EXPECT_EQ(Warnings(log),
              std::vector<std::string>{"Offer incomplete: location- votes+ timeends- in "
                                       "{\"votes\":[2]}"});
    EXPECT_TRUE(offer.votes.empty());

    log.Clear();
    wire::ReadRecord(json(5), offer, OfferFields(), {"Offer:", &wire::TreeDetail});
    EXPECT_EQ(Warnings(log), std::vector<std::string>{"Offer:5"});
}

TEST(RecordReader, ANamedValueIsReadIntoTheFieldOfThatNameOnly) {
    Bet bet;
    EXPECT_TRUE(wire::ReadNamed(BetFields(), "cash", json(12), bet));
    EXPECT_EQ(bet.cash, 12);
    // The result tells whether the name was found, not whether the value fitted: 2.0 gives true
    // although the integer kind reads it as 0. Names must match in case, so Cash finds no row and
    // changes nothing.
    EXPECT_TRUE(wire::ReadNamed(BetFields(), "slot", json(2.0), bet));
    EXPECT_EQ(bet.slot, 0);
    EXPECT_FALSE(wire::ReadNamed(BetFields(), "Cash", json(13), bet));
    EXPECT_EQ(bet.cash, 12);
}

TEST(RecordReader, ASingleFieldReadGivesTheKindsZeroForAMissingKey) {
    const json reply = json::parse(R"({"error": "NOSLOT", "limit": 3.0})");
    EXPECT_EQ(wire::ReadField(reply, "error", wire::WrittenText), "NOSLOT");
    EXPECT_EQ(wire::ReadField(reply, "missing", wire::WrittenText), std::nullopt);
    EXPECT_EQ(wire::ReadField(reply, "limit", wire::Int), 0);
    EXPECT_EQ(wire::ReadField(reply, "limit", wire::Double), 3.0);
    EXPECT_EQ(wire::ReadField(static_cast<const json*>(nullptr), "limit", wire::Long), 0);
}

TEST(JsonDocuments, ATextThatIsNoJsonKeepsTheParsersComplaint) {
    // Parse reports failure in its result and does not throw: parsed is false, the tree is
    // discarded and error holds the parser's words. An empty text counts as a failure too.
    wire::Document broken = wire::Parse("{\"a\": ");
    EXPECT_FALSE(broken.parsed);
    EXPECT_TRUE(broken.json.is_discarded());
    EXPECT_NE(broken.error.find("parse error"), std::string::npos) << broken.error;
    wire::Document empty = wire::Parse("");
    EXPECT_FALSE(empty.parsed);
    EXPECT_FALSE(empty.error.empty());
    wire::Document read = wire::Parse(R"({"a": [1, 2]})");
    EXPECT_TRUE(read.parsed);
    EXPECT_EQ(read.error, "");
    EXPECT_EQ(read.json["a"][1], 2);
}

TEST(JsonDocuments, DumpsReplaceInvalidUtf8) {
    // The byte 0xFF cannot occur in UTF-8, and 0xC3 below opens a sequence that never continues.
    // Each becomes EF BF BD, the encoding of U+FFFD, where the library's default dump would throw.
    const json tree = {{"name", std::string("ab\xff")}};
    EXPECT_EQ(wire::CompactText(tree), "{\"name\":\"ab\xEF\xBF\xBD\"}");
    EXPECT_EQ(wire::PrettyText(tree), "{\n    \"name\": \"ab\xEF\xBF\xBD\"\n}");
    // The ordered type keeps b before a, as inserted; a plain json object would sort its keys.
    nlohmann::ordered_json body = {{"b", 1}, {"a", std::string("\xc3")}};
    EXPECT_EQ(wire::CompactText(body), "{\"b\":1,\"a\":\"\xEF\xBF\xBD\"}");
}

}  // namespace
