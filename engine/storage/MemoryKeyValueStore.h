#pragma once
// A key-value store that lives only in memory, for tests and as the fallback of PlayerPrefs
// when no store is installed. Saves always succeed and are counted (saveCount), so tests can
// tell whether code saved the store.
#include "engine/storage/KeyValueStore.h"

namespace engine {

class MemoryKeyValueStore final : public KeyValueStore {
protected:
    bool Persist(const PendingChanges&) override { return true; }
};

}  // namespace engine
