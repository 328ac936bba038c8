#include "engine/storage/KeyValueStore.h"

#include <cmath>
#include <limits>

namespace engine {

const StoredValue* KeyValueStore::Find(std::string_view key) const {
    auto it = m_values.find(key);
    return it == m_values.end() ? nullptr : &it->second;
}

void KeyValueStore::Put(std::string_view key, StoredValue value) {
    auto it = m_values.find(key);
    if (it == m_values.end()) {
        it = m_values.emplace(std::string(key), StoredValue{}).first;
    }
    it->second = value;
    auto pending = m_pending.writes.find(key);
    if (pending == m_pending.writes.end()) {
        m_pending.writes.emplace(std::string(key), std::move(value));
    } else {
        pending->second = std::move(value);
    }
}

int KeyValueStore::GetInt(std::string_view key, int defaultValue) const {
    const StoredValue* value = Find(key);
    if (value == nullptr || !std::holds_alternative<std::int64_t>(*value)) {
        return defaultValue;
    }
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

bool KeyValueStore::HasKey(std::string_view key) const {
    return Find(key) != nullptr;
}

void KeyValueStore::DeleteKey(std::string_view key) {
    auto it = m_values.find(key);
    if (it != m_values.end()) {
        m_values.erase(it);
    }
    auto pending = m_pending.writes.find(key);
    if (pending == m_pending.writes.end()) {
        m_pending.writes.emplace(std::string(key), std::nullopt);
    } else {
        pending->second.reset();
    }
}

void KeyValueStore::DeleteAll() {
    m_values.clear();
    m_pending.writes.clear();
    m_pending.deleteAll = true;
}

bool KeyValueStore::Save() {
    if (m_pending.IsEmpty()) {
        ++m_saveCount;
        return true;
    }
    if (!Persist(m_pending)) {
        return false;
    }
    m_pending = PendingChanges{};
    ++m_saveCount;
    return true;
}

void KeyValueStore::LoadValue(std::string key, StoredValue value) {
    m_values.insert_or_assign(std::move(key), std::move(value));
}

}  // namespace engine
