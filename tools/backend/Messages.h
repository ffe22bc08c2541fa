#pragma once

#include "engine/core/Json.h"

#include <optional>
#include <string>
#include <string_view>

namespace Backend
{

using Engine::Json;

/// The three ways by which a client can talk to the backend.
enum class Wire
{
    Kcp,
    WebSocket,
    Https,
};

/// One envelope from a client, and how it travelled.
struct Request
{
    std::string type;
    Json id = 0;
    /// Always an object.
    Json data = Json::object();

    Wire wire = Wire::Https;
    bool compressed = false;
    bool chunked = false;
    bool batched = false;

    /// Throws `Engine::FormatException` unless `envelope` is an object with a type.
    static Request From(const Json& envelope, Wire wire);
};

struct Reply
{
    std::string errorCode = "ok";
    /// Null leaves "data" out.
    Json data = Json::object();

    static Reply Ok(Json data = Json::object()) { return {"ok", std::move(data)}; }
    static Reply Error(std::string code) { return {std::move(code), nullptr}; }

    Json ToEnvelope(std::string_view type, const Json& id) const;
};

struct WebRequest
{
    bool isPost = false;
    /// Without the query.
    std::string path;
    std::string bearerToken;
    std::string deviceId;
    std::string body;
};

struct WebReply
{
    /// In place of a status: the connection is cut without an answer, or is left waiting for one.
    static constexpr int CUT = 0, HANG = -1;

    int status = 200;
    std::string body;
    std::string contentType = "application/json";
};

/// A member of an object from outside, or null when it is missing.
const Json& Member(const Json& object, const std::string& key);
/// The same for a text, which is empty when missing or of another type.
std::string TextOf(const Json& object, const std::string& key);

}
