/*
 * Picks the answer to a web request by its path and method: configuration strings, a log upload, a
 * table or a plain file. Tables come from memory, where SetTable puts them, and from the served
 * folder; both use the same form of file name, so one lookup and one version list cover them. Logs
 * travel the other way: StoreLog appends to a file for each user, and UploadedLog reads it back.
 * Refusals carry a status and an empty body.
 */
#include "backend/WebSite.h"

#include "engine/core/Text.h"
#include "engine/net/Compression.h"
#include "engine/storage/Files.h"

#include <fmt/format.h>

#include <fstream>

namespace Backend
{
namespace
{

constexpr std::string_view TABLES_FOLDER = "tables";
constexpr std::string_view TABLE_SUFFIX = ".json.gz";

WebReply Status(int status)
{
    return {status, "", "text/plain"};
}

std::string ContentTypeOf(const std::filesystem::path& file)
{
    // Only the last extension counts, and case matters: "12_levels.json.gz" is found under ".gz",
    // while ".PNG" falls through to the general type.
    static const std::map<std::string, std::string> TYPES = {
        {".json", "application/json"}, {".gz", "application/gzip"}, {".jpg", "image/jpeg"},
        {".png", "image/png"},         {".svg", "image/svg+xml"},
    };
    const auto found = TYPES.find(file.extension());
    return found == TYPES.end() ? "application/octet-stream" : found->second;
}

}

WebReply WebSite::Answer(const WebRequest& request)
{
    if (request.path == "/api/v1/configStrings")
        return ConfigStrings(request);
    if (request.path == "/api/v1/log/batch")
        return StoreLog(request);
    // The two paths above must be matched first, since this turns away every other POST.
    if (request.isPost || !request.path.starts_with('/'))
        return Status(404);

    // Clients look for tables under their project's name, such as "bingo_live".
    const auto path = Engine::Split(std::string_view(request.path).substr(1), '/');
    // "/bingo_live/version.json" asks for the list of versions, and
    // "/bingo_live/12_levels.json.gz" for that one table. Other paths are looked up in the served
    // folder as they stand.
    if (path.size() == 2 && (path[0].ends_with("_live") || path[0].ends_with("_dev")))
        return path[1] == "version.json" ? TableVersions() : TableFile(path[1]);
    return File(path);
}

void WebSite::SetConfigStrings(Json strings, Json abTests)
{
    _configStrings = std::move(strings);
    _abTests = std::move(abTests);
}

WebReply WebSite::ConfigStrings(const WebRequest& request) const
{
    if (TextOf(Engine::ParseJson(request.body).value_or(nullptr), "project").empty())
        return Status(400);

    // The value is a string that itself holds a JSON array, not an array within `data`.
    const auto listOf = [this](const char* folder) { return Engine::ToJsonText(Json::array({_url + folder})); };
    Json data = {{"galleryImagesUrls", listOf("gallery/")}, {"bundlesUrls", listOf("housing/")}};
    // Comes after the defaults, so that a configured key of the same name replaces them.
    data.update(_configStrings);
    return {.body = Engine::ToJsonText({{"data", data}, {"abTests", _abTests}})};
}

WebReply WebSite::StoreLog(const WebRequest& request) const
{
    if (request.bearerToken != _options.clientKey)
        return Status(401);
    const Json portion = Engine::ParseJson(request.body).value_or(nullptr);
    const Json &userId = Member(portion, "userID"), &records = Member(portion, "list");
    if (!userId.is_number_integer() || !records.is_array())
        return Status(400);

    const auto path = LogFile(userId);
    std::filesystem::create_directories(path.parent_path());
    std::ofstream file(path, std::ios::app);
    for (const Json& record : records)
        file << Engine::ToJsonText(record) << '\n';
    // Stream errors stick, so this one test also covers a file that did not open and a record that
    // was not written.
    return Status(file.flush() ? 200 : 500);
}

std::vector<Json> WebSite::UploadedLog(std::int64_t userId) const
{
    std::vector<Json> records;
    std::ifstream file(LogFile(userId));
    // Relies on StoreLog's one record to a line. A log that does not exist gives an empty list,
    // but a malformed line throws.
    for (std::string line; std::getline(file, line);)
        records.push_back(Json::parse(line));
    return records;
}

std::filesystem::path WebSite::LogFile(std::int64_t userId) const
{
    return _options.dataFolder / "logs" / fmt::format("{}.jsonl", userId);
}

void WebSite::SetTable(const std::string& name, std::int64_t version, const Json& content)
{
    const Engine::Bytes file = Engine::Gzip(Engine::AsBytes(Engine::ToJsonText(content)));
    // Version 12 of "levels" becomes "12_levels.json.gz", the form that TableVersions takes apart
    // again. Setting the same name and version anew replaces the content.
    _tables[fmt::format("{}_{}{}", version, name, TABLE_SUFFIX)] = Engine::AsText(file);
}

WebReply WebSite::TableFile(const std::string& name) const
{
    if (const auto found = _tables.find(name); found != _tables.end())
        return {200, found->second, ContentTypeOf(name)};
    return File({std::string(TABLES_FOLDER), name});
}

// The newest version of each table, going by the names of the files.
WebReply WebSite::TableVersions() const
{
    std::map<std::string, std::int64_t> newest;
    const auto consider = [&](std::string_view file) {
        const std::size_t gap = file.find('_');
        const auto version = Engine::ParseLong(file.substr(0, gap));
        if (!version || !file.ends_with(TABLE_SUFFIX))
            return;
        file.remove_suffix(TABLE_SUFFIX.size());
        std::int64_t& known = newest[std::string(file.substr(gap + 1))];
        // Versions are compared as numbers, so 12 beats 9 although "9" sorts after "12" as text.
        known = std::max(known, *version);
    };
    for (const auto& [file, content] : _tables)
        consider(file);
    // With the error code passed, a missing tables folder gives an empty listing instead of an
    // exception.
    if (std::error_code missing; !_options.servedFolder.empty())
        for (const auto& entry : std::filesystem::directory_iterator(_options.servedFolder / TABLES_FOLDER, missing))
            consider(entry.path().filename().string());

    Json tables = Json::array();
    for (const auto& [name, version] : newest)
        tables.push_back({{"name", name}, {"version", version}});
    return {.body = Engine::ToJsonText({{"tables", tables}})};
}

WebReply WebSite::File(const std::vector<std::string>& path) const
{
    if (_options.servedFolder.empty())
        return Status(404);
    std::filesystem::path file = _options.servedFolder;
    for (const std::string& name : path)
    {
        // Each name is checked against the folder reached so far, so the path cannot climb out at
        // a later step.
        const auto inside = Engine::PathInside(file, name);
        if (!inside)
            return Status(404);
        file = *inside;
    }
    auto content = Engine::ReadFile(file);
    return content ? WebReply{200, std::move(*content), ContentTypeOf(file)} : Status(404);
}

}
