// Every kind of read, each through a record of one required field read by the table: what a
// missing key, a value of another sort, 3.0 and numbers beyond the target's range read as.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/json/RecordReader.h"
#include "support/Corpus.h"

namespace {

using nlohmann::json;
using namespace skyvane;

constexpr auto kLongMax = std::numeric_limits<std::int64_t>::max();
constexpr auto kLongMin = std::numeric_limits<std::int64_t>::min();
constexpr float kFloatMax = std::numeric_limits<float>::max();
constexpr double kInfinity = std::numeric_limits<double>::infinity();
const double kNaN = std::nan("");

// A record of one field "v" of the kind; "stale" marks a member the read did not touch.
template <class Kind>
struct One {
    typename Kind::Value v{};
};

// Builds a table of one required row and reads the tree through it. The result of ReadRecord is
// not passed on, so a missing key shows only by stale coming back; a caller who wants to see that
// must pass a stale value that differs from the kind's zero.
template <class Kind>
typename Kind::Value ReadOne(const json& tree, Kind kind,
                             typename Kind::Value stale = typename Kind::Value{}) {
    const wire::Field<One<Kind>> fields[] = {{"v", &One<Kind>::v, wire::Required, kind}};
    One<Kind> record{stale};
    wire::ReadRecord(tree, record, fields);
    return record.v;
}

// Each value under "v", and the value the kind reads it as.
template <class Kind>
void ExpectReads(Kind kind, const std::vector<std::pair<json, typename Kind::Value>>& cases) {
    for (const auto& [value, expected] : cases) {
        EXPECT_EQ(ReadOne(json{{"v", value}}, kind), expected) << value.dump();
    }
}

const json kText = "3";
// Stored as a floating-point number although it is whole, which is what the integer kinds tell
// apart from 3.
const json kPointThree = json::parse("3.0");
// This is 2^64 - 1, above the signed 64-bit range, so the parser stores it as unsigned.
const json kUnsignedMax = json::parse("18446744073709551615");
// 4294967301 is 2^32 + 5, so its low 32 bits are 5.
const json kWide = json::parse("4294967301");

TEST(RecordKinds, TheIntegerReadingKeepsTheLowBitsOfNumbersWrittenWithoutAPoint) {
    // Only numbers stored as integers count, so 3.0 and 1e300 read as 0. The others are cut to 32
    // bits: 2^32 + 5 leaves 5, and 2^64 - 1 has every bit set, which is -1 as a signed number.
    ExpectReads(wire::Int, {{3, 3},
                            {-7, -7},
                            {kPointThree, 0},
                            {kWide, 5},
                            {kUnsignedMax, -1},
                            {1e300, 0},
                            {kText, 0},
                            {true, 0},
                            {nullptr, 0},
                            {json::array({3}), 0}});
    // At 64 bits 4294967301 fits whole. 2^64 - 1 is held at the largest value here, not wrapped to
    // -1 as in the 32-bit read.
    ExpectReads(wire::Long, {{3, 3},
                             {kWide, 4294967301},
                             {kPointThree, 0},
                             {kUnsignedMax, kLongMax},
                             {json::parse("-9223372036854775808"), kLongMin},
                             {1e300, 0},
                             {kText, 0},
                             {json::object(), 0}});
}

TEST(RecordKinds, TheFlooredAndHalfEvenReadsTakeAnyNumberAndSaturate) {
    // Rounds toward minus infinity, so -3.2 gives -4 and not -3. Finite numbers out of range stop
    // at the nearest limit, while an infinity or NaN gives 0.
    ExpectReads(wire::Floored, {{3, 3},
                                {kPointThree, 3},
                                {3.7, 3},
                                {-3.2, -4},
                                {1e300, kLongMax},
                                {-1e300, kLongMin},
                                {kInfinity, 0},
                                {kNaN, 0},
                                {kUnsignedMax, kLongMax},
                                {kText, 0},
                                {false, 0}});
    // Halves go to the even neighbour: 2.5 to 2, 3.5 to 4 and -2.5 to -2.
    ExpectReads(wire::HalfEven, {{7, 7},
                                 {kPointThree, 3},
                                 {2.5, 2},
                                 {3.5, 4},
                                 {-2.5, -2},
                                 {1e300, kLongMax},
                                 {-kInfinity, 0},
                                 {kNaN, 0},
                                 {kUnsignedMax, kLongMax},
                                 {kText, 0}});
}

TEST(RecordKinds, TheRoundedReadTakesHalvesAwayFromZeroAndSaturates) {
    // Differs from the half-even read at 2.5, which gives 3 here, and at -2.5, which gives -3. The
    // limits are the 32-bit ones, so 1e300 stops at 2147483647.
    ExpectReads(wire::RoundedInt, {{7, 7},
                                   {kPointThree, 3},
                                   {2.5, 3},
                                   {3.5, 4},
                                   {-2.5, -3},
                                   {2.49, 2},
                                   {-0.4, 0},
                                   {1e300, std::numeric_limits<std::int32_t>::max()},
                                   {-1e300, std::numeric_limits<std::int32_t>::min()},
                                   {kNaN, 0},
                                   {-kInfinity, 0},
                                   // Whole numbers keep their low 32 bits, as the integer reading.
                                   {kWide, 5},
                                   {kText, 0}});
}

TEST(RecordKinds, AWholeNumberWithinItsRangeOrTheFallback) {
    // The three numbers are the lowest value, the highest and the fallback, both bounds included.
    // The range is applied to the 32-bit reading: 4294967301 is cut to 5 first and then passes.
    ExpectReads(wire::IntWithin{0, 6, 0},
                {{6, 6}, {0, 0}, {7, 0}, {-1, 0}, {kPointThree, 0}, {kWide, 5}, {kText, 0}});
    ExpectReads(wire::IntWithin{1, 3, 2}, {{4, 2}, {kText, 2}});
}

TEST(RecordKinds, AScaledFractionIsTakenInSinglePrecision) {
    // Multiplies by the scale, so 0.8765 gives 8765. 1e20 times 10000 still fits a float and then
    // stops at the 64-bit limit; 1e300 is beyond a float to begin with and reads as 0, as NaN
    // does.
    ExpectReads(wire::ScaledFraction<10000>(), {{0.8765, 8765},
                                                {kPointThree, 30000},
                                                {1, 10000},
                                                {1e20, kLongMax},
                                                {1e300, 0},
                                                {kNaN, 0},
                                                {kText, 0}});
}

TEST(RecordKinds, FractionsTakeAnyNumberAndTheFloatsNarrowTheirOwnWay) {
    ExpectReads(wire::Double, {{kPointThree, 3.0}, {3, 3.0}, {1e300, 1e300}, {kText, 0.0}});
    ExpectReads(wire::Float, {{2.3, 2.3f},
                              {kPointThree, 3.0f},
                              {1e300, kFloatMax},
                              {-1e300, -kFloatMax},
                              {kInfinity, kFloatMax},
                              {kNaN, 0.0f},
                              {kText, 0.0f}});
    ExpectReads(wire::FloatToInfinity, {{2.3, 2.3f},
                                        {1e300, std::numeric_limits<float>::infinity()},
                                        {-1e300, -std::numeric_limits<float>::infinity()},
                                        {kText, 0.0f}});
    // Checked apart from the table because ExpectReads compares with ==, which NaN fails even
    // against itself.
    EXPECT_TRUE(std::isnan(ReadOne(json{{"v", kNaN}}, wire::FloatToInfinity)));
}

TEST(RecordKinds, TextsAreReadAsWrittenOrDecodedAndFlagsOnlyFromFlags) {
    const json quoted = json::parse(R"("a\"b \u00e9")");
    ExpectReads(wire::WrittenText,
                {{quoted, R"(a\"b é)"}, {3, std::nullopt}, {nullptr, std::nullopt}});
    ExpectReads(wire::Text,
                {{quoted, "a\"b é"}, {kPointThree, std::nullopt}, {true, std::nullopt}});
    // Numbers and flags turn into their JSON text, 3.0 keeping its point. Null gives an empty text
    // here, where the written text gives no value.
    ExpectReads(wire::ScalarText, {{quoted, "a\"b é"},
                                   {3, "3"},
                                   {kPointThree, "3.0"},
                                   {true, "true"},
                                   {nullptr, ""},
                                   {json::array({1}), ""}});
    ExpectReads(wire::Bool, {{true, true}, {false, false}, {1, false}, {"true", false}});
    ExpectReads(wire::Raw, {{kPointThree, kPointThree}, {nullptr, nullptr}});
}

TEST(RecordKinds, AMissingRequiredKeyLeavesTheMemberOfEveryKindUntouched) {
    // Each stale value differs from its kind's zero, so these checks tell a member left alone from
    // one that was read as zero.
    const json empty = json::object();
    EXPECT_EQ(ReadOne(empty, wire::Int, 99), 99);
    EXPECT_EQ(ReadOne(empty, wire::Long, 99), 99);
    EXPECT_EQ(ReadOne(empty, wire::Floored, 99), 99);
    EXPECT_EQ(ReadOne(empty, wire::HalfEven, 99), 99);
    EXPECT_EQ(ReadOne(empty, wire::Double, 9.5), 9.5);
    EXPECT_EQ(ReadOne(empty, wire::Float, 9.5f), 9.5f);
    EXPECT_EQ(ReadOne(empty, wire::WrittenText, "stale"), "stale");
    EXPECT_EQ(ReadOne(empty, wire::ScalarText, "stale"), "stale");
    EXPECT_TRUE(ReadOne(empty, wire::Bool, true));
    EXPECT_EQ(ReadOne(empty, wire::Array{wire::Int}, {4}), std::vector<std::int32_t>{4});
}

// A small record for the nested kinds: it reads only with its "id".
struct Item {
    Item() = default;
    explicit Item(const json& tree) {
        static const wire::Field<Item> kFields[] = {{"id", &Item::id, wire::Required, wire::Int}};
        wire::ReadRecord(tree, *this, kFields);
    }
    // The start value marks a failed read. In the tests below 0 means that the id was there but
    // was no integer, and -1 that there was no id or no object.
    std::int32_t id = -1;
    bool operator==(const Item&) const = default;
};

wire::Table<Item> ItemFields() {
    static const wire::Field<Item> fields[] = {{"id", &Item::id, wire::Required, wire::Int}};
    return fields;
}

TEST(RecordKinds, NestedRecordsAndListsReadTheirElementsInOrder) {
    // The four elements read as id 1, as id 0 because 2.0 is no integer, and as a default Item
    // twice, for 7 and for the object without an id.
    const json list = json::parse(R"([{"id": 1}, {"id": 2.0}, 7, {"name": "x"}])");
    ExpectReads(wire::Nested<Item>, {{json{{"id", 4}}, Item(json{{"id", 4}})}, {3, Item()}});
    ExpectReads(
        wire::OptionalObject<Item>,
        {{json{{"id", 4}}, Item(json{{"id", 4}})}, {nullptr, std::nullopt}, {3, std::nullopt}});
    ExpectReads(wire::Array{wire::Nested<Item>},
                {{list, {Item(json{{"id", 1}}), Item(json{{"id", 0}}), Item(), Item()}},
                 {json::object(), {}},
                 {kText, {}}});
    // An optional list keeps an empty list apart from a value that is no list. Elements that do
    // not fit still take a place, as 0.
    ExpectReads(wire::OptionalArray{wire::Int},
                {{json::array({1, 2.5, "3"}), std::vector<std::int32_t>{1, 0, 0}},
                 {json::array(), std::vector<std::int32_t>{}},
                 {json::object(), std::nullopt},
                 {nullptr, std::nullopt}});
    // This kind drops what does not read, so the result can be shorter than the list: the number
    // and the null vanish here, and the two elements without an id vanish below.
    ExpectReads(wire::PresentElements{wire::WrittenText},
                {{json::array({"a", 5, nullptr, "b"}), {"a", "b"}}, {"a", {}}});
    ExpectReads(wire::PresentElements{wire::Checked<Item>(ItemFields())},
                {{list, {Item(json{{"id", 1}}), Item(json{{"id", 0}})}}});
    ExpectReads(wire::FirstElement{wire::Nested<Item>}, {{list, Item(json{{"id", 1}})},
                                                         {json::array(), std::nullopt},
                                                         {json::object(), std::nullopt}});
}

// Every kind on every file of the parsing corpus, as the value of a key and as a list.
TEST(RecordKinds, NoFileOfTheParsingCorpusBreaksAKind) {
    int files = test::ForEachCorpusTree([](const std::string& name, const json& tree) {
        for (const json& shape : {json{{"v", tree}}, tree}) {
            // The values read are dropped, since the only claim is that no kind throws, whatever
            // the shape of the tree.
            EXPECT_NO_THROW({
                ReadOne(shape, wire::Int);
                ReadOne(shape, wire::Long);
                ReadOne(shape, wire::Floored);
                ReadOne(shape, wire::HalfEven);
                ReadOne(shape, wire::IntWithin{0, 6, 0});
                ReadOne(shape, wire::ScaledFraction<10000>());
                ReadOne(shape, wire::Double);
                ReadOne(shape, wire::Float);
                ReadOne(shape, wire::FloatToInfinity);
                ReadOne(shape, wire::WrittenText);
                ReadOne(shape, wire::Text);
                ReadOne(shape, wire::ScalarText);
                ReadOne(shape, wire::Bool);
                ReadOne(shape, wire::Array{wire::Nested<Item>});
                ReadOne(shape, wire::OptionalArray{wire::WrittenText});
                ReadOne(shape, wire::PresentElements{wire::Checked<Item>(ItemFields())});
                ReadOne(shape, wire::FirstElement{wire::OptionalObject<Item>});
            }) << name;
        }
    });
    // Without a lower bound the test would also pass if no corpus files were found and nothing was
    // read.
    EXPECT_GT(files, 300);
}

}  // namespace
