/*
 * Unpacks and parses a table file on a pool worker, and gives the table its rows only after that
 * has succeeded.
 */
#include "vessra/services/tables/VessraTableGZipReader.h"

#include "engine/core/Errors.h"
#include "engine/core/ThreadPool.h"
#include "engine/net/Compression.h"
#include "vessra/services/tables/VessraTable.h"

namespace Corvana::Vessra::Api
{

Engine::Json VessraTableGZipReader::Decode(Engine::ByteView file)
{
    auto json = Engine::ParseJson(Engine::AsText(Engine::Gunzip(file, MAX_TEXT_BYTES)));
    // Text that does not parse leaves `json` empty, while `[1]` parses but is no object; both are
    // refused here.
    if (!json || !json->is_object())
        throw Engine::FormatException("The table file does not hold a JSON object");
    return std::move(*json);
}

Engine::Task<> VessraTableGZipReader::ReadAsync(VessraTableBase& table, Engine::Bytes file)
{
    // The lambda owns the bytes, because `Decode` takes a mere view of them.
    table.ReadRows(co_await Engine::ThreadPool::Run([file = std::move(file)] { return Decode(file); }));
}

Engine::Task<bool> VessraTableGZipReader::TryReadAsync(VessraTableBase& table, Engine::Bytes file)
{
    try
    {
        co_await ReadAsync(table, std::move(file));
        co_return true;
    }
    catch (const std::exception&)
    {
        co_return false;
    }
}

}
