#include "vessra/services/auth/CredentialStore.h"

#include "engine/storage/ProtectedStore.h"
#include "vessra/core/config/VessraPrefs.h"
#include "vessra/core/services/VessraServices.h"

namespace Corvana::Vessra
{

using Engine::ProtectedStore;

CredentialStore::CredentialStore(int contextId)
    : _loginKey(VessraPrefs::GetAuthUID(contextId)), _passwordKey(VessraPrefs::GetAuthKey(contextId))
{
}

void CredentialStore::Store(const std::string& login, const std::string& password)
{
    ProtectedStore::Set(_loginKey, login);
    ProtectedStore::Set(_passwordKey, password);
    Save();
}

void CredentialStore::Delete()
{
    ProtectedStore::Delete(_loginKey);
    ProtectedStore::Delete(_passwordKey);
    Save();
}

std::string CredentialStore::Read(const std::string& key)
{
    if (auto stored = ProtectedStore::Get(key))
        return std::move(*stored);

    std::string leftOver = VessraServices::SharedPrefs().GetString(key, "");
    if (!leftOver.empty())
    {
        ProtectedStore::Set(key, leftOver);
        if (ProtectedStore::Save())
            VessraServices::SharedPrefs().DeleteKey(key);
    }
    return leftOver;
}

/// Also drops what is left in the preferences, or it would come back once the protected value is gone.
void CredentialStore::Save() const
{
    VessraServices::SharedPrefs().DeleteKey(_loginKey);
    VessraServices::SharedPrefs().DeleteKey(_passwordKey);
    if (!ProtectedStore::Save())
        VessraServices::LogService().GetLogger("AuthSubsystem")->LogWarning("The credentials could not be saved");
}

}
