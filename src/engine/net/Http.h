#pragma once

#include "engine/core/Task.h"
#include "engine/net/HttpMessages.h"

#include <stop_token>

namespace Engine
{

/// Web requests. Certificates and host names are always verified. Main thread only; the waiting is done elsewhere.
///
/// Two build settings apply: "http.extraCaFile", a PEM file that is trusted besides the system's certificates, and
/// "http.maxBodyBytes", beyond which a response fails (16 MiB unless set).
class Http
{
public:
    /// Ends in a later frame with the whole response, whatever its status, or throws `HttpError`. Destroying the task
    /// aborts the request; so does `stop`, and the task then throws `OperationCanceledException`.
    static Task<HttpResponse> Send(HttpRequest request, std::stop_token stop = {});

    /// Whether no request waits for the network. One whose answer only needs the next frame does not.
    static bool IsIdle();
};

}
