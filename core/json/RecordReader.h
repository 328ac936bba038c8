#pragma once
// The one reader of the backend's records. A record declares its fields once, as a table of
// (key, member, required or optional, kind of read), and ReadRecord both checks the table's
// required keys and reads every field the tree holds, in table order:
//
//     CurrentWeatherServer::CurrentWeatherServer(const nlohmann::json& json) {
//         using R = CurrentWeatherServer;
//         static const wire::Field<R> kFields[] = {
//             {"timestamp", &R::timestamp, wire::Required, wire::Int},
//             {"sunrise", &R::sunrise, wire::Optional, wire::Long},
//         };
//         wire::ReadRecord(json, *this, kFields);
//     }
//
// When a required key is missing (a tree that is no object has no keys) the record's warning is
// logged, nothing is read and the record keeps its defaults. An optional key that is missing
// leaves its member alone, or sets the value the field names for that case. A key counts as
// present whatever its value: the kind decides what a value of another sort reads as. A table
// is a static of the function that reads the record, built once on its first use.
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/json/Kinds.h"
#include "core/json/Tree.h"

namespace skyvane::wire {

enum class Presence {
    // The record is read only when every required key is there.
    Required,
    // Read when it is there.
    Optional,
    // Optional, but its presence alone is enough for the record to be read, in place of the
    // required keys.
    Sufficient,
    // Optional, yet named among the presence flags of the record's warning.
    Flagged,
};
inline constexpr Presence Required = Presence::Required;
inline constexpr Presence Optional = Presence::Optional;
inline constexpr Presence Sufficient = Presence::Sufficient;
inline constexpr Presence Flagged = Presence::Flagged;

// Stores a read value in its member; a text read into a plain string gives the empty text where
// there is none.
template <class Member, class Value>
void StoreValue(Member& member, Value&& value) {
    if constexpr (std::is_assignable_v<Member&, Value&&>) {
        member = std::forward<Value>(value);
    } else {
        member = std::forward<Value>(value).value_or(Member{});
    }
}

// One line of a record's table.
template <class Record>
class Field {
public:
    // The value under the key, read by the kind into the member.
    template <class Member, class Kind>
    Field(std::string_view key, Member Record::*member, Presence presence, Kind kind)
        : m_key(key),
          m_presence(presence),
          m_read([member, kind](const nlohmann::json& value, Record& record) {
              StoreValue(record.*member, kind.Read(value));
          }) {}
    // The same, with the value that a missing key gives the member.
    template <class Member, class Kind>
    Field(std::string_view key, Member Record::*member, Presence presence, Kind kind,
          std::type_identity_t<Member> whenMissing)
        : Field(key, member, presence, kind) {
        m_missing = [member, whenMissing](Record& record) { record.*member = whenMissing; };
    }
    // The value under the key, read by the kind and handed to a function of the record: for a
    // read that fills more than one member, or adds to one.
    template <class Value, class Kind>
    Field(std::string_view key, void (*set)(Record&, Value), Presence presence, Kind kind)
        : m_key(key),
          m_presence(presence),
          m_read([set, kind](const nlohmann::json& value, Record& record) {
              set(record, kind.Read(value));
          }) {}
    // A key that only has to be there.
    Field(std::string_view key, Presence presence) : m_key(key), m_presence(presence) {}

    std::string_view key() const { return m_key; }
    Presence presence() const { return m_presence; }

    // Reads the value found under the key, or nothing for a missing key.
    void Read(const nlohmann::json* value, Record& record) const {
        if (value != nullptr) {
            if (m_read) {
                m_read(*value, record);
            }
        } else if (m_missing) {
            m_missing(record);
        }
    }

private:
    std::string_view m_key;
    Presence m_presence;
    std::function<void(const nlohmann::json&, Record&)> m_read;
    std::function<void(Record&)> m_missing;
};

// Whether a key that a record's warning names was there.
struct KeyPresence {
    std::string_view key;
    bool present;
};

// What a record logs when its required keys are missing: a fixed text, and for some records a
// detail made of the tree and of the presence of its required and flagged keys. No text: silent.
class Warning {
public:
    using Detail = std::string (*)(const nlohmann::json& tree, std::span<const KeyPresence> keys);

