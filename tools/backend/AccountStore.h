#pragma once

#include "backend/Messages.h"
#include "engine/storage/Database.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

namespace Backend
{

using UserId = std::int64_t;

/// 192 random bits as text.
std::string NewSecret();

/// The accounts, their outside identities and their attributes, in an SQLite file. Passwords and restore tokens are
/// kept only as hashes; they are long and random, so a plain hash is enough.
class AccountStore
{
public:
    struct Credentials
    {
        std::string login, password;
    };

    explicit AccountStore(const std::filesystem::path& file);

    void Transaction(const std::function<void()>& work) { _database.Transaction(work); }

    UserId Create();
    bool Exists(UserId user);
    static std::string NameOf(UserId user);

    /// One more password for the account. Earlier ones stay good, since other devices may hold them.
    Credentials IssueCredentials(UserId user);
    std::optional<UserId> FindByLogin(const std::string& login);
    bool IsPassword(UserId user, const std::string& password);

    std::string IssueRestoreToken(UserId user);
    /// A token works once.
    std::optional<UserId> ClaimRestoreToken(const std::string& token);

    /// Takes the identity from any account that had it.
    void Bind(UserId user, const std::string& provider, const std::string& identity);
    std::optional<UserId> FindByIdentity(const std::string& provider, const std::string& identity);

    /// Null when it was never set.
    Json Attribute(UserId user, const std::string& key);
    void SetAttribute(UserId user, const std::string& key, const Json& value);

private:
    std::optional<UserId> FirstId(std::string_view sql, std::initializer_list<Engine::Database::Value> parameters);

    Engine::Database _database;
};

}
