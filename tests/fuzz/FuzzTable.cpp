#include "Require.h"
#include "engine/net/Compression.h"
#include "vessra/api/tables/VessraTableLevelsItem.h"
#include "vessra/services/tables/VessraTable.h"
#include "vessra/services/tables/VessraTableGZipReader.h"

using namespace Corvana::Vessra::Api;

namespace
{

void Read(Engine::ByteView file)
{
    VessraTable<VessraTableLevelsItem> table;
    try
    {
        table.ReadRows(VessraTableGZipReader::Decode(file));
    }
    catch (const std::runtime_error&)
    {
        Testing::Require(table.Count() == 0, "a refused file writes no row");
    }
    for (const auto& [id, row] : table)
        Testing::Require(id == row.id, "a row is kept under its id");
}

}

// Chance never gets a checksum right, so the input is also tried as the text of a file, and as the members of a row.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const Engine::ByteView input(data, size);
    Read(input);
    Read(Engine::Gzip(input));
    Read(Engine::Gzip(Engine::AsBytes(R"({"list":[{"id":1},{)" + std::string(Engine::AsText(input)) + "}]}")));
    return 0;
}
