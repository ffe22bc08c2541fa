#include "vessra/core/message/VessraObject.h"

#include "vessra/core/message/JSONDecoder.h"
#include "vessra/core/message/JSONWriter.h"
#include "vessra/core/message/LibraryJSON.h"
#include "vessra/core/message/TypeConverter.h"

#include <algorithm>
#include <bit>
#include <stdexcept>

namespace Corvana::Vessra
{

namespace
{

constexpr std::size_t MAX_ENTRIES_WITHOUT_INDEX = 32;

}

VessraObject::VessraObject(std::initializer_list<Entry> entries)
{
    Reserve(entries.size());
    for (const auto& [key, value] : entries)
        Set(key, value);
}

VessraObjectPtr VessraObject::Make(std::initializer_list<Entry> entries)
{
    return std::make_shared<VessraObject>(entries);
}

const VessraValue* VessraObject::Find(std::string_view key) const
{
    const std::size_t position = PositionOf(key);
    return position < _entries.size() ? &_entries[position].value : nullptr;
}

const VessraValue& VessraObject::operator[](std::string_view key) const
{
    static const VessraValue ABSENT;
    const VessraValue* value = Find(key);
    return value ? *value : ABSENT;
}

void VessraObject::Set(std::string_view key, VessraValue value)
{
    if (const std::size_t position = PositionOf(key); position < _entries.size())
    {
        _entries[position].value = std::move(value);
        return;
    }

    _entries.emplace_back(std::string(key), std::move(value));
    if (_entries.size() * 2 <= _index.size())
        _index[SlotOf(_entries.back().key)] = static_cast<std::uint32_t>(_entries.size());
    else if (_entries.size() > MAX_ENTRIES_WITHOUT_INDEX)
        RebuildIndex();
}

void VessraObject::Add(std::string_view key, VessraValue value)
{
    if (ContainsKey(key))
        throw std::invalid_argument("The record already has the key " + std::string(key));
    Set(key, std::move(value));
}

bool VessraObject::Remove(std::string_view key)
{
    const std::size_t position = PositionOf(key);
    if (position == _entries.size())
        return false;

    _entries.erase(_entries.begin() + static_cast<std::ptrdiff_t>(position));
    RebuildIndex();
    return true;
}

void VessraObject::Clear()
{
    _entries.clear();
    _index.clear();
}

void VessraObject::Dispose()
{
    // The entries are taken out before the nested records are disposed, so that a nested record that holds this one in
    // turn finds it empty, and disposing a cycle ends instead of going round it until the stack runs out.
    const auto entries = std::exchange(_entries, {});
    _index.clear();
    for (const auto& entry : entries)
    {
        if (const auto nested = entry.value.Record())
            nested->Dispose();
    }
}

std::string VessraObject::SafeGetString(std::string_view key, std::string_view defaultValue) const
{
    const VessraValue* value = Find(key);
    return value ? value->As<std::string>().value_or("(collection)") : std::string(defaultValue);
}

bool VessraObject::ContentEquals(const VessraObjectPtr& first, const VessraObjectPtr& second)
{
    if (first == second)
        return true;
    if (!first || !second || first->Count() != second->Count())
        return false;

    return std::ranges::all_of(*first, [&](const Entry& entry) {
        const VessraValue* other = second->Find(entry.key);
        return other && *other == entry.value;
    });
}

std::string VessraObject::ToJSONString() const
{
    return JSONWriter::Write(*this);
}

std::string VessraObject::ConvertToJSONString(const VessraValue& value)
{
    return JSONWriter::Write(value);
}

VessraObjectPtr VessraObject::FromJSONString(std::string_view text, bool strict)
{
    return TypeConverter::Convert<VessraObjectPtr>(JSONDecoder(text, strict).getValue());
}

std::string VessraObject::ToLibraryJSONString() const
{
    return Engine::ToJsonText(LibraryJSON::From(*this));
}

VessraObjectPtr VessraObject::FromLibraryJSONString(std::string_view text)
{
    const auto json = Engine::ParseJson(text);
    if (!json)
        throw std::invalid_argument("The text is not JSON");

    const VessraValue value = LibraryJSON::ToValue(*json);
    return json->is_object() ? value.Record() : Make({{"data", value}});
}

/// The number of entries when the key is missing.
std::size_t VessraObject::PositionOf(std::string_view key) const
{
    if (_index.empty())
        return static_cast<std::size_t>(std::ranges::find(_entries, key, &Entry::key) - _entries.begin());

    const std::uint32_t slot = _index[SlotOf(key)];
    return slot == 0 ? _entries.size() : slot - 1;
}

/// The slot that holds `key`, or the free one where it belongs.
std::size_t VessraObject::SlotOf(std::string_view key) const
{
    const std::size_t mask = _index.size() - 1;
    std::size_t slot = std::hash<std::string_view>()(key) & mask;
    while (_index[slot] != 0 && _entries[_index[slot] - 1].key != key)
        slot = (slot + 1) & mask;
    return slot;
}

void VessraObject::RebuildIndex()
{
    _index.clear();
    if (_entries.size() <= MAX_ENTRIES_WITHOUT_INDEX)
        return;

    _index.resize(std::bit_ceil(_entries.size() * 4));
    for (std::uint32_t position = 0; position < _entries.size(); ++position)
        _index[SlotOf(_entries[position].key)] = position + 1;
}

}
