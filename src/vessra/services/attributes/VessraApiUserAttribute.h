#pragma once

#include "vessra/services/attributes/VessraApiReadOnlyUserAttribute.h"
#include "vessra/services/attributes/VessraApiUserAttributeSyncronizer.h"

#include <utility>

namespace Corvana::Vessra::Api
{

/// A typed attribute whose changes are sent to the backend. Its first value is no change, wherever it comes from. A
/// later one from the backend is, and so it goes back there, as the handlers of `ValueChanged` have left it.
template <typename TAttrValue>
class VessraApiUserAttribute : public VessraApiReadOnlyUserAttribute<TAttrValue>
{
public:
    using VessraApiReadOnlyUserAttribute<TAttrValue>::VessraApiReadOnlyUserAttribute;

    /// Drops the pending changes of every attribute. This one can still be used.
    void Dispose() override { VessraApiUserAttributeSyncronizer::Instance().Clear(); }

protected:
    void DoSetValue(TAttrValue val, VessraApiUserAttributeBase::SetCallback callback) override
    {
        const TAttrValue old = std::exchange(this->_value, val);
        if (std::exchange(this->_initialized, true) && !this->AreEqual(old, val))
        {
            this->RaiseValueChangedEvent(old, val);
            VessraApiUserAttributeSyncronizer::Instance().AddSetRequest(this->_vessraApi, this->Key(), this->_value,
                                                                        std::move(callback));
        }
        else if (callback)
            callback("ok", this->Key(), val);
    }
};

}
