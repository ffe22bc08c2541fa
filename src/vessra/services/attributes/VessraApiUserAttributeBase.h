#pragma once

#include "vessra/core/message/VessraValue.h"

#include <chrono>
#include <functional>
#include <string>

namespace Corvana::Vessra::Api
{

class AbstractVessraApiService;

/// A named value that the backend keeps for the logged-in user, whatever its type. Main thread only.
class VessraApiUserAttributeBase
{
public:
    /// The outcome of one set. It is never called for a set that is dropped with the connection.
    using SetCallback = std::function<void(const std::string& errorCode, const std::string& key, const VessraValue&)>;

    /// From the first pending change to its sending, in real time.
    static constexpr std::chrono::milliseconds RequestDelay{900};

    VessraApiUserAttributeBase(AbstractVessraApiService& vessraApi, std::string key)
        : _vessraApi(vessraApi), _key(std::move(key))
    {
    }
    VessraApiUserAttributeBase(const VessraApiUserAttributeBase&) = delete;
    VessraApiUserAttributeBase& operator=(const VessraApiUserAttributeBase&) = delete;
    virtual ~VessraApiUserAttributeBase() = default;

    const std::string& Key() const { return _key; }

    /// Throws `ConversionError`, and keeps the old value, when `val` cannot be made the attribute's type.
    virtual void SetValue(const VessraValue& val, SetCallback callback = {}) = 0;

    virtual void Dispose() {}

    /// Whether nothing has changed between two values. Lists are compared item by item, in order, and no list equals
    /// an empty one. Untyped numbers of different widths differ.
    static bool AreEqual(const VessraValue& first, const VessraValue& second);

protected:
    AbstractVessraApiService& _vessraApi;

private:
    static bool AreCollectionsEqual(const VessraList& first, const VessraList& second);

    const std::string _key;
};

}
