#pragma once

#include "vessra/core/message/VessraValue.h"

#include <initializer_list>
#include <ranges>
#include <string>
#include <string_view>
#include <vector>

namespace Corvana::Vessra
{

/// The record that every backend request, reply, push and table row is made of: values by key, in insertion order.
/// Typed reads never fail. Records travel as `VessraObjectPtr`; a copy shares its nested records and lists.
/// One thread uses a record at a time: whoever hands one over for sending leaves it alone afterwards.
///
///     auto data = VessraObject::Make({{"key", "coins"}, {"val", 120}});
///     int coins = data->SafeGetValue<int>("val", 0);
class VessraObject
{
public:
    struct Entry
    {
        std::string key;
        VessraValue value;
    };

    VessraObject() = default;
    VessraObject(std::initializer_list<Entry> entries);

    static VessraObjectPtr Make(std::initializer_list<Entry> entries = {});

    int Count() const { return static_cast<int>(_entries.size()); }
    bool ContainsKey(std::string_view key) const { return Find(key) != nullptr; }
    auto begin() const { return _entries.begin(); }
    auto end() const { return _entries.end(); }
    auto Keys() const { return std::views::transform(_entries, &Entry::key); }
    auto Values() const { return std::views::transform(_entries, &Entry::value); }

    /// The value under `key`, or null when the key is missing. Valid until the record next changes.
    const VessraValue* Find(std::string_view key) const;

    /// The value under `key`; absent when the key is missing.
    const VessraValue& operator[](std::string_view key) const;

    /// Stores `value`. A key that is already present keeps its place in the order.
    void Set(std::string_view key, VessraValue value);

    /// Like `Set`, but throws `std::invalid_argument` when the key is already present.
    void Add(std::string_view key, VessraValue value);

    bool Remove(std::string_view key);
    void Reserve(std::size_t count) { _entries.reserve(count); }
    void Clear();

    /// Empties this record and the records nested directly in it, at any depth.
    void Dispose();

    /// Converts as `VessraValue::As` does. On a missing key or a failed conversion, `value` becomes empty.
    template <typename T>
    bool TryGetValue(std::string_view key, T& value) const
    {
        auto read = Read<T>(key);
        value = read ? std::move(*read) : T{};
        return read.has_value();
    }

    template <typename T>
    T SafeGetValue(std::string_view key, T defaultValue = {}) const
    {
        auto read = Read<T>(key);
        return read ? std::move(*read) : std::move(defaultValue);
    }

    /// The text of any value. Only a missing key gives the default: an absent value gives "".
    std::string SafeGetString(std::string_view key, std::string_view defaultValue = "") const;

    /// Whether both hold equal values under the same keys, in any order. Nested records and lists must be the same
    /// objects.
    static bool ContentEquals(const VessraObjectPtr& first, const VessraObjectPtr& second);

    /// The backend's own JSON dialect: see `JSONWriter`.
    std::string ToJSONString() const;
    static std::string ConvertToJSONString(const VessraValue& value);

    /// Null for the text "null". Throws `JSONParserError`, or `ConversionError` when the text is not an object.
    static VessraObjectPtr FromJSONString(std::string_view text, bool strict = true);

    /// Standard JSON. A text that is not an object is read into the entry "data"; a malformed one throws
    /// `std::invalid_argument`.
    std::string ToLibraryJSONString() const;
    static VessraObjectPtr FromLibraryJSONString(std::string_view text);

private:
    template <typename T>
    std::optional<T> Read(std::string_view key) const
    {
        const VessraValue* value = Find(key);
        return value ? value->As<T>() : std::nullopt;
    }

    std::size_t PositionOf(std::string_view key) const;
    std::size_t SlotOf(std::string_view key) const;
    void RebuildIndex();

    std::vector<Entry> _entries;

    /// An open-addressed hash table of positions in `_entries`, plus one; zero marks a free slot. Most records are
    /// small enough to be searched faster without it, and then it is empty.
    std::vector<std::uint32_t> _index;
};

}
