#pragma once
// Secrets of the player, such as the session token, kept apart from the key-value store so that
// they never appear among the settings and are never written with them. A secret is stored
// under a name made of letters, digits, "_" and "-"; any other name is refused. Secret values
// are never logged.
//
// On the desktop, FileCredentialStore keeps one owner-only file (mode 0600) per secret in the
// folder "credentials" of the data folder (mode 0700); reading closes modes that somebody
// loosened, and neither the folder nor a file is reached through a symbolic link. A secret is
// replaced atomically: the new value goes to a temporary file that is renamed over the old one,
// so a crash leaves the old value or the new one, and a new one left in its temporary file
// beside no old one is taken up by the next read. MemoryCredentialStore serves tests, and is the
// current store until the program installs another.
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

class CredentialStore {
public:
    virtual ~CredentialStore() = default;

    virtual bool Has(std::string_view name) const = 0;
    // The secret, or nothing when none is stored under the name.
    virtual std::optional<std::string> Get(std::string_view name) const = 0;
    // Stores the secret; true once it is durable.
    virtual bool Set(std::string_view name, std::string_view secret) = 0;
    // Removes the secret; true when none is left under the name.
    virtual bool Delete(std::string_view name) = 0;

    // Installs the store (not owned); null goes back to the process's in-memory store.
    static void SetCurrent(CredentialStore* store);
    static CredentialStore& Current();

    // Whether a name may be used: letters, digits, "_" and "-", at least one.
    static bool IsValidName(std::string_view name);
};

class MemoryCredentialStore final : public CredentialStore {
public:
    bool Has(std::string_view name) const override;
    std::optional<std::string> Get(std::string_view name) const override;
    bool Set(std::string_view name, std::string_view secret) override;
    bool Delete(std::string_view name) override;

private:
    std::map<std::string, std::string, std::less<>> m_secrets;
};

class FileCredentialStore final : public CredentialStore {
public:
    static constexpr std::string_view kFolderName = "credentials";
    // A secret file larger than this is refused: session tokens take a few hundred bytes.
    static constexpr std::size_t kMaximumSecretBytes = 64 * 1024;

    // Keeps the secrets in the folder, created on the first Set.
    explicit FileCredentialStore(std::filesystem::path folder);
    // The store in the folder "credentials" of the data folder.
    static FileCredentialStore InDataFolder();

    bool Has(std::string_view name) const override;
    std::optional<std::string> Get(std::string_view name) const override;
    bool Set(std::string_view name, std::string_view secret) override;
    bool Delete(std::string_view name) override;

    const std::filesystem::path& folder() const { return m_folder; }

private:
    bool PrepareFolder() const;
    void AdoptLeftover(std::string_view name) const;
    void RemoveLeftovers(std::string_view name) const;

    std::filesystem::path m_folder;
};

}  // namespace engine
