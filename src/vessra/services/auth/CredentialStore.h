#pragma once

#include <string>

namespace Corvana::Vessra
{

/// The login name and password that the backend issued to one context. They live in the protected store and never
/// reach a log. One that an earlier version left in the preferences moves over when it is first read.
class CredentialStore
{
public:
    explicit CredentialStore(int contextId);

    /// Empty when there is none.
    std::string Login() const { return Read(_loginKey); }
    std::string Password() const { return Read(_passwordKey); }

    void Store(const std::string& login, const std::string& password);
    void Delete();

private:
    static std::string Read(const std::string& key);
    void Save() const;

    std::string _loginKey;
    std::string _passwordKey;
};

}
