#pragma once

#include "engine/core/Json.h"
#include "sdk/UserPropertyValue.h"

#include <string>

namespace Sdk
{

struct ProductRevenue
{
    std::string ProductId;
    int Quantity = 1;
    double Price = 0;
    std::string Receipt;
    std::string ReceiptSignature;
    std::string RevenueType;
    Engine::Json EventProperties;
};

/// The service that follows what players do: named events, user properties and revenue.
class IProductAnalytics
{
public:
    static constexpr const char* NAME = "product analytics";

    virtual ~IProductAnalytics() = default;

    virtual void Initialize(const std::string& apiKey) = 0;

    /// While offline the SDK sends nothing.
    virtual void SetOffline(bool offline) = 0;
    virtual void SetSessionEventsEnabled(bool enabled) = 0;
    virtual void SetLoggingEnabled(bool enabled) = 0;

    /// `properties` is an object, or null for a bare event.
    virtual void LogEvent(const std::string& name, const Engine::Json& properties) = 0;
    virtual void LogRevenue(const ProductRevenue& revenue) = 0;

    virtual void SetUserId(const std::string& id) = 0;
    virtual void SetUserProperty(const std::string& name, const UserPropertyValue& value) = 0;

    /// Adds to the value that the service holds.
    virtual void AddUserProperty(const std::string& name, int value) = 0;
    virtual void AddUserProperty(const std::string& name, double value) = 0;
};

}
