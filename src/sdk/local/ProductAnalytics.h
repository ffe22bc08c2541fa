/*
 * Declares a product analytics service that queues its calls and passes them to a shared journal.
 * Two flags, initialised and offline, decide whether the queue may drain, and two more switch the
 * session entry and the console messages.
 */
#pragma once

#include "sdk/ProductAnalytics.h"
#include "sdk/local/Journal.h"

#include <deque>
#include <memory>
#include <utility>

namespace Sdk::Local
{

/// Product analytics into the journal. Until it is initialised and online it keeps the latest calls in memory.
class ProductAnalytics : public IProductAnalytics
{
public:
    explicit ProductAnalytics(std::shared_ptr<Journal> journal);

    void Initialize(const std::string& apiKey) override;
    void SetOffline(bool offline) override;
    // Takes effect only if called before the first Initialize, which is where the flag is read.
    void SetSessionEventsEnabled(bool enabled) override { _sessionEvents = enabled; }
    // Governs the console message about going offline or online; events are journaled either way.
    void SetLoggingEnabled(bool enabled) override { _logging = enabled; }
    void LogEvent(const std::string& name, const Engine::Json& properties) override;
    void LogRevenue(const ProductRevenue& revenue) override;
    void SetUserId(const std::string& id) override;
    void SetUserProperty(const std::string& name, const UserPropertyValue& value) override;
    void AddUserProperty(const std::string& name, int value) override;
    void AddUserProperty(const std::string& name, double value) override;

private:
    // Takes both arguments by value, because they are moved into the queue.
    void Send(std::string call, Engine::Json details);
    void Flush();

    std::shared_ptr<Journal> _journal;
    // Pairs of call name and details, oldest at the front.
    std::deque<std::pair<std::string, Engine::Json>> _waiting;
    bool _initialized = false;
    bool _offline = false;
    bool _sessionEvents = false;
    bool _logging = false;
};

}
