/*
 * Looks up members of one JSON object and converts single values for the parser's templates.
 */
#include "vessra/services/tables/VessraTableParser.h"

#include "vessra/core/message/LibraryJSON.h"

namespace Corvana::Vessra::Api
{

TableRecord::TableRecord(const Engine::Json& object) : _object(object)
{
    if (!object.is_object())
        throw ConversionError();
}

const Engine::Json* TableRecord::Find(std::string_view key) const
{
    // The pointer leads into the caller's JSON, which must outlive the record.
    const auto found = _object.find(key);
    return found == _object.end() ? nullptr : &*found;
}

VessraValue VessraTableParser::Untyped(const Engine::Json& value)
{
    return LibraryJSON::ToValue(value);
}

}
