#pragma once
// The player's stores for one run of the program: the key-value store "prefs.sqlite" and the
// credential store, both in the data folder, installed as the current ones while the object
// lives. The program makes it before the engine and ends it after, so that what objects write
// as they are destroyed at the quit is saved too; ending it is the orderly quit's save.
#include <memory>

#include "engine/storage/CredentialStore.h"
#include "engine/storage/SqliteKeyValueStore.h"

namespace app {

class DataStores {
public:
    // Opens both stores in the data folder as it is set now.
    DataStores();
    // Saves the settings and uninstalls both stores.
    ~DataStores();
    DataStores(const DataStores&) = delete;
    DataStores& operator=(const DataStores&) = delete;

private:
    std::unique_ptr<engine::SqliteKeyValueStore> m_prefs;
    engine::FileCredentialStore m_credentials;
};

}  // namespace app
