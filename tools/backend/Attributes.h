#pragma once

#include "backend/AccountStore.h"
#include "backend/Messages.h"
#include "backend/Session.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace Backend
{

/// The players' attributes: which there are, who may write them, and the messages that read and change them.
class Attributes
{
public:
    /// Told of a list of {"key", "val"} that changed, and of the session that did it, if one did.
    using Changed = std::function<void(UserId user, const Json& list, const Session* author)>;

    Attributes(AccountStore& store, std::function<std::int64_t()> unixSeconds, Changed changed);

    /// Nothing for a message that is not about attributes.
    std::optional<Reply> Answer(const Session& session, const Request& request);

    /// Stamps a new account with its time of registration.
    void Register(UserId user);

    /// The value, its type's default when it was never set, or null for an unknown key.
    Json Get(UserId user, const std::string& key);
    /// Stores the members of `values`, all or none, with no regard to who may write them.
    void Set(UserId user, const Json& values, const Session* author = nullptr);

private:
    Reply Read(const Session& session, const Request& request);
    Reply ReadMany(const Session& session, const Json& query, const Json& keys);
    Reply Write(const Session& session, const Json& entries);
    std::optional<UserId> Subject(const Session& session, const Json& query);

    AccountStore& _store;
    std::function<std::int64_t()> _unixSeconds;
    Changed _changed;
};

}
