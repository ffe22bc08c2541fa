/*
 * Declares an analytics service built around one shared Journal, a Start script and a ready flag
 * that begins as false. Callers can read the flag through IsReady.
 */
#pragma once

#include "engine/core/Scope.h"
#include "sdk/GameAnalytics.h"
#include "sdk/local/Journal.h"
#include "sdk/local/Script.h"

#include <memory>

namespace Sdk::Local
{

/// Game analytics into the journal.
class GameAnalytics : public IGameAnalytics
{
public:
    explicit GameAnalytics(std::shared_ptr<Journal> journal);

    /// After a failed start it never becomes ready.
    Script Start;

    void Initialize() override;
    bool IsReady() const override { return _ready; }
    void SetUserAttribute(const std::string& name, const Attribute& value) override;
    void SendCustomEvent(const std::string& name, const Parameters& parameters) override;
    void SendAdEvent(AdType type, const std::string& provider, const std::string& adId, const std::string& location,
                     double revenue) override;
    void SendPurchaseEvent(const std::string& store, const std::string& currency, float price,
                           const std::string& itemId, const std::string& category) override;
    void SendProgressionEvent(Progression kind, const std::string& environment, const std::string& stage) override;

private:
    // The call name arrives as a view, so its text must outlive the call.
    void Send(std::string_view call, const Engine::Json& details);

    // Shared ownership keeps the journal alive as long as this object holds it.
    std::shared_ptr<Journal> _journal;
    bool _ready = false;
    // Declared last, so it is destroyed first, while the journal and the ready flag still exist.
    Engine::Scope _scope;
};

}
