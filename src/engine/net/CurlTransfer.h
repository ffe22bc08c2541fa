#pragma once

#include "engine/net/HttpMessages.h"

#include <curl/curl.h>

#include <array>
#include <memory>

namespace Engine
{

/// One HTTP request as libcurl carries it out, and the answer it has gathered so far.
class CurlTransfer
{
public:
    /// Throws `HttpError` for a request that cannot be sent.
    explicit CurlTransfer(HttpRequest request);
    CurlTransfer(const CurlTransfer&) = delete;
    CurlTransfer& operator=(const CurlTransfer&) = delete;

    CURL* Handle() const { return _handle.get(); }

    /// The response, once libcurl has ended the transfer with `result`. Throws `HttpError` if there is none.
    HttpResponse Finish(CURLcode result);

private:
    void SetAddress();
    void SetHeaders();
    template <class T>
    void Set(CURLoption option, T value);

    static std::size_t OnBody(char* data, std::size_t, std::size_t size, void* self);

    HttpRequest _request;
    std::size_t _maxBodyBytes;
    Bytes _body;
    bool _bodyTooLarge = false;
    std::array<char, CURL_ERROR_SIZE> _errorText{};
    std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)> _headers{nullptr, curl_slist_free_all};
    std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> _handle{curl_easy_init(), curl_easy_cleanup};
};

}
