/*
 * Pins down the small JSON helpers under the record reader: when a key counts as present, when a
 * text is read, and how a double becomes a float by either of two rules.
 */
#include "core/json/Numbers.h"
#include "core/json/RecordReader.h"

#include <cmath>
#include <limits>

#include <gtest/gtest.h>

namespace {

using nlohmann::json;

// The decoded text under the key, as the records read their decoded texts.
std::optional<std::string> TextOf(const json& record, std::string_view key) {
    return skyvane::wire::ReadField(record, key, skyvane::wire::Text);
}

TEST(JsonFields, AKeyHeldByNullIsPresentAndNoObjectHasKeys) {
    json record = json::parse(R"({"id": null, "name": "Ana"})");
    EXPECT_TRUE(skyvane::wire::HasKey(record, "id"));
    EXPECT_TRUE(skyvane::wire::HasKeys(record, {"id", "name"}));
    EXPECT_FALSE(skyvane::wire::HasKeys(record, {"id", "country"}));
    EXPECT_FALSE(skyvane::wire::HasKeys(json::array({"id"}), {"id"}));
    // A null pointer stands for no tree at all and has no keys, unlike a JSON null held under a
    // key, which counts as present.
    EXPECT_FALSE(skyvane::wire::HasKey(static_cast<const json*>(nullptr), "id"));
    EXPECT_EQ(skyvane::wire::FieldOf(json(7), "id"), nullptr);
}

TEST(JsonFields, ATextIsReadDecodedAndOnlyFromAString) {
    json record = json::parse(R"({"name": "a\"b", "id": 4})");
    EXPECT_EQ(TextOf(record, "name"), std::optional<std::string>("a\"b"));
    EXPECT_EQ(TextOf(record, "id"), std::nullopt);
    EXPECT_EQ(TextOf(record, "country"), std::nullopt);
}

TEST(JsonFields, TheTwoFloatNarrowingsDifferBeyondTheRangeAndForNaN) {
    constexpr float kMax = std::numeric_limits<float>::max();
    EXPECT_EQ(skyvane::wire::FloatOrInfinity(1e300), std::numeric_limits<float>::infinity());
    EXPECT_EQ(skyvane::wire::FloatOrInfinity(-1e300), -std::numeric_limits<float>::infinity());
    // NaN is not equal even to itself, so it needs isnan here; the other narrowing turns it into
    // 0, which can be compared.
    EXPECT_TRUE(std::isnan(skyvane::wire::FloatOrInfinity(std::nan(""))));
    EXPECT_EQ(skyvane::wire::FloatHeldAtLimits(1e300), kMax);
    EXPECT_EQ(skyvane::wire::FloatHeldAtLimits(-1e300), -kMax);
    EXPECT_EQ(skyvane::wire::FloatHeldAtLimits(std::nan("")), 0.0f);
    EXPECT_EQ(skyvane::wire::FloatHeldAtLimits(2.5), 2.5f);
}

}  // namespace
