/*
 * Reads each input as JSON twice, strictly and leniently, and compares what the two readings
 * write. The lenient mode must accept all that the strict one does, and both must write the same
 * standard JSON. The input then goes through the number and flag conversions, whose results are
 * dropped: there only a crash or an escaping exception counts.
 */
#include "Require.h"
#include "engine/core/Json.h"
#include "vessra/core/message/JSONDecoder.h"
#include "vessra/core/message/VessraObject.h"

using namespace Corvana::Vessra;

namespace
{

std::optional<VessraValue> Read(std::string_view text, bool strict)
{
    try
    {
        return JSONDecoder(text, strict).getValue();
    }
    catch (const JSONParserError&)
    {
        return {};
    }
}

}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view text = Engine::AsText({data, size});
    const auto lenient = Read(text, false);
    if (const auto strict = Read(text, true))
    {
        const std::string written = VessraObject::ConvertToJSONString(*strict);
        Testing::Require(lenient && VessraObject::ConvertToJSONString(*lenient) == written, "both modes agree");
        Testing::Require(Engine::Json::accept(written), "what was read is written as standard JSON");
    }

    // Texts from the backend are also read as numbers and flags.
    const VessraValue value = text;
    value.As<float>();
    value.As<std::int64_t>();
    value.As<bool>();
    return 0;
}
