#pragma once

#include "engine/core/Event.h"
#include "engine/core/Format.h"
#include "vessra/core/message/TypeConverter.h"
#include "vessra/services/attributes/VessraApiUserAttributeBase.h"

#include <concepts>
#include <string>
#include <utility>

namespace Corvana::Vessra::Api
{

/// A typed attribute that is never sent to the backend. It holds the type's zero until it takes its first value.
template <typename TAttrValue>
class VessraApiReadOnlyUserAttribute : public VessraApiUserAttributeBase
{
public:
    using VessraApiUserAttributeBase::VessraApiUserAttributeBase;

    /// The old value and the new one. The first value that an attribute takes is no change.
    Engine::Event<TAttrValue, TAttrValue> ValueChanged;

    const TAttrValue& GetValue() const { return _value; }
    operator const TAttrValue&() const { return _value; }
    std::string ToString() const { return Engine::ToText(_value); }

    void SetValue(const VessraValue& val, SetCallback callback = {}) final
    {
        DoSetValue(TypeConverter::Convert<TAttrValue>(val), std::move(callback));
    }

    void SetValue(std::same_as<TAttrValue> auto val, SetCallback callback = {})
    {
        DoSetValue(std::move(val), std::move(callback));
    }

protected:
    virtual void DoSetValue(TAttrValue val, SetCallback callback)
    {
        const TAttrValue old = std::exchange(_value, val);
        if (callback)
            callback("ok", Key(), val);
        if (std::exchange(_initialized, true) && !AreEqual(old, val))
            RaiseValueChangedEvent(old, val);
    }

    void RaiseValueChangedEvent(const TAttrValue& oldValue, const TAttrValue& newValue) const
    {
        ValueChanged.Raise(oldValue, newValue);
    }

    TAttrValue _value{};
    bool _initialized = false;
};

}
