/*
 * Routes the backend's attribute lists to the registered attributes by key. Both message types end
 * in `UpdateValues`, which sets each value through the attribute's own `SetValue`, with its
 * conversion and change event.
 */
#include "vessra/services/attributes/VessraApiUserAttributes.h"

#include "engine/core/Errors.h"
#include "vessra/core/message/TypeConverter.h"
#include "vessra/core/message/VessraObject.h"
#include "vessra/services/modules/AbstractVessraApiService.h"

namespace Corvana::Vessra::Api
{

VessraApiUserAttributes::VessraApiUserAttributes(AbstractVessraApiService& vessraApiService)
{
    vessraApiService.SubscribeOnMessageReceived(this, &VessraApiUserAttributes::OnMessageReceived);
}

VessraApiUserAttributes::~VessraApiUserAttributes()
{
    // A pending send holds a reference to the service, and disposing a writable attribute cancels
    // it.
    Dispose();
}

void VessraApiUserAttributes::UpdateValues(const VessraValue& rawList)
{
    const VessraListPtr list = rawList.List();
    // A value that is no list is ignored, unlike a bad element within a list, which throws.
    if (!list)
        return;

    for (const VessraValue& element : *list)
    {
        const VessraObjectPtr record = element.Record();
        if (!record)
            throw ConversionError();
        if (const auto* attribute = _attributes.Find(record->SafeGetString("key")))
            (*attribute)->SetValue((*record)["val"]);
    }
}

void VessraApiUserAttributes::Dispose()
{
    // Goes through `_owned` rather than `_attributes`, so it also reaches attributes whose key was
    // registered again. The guard is set for each attribute separately.
    for (const auto& attribute : _owned)
        Engine::RunGuarded([&] { attribute->Dispose(); });
}

void VessraApiUserAttributes::OnMessageReceived(const std::string& messageType, const std::string&,
                                                const VessraObjectPtr& data, int)
{
    if (!data)
        return;
    if (messageType == "attr.getAll")
        UpdateValues((*data)["data"]);
    else if (messageType == "attr.changed")
        UpdateValues((*data)["list"]);
}

}
