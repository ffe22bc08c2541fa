#pragma once

#include <memory>

namespace Corvana::Vessra
{

class VessraObject;

/// An object that can present itself as a record. A `VessraValue` made from it holds that record.
class IVessraObjectConvertable
{
public:
    virtual ~IVessraObjectConvertable() = default;

    virtual std::shared_ptr<VessraObject> ConvertToVessraObject() const = 0;
};

}
