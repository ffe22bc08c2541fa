#include "vessra/core/message/TypeConverter.h"

#include "vessra/core/message/VessraObject.h"

namespace Corvana::Vessra
{

bool TypeConverter::IsEmptyCollection(const VessraValue& value)
{
    const auto record = value.Record();
    return record ? record->Count() == 0 : value.IsAbsent();
}

}
