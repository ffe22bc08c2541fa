#include "vessra/services/tables/BuiltInTablesListService.h"

#include "framework/util/files/StreamingAssetsReader.h"
#include "framework/util/logging/ILogger.h"
#include "vessra/core/message/VessraObject.h"
#include "vessra/core/services/ILogService.h"
#include "vessra/core/services/VessraServices.h"

#include <algorithm>

namespace Corvana::Vessra::Api
{

namespace
{

void LogError(std::string_view message)
{
    VessraServices::LogService().GetLogger("BuiltInTablesListService")->LogError(message);
}

}

Engine::Task<> BuiltInTablesListService::InitializeAsync(std::stop_token stop)
{
    _items = co_await ReadBuiltInTablesVersions(std::move(stop));
}

std::optional<std::int64_t> BuiltInTablesListService::TryGetTableVersion(const std::string& name) const
{
    if (!_items)
    {
        LogError("Not initialized. Call InitializeAsync first");
        return std::nullopt;
    }
    const auto found = std::ranges::find(*_items, name, &BuiltInTablesListItem::name);
    return found == _items->end() ? std::nullopt : std::optional(found->version);
}

Engine::Task<std::vector<BuiltInTablesListItem>> BuiltInTablesListService::ReadBuiltInTablesVersions(
    std::stop_token stop)
{
    std::vector<BuiltInTablesListItem> items;
    const auto text = co_await Framework::StreamingAssetsReader::ReadTextAsync("vessra_tables.json", std::move(stop));
    if (!text || text->empty())
    {
        LogError("ReadBuiltInTablesVersions failed to read vessra_tables.json");
        co_return items;
    }

    const VessraObjectPtr document = VessraObject::FromLibraryJSONString(*text);
    const VessraListPtr tables = document ? (*document)["tables"].List() : nullptr;
    if (!tables)
        co_return items;

    for (const VessraValue& element : *tables)
    {
        const VessraObjectPtr entry = element.Record();
        if (!entry)
            continue;
        BuiltInTablesListItem item{entry->SafeGetString("name"), entry->SafeGetValue<std::int64_t>("version")};
        if (item.version != 0 && !item.name.empty())
            items.push_back(std::move(item));
    }
    co_return items;
}

}
