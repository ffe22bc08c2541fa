#pragma once

#include "backend/Messages.h"
#include "backend/Options.h"

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace Backend
{

/// Everything that is served over HTTPS apart from messages: configuration strings, tables, log upload and files.
class WebSite
{
public:
    /// `url` is the site's own address, ending in "/".
    WebSite(const Options& options, std::string url) : _options(options), _url(std::move(url)) {}

    WebReply Answer(const WebRequest& request);

    void SetConfigStrings(Json strings, Json abTests);
    void SetTable(const std::string& name, std::int64_t version, const Json& content);
    std::vector<Json> UploadedLog(std::int64_t userId) const;

private:
    WebReply ConfigStrings(const WebRequest& request) const;
    WebReply StoreLog(const WebRequest& request) const;
    WebReply TableFile(const std::string& name) const;
    WebReply TableVersions() const;
    WebReply File(const std::vector<std::string>& path) const;
    std::filesystem::path LogFile(std::int64_t userId) const;

    const Options& _options;
    std::string _url;
    Json _configStrings = Json::object();
    Json _abTests = Json::array();
    /// Gzip files by name. They go before those of the served folder.
    std::map<std::string, std::string> _tables;
};

}
