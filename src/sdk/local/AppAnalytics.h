/*
 * Declares an analytics service that moves from unchecked to available to open, with scripted
 * outcomes for its check and its fetch.
 */
#pragma once

#include "engine/core/Scope.h"
#include "sdk/AppAnalytics.h"
#include "sdk/local/Journal.h"
#include "sdk/local/Script.h"

#include <memory>

namespace Sdk::Local
{

/// App analytics into the journal. It throws when it is used before its default application is open. Its remote
/// configuration is empty.
class AppAnalytics : public IAppAnalytics
{
public:
    explicit AppAnalytics(std::shared_ptr<Journal> journal);

    Script DependencyCheck;
    Script Fetch;

    void CheckAndFixDependencies(std::function<void(DependencyStatus)> answer) override;
    void OpenDefaultApp() override;
    void LogEvent(const std::string& name, const std::vector<AppAnalyticsParameter>& parameters) override;
    void SetUserId(const std::string& id) override;
    void SetUserProperty(const std::string& name, const std::string& value) override;
    void SetConsent(const AppAnalyticsConsent& consent) override;
    void FetchRemoteConfig(std::chrono::seconds maxCacheAge, std::function<void(bool succeeded)> answer) override;
    void ActivateRemoteConfig() override;

private:
    void Send(std::string_view call, const Engine::Json& details = {});

    std::shared_ptr<Journal> _journal;
    // The result of the latest dependency check; OpenDefaultApp refuses while it is false.
    bool _available = false;
    // Once set it is never cleared. Send throws while it is false.
    bool _open = false;
    // Declared last, so it is destroyed before the fields that its pending callbacks read.
    Engine::Scope _scope;
};

}
