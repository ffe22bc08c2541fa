#pragma once

#include "backend/AccountStore.h"
#include "backend/Attributes.h"
#include "backend/Messages.h"
#include "backend/Session.h"

#include <cstdint>
#include <optional>

namespace Backend
{

/// Registration, login, and the binding of outside identities to accounts. With no outside provider to ask, it takes
/// a client's word for an identity.
class Logins
{
public:
    Logins(AccountStore& store, Attributes& attributes) : _store(store), _attributes(attributes) {}

    /// Nothing for a message that is not about accounts.
    std::optional<Reply> Answer(Session& session, const Request& request);

private:
    Reply Login(Session& session, const Json& data);
    Reply RegisterAndLogin(Session& session, const Json& data);
    Reply Exists(const Session& session, const Json& data);
    Reply Bind(const Json& data);
    Reply HandOver(std::optional<UserId> user, const char* errorCode);

    void Admit(Session& session, UserId user, const Json& data);
    std::optional<UserId> FindIdentity(const Json& data);

    AccountStore& _store;
    Attributes& _attributes;
    std::int64_t _connectionCount = 0;
};

}
