#pragma once

#include "backend/Network.h"

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>

namespace Backend
{

inline std::int64_t SystemUnixSeconds()
{
    return std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
}

struct Options
{
    /// Holds the accounts, the certificate and the uploaded logs.
    std::filesystem::path dataFolder;
    /// Holds the files to serve: tables/, gallery/, housing/. None are served when it is empty.
    std::filesystem::path servedFolder;
    Ports ports;
    std::string clientKey = "local-backend-client-key";
    /// The address that a new certificate names.
    std::string certifiedAddress = "127.0.0.1";
    /// Dates registrations and attribute changes. It is called on the backend's thread.
    std::function<std::int64_t()> unixSeconds = SystemUnixSeconds;
    /// Whether every request is kept for `LocalBackend::Requests` and `WebRequests`.
    bool keepsRequests = true;
};

}
