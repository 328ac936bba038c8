/*
 * Pins down what the JSON helpers do with awkward input: null values, missing keys, values that
 * are no objects, fields of the wrong type and doubles too large for a float.
 */
#include "core/requests/JsonFields.h"

#include <cmath>
#include <limits>

#include <gtest/gtest.h>

namespace {

using nlohmann::json;

TEST(JsonFields, AKeyHeldByNullIsPresentAndNoObjectHasKeys) {
    json record = json::parse(R"({"id": null, "name": "Ana"})");
    EXPECT_TRUE(skyvane::HasKey(record, "id"));
    EXPECT_TRUE(skyvane::HasKeys(record, {"id", "name"}));
    EXPECT_FALSE(skyvane::HasKeys(record, {"id", "country"}));
    // The array contains the string "id" as an element, which is not a key.
    EXPECT_FALSE(skyvane::HasKeys(json::array({"id"}), {"id"}));
    EXPECT_FALSE(skyvane::HasKey(static_cast<const json*>(nullptr), "id"));
    EXPECT_EQ(skyvane::FieldOf(json(7), "id"), nullptr);
}

TEST(JsonFields, ATextIsReadDecodedAndOnlyFromAString) {
    json record = json::parse(R"({"name": "a\"b", "id": 4})");
    EXPECT_EQ(skyvane::TextOf(record, "name"), std::optional<std::string>("a\"b"));
    EXPECT_EQ(skyvane::TextOf(record, "id"), std::nullopt);
    EXPECT_EQ(skyvane::TextOf(record, "country"), std::nullopt);
}

// The largest float is about 3.4e38, so 1e300 overflows: one helper gives infinity and the other
// stops at the limit. NaN stays NaN in the first and becomes 0 in the second.
TEST(JsonFields, TheTwoFloatNarrowingsDifferBeyondTheRangeAndForNaN) {
    constexpr float kMax = std::numeric_limits<float>::max();
    EXPECT_EQ(skyvane::FloatOrInfinity(1e300), std::numeric_limits<float>::infinity());
    EXPECT_EQ(skyvane::FloatOrInfinity(-1e300), -std::numeric_limits<float>::infinity());
    EXPECT_TRUE(std::isnan(skyvane::FloatOrInfinity(std::nan(""))));
    EXPECT_EQ(skyvane::FloatHeldAtLimits(1e300), kMax);
    EXPECT_EQ(skyvane::FloatHeldAtLimits(-1e300), -kMax);
    EXPECT_EQ(skyvane::FloatHeldAtLimits(std::nan("")), 0.0f);
    EXPECT_EQ(skyvane::FloatHeldAtLimits(2.5), 2.5f);
}

}  // namespace
