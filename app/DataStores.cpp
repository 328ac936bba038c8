/*
 * Installs both stores as shared raw pointers and withdraws them before the members they point to
 * are destroyed.
 */
#include "app/DataStores.h"

#include "engine/storage/PlayerPrefs.h"

namespace app {

DataStores::DataStores()
    : m_prefs(engine::SqliteKeyValueStore::OpenInDataFolder()),
      m_credentials(engine::FileCredentialStore::InDataFolder()) {
    engine::PlayerPrefs::SetStore(m_prefs.get());
    engine::CredentialStore::SetCurrent(&m_credentials);
}

DataStores::~DataStores() {
    // Saves first, while the store is still installed.
    engine::PlayerPrefs::Save();
    engine::PlayerPrefs::SetStore(nullptr);
    engine::CredentialStore::SetCurrent(nullptr);
}

}  // namespace app
