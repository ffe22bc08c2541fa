#pragma once

#include "engine/core/Bytes.h"
#include "engine/core/Json.h"
#include "engine/core/Task.h"

#include <cstddef>

namespace Corvana::Vessra::Api
{

class VessraTableBase;

/// Reads a table file, wherever it came from: one JSON object, compressed with gzip.
class VessraTableGZipReader
{
public:
    static constexpr std::size_t MAX_TEXT_BYTES = 8 * 1024 * 1024;

    /// Throws when the file is damaged, expands beyond `MAX_TEXT_BYTES` or is nested too deeply.
    static Engine::Json Decode(Engine::ByteView file);

    /// Decodes on a worker, then gives `table` the rows. When it throws, the table is as it was.
    static Engine::Task<> ReadAsync(VessraTableBase& table, Engine::Bytes file);
    static Engine::Task<bool> TryReadAsync(VessraTableBase& table, Engine::Bytes file);
};

}
