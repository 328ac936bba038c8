#pragma once
// The static facade over the current key-value store, called the way the game has always
// called its preferences: PlayerPrefs::GetInt("settings_sound_enabled", 0). The program
// installs the store of the data folder and saves it on an orderly quit; tests install a
// MemoryKeyValueStore. With none installed, an in-memory store of the process is used, so
// nothing crashes and nothing is written to disk.
#include <string>
#include <string_view>

#include "engine/storage/KeyValueStore.h"

namespace engine {

class PlayerPrefs {
public:
    // Installs the store (not owned); null goes back to the process's in-memory store.
    static void SetStore(KeyValueStore* store);
    static KeyValueStore& Store();

    static int GetInt(std::string_view key, int defaultValue = 0);
    static float GetFloat(std::string_view key, float defaultValue = 0.0f);
    static std::string GetString(std::string_view key, std::string_view defaultValue = {});
    static void SetInt(std::string_view key, int value);
    static void SetFloat(std::string_view key, float value);
    static void SetString(std::string_view key, std::string_view value);
    static bool HasKey(std::string_view key);
    static void DeleteKey(std::string_view key);
    static void DeleteAll();
    // Makes every write so far durable; true on success.
    static bool Save();
};

}  // namespace engine
