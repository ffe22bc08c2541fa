#pragma once

#include "engine/core/Scope.h"
#include "framework/valuesync/ValueProvider.h"
#include "vessra/services/attributes/VessraApiUserAttribute.h"

namespace Corvana::Framework
{

/// Makes a backend attribute one of the stores of a `ValueSyncer`. It cannot change a read-only attribute. The
/// attribute must outlive every `Get` and `Set`, but the provider may be disposed and destroyed after it.
template <typename TValue>
class VessraUserAttributeValueProvider final : public ValueProvider<TValue>
{
public:
    using Attribute = Vessra::Api::VessraApiReadOnlyUserAttribute<TValue>;

    explicit VessraUserAttributeValueProvider(Attribute& attr)
        : ValueProvider<TValue>([&attr] { return attr.GetValue(); }, GetSetter(attr))
    {
        attr.ValueChanged.Add(_subscription, this, &VessraUserAttributeValueProvider::OnValueChanged);
    }

    void Dispose() override
    {
        _subscription.Clear();
        ValueProvider<TValue>::Dispose();
    }

private:
    static ValueProvider<TValue>::Setter GetSetter(Attribute& attr)
    {
        if (!dynamic_cast<Vessra::Api::VessraApiUserAttribute<TValue>*>(&attr))
            return {};
        return [&attr](const TValue& value) { attr.SetValue(value); };
    }

    void OnValueChanged(TValue, TValue value) { this->NotifyObservers(value); }

    Engine::Scope _subscription;
};

}
