/*
 * Sets up one libcurl handle from a request, gathers the body as it arrives, and turns the outcome
 * into a response or an HttpError. The constructor checks the request and sets the options,
 * libcurl then calls OnBody while the transfer runs, and Finish comes last. The handle keeps raw
 * pointers to this object and to its body, headers and error buffer, so the object must stay alive
 * and in place until the transfer has ended.
 */
#include "engine/net/CurlTransfer.h"

#include "engine/core/Text.h"
#include "engine/net/HostName.h"
#include "engine/net/Timeouts.h"
#include "engine/storage/BuildSettings.h"

#include <fmt/format.h>

#include <algorithm>

namespace Engine
{
namespace
{

using Reason = HttpError::Reason;

constexpr long MAX_REDIRECTS = 10;
constexpr std::int64_t DEFAULT_MAX_BODY_BYTES = 16 << 20;

// Gives an empty string when the address lacks the part.
std::string PartOf(CURLU* url, CURLUPart part)
{
    char* text = nullptr;
    if (curl_url_get(url, part, &text, 0) != CURLUE_OK)
        return {};
    const std::unique_ptr<char, decltype(&curl_free)> owner(text, curl_free);
    return text;
}

Reason ReasonFor(CURLcode result)
{
    switch (result)
    {
    case CURLE_OPERATION_TIMEDOUT: return Reason::Timeout;
    case CURLE_UNSUPPORTED_PROTOCOL:
    case CURLE_URL_MALFORMAT: return Reason::InvalidRequest;
    // Just a rejected server certificate or an unreadable CA file counts as Certificate; other TLS
    // failures fall through to Connection.
    case CURLE_PEER_FAILED_VERIFICATION:
    case CURLE_SSL_CACERT_BADFILE: return Reason::Certificate;
    default: return Reason::Connection;
    }
}

}

// Throws on a refused option, so no transfer is left half configured. libcurl reads the value as a
// variadic argument, so T must be exactly the type the option expects, hence the 1L and the casts.
template <class T>
void CurlTransfer::Set(CURLoption option, T value)
{
    if (const auto result = curl_easy_setopt(Handle(), option, value); result != CURLE_OK)
        throw HttpError(Reason::InvalidRequest, curl_easy_strerror(result));
}

CurlTransfer::CurlTransfer(HttpRequest request)
    : _request(std::move(request)), _maxBodyBytes(BuildSettings::GetInt("http.maxBodyBytes", DEFAULT_MAX_BODY_BYTES))
{
    SetAddress();
    SetHeaders();
    if (_request.Body)
    {
        // Without a size libcurl would measure the body up to its first zero byte. It does not
        // copy the data either, so _request must keep it.
        Set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(_request.Body->size()));
        Set(CURLOPT_POSTFIELDS, _request.Body->data());

        // When a reused connection dies unanswered, libcurl sends the request again, though the server may have acted
        // on it already. It never does so on a new connection.
        Set(CURLOPT_FRESH_CONNECT, 1L);
        Set(CURLOPT_FORBID_REUSE, 1L);
    }

    // This replaces the system's bundle only: its folder of certificates stays trusted.
    if (const auto extraCaFile = BuildSettings::GetString("http.extraCaFile"); !extraCaFile.empty())
        Set(CURLOPT_CAINFO, extraCaFile.c_str());

    // Rounding up makes 0.4 ms count as 1 ms and not as 0, which to libcurl means no limit.
    const auto timeout = Timeouts::Of(std::chrono::ceil<std::chrono::milliseconds>(_request.Timeout));
    Set(CURLOPT_TIMEOUT_MS, static_cast<long>(timeout.count()));
    // Refuses a response by its announced length; OnBody does the counting for one that announces
    // none.
    Set(CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(_maxBodyBytes));
    Set(CURLOPT_WRITEFUNCTION, &OnBody);
    Set(CURLOPT_WRITEDATA, this);
    Set(CURLOPT_ERRORBUFFER, _errorText.data());
    // Keeps libcurl from using signals for its time-outs, which does not work reliably with
    // several threads.
    Set(CURLOPT_NOSIGNAL, 1L);

    // Otherwise giving up a request would hold up all the others until its name look-up has ended.
    Set(CURLOPT_QUICK_EXIT, 1L);
}

