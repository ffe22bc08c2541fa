// Times the backend's codecs beside nlohmann::json on the same data. Use an optimised build.

#include "vessra/core/message/MessagePackDeserializer.h"
#include "vessra/core/message/MessagePackSerializer.h"
#include "vessra/core/message/VessraObject.h"

#include <benchmark/benchmark.h>
#include <fmt/format.h>
#include <nlohmann/json.hpp>

using namespace Corvana::Vessra;

namespace
{

// Few and short fields, so the fixed cost of a call weighs heavily in this figure.
VessraObjectPtr SmallRequest()
{
    const VessraObject data{{"key", "coins"}, {"val", 1250}, {"debugID", "4f9c2a7be01d6c35"}};
    return VessraObject::Make({{"t", "attr.set"}, {"data", data}, {"id", 42}});
}

VessraObjectPtr Reply(std::string_view type, VessraObject data)
{
    return VessraObject::Make({{"t", type}, {"errorCode", "ok"}, {"id", 7}, {"data", std::move(data)}});
}

VessraObjectPtr AttributeReply()
{
    VessraList attributes;
    for (int index = 0; index < 26; ++index)
    {
        // Slot index % 4 gives an integer, a bool, a string or a list in turn. The bool
        // alternates: index 5 takes slot 1 with 5 % 8 == 5, so false, and index 9 takes slot 1
        // with 9 % 8 == 1, so true.
        const VessraValue values[] = {index * 977, index % 8 == 1, "1;4;9;16;25;36;49;64;81", std::vector{3, 0, 120}};
        attributes.push_back(VessraObject{{"key", fmt::format("attribute_{}", index)}, {"val", values[index % 4]}});
    }
    return Reply("attr.getAll", {{"data", attributes}});
}

/// About 200 KB as JSON.
VessraObjectPtr Table()
{
    VessraList rows;
    for (int level = 1; level <= 1700; ++level)
    {
        // The integers differ widely in size: level 1700 has a bingo of 14,450,000, which still
        // fits an int. The cast makes chance a fraction: level 150 gives 50 / 100 = 0.5, where
        // integer division would give 0.
        rows.push_back(VessraObject{{"id", level},
                                    {"name", fmt::format("Garden level {}", level)},
                                    {"bingo", level * level * 5},
                                    {"coins", 100 + level * 25},
                                    {"chance", static_cast<float>(level % 100) / 100},
                                    {"premium", level % 5 == 0},
                                    {"rewards", std::vector{level % 7, level % 11, level * 3}}});
    }
    return Reply("table.get", {{"list", rows}});
}

// One flat record whose keys all differ, so no Set meets an entry that is already there.
VessraObjectPtr WideMap(int keys)
{
    const auto record = VessraObject::Make();
    for (int index = 0; index < keys; ++index)
        record->Set(fmt::format("key_{}", index), index);
    return record;
}

// The operation is copied into the benchmark and runs later, from RunSpecifiedBenchmarks. The
// lambda is mutable so that an operation can keep its buffer from one iteration to the next.
template <typename Operation>
void Register(const std::string& name, std::size_t bytes, Operation operation)
{
    benchmark::RegisterBenchmark(name.c_str(), [=](benchmark::State& state) mutable {
        for ([[maybe_unused]] auto _ : state)
            benchmark::DoNotOptimize(operation());
        // `bytes` belongs to one operation: 1000 iterations over 200 bytes report 200,000, from
        // which the library works out the rate. Both sides of a pair get the same count, so their
        // rates compare directly.
        state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(bytes));
    })->Unit(benchmark::kMicrosecond);
}

/// Both sides reuse their MessagePack output buffer, as a transport does, and both pay for freeing what they decode.
void Compare(const std::string& name, const VessraObjectPtr& record)
{
    // The record's own JSON is what nlohmann parses, so both sides hold the same data.
    const std::string text = record->ToJSONString();
    const auto json = nlohmann::json::parse(text);
    MessagePackSerializer serializer(10240);
    const auto encoded = serializer.Serialize(record);
    const Engine::Bytes packed(encoded.begin(), encoded.end());

    // This only registers, so it may hold `name` by reference. The operations passed to it copy
    // what they use with [=], since they run after Compare has returned.
    const auto pair = [&](std::string_view operation, std::size_t bytes, auto ours, auto theirs) {
        Register(fmt::format("{}_{}/ours", name, operation), bytes, ours);
        Register(fmt::format("{}_{}/nlohmann", name, operation), bytes, theirs);
    };
    pair(
        "msgpack_encode", packed.size(), [=]() mutable { return serializer.Serialize(record).size(); },
        [=, buffer = Engine::Bytes()]() mutable {
            // to_msgpack appends, so without this the output would grow with each iteration.
            buffer.clear();
            nlohmann::json::to_msgpack(json, buffer);
            return buffer.size();
        });
    pair(
        "msgpack_decode", packed.size(), [=] { return MessagePackDeserializer::Parse(packed); },
        [=] { return nlohmann::json::from_msgpack(packed); });
    pair("json_encode", text.size(), [=] { return record->ToJSONString(); }, [=] { return json.dump(); });
    pair(
        "json_decode", text.size(), [=] { return VessraObject::FromJSONString(text); },
        [=] { return nlohmann::json::parse(text); });
}

}

int main(int argc, char** argv)
{
    // Takes the library's own flags out of argv, so what is left over is unknown and ends the
    // program.
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;

    Compare("request", SmallRequest());
    Compare("attributes", AttributeReply());
    Compare("table", Table());

    // A cost that is linear in size shows as much the same bytes per second at each width.
    for (const int keys : {1'000, 10'000, 100'000})
        Compare(fmt::format("map{}", keys), WideMap(keys));

    // Up to here the data was only built and the benchmarks registered, so no timing includes that
    // work.
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
}
