/*
 * Answers the messages about accounts and leaves all others to the caller. Every route starts with
 * an AccountStore lookup, by login, outside identity or restore token. Login and registration then
 * go through Admit, which writes the account, connection number and token into the session. Resets
 * and restores only hand out credentials and leave the session as it was, so the client still has
 * to log in with them.
 */
#include "backend/Logins.h"

#include <utility>
#include <vector>

namespace Backend
{
namespace
{

// Reads what Admit wrote, so a new login must be admitted before this is called.
Json LoginData(const Session& session)
{
    return {{"id", session.userId},
            {"name", AccountStore::NameOf(session.userId)},
            {"connectionID", std::to_string(session.connectionId)},
            {"token", session.token}};
}

/// The (provider, identity) pairs of a registration, in the form that bindings use: without the "0" that a
/// registration puts first for the client's main context.
std::vector<std::pair<std::string, std::string>> IdentitiesOf(const Json& registration)
{
    std::vector<std::pair<std::string, std::string>> identities;
    for (const Json& entry : Member(registration, "auths"))
    {
        std::string provider = TextOf(entry, "provider"), identity = TextOf(entry, "login");
        // Only one "0" goes: "0abc" becomes "abc", "00abc" becomes "0abc", and a lone "0" becomes
        // empty and is dropped below.
        if (identity.starts_with('0'))
            identity.erase(0, 1);
        if (!provider.empty() && !identity.empty())
            identities.emplace_back(std::move(provider), std::move(identity));
    }
    return identities;
}

}

// An empty result means that the type is not handled here, and Server::Answer then tries the
// attributes.
std::optional<Reply> Logins::Answer(Session& session, const Request& request)
{
    if (request.type == "user.login")
        return Login(session, request.data);
    if (request.type == "auth.registerAndLogin")
        return RegisterAndLogin(session, request.data);
    if (request.type == "auth.exists")
        return Exists(session, request.data);
    if (request.type == "auth.bind")
        return Bind(request.data);
    if (request.type == "auth.reset")
        return HandOver(FindIdentity(request.data), "noSuchAuth");
    if (request.type == "auth.restore")
        return HandOver(_store.ClaimRestoreToken(TextOf(request.data, "token")), "wrongToken");
    return std::nullopt;
}

Reply Logins::Login(Session& session, const Json& data)
{
    // A second login on the same session changes nothing. The credentials are not looked at, and
    // the data of the present login is repeated under an error code.
    if (session.userId != 0)
        return {"alreadyLoggedIn", LoginData(session)};
    const auto user = _store.FindByLogin(TextOf(data, "login"));
    if (!user)
        return Reply::Error("noSuchUser");
    if (!_store.IsPassword(*user, TextOf(data, "auth")))
        return Reply::Error("loginDataWrong");
    Admit(session, *user, data);
    return Reply::Ok(LoginData(session));
}

// The first identity in the list that is already known picks the account, and a new one is made
// only if none is. With A unknown, B owned by user 7 and C by user 9, the client becomes user 7, A
// is bound to 7, C stays with 9, and "authsBinded" lists A and B.
Reply Logins::RegisterAndLogin(Session& session, const Json& data)
{
    const auto identities = IdentitiesOf(data);
    std::optional<UserId> user;
    for (const auto& [provider, identity] : identities)
        if (!user)
            user = _store.FindByIdentity(provider, identity);

    const bool isNew = !user;
    AccountStore::Credentials credentials;
    Json bound = Json::array();
    _store.Transaction([&] {
        if (isNew)
        {
            user = _store.Create();
            _attributes.Register(*user);
        }
        credentials = _store.IssueCredentials(*user);
        for (const auto& [provider, identity] : identities)
        {
            // An identity without an owner counts as this user's own and gets bound; one that
            // belongs to somebody else is passed over.
            if (_store.FindByIdentity(provider, identity).value_or(*user) != *user)
                continue;
            _store.Bind(*user, provider, identity);
            bound.push_back({{"provider", provider}});
        }
    });

    // Only a "user.login" message makes a client count itself as logged in.
    Admit(session, *user, data);
    // Leaves before the reply to the registration itself, which Server::Serve sends after this
    // method has returned.
    session.Send(Reply::Ok(LoginData(session)).ToEnvelope("user.login", 0));
    return Reply::Ok({{"uid", credentials.login},
                      {"password", credentials.password},
                      {"registrationDone", isNew},
                      {"authsBinded", bound},
                      {"id", *user},
                      {"name", AccountStore::NameOf(*user)}});
}

Reply Logins::Exists(const Session& session, const Json& data)
{
    const auto owner = FindIdentity(data);
    if (!owner)
        return {"noSuchAuth"};
    // Before login there is only the "userID" that the client claims. A missing one is null, which
    // equals no id.
    const bool isSame = session.userId != 0 ? session.userId == *owner : Member(data, "userID") == *owner;
    return Reply::Ok({{"isSame", isSame}, {"name", AccountStore::NameOf(*owner)}});
}

// Goes by the credentials in the message and not by the session, so it also works before login.
Reply Logins::Bind(const Json& data)
{
    const auto user = _store.FindByLogin(TextOf(data, "loginInt"));
    if (!user || !_store.IsPassword(*user, TextOf(data, "authInt")))
        return Reply::Error("loginDataWrong");
    const std::string provider = TextOf(data, "provider"), identity = TextOf(data, "login");
    if (provider.empty() || identity.empty())
        return Reply::Error("wrongParameters");
    _store.Bind(*user, provider, identity);
    return Reply::Ok();
}

Reply Logins::HandOver(std::optional<UserId> user, const char* errorCode)
{
    if (!user)
        return Reply::Error(errorCode);
    const auto credentials = _store.IssueCredentials(*user);
    return Reply::Ok({{"uid", credentials.login}, {"password", credentials.password}});
}

// The token is how later HTTPS requests find this session again, in Server::AnswerMessages.
// Connection numbers start at 1 and count logins on all wires together.
void Logins::Admit(Session& session, UserId user, const Json& data)
{
    session.userId = user;
    session.connectionId = ++_connectionCount;
    session.token = NewSecret();
    session.takesCompressed = Member(data, "flagCanPack") == true;
}

std::optional<UserId> Logins::FindIdentity(const Json& data)
{
    return _store.FindByIdentity(TextOf(data, "provider"), TextOf(data, "login"));
}

}
