#pragma once

#include "engine/core/Json.h"

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string_view>
#include <vector>

namespace Sdk::Local
{

/// The file in which the tracker stand-ins write down what a real service would have been sent: one JSON object a
/// line, with "time", "service" and "call" before the call's own details. Keys, receipts and purchase tokens are never
/// given to it. A full journal is set aside as "<name>.old", so it takes at most twice `maxBytes`. Main thread only.
class Journal
{
public:
    explicit Journal(std::filesystem::path file, std::uintmax_t maxBytes = 2 << 20);

    /// A journal that cannot be written costs one warning; the game goes on.
    void Append(std::string_view service, std::string_view call, const Engine::Json& details = {});

    /// The entries of the current file, oldest first. A line that a kill cut short is skipped.
    std::vector<Engine::Json> Read() const;

private:
    void Open();
    void SetAside();

    std::filesystem::path _file;
    std::uintmax_t _maxBytes;
    std::uintmax_t _size = 0;
    std::ofstream _stream;
    bool _warned = false;
};

}
