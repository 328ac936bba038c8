/*
 * Checks how one call per field copies values out of a parsed JSON document into variables of five
 * C++ types. Small helpers hand the call a variable that already holds a wrong value and return
 * what is left in it, so a read that forgets to write its default shows up as a failure. Most
 * expectations share one record that is parsed once; the others parse documents of their own. The
 * last test runs every read over a folder of sample documents and asks only that none of them
 * throws.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <limits>
#include <optional>
#include <string>

#include "core/AuxiliaryMethods.h"

namespace {

using nlohmann::json;

// One record with a field of every kind the backend sends.
const json& Record() {
    // The raw string keeps each backslash for the JSON parser. Some numbers sit on purpose at the
    // edge of a type: 4294967338 is 2^32 + 42, 2147483648 is one more than a 32-bit integer holds,
    // and 18446744073709551615 is 2^64 - 1.
    static const json record = json::parse(R"({
        "text": "say \"hi\" \\ \n\t\u0001 \u00e9 \/ ok",
        "whole": 42, "negative": -7, "wide": 4294967338, "top": 2147483648,
        "unsignedMax": 18446744073709551615,
        "decimal": 4.5, "wholeWithPoint": 12.0, "exponent": 1e5,
        "yes": true, "no": false, "textTwelve": "12", "textTrue": "true",
        "nothing": null, "object": {"whole": 1}, "array": [1, 2]
    })");
    return record;
}

// The variable starts with a text, so a result of nullopt proves that the read cleared it.
std::optional<std::string> ReadText(const json& j, const std::string& field) {
    std::optional<std::string> value = "stale";
    AuxiliaryMethods::JSONObjectGetField(j, field, value);
    return value;
}
// 99 is in none of the expected results, so it can only come back if the read left the variable
// alone.
std::int32_t ReadInt(const json& j, const std::string& field) {
    std::int32_t value = 99;
    AuxiliaryMethods::JSONObjectGetField(j, field, value);
    return value;
}
std::int64_t ReadLong(const json& j, const std::string& field) {
    std::int64_t value = 99;
    AuxiliaryMethods::JSONObjectGetField(j, field, value);
    return value;
}
// Starts at true because the default is false; an untouched variable then fails each row that
// expects false.
bool ReadBool(const json& j, const std::string& field) {
    bool value = true;
    AuxiliaryMethods::JSONObjectGetField(j, field, value);
    return value;
}
double ReadDouble(const json& j, const std::string& field) {
    double value = 99;
    AuxiliaryMethods::JSONObjectGetField(j, field, value);
    return value;
}

TEST(AuxiliaryJson, EachReadTakesOnlyItsOwnKindOfValue) {
    struct Case {
        std::string field;
        std::int32_t asInt;
        std::int64_t asLong;
        bool asBool;
        double asDouble;
    };
    constexpr auto kLongMax = std::numeric_limits<std::int64_t>::max();
    for (const Case& c : {
             // Integers that don't fit 32 bits keep their low 32 bits: 4294967338 - 4294967296 =
             // 42, and 2^64 - 1 becomes -1. The 64-bit read stops at its maximum instead. A number
             // written with a point or exponent is no integer, so 12.0 gives 0 and not 12, while
             // the double read takes both kinds. Texts such as "12" or "true" are not converted.
             Case{"whole", 42, 42, false, 42},
             Case{"negative", -7, -7, false, -7},
             Case{"wide", 42, 4294967338, false, 4294967338.0},
             Case{"top", std::numeric_limits<std::int32_t>::min(), 2147483648, false, 2147483648.0},
             Case{"unsignedMax", -1, kLongMax, false, 18446744073709551615.0},
             Case{"decimal", 0, 0, false, 4.5},
             Case{"wholeWithPoint", 0, 0, false, 12},
             Case{"exponent", 0, 0, false, 100000},
             Case{"yes", 0, 0, true, 0},
             Case{"no", 0, 0, false, 0},
             Case{"text", 0, 0, false, 0},
             Case{"textTwelve", 0, 0, false, 0},
             Case{"textTrue", 0, 0, false, 0},
             Case{"nothing", 0, 0, false, 0},
             Case{"object", 0, 0, false, 0},
             Case{"array", 0, 0, false, 0},
             Case{"missing", 0, 0, false, 0},
         }) {
        EXPECT_EQ(ReadInt(Record(), c.field), c.asInt) << c.field;
        EXPECT_EQ(ReadLong(Record(), c.field), c.asLong) << c.field;
        EXPECT_EQ(ReadBool(Record(), c.field), c.asBool) << c.field;
        EXPECT_EQ(ReadDouble(Record(), c.field), c.asDouble) << c.field;
        // The three text fields are left out because they do give a text; for every other kind,
        // and for a missing field, the optional must be empty.
        if (c.field != "text" && c.field != "textTwelve" && c.field != "textTrue") {
            EXPECT_EQ(ReadText(Record(), c.field), std::nullopt) << c.field;
        }
    }
}

TEST(AuxiliaryJson, TheTextReadGivesTheWrittenForm) {
    // Quotes, backslashes and control characters stay escaped as JSON writes them; other
    // characters, escaped or not, are their UTF-8.
    EXPECT_EQ(ReadText(Record(), "text"), R"(say \"hi\" \\ \n\t\u0001 é / ok)");
    EXPECT_EQ(ReadText(Record(), "textTwelve"), "12");

    std::string plain = "stale";
    AuxiliaryMethods::JSONObjectGetField(Record(), "text", plain);
    EXPECT_EQ(plain, R"(say \"hi\" \\ \n\t\u0001 é / ok)");
    // The variable still holds the text of the read before, so the empty result shows that a plain
    // string is cleared where an optional would become nullopt.
    AuxiliaryMethods::JSONObjectGetField(Record(), "whole", plain);
    EXPECT_EQ(plain, "");
}

TEST(AuxiliaryJson, ATextReadAndThenSanitizedIsDecodedOnlyOnce) {
    // The quiz texts go through both: letters escaped as \u decode once, an escaped quote shows
    // as a quote, and an escaped backslash stays written as two, so nothing is decoded twice.
    const std::pair<const char*, const char*> cases[] = {
        {R"({"q":"Zaw\u00f3d \u0142\u0105ki"})", "Zawód łąki"},
        {R"({"q":"say \"hi\""})", R"(say "hi")"},
        {R"({"q":"path \\\" end"})", R"(path \\" end)"},
    };
    for (const auto& [body, shown] : cases) {
        SCOPED_TRACE(body);
        std::optional<std::string> text;
        // Traced for the last case: the body's three backslashes and quote stay as written in the
        // read, then the sanitizer drops the one backslash directly before the quote and two
        // remain.
        AuxiliaryMethods::JSONObjectGetField(json::parse(body), "q", text);
        EXPECT_EQ(AuxiliaryMethods::SanitizeEscapedChars(text), shown);
    }
}

TEST(AuxiliaryJson, TheWrittenFormReplacesInvalidUtf8) {
    // The literal is split because "\xffc" would be read as one hex escape. The byte 0xFF occurs
    // nowhere in valid UTF-8, and the library's default dump() throws on it; the read has to give
    // U+FFFD (EF BF BD) in its place.
    json record = {{"name", std::string("ab\xff"
                                        "c")}};
    EXPECT_EQ(ReadText(record, "name"),
              "ab\xEF\xBF\xBD"
              "c");
}

TEST(AuxiliaryJson, ADocumentThatIsNoObjectReadsAsDefaults) {
    // An array, a number, null and the discarded value that a failed parse returns when exceptions
    // are off. None has fields to look up, so the reads must act as for a missing field.
    for (const json& j : {json::parse("[1, 2]"), json::parse("12"), json(nullptr),
                          json::parse("{", nullptr, false)}) {
        EXPECT_EQ(ReadInt(j, "whole"), 0);
        EXPECT_EQ(ReadLong(j, "whole"), 0);
        EXPECT_FALSE(ReadBool(j, "whole"));
        EXPECT_EQ(ReadDouble(j, "whole"), 0);
        EXPECT_EQ(ReadText(j, "whole"), std::nullopt);
    }
}

// Every read on every field, as a record builder would run them.
void ReadEverything(const json& j) {
    std::optional<std::string> text;
    std::string plain;
    std::int32_t whole = 0;
    std::int64_t wide = 0;
    bool flag = false;
    double number = 0;
    // The targets are captured by reference and reused, so each read starts from whatever the
    // previous one left behind.
    auto readField = [&](const json& object, const std::string& field) {
        AuxiliaryMethods::JSONObjectGetField(object, field, text);
        AuxiliaryMethods::JSONObjectGetField(object, field, plain);
        AuxiliaryMethods::JSONObjectGetField(object, field, whole);
        AuxiliaryMethods::JSONObjectGetField(object, field, wide);
        AuxiliaryMethods::JSONObjectGetField(object, field, flag);
        AuxiliaryMethods::JSONObjectGetField(object, field, number);
    };
    readField(j, "field");
    // Wraps the whole document as the value of one field, so documents that are no object also
    // reach the conversion of values.
    readField(json{{"field", j}}, "field");
    if (j.is_object()) {
        for (const auto& [key, value] : j.items())
            readField(j, key);
    }
    if (j.is_array()) {
        // Elements have no name to read them by, so each gets an object of its own. Deeper levels
        // are not visited.
        for (const json& element : j)
            readField(json{{"field", element}}, "field");
    }
}

TEST(AuxiliaryJson, NoFileOfTheParsingCorpusBreaksTheReads) {
    // The build has to define SKYVANE_CORPUS_DIR; a missing folder makes the iterator throw and
    // the test fail.
    const std::filesystem::path folder =
        std::filesystem::path(SKYVANE_CORPUS_DIR) / "json" / "test_parsing";
    int files = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        std::ifstream in(entry.path(), std::ios::binary);
        std::string body((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        // With exceptions off, a malformed file gives a discarded value, which is then read like
        // the others.
        json parsed = json::parse(body, nullptr, false);
        EXPECT_NO_THROW(ReadEverything(parsed)) << entry.path().filename();
        ++files;
    }
    // Guards against a pass over an empty or half-copied folder, where the loop would have checked
    // next to nothing.
    EXPECT_GT(files, 300);
}

}  // namespace
