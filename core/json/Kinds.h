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

// --- Whole numbers -------------------------------------------------------------------------------
// The integer readings take only a number written without a decimal point: 12.0 reads as 0.

// The low 32 bits of a whole number.
struct IntKind {
    using Value = std::int32_t;
    Value Read(const nlohmann::json& value) const;
};
inline constexpr IntKind Int{};

// A whole number at 64 bits; one beyond the signed range saturates.
struct LongKind {
    using Value = std::int64_t;
    Value Read(const nlohmann::json& value) const;
};
inline constexpr LongKind Long{};

// Any number rounded down to a 64-bit whole number, saturating; NaN and infinity give 0.
struct FlooredKind {
    using Value = std::int64_t;
    Value Read(const nlohmann::json& value) const;
};
inline constexpr FlooredKind Floored{};

// Any number rounded to the nearest 64-bit whole number, ties to even, saturating; NaN and
// infinity give 0.
struct HalfEvenKind {
    using Value = std::int64_t;
    Value Read(const nlohmann::json& value) const;
};
inline constexpr HalfEvenKind HalfEven{};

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
struct DoubleKind {
    using Value = double;
    Value Read(const nlohmann::json& value) const;
};
inline constexpr DoubleKind Double{};

// Any number as a single, held at the float's largest finite values.
struct FloatKind {
    using Value = float;
    Value Read(const nlohmann::json& value) const;
};
inline constexpr FloatKind Float{};

// Any number as a single that goes to infinity beyond the float's range.
struct FloatToInfinityKind {
    using Value = float;
    Value Read(const nlohmann::json& value) const;
};
inline constexpr FloatToInfinityKind FloatToInfinity{};

// --- Texts and flags -----------------------------------------------------------------------------

// A string as it is written between the quotes: quotes, backslashes and control characters stay
// escaped as JSON writes them ("a\"b" reads a\"b), other characters read as UTF-8.
struct WrittenTextKind {
    using Value = std::optional<std::string>;
    Value Read(const nlohmann::json& value) const;
};
inline constexpr WrittenTextKind WrittenText{};

// A string decoded.
struct TextKind {
    using Value = std::optional<std::string>;
    Value Read(const nlohmann::json& value) const;
};
inline constexpr TextKind Text{};

// A string decoded, a number or a flag as JSON writes it; the empty text for anything else.
struct ScalarTextKind {
    using Value = std::string;
    Value Read(const nlohmann::json& value) const;
};
inline constexpr ScalarTextKind ScalarText{};

struct BoolKind {
    using Value = bool;
    Value Read(const nlohmann::json& value) const;
};
inline constexpr BoolKind Bool{};

// The value itself, kept as it came.
struct RawKind {
    using Value = nlohmann::json;
    Value Read(const nlohmann::json& value) const { return value; }
};
inline constexpr RawKind Raw{};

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
struct ArrayKind {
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
template <class Element>
constexpr ArrayKind<Element> Array(Element element) {
    return {element};
}

// The same, but no list at all for a value that is no array.
template <class Element>
struct OptionalArrayKind {
    using Value = std::optional<std::vector<typename Element::Value>>;
    Element element;
    Value Read(const nlohmann::json& value) const {
        if (!value.is_array()) {
            return std::nullopt;
        }
        return ArrayKind<Element>{element}.Read(value);
    }
};
template <class Element>
constexpr OptionalArrayKind<Element> OptionalArray(Element element) {
    return {element};
}

// The elements of an array for which the element's kind reads a value, in order; the others are
// left out, so that a number in a list of ids names no item.
template <class Element>
struct PresentElementsKind {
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
template <class Element>
constexpr PresentElementsKind<Element> PresentElements(Element element) {
    return {element};
}

// The first element of an array read by the element's kind; none for an empty array or any
// other value.
template <class Element>
struct FirstElementKind {
    using Value = std::optional<typename Element::Value>;
    Element element;
    Value Read(const nlohmann::json& value) const {
        if (!value.is_array() || value.empty()) {
            return std::nullopt;
        }
        return element.Read(value.front());
    }
};
template <class Element>
constexpr FirstElementKind<Element> FirstElement(Element element) {
    return {element};
}

}  // namespace skyvane::wire
