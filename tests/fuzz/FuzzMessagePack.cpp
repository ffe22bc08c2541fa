/*
 * Parses the input as MessagePack and checks that writing the record, reading it back and writing
 * it again gives the same bytes. Only the first parse may refuse its data: the second stands
 * outside the `try`, so an exception there is a finding.
 */
#include "Require.h"
#include "vessra/core/message/MessagePackDeserializer.h"
#include "vessra/core/message/MessagePackSerializer.h"

#include <algorithm>

using namespace Corvana::Vessra;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    VessraObjectPtr record;
    try
    {
        record = MessagePackDeserializer::Parse({data, size}).Record();
    }
    catch (const MessagePackException&)
    {
        return 0;
    }

    MessagePackSerializer first(0);
    MessagePackSerializer second(0);
    const auto written = first.Serialize(record);
    const auto rewritten = second.Serialize(MessagePackDeserializer::Parse(written).Record());
    Testing::Require(std::ranges::equal(written, rewritten), "what was read survives writing and reading again");
    return 0;
}
