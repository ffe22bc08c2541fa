#pragma once

#include <algorithm>
#include <bit>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace Engine
{

/// A map that is enumerated in the order in which its keys were first added, with the names of the standard containers.
/// Small maps are searched in a line and larger ones through a hash index. Erasing takes linear time; adding and
/// erasing invalidate iterators and references. Do not change a key through an iterator.
template <typename Key, typename Value>
class OrderedMap
{
public:
    using key_type = Key;
    using mapped_type = Value;
    using value_type = std::pair<Key, Value>;
    using iterator = typename std::vector<value_type>::iterator;
    using const_iterator = typename std::vector<value_type>::const_iterator;
    using KeyView = std::conditional_t<std::is_same_v<Key, std::string>, std::string_view, Key>;

    OrderedMap() = default;
    OrderedMap(std::initializer_list<value_type> entries)
    {
        for (const auto& [key, value] : entries)
            insert_or_assign(key, value);
    }

    iterator begin() { return _entries.begin(); }
    iterator end() { return _entries.end(); }
    const_iterator begin() const { return _entries.begin(); }
    const_iterator end() const { return _entries.end(); }
    std::size_t size() const { return _entries.size(); }
    bool empty() const { return _entries.empty(); }
    void reserve(std::size_t count) { _entries.reserve(count); }

    iterator find(const KeyView& key) { return begin() + PositionOf(key); }
    const_iterator find(const KeyView& key) const { return begin() + PositionOf(key); }
    bool contains(const KeyView& key) const { return PositionOf(key) != size(); }

    /// The key's value, or null.
    Value* Find(const KeyView& key) { return const_cast<Value*>(std::as_const(*this).Find(key)); }
    const Value* Find(const KeyView& key) const
    {
        const auto found = find(key);
        return found == end() ? nullptr : &found->second;
    }

    Value& at(const KeyView& key) { return const_cast<Value&>(std::as_const(*this).at(key)); }
    const Value& at(const KeyView& key) const
    {
        if (const Value* value = Find(key))
            return *value;
        throw std::out_of_range("The given key was not present in the dictionary.");
    }

    Value& operator[](const KeyView& key)
    {
        Value* value = Find(key);
        return value ? *value : Append(Key(key), Value())->second;
    }

    /// Adds the key unless it is present.
    template <typename... Args>
    std::pair<iterator, bool> try_emplace(Key key, Args&&... arguments)
    {
        if (const auto found = find(key); found != end())
            return {found, false};
        return {Append(std::move(key), Value(std::forward<Args>(arguments)...)), true};
    }

    /// A key that is present keeps its place.
    std::pair<iterator, bool> insert_or_assign(Key key, Value value)
    {
        const auto found = find(key);
        if (found == end())
            return {Append(std::move(key), std::move(value)), true};
        found->second = std::move(value);
        return {found, false};
    }

    iterator erase(const_iterator place)
    {
        const auto next = _entries.erase(place);
        Reindex();
        return next;
    }

    std::size_t erase(const KeyView& key)
    {
        const auto found = find(key);
        if (found == end())
            return 0;
        erase(const_iterator(found));
        return 1;
    }

    void clear()
    {
        _entries.clear();
        _slots.clear();
    }

    /// Equal maps hold equal entries in the same order.
    bool operator==(const OrderedMap& other) const { return _entries == other._entries; }

private:
    static constexpr std::size_t MAX_UNINDEXED = 12;
    static constexpr std::uint32_t FREE = UINT32_MAX;

    std::size_t PositionOf(const KeyView& key) const
    {
        if (_slots.empty())
            return std::find_if(begin(), end(), [&](const value_type& entry) { return entry.first == key; }) - begin();
        const std::uint32_t position = _slots[SlotOf(key)];
        return position == FREE ? size() : position;
    }

    /// The slot that holds the key, or the free one where it belongs.
    std::size_t SlotOf(const KeyView& key) const
    {
        const std::size_t mask = _slots.size() - 1;
        // Integers hash to themselves, so the bits are spread first.
        std::size_t slot = (std::hash<KeyView>()(key) * 0x9E3779B97F4A7C15 >> 32) & mask;
        while (_slots[slot] != FREE && !(_entries[_slots[slot]].first == key))
            slot = (slot + 1) & mask;
        return slot;
    }

    iterator Append(Key&& key, Value&& value)
    {
        _entries.emplace_back(std::move(key), std::move(value));
        if (size() * 2 > _slots.size())
            Reindex();
        else
            _slots[SlotOf(_entries.back().first)] = static_cast<std::uint32_t>(size() - 1);
        return end() - 1;
    }

    void Reindex()
    {
        _slots.clear();
        if (size() <= MAX_UNINDEXED)
            return;
        _slots.resize(std::bit_ceil(size() * 3), FREE);
        for (std::uint32_t position = 0; position < size(); ++position)
            _slots[SlotOf(_entries[position].first)] = position;
    }

    std::vector<value_type> _entries;
    std::vector<std::uint32_t> _slots;
};

}
