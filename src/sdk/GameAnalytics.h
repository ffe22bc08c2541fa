/*
 * Declares the interface through which progression, ads, purchases and custom events are sent to a
 * game-analytics service.
 */
#pragma once

#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace Sdk
{

/// The service that follows progression, ads and purchases. It loses what it is given before it is ready.
class IGameAnalytics
{
public:
    static constexpr const char* NAME = "game analytics";

    using Attribute = std::variant<bool, int, double, std::string>;
    using Parameters = std::vector<std::pair<std::string, std::string>>;

    enum class AdType
    {
        Banner,
        Interstitial,
        Reward
    };

    enum class Progression
    {
        Started,
        Completed,
        Failed
    };

    virtual ~IGameAnalytics() = default;

    virtual void Initialize() = 0;
    // Initialize returns nothing, so this is how a caller learns that sending has become
    // worthwhile.
    virtual bool IsReady() const = 0;

    virtual void SetUserAttribute(const std::string& name, const Attribute& value) = 0;
    // Parameters is a vector of text pairs: it keeps order and repeated names, and numbers must be
    // formatted beforehand.
    virtual void SendCustomEvent(const std::string& name, const Parameters& parameters) = 0;
    virtual void SendAdEvent(AdType type, const std::string& provider, const std::string& adId,
                             const std::string& location, double revenue) = 0;
    // The price is a float, with about seven significant digits: 1234567.89 arrives as
    // 1234567.875. Ad revenue is a double.
    virtual void SendPurchaseEvent(const std::string& store, const std::string& currency, float price,
                                   const std::string& itemId, const std::string& category) = 0;
    virtual void SendProgressionEvent(Progression kind, const std::string& environment, const std::string& stage) = 0;
};

}
