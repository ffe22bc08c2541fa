/*
 * Holds the versioning choice and the rotating list of table addresses that all backend contexts
 * share. Init clears the list and adds the configured addresses in order; GetTablesPath then walks
 * through them and, after the last, starts over.
 */
#include "vessra/core/config/TablesConfig.h"

#include "engine/core/Immortal.h"
#include "engine/core/Text.h"
#include "vessra/core/config/AddressRotation.h"

#include <atomic>

namespace Corvana::Vessra
{

namespace
{

std::atomic<TablesConfig::VersionsResolution> theVersioning = TablesConfig::VersionsResolution::Default;

AddressRotation<std::string>& Urls()
{
    static Engine::Immortal<AddressRotation<std::string>> urls;
    return *urls;
}

}

TablesConfig::VersionsResolution TablesConfig::Versioning()
{
    return theVersioning;
}

void TablesConfig::SetVersioning(VersionsResolution versioning)
{
    theVersioning = versioning;
}

const std::vector<std::string>& TablesConfig::TablesUrls()
{
    return Urls().Addresses;
}

void TablesConfig::ResetTablesUrls()
{
    Urls().Addresses.clear();
    // From -1, GetTablesPath(true) moves to index 0, so the first address is not skipped.
    Urls().SetIndex(-1);
}

void TablesConfig::AddTableUrl(std::string_view url)
{
    const std::string trimmed(Engine::Trim(url));
    // Blank addresses are dropped; "a/b" and "a/b/" are both stored as "a/b/".
    if (!trimmed.empty())
        Urls().Addresses.push_back(trimmed.ends_with('/') ? trimmed : trimmed + '/');
}

void TablesConfig::Init(const Engine::Json& data)
{
    ResetTablesUrls();
    const auto paths = data.find("tables_path");
    if (paths == data.end() || !paths->is_array())
        return;
    for (const auto& path : *paths)
        if (path.is_string())
            AddTableUrl(path.get_ref<const std::string&>());
}

std::optional<std::string> TablesConfig::GetTablesPath(bool next)
{
    if (next)
        Urls().Next();
    return Urls().Current();
}

}