void CurlTransfer::SetAddress()
{
    const auto address = ReplaceAll(Trim(_request.Url), " ", "%20");
    const std::unique_ptr<CURLU, decltype(&curl_url_cleanup)> url(curl_url(), curl_url_cleanup);
    if (!IsValidHeaderText(address) || curl_url_set(url.get(), CURLUPART_URL, address.c_str(), 0) != CURLUE_OK)
        throw HttpError(Reason::InvalidRequest, "The address is malformed");

    const auto host = PartOf(url.get(), CURLUPART_HOST);
    // Reported like a failed name look-up, though none is made.
    if (IsReservedInvalid(host))
        throw HttpError(Reason::Connection, fmt::format("Could not resolve host: {}", host));
    // A proxy would look for a loopback address on its own machine, so these bypass it.
    if (host == "127.0.0.1" || host == "localhost" || host == "[::1]")
        Set(CURLOPT_NOPROXY, "*");

    Set(CURLOPT_URL, address.c_str());
    Set(CURLOPT_PROTOCOLS_STR, "http,https");
    // A request that starts on https may not be redirected to plain http.
    Set(CURLOPT_REDIR_PROTOCOLS_STR, PartOf(url.get(), CURLUPART_SCHEME) == "https" ? "https" : "http,https");
    Set(CURLOPT_FOLLOWLOCATION, 1L);
    Set(CURLOPT_MAXREDIRS, MAX_REDIRECTS);
}

void CurlTransfer::SetHeaders()
{
    const auto append = [this](const std::string& line) {
        // Appending returns the same head, so with get() in place of release() the reset would
        // free the list it has just been given.
        _headers.reset(curl_slist_append(_headers.release(), line.c_str()));
    };
    for (const auto& [name, value] : _request.Headers)
    {
        // A line break would end the header early and begin another.
        if (!IsValidHeaderText(name) || !IsValidHeaderText(value))
            throw HttpError(Reason::InvalidRequest, "A header holds a control character");
        append(fmt::format("{}: {}", name, value));
    }

    // A large body is sent at once, without asking the server first.
    append("Expect:");
    // libcurl keeps this pointer, not a copy. _handle is declared after _headers and so is
    // destroyed before the list.
    Set(CURLOPT_HTTPHEADER, _headers.get());
}

std::size_t CurlTransfer::OnBody(char* data, std::size_t, std::size_t size, void* self)
{
    auto& transfer = *static_cast<CurlTransfer*>(self);
    auto& body = transfer._body;
    // Subtracting cannot wrap, as the body never exceeds the limit: with a limit of 100 and 90
    // bytes held, 10 more pass and 11 do not.
    if (size > transfer._maxBodyBytes - body.size())
    {
        // libcurl will report a mere write error, which would read as a Connection failure; the
        // flag lets Finish name the real cause.
        transfer._bodyTooLarge = true;
        return CURL_WRITEFUNC_ERROR;
    }
    body.insert(body.end(), data, data + size);

    curl_off_t expected = 0;
    curl_easy_getinfo(transfer.Handle(), CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &expected);
    // The length is -1 when unknown, and progress then stays as it was until Finish sets it to 1.
    if (transfer._request.Progress && expected > 0)
        *transfer._request.Progress = std::min(1.0f, static_cast<float>(body.size()) / static_cast<float>(expected));
    return size;
}

// Call it once, since it moves the body out. An HTTP error status such as 404 is still a response
// and does not throw.
HttpResponse CurlTransfer::Finish(CURLcode result)
{
    if (_bodyTooLarge || result == CURLE_FILESIZE_EXCEEDED)
        throw HttpError(Reason::BodyTooLarge, fmt::format("The response is longer than {} bytes", _maxBodyBytes));
    if (result != CURLE_OK)
        throw HttpError(ReasonFor(result), _errorText[0] ? _errorText.data() : curl_easy_strerror(result));

    long status = 0;
    const char* contentType = nullptr;
    curl_easy_getinfo(Handle(), CURLINFO_RESPONSE_CODE, &status);
    curl_easy_getinfo(Handle(), CURLINFO_CONTENT_TYPE, &contentType);
    if (_request.Progress)
        *_request.Progress = 1;
    return {static_cast<int>(status), contentType ? contentType : "", std::move(_body)};
}

}
