#pragma once

#include "engine/core/OrderedMap.h"
#include "engine/core/Scope.h"
#include "vessra/core/message/VessraValue.h"
#include "vessra/services/attributes/VessraApiUserAttributeBase.h"

#include <concepts>
#include <memory>
#include <string>
#include <vector>

namespace Corvana::Vessra::Api
{

/// Owns a user's attributes and gives them the values that the backend sends, in the reply to "attr.getAll" and in the
/// push "attr.changed". Main thread only.
class VessraApiUserAttributes : public Engine::Scoped
{
public:
    explicit VessraApiUserAttributes(AbstractVessraApiService& vessraApiService);
    virtual ~VessraApiUserAttributes();

    /// An earlier attribute with the same key lives on, but gets no more values.
    template <std::derived_from<VessraApiUserAttributeBase> AttrType>
    AttrType& RegisterAttribute(std::unique_ptr<AttrType> attr)
    {
        AttrType& registered = *attr;
        _owned.push_back(std::move(attr));
        _attributes.insert_or_assign(registered.Key(), &registered);
        return registered;
    }

    /// Applies a list of records with "key" and "val", skipping unknown keys. Throws `ConversionError` at the first
    /// element that is no record or whose value does not fit; those before it have been applied.
    void UpdateValues(const VessraValue& rawList);

    /// Drops the changes that have not been sent yet.
    void Dispose();

private:
    void OnMessageReceived(const std::string& messageType, const std::string& errorCode, const VessraObjectPtr& data,
                           int requestId);

    std::vector<std::unique_ptr<VessraApiUserAttributeBase>> _owned;
    Engine::OrderedMap<std::string, VessraApiUserAttributeBase*> _attributes;
};

}
