/*
 * Typed reads and writes go through Find and Put over one ordered map, while the pending changes
 * build up beside it: a flag on each entry with a running count, a set of deleted keys and a
 * delete-all mark. Save gathers these into a PendingChanges for the virtual Persist and clears
 * them once that succeeds.
 */
#include "engine/storage/KeyValueStore.h"

#include <cmath>
#include <limits>

namespace engine {

const StoredValue* KeyValueStore::Find(std::string_view key) const {
    auto it = m_values.find(key);
    return it == m_values.end() ? nullptr : &it->second.value;
}

void KeyValueStore::Put(std::string_view key, StoredValue value) {
    auto it = m_values.find(key);
    if (it == m_values.end()) {
        it = m_values.emplace(std::string(key), Entry{}).first;
    }
    it->second.value = std::move(value);
    // Only the step from saved to unsaved counts, so m_unsavedCount equals the number of flagged
    // entries: writing one key three times before a save adds 1.
    if (!it->second.unsaved) {
        it->second.unsaved = true;
        ++m_unsavedCount;
    }
    if (!m_deleted.empty()) {
        if (auto deleted = m_deleted.find(key); deleted != m_deleted.end()) {
            m_deleted.erase(deleted);
        }
    }
}

bool KeyValueStore::HasUnsavedChanges() const {
    return m_deleteAll || !m_deleted.empty() || m_unsavedCount > 0;
}

int KeyValueStore::GetInt(std::string_view key, int defaultValue) const {
    const StoredValue* value = Find(key);
    if (value == nullptr || !std::holds_alternative<std::int64_t>(*value)) {
        return defaultValue;
    }
    // 4294967301, which is 2^32 + 5, reads as 5.
    return static_cast<int>(std::get<std::int64_t>(*value));
}

float KeyValueStore::GetFloat(std::string_view key, float defaultValue) const {
    const StoredValue* value = Find(key);
    if (value == nullptr || !std::holds_alternative<double>(*value)) {
        return defaultValue;
    }
    double stored = std::get<double>(*value);
    // A double beyond the float range (only another tool writes one) reads as infinity rather
    // than as an undefined conversion.
    constexpr double kMax = std::numeric_limits<float>::max();
    // A stored infinity or NaN skips this branch, as the cast carries it over.
    if (std::isfinite(stored) && std::fabs(stored) > kMax) {
        return stored > 0 ? std::numeric_limits<float>::infinity()
                          : -std::numeric_limits<float>::infinity();
    }
    return static_cast<float>(stored);
}

std::string KeyValueStore::GetString(std::string_view key, std::string_view defaultValue) const {
    const StoredValue* value = Find(key);
    if (value == nullptr || !std::holds_alternative<std::string>(*value)) {
        return std::string(defaultValue);
    }
    return std::get<std::string>(*value);
}

void KeyValueStore::SetInt(std::string_view key, int value) {
    Put(key, static_cast<std::int64_t>(value));
}

void KeyValueStore::SetFloat(std::string_view key, float value) {
    Put(key, static_cast<double>(value));
}

void KeyValueStore::SetString(std::string_view key, std::string_view value) {
    Put(key, std::string(value));
}

// True for a monostate value too, although every typed read of that key gives the default.
bool KeyValueStore::HasKey(std::string_view key) const {
    return Find(key) != nullptr;
}

void KeyValueStore::DeleteKey(std::string_view key) {
    auto it = m_values.find(key);
    if (it != m_values.end()) {
        // The flag has to be read before the erase, which invalidates the iterator.
        m_unsavedCount -= it->second.unsaved ? 1 : 0;
        m_values.erase(it);
    }
    // Recorded even when the key is not in memory, so deleting a missing key also leaves a change
    // to save.
    m_deleted.emplace(key);
}

void KeyValueStore::DeleteAll() {
    m_values.clear();
    // Single deletions are covered by the delete-all mark; writes made afterwards are applied on
    // top of it.
    m_deleted.clear();
    m_unsavedCount = 0;
    m_deleteAll = true;
}

bool KeyValueStore::Save() {
    if (HasUnsavedChanges()) {
        PendingChanges changes;
        changes.deleteAll = m_deleteAll;
        changes.deleted.assign(m_deleted.begin(), m_deleted.end());
        changes.written.reserve(static_cast<std::size_t>(m_unsavedCount));
        for (const auto& [key, entry] : m_values) {
            if (entry.unsaved) {
                changes.written.emplace_back(key, &entry.value);
            }
        }
        if (!Persist(changes)) {
            return false;
        }
        for (auto& [key, entry] : m_values) {
            entry.unsaved = false;
        }
        m_deleted.clear();
        m_unsavedCount = 0;
        m_deleteAll = false;
    }
    // A save with nothing pending counts as well, without calling Persist.
    ++m_saveCount;
    return true;
}

// Leaves m_unsavedCount alone, so it must not replace an unsaved entry: the count would stay one
// too high.
void KeyValueStore::LoadValue(std::string key, StoredValue value) {
    m_values.insert_or_assign(std::move(key), Entry{std::move(value), false});
}

}  // namespace engine
