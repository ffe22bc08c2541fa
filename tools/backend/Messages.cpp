/*
 * Turns parsed envelopes into requests and replies back into envelopes, with lookups that tolerate
 * missing members.
 */
#include "backend/Messages.h"

#include "engine/core/Errors.h"

namespace Backend
{

Request Request::From(const Json& envelope, Wire wire)
{
    Request request{.type = TextOf(envelope, "t"), .wire = wire};
    if (request.type.empty())
        throw Engine::FormatException("The envelope has no message type");
    // An id that is no integer stays 0, and data that is no object stays an empty object; neither
    // rejects the envelope.
    if (const Json& id = Member(envelope, "id"); id.is_number_integer())
        request.id = id;
    if (const Json& data = Member(envelope, "data"); data.is_object())
        request.data = data;
    return request;
}

Json Reply::ToEnvelope(std::string_view type, const Json& id) const
{
    Json envelope = {{"t", type}, {"errorCode", errorCode}, {"id", id}};
    if (!data.is_null())
        envelope["data"] = data;
    return envelope;
}

const Json& Member(const Json& object, const std::string& key)
{
    // Static, so that the returned reference outlives the call.
    static const Json MISSING;
    const auto found = object.find(key);
    return found == object.end() ? MISSING : *found;
}

std::string TextOf(const Json& object, const std::string& key)
{
    const Json& value = Member(object, key);
    return value.is_string() ? value.get<std::string>() : std::string();
}

}