    constexpr Warning() = default;
    constexpr Warning(const char* text, Detail detail = nullptr) : m_text(text), m_detail(detail) {}

    void Log(const nlohmann::json* tree, std::span<const KeyPresence> keys) const;
    bool IsSilent() const { return m_text == nullptr; }

private:
    const char* m_text = nullptr;
    Detail m_detail = nullptr;
};

// A record's table as the reader takes it.
template <class Record>
using Table = std::span<const Field<Record>>;

// The first required key that the tree lacks, in table order; none when the record can be read
// (a key marked sufficient is there, or every required one is).
template <class Record>
std::optional<std::string_view> FirstMissingKey(const nlohmann::json* tree,
                                                std::type_identity_t<Table<Record>> fields) {
    std::optional<std::string_view> missing;
    for (const Field<Record>& field : fields) {
        bool present = HasKey(tree, field.key());
        if (present && field.presence() == Presence::Sufficient) {
            return std::nullopt;
        }
        if (!present && !missing && field.presence() == Presence::Required) {
            missing = field.key();
        }
    }
    return missing;
}
template <class Record>
std::optional<std::string_view> FirstMissingKey(const nlohmann::json& tree,
                                                std::type_identity_t<Table<Record>> fields) {
    return FirstMissingKey<Record>(&tree, fields);
}

// Checks the table's keys against the tree and reads the record; false, with the warning, when a
// required key is missing.
template <class Record>
bool ReadRecord(const nlohmann::json* tree, Record& record,
                std::type_identity_t<Table<Record>> fields, const Warning& warning = {}) {
    if (FirstMissingKey<Record>(tree, fields)) {
        if (!warning.IsSilent()) {
            std::vector<KeyPresence> keys;
            for (const Field<Record>& field : fields) {
                if (field.presence() == Presence::Required ||
                    field.presence() == Presence::Flagged) {
                    keys.push_back({field.key(), HasKey(tree, field.key())});
                }
            }
            warning.Log(tree, keys);
        }
        return false;
    }
    for (const Field<Record>& field : fields) {
        field.Read(FieldOf(tree, field.key()), record);
    }
    return true;
}
template <class Record>
bool ReadRecord(const nlohmann::json& tree, Record& record,
                std::type_identity_t<Table<Record>> fields, const Warning& warning = {}) {
    return ReadRecord(&tree, record, fields, warning);
}

// Reads one value into the field of the table whose key is the name, for records that come as a
// list of named values; false when no field has that name.
template <class Record>
bool ReadNamed(std::type_identity_t<Table<Record>> fields, std::string_view name,
               const nlohmann::json& value, Record& record) {
    for (const Field<Record>& field : fields) {
        if (field.key() == name) {
            field.Read(&value, record);
            return true;
        }
    }
    return false;
}

// A record of its own read by its table from the value: none when its required keys are missing
// (with its warning), so that a list can leave out the elements it cannot read.
template <class Record>
struct CheckedKind {
    using Value = std::optional<Record>;
    Table<Record> fields;
    Warning warning;
    Value Read(const nlohmann::json& value) const {
        Record record;
        if (!ReadRecord(value, record, fields, warning)) {
            return std::nullopt;
        }
        return record;
    }
};
template <class Record>
CheckedKind<Record> Checked(Table<Record> fields, Warning warning = {}) {
    return {fields, warning};
}

// The text of a tree for a warning's detail: the tree indented over lines.
inline std::string TreeDetail(const nlohmann::json& tree, std::span<const KeyPresence>) {
    return PrettyText(tree);
}

// The value under the key read by the kind; the kind's reading of null for a missing key or a
// tree that is no object, which is the kind's zero. For the single fields outside any record.
template <class Kind>
typename Kind::Value ReadField(const nlohmann::json* tree, std::string_view key, Kind kind) {
    const nlohmann::json* value = FieldOf(tree, key);
    return kind.Read(value != nullptr ? *value : nlohmann::json());
}
template <class Kind>
typename Kind::Value ReadField(const nlohmann::json& tree, std::string_view key, Kind kind) {
    return ReadField(&tree, key, kind);
}

}  // namespace skyvane::wire
