#pragma once
// The string tables of a test's own fixture folder (its Languages/ holds the base table and the
// language list), loaded by a localization manager on an in-memory store while the object lives.
// The built-in resources are the game's again afterwards.
#include <filesystem>

#include "core/localization/LocalizationManager.h"
#include "engine/core/Engine.h"
#include "engine/resources/Resources.h"
#include "engine/storage/MemoryKeyValueStore.h"
#include "engine/storage/PlayerPrefs.h"

namespace test {

class FixtureTables {
public:
    // Runs a frame of the engine, in which the manager wakes and loads the tables.
    FixtureTables(engine::Engine& engine, const std::filesystem::path& folder) {
        engine::PlayerPrefs::SetStore(&m_store);
        engine::Resources::SetRoot(folder);
        engine::GameObject::Create("LocalizationManager")
            .AddComponent<skyvane::LocalizationManager>();
        engine.Step();
    }
    ~FixtureTables() {
        engine::Resources::SetRoot(engine::Resources::DefaultRoot());
        engine::PlayerPrefs::SetStore(nullptr);
    }
    FixtureTables(const FixtureTables&) = delete;
    FixtureTables& operator=(const FixtureTables&) = delete;

private:
    engine::MemoryKeyValueStore m_store;
};

}  // namespace test
