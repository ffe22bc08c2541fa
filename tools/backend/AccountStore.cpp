/*
 * Keeps accounts in SQLite and hands out the secrets that open them. A new account gets a random
 * login; passwords are issued separately, and a caller signs in by finding the account by login
 * and then checking the password against it. Restore tokens and outside identities are other ways
 * to reach an account id. Secrets are returned to the caller in plain form once, while the tables
 * for passwords and tokens hold their hashes.
 */
#include "backend/AccountStore.h"

#include "engine/net/Hash.h"

#include <openssl/rand.h>

#include <array>

namespace Backend
{
namespace
{

std::string HashOf(const std::string& secret)
{
    return Engine::ToHex(Engine::Sha256(Engine::AsBytes(secret)));
}

}

std::string NewSecret()
{
    std::array<std::uint8_t, 24> bits{};
    // A failure must not go unnoticed: the array starts as zeros and would give a secret that
    // anyone could repeat.
    if (RAND_bytes(bits.data(), bits.size()) != 1)
        throw std::runtime_error("The system gave no random numbers");
    return Engine::ToHex(bits);
}

AccountStore::AccountStore(const std::filesystem::path& file) : _database(file)
{
    // Runs at every start. Tables that exist are left as they are, so a changed column list here
    // has no effect on an older file.
    _database.Transaction([this] {
        for (const std::string table : {
                 "accounts (id INTEGER PRIMARY KEY AUTOINCREMENT, login TEXT NOT NULL UNIQUE)",
                 "passwords (hash TEXT PRIMARY KEY, account INTEGER NOT NULL)",
                 "restore_tokens (hash TEXT PRIMARY KEY, account INTEGER NOT NULL)",
                 "identities (provider TEXT, identity TEXT, account INTEGER NOT NULL, PRIMARY KEY (provider, "
                 "identity))",
                 "attributes (account INTEGER, key TEXT, json TEXT NOT NULL, PRIMARY KEY (account, key))",
             })
            _database.Execute("CREATE TABLE IF NOT EXISTS " + table);
    });
}

UserId AccountStore::Create()
{
    // The login is stored as it is, because IssueCredentials() has to give it out again.
    return FirstId("INSERT INTO accounts (login) VALUES (?) RETURNING id", {NewSecret()}).value();
}

bool AccountStore::Exists(UserId user)
{
    return FirstId("SELECT id FROM accounts WHERE id = ?", {user}).has_value();
}

std::string AccountStore::NameOf(UserId user)
{
    return "Player " + std::to_string(user);
}

AccountStore::Credentials AccountStore::IssueCredentials(UserId user)
{
    const auto rows = _database.Execute("SELECT login FROM accounts WHERE id = ?", {user});
    // at() throws for an unknown account, before a password is stored for it.
    const Credentials credentials{std::get<std::string>(rows.at(0).at(0)), NewSecret()};
    _database.Execute("INSERT INTO passwords VALUES (?, ?)", {HashOf(credentials.password), user});
    return credentials;
}

std::optional<UserId> AccountStore::FindByLogin(const std::string& login)
{
    return FirstId("SELECT id FROM accounts WHERE login = ?", {login});
}

bool AccountStore::IsPassword(UserId user, const std::string& password)
{
    // The hash alone finds the row, and its account must then match. An unknown password gives an
    // empty optional, which equals no user.
    return FirstId("SELECT account FROM passwords WHERE hash = ?", {HashOf(password)}) == user;
}

std::string AccountStore::IssueRestoreToken(UserId user)
{
    const std::string token = NewSecret();
    _database.Execute("INSERT INTO restore_tokens VALUES (?, ?)", {HashOf(token), user});
    return token;
}

std::optional<UserId> AccountStore::ClaimRestoreToken(const std::string& token)
{
    // Deleting and reading in one statement means that a second claim finds no row and gets
    // nothing.
    return FirstId("DELETE FROM restore_tokens WHERE hash = ? RETURNING account", {HashOf(token)});
}

void AccountStore::Bind(UserId user, const std::string& provider, const std::string& identity)
{
    // Provider and identity form the key, so the old row gives way to this one. An account may
    // hold several identities.
    _database.Execute("REPLACE INTO identities VALUES (?, ?, ?)", {provider, identity, user});
}

std::optional<UserId> AccountStore::FindByIdentity(const std::string& provider, const std::string& identity)
{
    return FirstId("SELECT account FROM identities WHERE provider = ? AND identity = ?", {provider, identity});
}

Json AccountStore::Attribute(UserId user, const std::string& key)
{
    const auto rows = _database.Execute("SELECT json FROM attributes WHERE account = ? AND key = ?", {user, key});
    return rows.empty() ? Json() : Json::parse(std::get<std::string>(rows[0][0]));
}

void AccountStore::SetAttribute(UserId user, const std::string& key, const Json& value)
{
    // Replaces the earlier value of the same key, as account and key are the primary key.
    _database.Execute("REPLACE INTO attributes VALUES (?, ?, ?)", {user, key, Engine::ToJsonText(value)});
}

std::optional<UserId> AccountStore::FirstId(std::string_view sql,
                                            std::initializer_list<Engine::Database::Value> parameters)
{
    const auto rows = _database.Execute(sql, parameters);
    // Expects an integer in the first column; std::get throws for anything else.
    return rows.empty() ? std::nullopt : std::optional(std::get<std::int64_t>(rows[0][0]));
}

}
