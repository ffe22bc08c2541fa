#pragma once

#include "engine/core/Json.h"
#include "engine/core/OrderedMap.h"
#include "vessra/services/tables/IVessraTable.h"
#include "vessra/services/tables/VessraTableItem.h"
#include "vessra/services/tables/VessraTableParser.h"

#include <concepts>
#include <ranges>

namespace Corvana::Vessra::Api
{

/// A table of any row type, as the loader sees it. Once loaded, it stays so.
class VessraTableBase : public IVessraTable
{
public:
    enum class LoadingLocation
    {
        Network,
        Cache,
        BuiltIn,
    };

    bool Loaded() const override { return _loaded; }
    LoadingLocation LoadedFrom() const { return _loadedFrom; }

    /// Takes the rows of a table file, each in place of an earlier one with its id. If it throws, it took none.
    virtual void ReadRows(const Engine::Json& file) = 0;

    void MarkLoaded(LoadingLocation location)
    {
        _loaded = true;
        _loadedFrom = location;
    }

private:
    bool _loaded = false;
    LoadingLocation _loadedFrom = LoadingLocation::Network;
};

/// Game data published by the backend: rows by id, in the order of the file. A pointer to a row is good until the table
/// is loaded again.
template <std::derived_from<VessraTableItem> TItem>
class VessraTable : public VessraTableBase
{
public:
    /// Null for a missing id, and for every id until the table is loaded.
    const TItem* operator[](int id) const { return Loaded() ? _items.Find(id) : nullptr; }

    bool TryGetValue(int id, const TItem*& item) const
    {
        item = (*this)[id];
        return item != nullptr;
    }

    /// These see whatever rows there are, loaded or not.
    const Engine::OrderedMap<int, TItem>& Items() const { return _items; }
    bool ContainsKey(int id) const { return _items.contains(id); }
    int Count() const { return static_cast<int>(_items.size()); }
    auto Keys() const { return std::views::keys(_items); }
    auto Values() const { return std::views::values(_items); }
    auto begin() const { return _items.begin(); }
    auto end() const { return _items.end(); }

    void ReadRows(const Engine::Json& file) override
    {
        auto wrapper = VessraTableParser::Parse<TItem>(file);
        if (!wrapper.list)
            return;
        for (TItem& row : *wrapper.list)
        {
            const int id = row.id;
            _items.insert_or_assign(id, std::move(row));
        }
    }

private:
    Engine::OrderedMap<int, TItem> _items;
};

}
