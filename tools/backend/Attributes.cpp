/*
 * Answers the messages that read and write a player's attributes, checking each key and value
 * against one fixed table of definitions. A read finds the user the query is about, then takes the
 * stored value or the default for its kind. A client's write is worked out in full before anything
 * is stored, so one bad entry leaves the account as it was. Clients' writes and the backend's own
 * both end in Set, which stores what differs, raises the account's version and then reports the
 * change.
 */
#include "backend/Attributes.h"

#include <algorithm>
#include <limits>
#include <string_view>

namespace Backend
{
namespace
{

enum class Kind
{
    Integer,
    ReadOnlyInteger,
    Text,
    Flag,
};

// The kind defaults to Integer, so an entry that gives just a key, such as {"coins"}, is a number
// clients may write.
struct Definition
{
    std::string_view key;
    Kind kind = Kind::Integer;
};

// The one list of known keys. KindOf refuses whatever is missing here, and AllKeys feeds the whole
// table to attr.getAll, attr.getPrivate and attr.getPublic, so a new entry shows up in those
// answers at once.
constexpr Definition DEFINITIONS[] = {
    {"coins"},
    {"bingoPoints"},
    {"socialBlob", Kind::Text},
    {"regTS", Kind::ReadOnlyInteger},
    {"dailyBonusReceivedTS"},
    {"gamesCount"},
    {"mineField", Kind::Text},
    {"mineRowsRemoved"},
    {"mineKirkCount"},
    {"mineBombCount"},
    {"mineDynamiteCount"},
    {"mineItemsCollected"},
    {"mineItemPartsCollected"},
    {"mineTorchFinishTS"},
    {"housingChestAwarded"},
    {"bingoPointsAlt"},
    {"luckyCharmCount"},
    {"landsTicketsCount"},
    {"bingoPointsThree"},
    {"bingoPointsFour"},
    {"payer"},
    {"NoAds", Kind::Flag},
    {"_version", Kind::ReadOnlyInteger},
    {"_ts", Kind::ReadOnlyInteger},
    {"skips"},
    {"skipsFree", Kind::Flag},
};

// An empty result means the key is unknown, which callers turn into noSuchAttribute, a skipped key
// or a plain store lookup.
std::optional<Kind> KindOf(std::string_view key)
{
    const auto found = std::ranges::find(DEFINITIONS, key, &Definition::key);
    return found == std::end(DEFINITIONS) ? std::nullopt : std::optional(found->kind);
}

Json AllKeys()
{
    Json keys = Json::array();
    for (const Definition& definition : DEFINITIONS)
        keys.push_back(definition.key);
    return keys;
}

bool IsInt32(const Json& value)
{
    using Limits = std::numeric_limits<std::int32_t>;
    // The comparison is made in double, which holds both 32-bit limits exactly. An unsigned value
    // beyond the signed 64-bit range therefore stays large and is refused instead of wrapping to a
    // negative number.
    return value.is_number_integer() && value.get<double>() >= Limits::min() && value.get<double>() <= Limits::max();
}

/// What `action` makes of `current`, or null when the operand or the result does not suit the attribute.
Json Apply(Kind kind, const Json& current, std::string_view action, const Json& operand)
{
    if (kind == Kind::Integer)
    {
        if (!IsInt32(operand))
            return nullptr;
        // The sum is taken in 64 bits and checked afterwards: 2147483647 with "inc" 1 gives
        // 2147483648, which is refused and not wrapped. An action other than set, inc or dec
        // leaves the result null, which fails the same check.
        const auto amount = operand.get<std::int64_t>();
        Json result;
        if (action == "set")
            result = amount;
        else if (action == "inc" || action == "dec")
            result = current.get<std::int64_t>() + (action == "inc" ? amount : -amount);
        return IsInt32(result) ? result : Json();
    }
    if (action != "set")
        return nullptr;
    // A null operand clears a text. It has to become a string here, because a null result tells
    // Write that the value was refused.
    if (kind == Kind::Text && operand.is_null())
        return "";
    return (kind == Kind::Text ? operand.is_string() : operand.is_boolean()) ? operand : Json();
}

Json AsList(const Json& values)
{
    Json list = Json::array();
    for (const auto& [key, value] : values.items())
        list.push_back({{"key", key}, {"val", value}});
    return list;
}

}

Attributes::Attributes(AccountStore& store, std::function<std::int64_t()> unixSeconds, Changed changed)
    : _store(store), _unixSeconds(std::move(unixSeconds)), _changed(std::move(changed))
{
}

std::optional<Reply> Attributes::Answer(const Session& session, const Request& request)
{
    const std::string& type = request.type;
    // The three read branches come before the login check, so a session without a user can still
    // ask about an account that it names.
    if (type == "attr.get" || type == "auth.getAttr")
        return Read(session, request);
    if (type == "attr.getMulti")
        return ReadMany(session, request.data, Member(request.data, "keys"));
    if (type == "attr.getPublic")
        return ReadMany(session, request.data, AllKeys());
    if (!type.starts_with("attr."))
        return std::nullopt;

    // From here on the message acts on the sender's own account, so it needs a user.
    if (session.userId == 0)
        return Reply::Error("notLoggedIn");
    // The empty query makes Subject fall back to the session's user, whatever user the message
    // itself names.
    if (type == "attr.getAll" || type == "attr.getPrivate")
        return ReadMany(session, Json::object(), AllKeys());
    if (type == "attr.setMulti")
        return Write(session, Member(request.data, "data"));
    if (type == "attr.set" || type == "attr.inc" || type == "attr.dec")
    {
        Json entry = request.data;
        // The action is the part after the dot, so "attr.inc" becomes "inc". The message is then
        // written as a list of one entry, under the same rules as attr.setMulti.
        entry["action"] = type.substr(type.find('.') + 1);
        const Reply reply = Write(session, Json::array({entry}));
        // Write answers with a list, while the single forms answer with its one {"key", "val"}
        // object. Errors pass through unchanged.
        return reply.errorCode == "ok" ? Reply::Ok(reply.data.at("data").at(0)) : reply;
    }
    return std::nullopt;
}

Reply Attributes::Read(const Session& session, const Request& request)
{
    const auto user = Subject(session, request.data);
    if (!user)
        return Reply::Error("noSuchUser");
    const std::string key = TextOf(request.data, "key");
    if (!KindOf(key))
        return Reply::Error("noSuchAttribute");

    Json data = {{"key", key}, {"val", Get(*user, key)}, {"userID", *user}, {"name", AccountStore::NameOf(*user)}};
    for (const char* echoed : {"login", "provider"})
        if (request.data.contains(echoed))
            data[echoed] = request.data[echoed];
    return Reply::Ok(data);
}

Reply Attributes::ReadMany(const Session& session, const Json& query, const Json& keys)
{
    const auto user = Subject(session, query);
    if (!user)
        return Reply::Error("noSuchUser");
    if (!keys.is_array())
        return Reply::Error("wrongParameters");

    Json values = Json::object();
    // Unknown keys and members that are not strings are left out of the answer without an error,
    // unlike in Read, and a repeated key appears once.
    for (const Json& key : keys)
        if (key.is_string() && KindOf(key.get<std::string>()))
            values[key.get<std::string>()] = Get(*user, key);
    return Reply::Ok({{"data", AsList(values)}, {"userID", *user}});
}

Reply Attributes::Write(const Session& session, const Json& entries)
{
    if (!entries.is_array())
        return Reply::Error("wrongParameters");

    Json values = Json::object();
    for (const Json& entry : entries)
    {
        const std::string key = TextOf(entry, "key");
        const auto kind = KindOf(key);
        if (!kind)
            return Reply::Error("noSuchAttribute");
        if (kind == Kind::ReadOnlyInteger)
            return Reply::Error("readOnlyAttribute");
        // An earlier entry for the same key counts as the current value. With 10 coins stored,
        // "inc" 5 followed by "dec" 3 gives 15 and then 12, and 12 alone is stored and reported.
        const Json current = values.contains(key) ? values[key] : Get(session.userId, key);
        values[key] = Apply(*kind, current, TextOf(entry, "action"), Member(entry, "val"));
        if (values[key].is_null())
            return Reply::Error("wrongValue");
    }
    // Reached when every entry has passed. The session goes along as the author, so the listener
    // can tell who made the change.
    Set(session.userId, values, &session);
    return Reply::Ok({{"data", AsList(values)}});
}

// A query is about the sender's own account unless it names another.
std::optional<UserId> Attributes::Subject(const Session& session, const Json& query)
{
    // A provider takes precedence over a userID, and an identity that is not found does not fall
    // back to the sender.
    if (const std::string provider = TextOf(query, "provider"); !provider.empty())
        return _store.FindByIdentity(provider, TextOf(query, "login"));
    const Json& named = Member(query, "userID");
    // A userID that is missing, zero or not an integer means the sender.
    const UserId user = named.is_number_integer() && named != 0 ? named.get<UserId>() : session.userId;
    return _store.Exists(user) ? std::optional(user) : std::nullopt;
}

void Attributes::Register(UserId user)
{
    // Goes straight to the store, so neither the version nor the change listener is touched.
    _store.SetAttribute(user, "regTS", _unixSeconds());
}

Json Attributes::Get(UserId user, const std::string& key)
{
    const auto kind = KindOf(key);
    // An unknown key returns whatever the store gave, without a default. Known keys get past this
    // line only when nothing is stored.
    if (Json stored = _store.Attribute(user, key); !stored.is_null() || !kind)
        return stored;
    if (kind == Kind::Text)
        return "";
    return kind == Kind::Flag ? Json(false) : Json(0);
}

void Attributes::Set(UserId user, const Json& values, const Session* author)
{
    // Clients send back what they are pushed, so announcing a value that did not change would echo for ever.
    Json changed = Json::object();
    for (const auto& [key, value] : values.items())
        if (Get(user, key) != value)
            changed[key] = value;
    if (changed.empty())
        return;

    // The values, the version and the time stamp belong to one transaction, so a stored change
    // always comes with its new version. The version rises by one per call, however many keys
    // changed.
    _store.Transaction([&] {
        for (const auto& [key, value] : changed.items())
            _store.SetAttribute(user, key, value);
        _store.SetAttribute(user, "_version", Get(user, "_version").get<std::int64_t>() + 1);
        _store.SetAttribute(user, "_ts", _unixSeconds());
    });
    // Called after the transaction, with the changed keys alone; _version and _ts are not added to
    // the list.
    _changed(user, AsList(changed), author);
}

}
