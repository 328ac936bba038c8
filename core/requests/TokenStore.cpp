/*
 * Passes each token call to the current credential store under one fixed name, keeping no copy
 * here.
 */
#include "core/requests/TokenStore.h"

#include "engine/storage/CredentialStore.h"

namespace skyvane {

bool TokenStore::HasToken() {
    std::optional<std::string> token = GetToken();
    // Tested before the dereference, since GetToken may hold nothing.
    return token && !token->empty();
}

std::optional<std::string> TokenStore::GetToken() {
    return engine::CredentialStore::Current().Get(kTokenName);
}

bool TokenStore::SetToken(std::string_view token) {
    return engine::CredentialStore::Current().Set(kTokenName, token);
}

bool TokenStore::DeleteToken() {
    return engine::CredentialStore::Current().Delete(kTokenName);
}

}  // namespace skyvane
