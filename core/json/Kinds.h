#pragma once
// The kinds of read that a record's table names for its keys. A kind turns the value found under
// a key (or an element of a list) into the value of a member, and never throws: a value of
// another sort reads as the kind's zero (0, false, no text, an empty list).
//
// A kind is any type with a Value and a const Read(const nlohmann::json&) that gives one, so a
// record whose read is its own (a pair of degrees, say) names a kind of its own beside it; the
// kinds of this file log nothing.
//
// Sections: whole numbers, fractions, texts and flags, records and lists.
#include <cstdint>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include <nlohmann/json.hpp>

namespace skyvane::wire {

// A kind made of one read function; the plain kinds below are all of this shape.
template <auto Reader>
struct ReadBy {
    using Value = std::invoke_result_t<decltype(Reader), const nlohmann::json&>;
    Value Read(const nlohmann::json& value) const { return Reader(value); }
};

// --- Whole numbers -------------------------------------------------------------------------------
// The integer readings take only a number written without a decimal point: 12.0 reads as 0.

// The low 32 bits of a whole number.
std::int32_t ReadInt(const nlohmann::json& value);
inline constexpr ReadBy<&ReadInt> Int{};

// A whole number at 64 bits; one beyond the signed range saturates.
std::int64_t ReadLong(const nlohmann::json& value);
inline constexpr ReadBy<&ReadLong> Long{};

// Any number rounded down to a 64-bit whole number, saturating; NaN and infinity give 0.
std::int64_t ReadFloored(const nlohmann::json& value);
inline constexpr ReadBy<&ReadFloored> Floored{};

// Any number rounded to the nearest 64-bit whole number, ties to even, saturating; NaN and
// infinity give 0.
std::int64_t ReadHalfEven(const nlohmann::json& value);
inline constexpr ReadBy<&ReadHalfEven> HalfEven{};

// A whole number as Int reads it; a number with a fraction rounded to the nearest whole number,
// halves away from zero (3.5 reads 4, -3.5 reads -4), saturating at 32 bits; NaN and infinity
// give 0. The readings of the weather a player sees, where 3.5 degrees must not show 0.
std::int32_t ReadRoundedInt(const nlohmann::json& value);
inline constexpr ReadBy<&ReadRoundedInt> RoundedInt{};

// A whole number as Int reads it when it lies from lowest to highest; any other the fallback.
struct IntWithin {
    using Value = std::int32_t;
    std::int32_t lowest;
    std::int32_t highest;
    std::int32_t fallback;
    Value Read(const nlohmann::json& value) const;
};

// A fraction times the scale, in single precision as the boards have always shown it, cut to a
// whole number: 0.8765 at 10000 gives 8765.
std::int64_t ScaledFractionOf(const nlohmann::json& value, float scale);
template <int Scale>
struct ScaledFraction {
    using Value = std::int64_t;
    Value Read(const nlohmann::json& value) const { return ScaledFractionOf(value, Scale); }
};

// --- Fractions -----------------------------------------------------------------------------------

// Any number, whole or not.
double ReadDouble(const nlohmann::json& value);
inline constexpr ReadBy<&ReadDouble> Double{};

// Any number as a single, held at the float's largest finite values.
float ReadFloat(const nlohmann::json& value);
inline constexpr ReadBy<&ReadFloat> Float{};

// Any number as a single that goes to infinity beyond the float's range.
float ReadFloatToInfinity(const nlohmann::json& value);
inline constexpr ReadBy<&ReadFloatToInfinity> FloatToInfinity{};

// --- Texts and flags -----------------------------------------------------------------------------

// A string as it is written between the quotes: quotes, backslashes and control characters stay
// escaped as JSON writes them ("a\"b" reads a\"b), other characters read as UTF-8.
std::optional<std::string> ReadWrittenText(const nlohmann::json& value);
inline constexpr ReadBy<&ReadWrittenText> WrittenText{};

// A string decoded.
std::optional<std::string> ReadText(const nlohmann::json& value);
inline constexpr ReadBy<&ReadText> Text{};

// A string decoded, a number or a flag as JSON writes it; the empty text for anything else.
std::string ReadScalarText(const nlohmann::json& value);
inline constexpr ReadBy<&ReadScalarText> ScalarText{};

bool ReadBool(const nlohmann::json& value);
inline constexpr ReadBy<&ReadBool> Bool{};

// The value itself, kept as it came.
inline nlohmann::json ReadRaw(const nlohmann::json& value) {
    return value;
}
inline constexpr ReadBy<&ReadRaw> Raw{};

// --- Records and lists ---------------------------------------------------------------------------

// A record built from the value, whatever it is: the record checks its own keys.
template <class Record>
struct NestedKind {
    using Value = Record;
    Value Read(const nlohmann::json& value) const {
        if constexpr (std::is_constructible_v<Record, const nlohmann::json&>) {
            return Record(value);
        } else {
            return Record(&value);
        }
    }
};
template <class Record>
inline constexpr NestedKind<Record> Nested{};

// A record built from an object; none for any other value, null included.
template <class Record>
struct OptionalObjectKind {
    using Value = std::optional<Record>;
    Value Read(const nlohmann::json& value) const {
        if (!value.is_object()) {
            return std::nullopt;
        }
        return NestedKind<Record>().Read(value);
    }
};
template <class Record>
inline constexpr OptionalObjectKind<Record> OptionalObject{};

// The elements of an array, each read by the element's kind, in order; no elements for any other
// value.
template <class Element>
struct Array {
    using Value = std::vector<typename Element::Value>;
    Element element;
    Value Read(const nlohmann::json& value) const {
        Value list;
        if (value.is_array()) {
            list.reserve(value.size());
            for (const nlohmann::json& entry : value) {
                list.push_back(element.Read(entry));
            }
        }
        return list;
    }
};

// The same, but no list at all for a value that is no array.
template <class Element>
struct OptionalArray {
    using Value = std::optional<std::vector<typename Element::Value>>;
    Element element;
    Value Read(const nlohmann::json& value) const {
        if (!value.is_array()) {
            return std::nullopt;
        }
        return Array<Element>{element}.Read(value);
    }
};

// The elements of an array for which the element's kind reads a value, in order; the others are
// left out, so that a number in a list of ids names no item.
template <class Element>
struct PresentElements {
    using Value = std::vector<typename Element::Value::value_type>;
    Element element;
    Value Read(const nlohmann::json& value) const {
        Value list;
        if (value.is_array()) {
            for (const nlohmann::json& entry : value) {
                if (auto read = element.Read(entry)) {
                    list.push_back(std::move(*read));
                }
            }
        }
        return list;
    }
};

// The first element of an array read by the element's kind; none for an empty array or any
// other value.
template <class Element>
struct FirstElement {
    using Value = std::optional<typename Element::Value>;
    Element element;
    Value Read(const nlohmann::json& value) const {
        if (!value.is_array() || value.empty()) {
            return std::nullopt;
        }
        return element.Read(value.front());
    }
};

}  // namespace skyvane::wire
