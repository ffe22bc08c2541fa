#pragma once

#include "engine/core/Scope.h"
#include "engine/core/Task.h"
#include "sdk/Attribution.h"
#include "sdk/local/Journal.h"
#include "sdk/local/Script.h"

#include <deque>
#include <memory>

namespace Sdk::Local
{

/// Attribution without a server. What it is given waits until the first session has been reported, and then goes to the
/// journal in order. Every installation is organic unless a test says otherwise.
class Attribution : public IAttribution
{
public:
    explicit Attribution(std::shared_ptr<Journal> journal);

    /// A failed session report is tried again; a failed upload is lost.
    Script Session;
    Script Upload;
    std::optional<AttributionRecord> Record = AttributionRecord{.TrackerName = "Organic", .Network = "Organic"};
    std::optional<std::string> DeferredDeeplink;

    /// The service credits the installation to somebody else after all.
    void ChangeAttribution(AttributionRecord record);

    void Start(AttributionConfig config) override;
    void EndFirstSessionDelay() override;
    void GetAttribution(std::function<void(const std::optional<AttributionRecord>&)> answer) override;
    void AddGlobalCallbackParameter(const std::string& key, const std::string& value) override;
    void TrackEvent(const AttributionEvent& event) override;
    void TrackAdRevenue(const AttributionAdRevenue& revenue) override;
    void TrackStoreSubscription(const AttributionStoreSubscription& subscription) override;
    void TrackThirdPartySharing(const AttributionThirdPartySharing& sharing) override;

private:
    struct Report
    {
        std::string Call;
        Engine::Json Details;
        /// Only events get a result callback.
        std::optional<std::string> EventToken;
    };

    void Send(Report report);
    Engine::Task<> Serve();
    Engine::Task<> ReportFirstSession();
    void Deliver(const Report& report);

    std::shared_ptr<Journal> _journal;
    std::optional<AttributionConfig> _config;
    bool _delayEnded = false;
    Engine::Json _globalParameters = Engine::Json::object();
    std::deque<Report> _waiting;
    std::vector<std::function<void(const std::optional<AttributionRecord>&)>> _askers;
    Engine::Scope _scope;
};

}
